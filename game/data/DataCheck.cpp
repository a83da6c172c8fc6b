/*
 * Tests imported game records against the rules the game relies on and turns each broken rule into
 * a Failure made of a rule name, a row and a text, so one run can show many problems. Run hands
 * the database to a Checker, whose rule groups append to one shared list. Separate checks cover
 * the settings sheet, asset and text keys, translations, map zones and battle line-ups, and return
 * lists of their own. Main loads the database and settings first, because the checks read them,
 * then joins the lists and turns the result into an exit code. CheckAssets and CountPlaceholders
 * reset and refill engine registries shared by the whole process.
 */
#include "game/data/DataCheck.hpp"
#include "game/shop/Important_Rewarded_List.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "engine/anim/AnimatorGraph.hpp"
#include "engine/assets/ArtSource.hpp"
#include "engine/assets/AssetFolder.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/log/Log.hpp"
#include "engine/storage/Storage.hpp"
#include "game/autobattler/AbilitySlot.hpp"
#include "game/autobattler/AutoBattlerData.hpp"
#include "game/autobattler/AutoBattlerLineups.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/beasts/BossType.hpp"
#include "game/data/DataTemplates.hpp"
#include "game/data/Decoration_Drop.hpp"
#include "game/data/GameSettingsImport.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/GoogleSync.hpp"
#include "game/data/ImportLog.hpp"
#include "game/data/ImportTool.hpp"
#include "game/data/SettingConst.hpp"
#include "game/data/SheetError.hpp"
#include "game/data/SheetFile.hpp"
#include "game/godpowers/GodModeData.hpp"
#include "game/world/Map_Generator_Data.hpp"

namespace thornveil {

namespace {

// Builds the JSON path of a list entry from its zero-based index: At("beast_Data", 3) gives
// "$.beast_Data[3]". Callers append nested fields or the record's uid, so that a message leads
// straight to its row.
std::string At(const std::string& list, std::size_t i) { return "$." + list + "[" + std::to_string(i) + "]"; }

// Holds the database by reference, so the database has to outlive it, and gathers failures in
// `out` in the order the rules run. The rule methods share nothing else, so one can be added or
// moved without touching the others; a move just changes the order of the messages. Run fills the
// two members by position, which ties it to their order here.
struct Checker {
  const Game_Database& db;
  std::vector<DataCheck::Failure> out;

  // Takes its texts by value and moves them into the list. It does not end the rule that calls it:
  // a rule that cannot go on after a failure has to `continue` or `return` itself.
  void Fail(std::string rule, std::string row, std::string what) {
    out.push_back({std::move(rule), std::move(row), std::move(what)});
  }

  bool HasDrop(const std::string& uid) const { return db.GetResourcesDrop(uid) != nullptr; }
  bool HasBeast(const std::string& uid) const {
    for (auto& b : db.beast_Data)
      if (b.uid == uid) return true;
    return false;
  }
  // The generic lambda serves five lists whose record types differ but share a `uid` field. It
  // answers whether the uid exists in any product kind; FixedUids uses that to tell a product of
  // the wrong kind from one that is nowhere.
  bool HasProduct(const std::string& uid) const {
    auto in = [&](const auto& list) {
      for (auto& p : list)
        if (p.uid == uid) return true;
      return false;
    };
    return in(db.iap_Pack_Datas) || in(db.iap_Other_Datas) || in(db.iap_Gem_Datas) || in(db.iap_Resource_Datas) ||
           in(db.iap_Hiring_Board_Datas);
  }

  // An empty uid means that the record drops nothing and passes. A uid that is filled in has to
  // match a drop record exactly, so a typing error is reported with the text as it was typed.
  void Drop(const std::string& uid, const std::string& row) {
    if (!uid.empty() && !HasDrop(uid)) Fail("drop-reference", row, "no drop record '" + uid + "'");
  }
  // The rule name is a parameter because the same lookup serves summons, hunted mobs and boss
  // spawn rows, which report under different rules. As with drops, an empty uid passes.
  void Beast(const std::string& rule, const std::string& uid, const std::string& row) {
    if (!uid.empty() && !HasBeast(uid)) Fail(rule, row, "no beast record '" + uid + "'");
  }

  // Follows the uids and characters that records use to point at each other and reports those that
  // lead nowhere. It also tests the three hunter bodies, which are single records outside the
  // beast list.
  void References() {
    for (std::size_t i = 0; i < db.resources_State_Datas.size(); ++i) {
      auto& states = db.resources_State_Datas[i].resource_State_Datas;
      for (std::size_t k = 0; k < states.size(); ++k) {
        auto row = At("resources_State_Datas", i) + ".resource_State_Datas[" + std::to_string(k) + "] (" +
                   db.resources_State_Datas[i].uid + ")";
        // Both drops of a state row are optional and tested apart, so a row with two wrong uids
        // gives two failures with the same row label.
        Drop(states[k].dropResourceUID, row);
        Drop(states[k].additionalDrop01, row);
      }
    }
    for (std::size_t i = 0; i < db.beast_Data.size(); ++i) {
      auto& b = db.beast_Data[i];
      auto row = At("beast_Data", i) + " (" + b.uid + ")";
      Drop(b.objDrop, row);
      Beast("summon-reference", b.summonUID, row);
    }
    // A hunter's body has to throw: an area blow counts only other hunters' bodies, so its hunt
    // would never end. Any thrower needs speed, or its shots never leave the hand.
    const std::pair<const Beast_Data*, const char*> bodies[] = {{&db.hunterBodyData, "$.hunterBodyData"},
                                                                {&db.dinoFighterStyle2Data, "$.dinoFighterStyle2Data"},
                                                                {&db.dinoFighterStyle3Data, "$.dinoFighterStyle3Data"}};
    for (const auto& [body, row] : bodies) {
      if (body->beastAttackType != BeastAttackType::projectile)
        Fail("hunter-bodies", row, "a hunter's body must attack with projectile");
      if (body->projectileStopDistance < 0.1f)
        Fail("hunter-bodies", row, "projectileStopDistance must be at least 0.1");
    }
    auto thrower = [&](const Beast_Data& b, const std::string& row) {
      // Written as !(power > 0) rather than power <= 0 so that a NaN fails as well: each ordered
      // comparison with NaN is false, and the second form would let it through. Other float checks
      // here use the same shape for the same reason.
      if (b.beastAttackType == BeastAttackType::projectile && !(b.projectilePower > 0.0f))
        Fail("projectile-power", row, "a projectile attacker needs a power above 0");
    };
    // The hunter bodies are not part of beast_Data, so the thrower test has to run over them here
    // and over the beast list in the next loop.
    for (const auto& [body, row] : bodies) thrower(*body, row);
    for (std::size_t i = 0; i < db.beast_Data.size(); ++i)
      thrower(db.beast_Data[i], At("beast_Data", i) + " (" + db.beast_Data[i].uid + ")");
    auto& spawn = db.beast_Spawn_List.datas;
    for (std::size_t i = 0; i < spawn.size(); ++i) {
      // The seven mobs are separate fields, so their addresses go into an array and one loop
      // covers them. An unused slot is an empty uid, which Beast accepts. An eighth field would
      // have to be added here and in the matching list in Bosses.
      const std::string* mobs[] = {&spawn[i].huntedMob1, &spawn[i].huntedMob2, &spawn[i].huntedMob3,
                                   &spawn[i].huntedMob4, &spawn[i].huntedMob5, &spawn[i].huntedMob6,
                                   &spawn[i].huntedMob7};
      for (auto* m : mobs) Beast("beast-reference", *m, At("beast_Spawn_List.datas", i));
    }
    for (std::size_t i = 0; i < db.bossSpawnList.datas.size(); ++i)
      Beast("fighter-reference", db.bossSpawnList.datas[i].beastUID, At("bossSpawnList.datas", i));
    for (std::size_t i = 0; i < db.unlock_List.datas.size(); ++i) {
      auto& notes = db.unlock_List.datas[i].notifications;
      for (std::size_t k = 0; k < notes.size(); ++k)
        if (!notes[k].reward.empty() && !HasDrop(notes[k].reward))
          Fail("reward-reference", At("unlock_List.datas", i) + ".notifications[" + std::to_string(k) + "]",
               "no drop record '" + notes[k].reward + "'");
    }
    // Invader sets field units by character: each needs its battle-unit record.
    auto& sets = db.invaderSetListData.datas;
    for (std::size_t i = 0; i < sets.size(); ++i) {
      const autobattler_data::Character units[] = {sets[i].character1, sets[i].character2, sets[i].character3,
                                                   sets[i].character4, sets[i].character5, sets[i].character6};
      // None marks an unused place in the set and is skipped. The places are tested one by one, so
      // a character without a record that stands in two of them is reported twice.
      for (auto unit : units) {
        if (unit == autobattler_data::Character::None) continue;
        bool found = false;
        for (auto& a : db.autoBattlerDatas) found = found || a.character == unit;
        if (!found)
          Fail("fighter-reference", At("invaderSetListData.datas", i),
               "no battle unit for character " + std::to_string(static_cast<int>(unit)));
      }
    }
    // A power without a product passes here; GodPowers asks for one at the positions that need it.
    // A product that is named may be of any of the five kinds.
    for (std::size_t i = 0; i < db.godModeDatas.size(); ++i) {
      auto& ref = db.godModeDatas[i].iapOtherData;
      if (!ref.Uid().empty() && !HasProduct(ref.Uid()))
        Fail("reward-reference", At("godModeDatas", i), "no product record '" + ref.Uid() + "'");
    }
  }

  // Checks the records that the code names by fixed uids: bosses, two chests, the totem and many
  // products. For the products it first builds the list `fixed` with the expected kind, sku and
  // world, then sends each entry through the same lookup and tests. A new fixed product therefore
  // needs just one more entry in the right table.
  void FixedUids() {
    for (auto& boss : DataCheck::BOSSES)
      if (!HasBeast(boss.uid)) Fail("fixed-uid", std::string("beast ") + boss.uid, "missing");
    for (const char* uid : {"BOSS_CHEST_004", "ALL_CHEST_OPEN_REWARDS"})
      if (!db.chestList.GetDataByUID(uid)) Fail("fixed-uid", std::string("chest ") + uid, "missing");
    bool totem = false;
    // The totem is looked for by walking the whole decoration list; the flag stays true once it
    // was found, whatever rows follow.
    for (auto& d : db.decoration_List.datas) totem = totem || d.uid == SettingConst::TOTEM_DATA_UID;
    if (!totem) Fail("fixed-uid", std::string("decoration ") + SettingConst::TOTEM_DATA_UID, "missing");

    // The products the game names itself, each in the kind the game looks it up in. Where the
    // game also names the product identifier, the record must carry it (a grant by identifier
    // would find nothing otherwise), and a world's own form of a product is offered in that
    // world only.
    enum class Kind { Pack, Other, Gem, Resource };
    // One expected product. The comparison further down runs for a worldIndex of 0 and up, and the
    // entries built here carry either the default or a world number counted from 0. An empty sku
    // turns the sku test off in the same way.
    struct Fixed {
      std::string uid;
      Kind kind;
      std::string sku;      // empty: the record's own
      int worldIndex = -2;  // below -1: any
    };
    std::vector<Fixed> fixed;
    for (const char* uid : {SettingConst::EXPLORER_PACK_UID, SettingConst::EXPLORER_PACK_2_UID,
                            SettingConst::GOLD_PACK_UID, SettingConst::DINO_PACK_UID})
      fixed.push_back({uid, Kind::Pack, ""});
    const std::pair<const char*, const char*> packs[] = {
        {SettingConst::AUTO_BATTLER_PACK_1_UID, SettingConst::AUTO_BATTLER_PACK_1_SKU},
        {SettingConst::AUTO_BATTLER_PACK_2_UID, SettingConst::AUTO_BATTLER_PACK_2_SKU},
        {SettingConst::AUTO_BATTLER_PACK_3_UID, SettingConst::AUTO_BATTLER_PACK_3_SKU},
        {SettingConst::AUTO_BATTLER_PACK_4_UID, SettingConst::AUTO_BATTLER_PACK_4_SKU},
        {SettingConst::FARMER_PACK_UID, SettingConst::FARMER_PACK_SKU}};
    for (auto [uid, sku] : packs) fixed.push_back({uid, Kind::Pack, sku});
    const std::pair<const char*, const char*> others[] = {
        {SettingConst::DOUBLE_SPEED_OFFER_PRICE_UID, SettingConst::DOUBLE_SPEED_OFFER_PRICE_SKU},
        {SettingConst::DOUBLE_SPEED_NORMAL_PRICE_UID, SettingConst::DOUBLE_SPEED_NORMAL_PRICE_SKU},
        {SettingConst::RAINFALL_UID, SettingConst::RAINFALL_SKU},
        {SettingConst::THUNDER_UID, SettingConst::THUNDER_SKU},
        {SettingConst::ZOMBIE_UID, SettingConst::ZOMBIE_SKU},
        {SettingConst::HORDE_OF_PETS_UID, SettingConst::HORDE_OF_PETS_SKU},
        {SettingConst::TORNADO_UID, SettingConst::TORNADO_SKU},
        {SettingConst::STRANGE_ROCK_UID, SettingConst::STRANGE_ROCK_SKU},
        {SettingConst::METEOR_UID, SettingConst::METEOR_SKU},
        {SettingConst::ALL_GOD_POWER_UID, SettingConst::ALL_GOD_POWER_SKU},
        {SettingConst::DOUBLE_ADS_PAYOUT_UID, SettingConst::DOUBLE_ADS_PAYOUT_SKU}};
    for (auto [uid, sku] : others) fixed.push_back({uid, Kind::Other, sku});
    for (const char* uid : DataCheck::SMALL_GEM_TILES) fixed.push_back({uid, Kind::Gem, ""});
    for (const char* uid : DataCheck::SMALL_RESOURCE_TILES) fixed.push_back({uid, Kind::Resource, ""});
    // Adds the products that have a form of their own in each world. An entry made here carries
    // the world it was built for, so a record filed under another world fails even if its uid and
    // sku are right.
    for (int world = 0; world < DataCheck::WORLD_COUNT; ++world) {
      // The uid and sku functions below are called while currentWorld is replaced by a function
      // that returns the loop's world. The former value goes back at the end of the pass. An early
      // exit between the two would leave the rest of the process in the wrong world, so the
      // restore has to be reached on every path.
      auto saved = SettingConst::currentWorld.Get();
      SettingConst::currentWorld = [world] { return world; };
      const std::pair<std::string, std::string> worldPacks[] = {
          {SettingConst::STARTER_PACK_UID(), SettingConst::STARTER_PACK_SKU()},
          {SettingConst::BUILDER_PACK_1_UID(), SettingConst::BUILDER_PACK_1_SKU()},
          {SettingConst::BUILDER_PACK_2_UID(), SettingConst::BUILDER_PACK_2_SKU()},
          {SettingConst::BUILDER_PACK_3_UID(), SettingConst::BUILDER_PACK_3_SKU()},
          {SettingConst::BUILDER_PACK_A_UID(), SettingConst::BUILDER_PACK_A_SKU()},
          {SettingConst::BUILDER_PACK_B_UID(), SettingConst::BUILDER_PACK_B_SKU()},
          {SettingConst::GEMS_PACK_UID(), SettingConst::GEMS_PACK_SKU()},
          {SettingConst::GEMS_PACK_A_UID(), SettingConst::GEMS_PACK_A_SKU()},
          {SettingConst::GEMS_PACK_B_UID(), SettingConst::GEMS_PACK_B_SKU()}};
      for (auto& [uid, sku] : worldPacks) fixed.push_back({uid, Kind::Pack, sku, world});
      const std::pair<std::string, std::string> worldOthers[] = {
          {SettingConst::GEM_TOTEM_UPGRADE_UID(), SettingConst::GEM_TOTEM_UPGRADE_SKU()},
          {SettingConst::HOTSPRING_UID(), SettingConst::HOTSPRING_SKU()}};
      for (auto& [uid, sku] : worldOthers) fixed.push_back({uid, Kind::Other, sku, world});
      SettingConst::currentWorld = saved;
    }
    // The commander uids are indexed by world, so the size is compared before the element is read.
    // A short list gives one failure for each world it lacks, counted from 1 in the message: index
    // 0 is world 1.
    for (int world = 0; world < DataCheck::WORLD_COUNT; ++world) {
      if (static_cast<std::size_t>(world) < db.commanderIAPUids.size())
        fixed.push_back({db.commanderIAPUids[world], Kind::Other, "", world});
      else
        Fail("fixed-uid", "$.commanderIAPUids", "no commander product for world " + std::to_string(world + 1));
    }
    // Returns a pointer to the first record with the uid, or null. decltype takes the pointer type
    // from the list, which lets one lambda serve four record types. The pointers lead into the
    // database's own vectors, and nothing in this method changes those.
    auto find = [](const auto& list, const std::string& uid) {
      decltype(&list[0]) found = nullptr;
      for (auto& p : list)
        if (p.uid == uid) return found = &p;
      return found;
    };
    for (auto& f : fixed) {
      // The names stand in the order of Kind's enumerators, since the enumerator's value is the
      // index: Other is 1 and gives "special product". A kind added to the enum needs its name at
      // the same position.
      static const char* const names[] = {"pack", "special product", "gem product", "resource product"};
      const char* name = names[static_cast<int>(f.kind)];
      const std::string row = "product " + f.uid;
      // The fields every kind shares, and the world of the two kinds that carry one.
      const std::string* sku = nullptr;
      std::optional<int> worldIndex;
      if (f.kind == Kind::Pack) {
        // The comma puts both assignments under the one `if`. When no record is found, `sku` stays
        // null, and that is how the code after the chain recognises a product that is not in the
        // list of its kind.
        if (auto* p = find(db.iap_Pack_Datas, f.uid)) sku = &p->sku, worldIndex = p->worldIndex;
      } else if (f.kind == Kind::Other) {
        if (auto* p = find(db.iap_Other_Datas, f.uid)) sku = &p->sku, worldIndex = p->worldIndex;
      } else if (f.kind == Kind::Gem) {
        if (auto* p = find(db.iap_Gem_Datas, f.uid)) sku = &p->sku;
      } else if (auto* p = find(db.iap_Resource_Datas, f.uid)) {
        sku = &p->sku;
      }
      // HasProduct searches all five product lists, so a uid that stands in the wrong one gets a
      // message that says so, while a uid found nowhere is called missing. The `continue` is
      // needed because the tests below read through `sku`.
      if (!sku) {
        if (HasProduct(f.uid))
          Fail("fixed-uid", row, std::string("must be a ") + name + ", found in another kind");
        else
          Fail("fixed-uid", row, std::string("missing (a ") + name + ")");
        continue;
      }
      if (!f.sku.empty() && *sku != f.sku) Fail("fixed-uid", row, "sku '" + *sku + "' must be '" + f.sku + "'");
      // Both sides must know a world: gem and resource records leave the optional empty and are
      // passed over. A pack built for world 1 whose record says 0 gives "worldIndex 0 must be 1,
      // the world that offers it".
      if (f.worldIndex >= 0 && worldIndex && *worldIndex != f.worldIndex)
        Fail("fixed-uid", row,
             "worldIndex " + std::to_string(*worldIndex) + " must be " + std::to_string(f.worldIndex) +
                 ", the world that offers it");
    }
  }

  // Every money-priced product needs one price for each country the price table serves; a sku
  // sold by two kinds would be granted as the first kind only.
  // A lost fight offers one of the four battle packs and starts its display timer from the pack's
  // record: a missing record offers nothing, a timer of 0 or less ends the offer as it starts.
  void BattlePacks() {
    for (const char* uid : {SettingConst::AUTO_BATTLER_PACK_1_UID, SettingConst::AUTO_BATTLER_PACK_2_UID,
                            SettingConst::AUTO_BATTLER_PACK_3_UID, SettingConst::AUTO_BATTLER_PACK_4_UID}) {
      // A battle pack without a record is reported by FixedUids too, under its own rule. Here the
      // null test has to come first because the timer is read through the pointer.
      const IAP_Pack_Data* pack = db.GetIAPPackData(uid);
      if (!pack)
        Fail("battle-packs", std::string("$.iap_Pack_Datas (") + uid + ")",
             "no pack record for the offer after a loss");
      else if (!(pack->showTimer > 0.0f))
        Fail("battle-packs", std::string("$.iap_Pack_Datas (") + uid + ")",
             "showTimer is " + std::to_string(pack->showTimer) + ": the offer after a loss needs one above 0");
    }
  }

  // Works on the product lists in stages. The first gives each sku an owner and gathers the skus
  // sold for money, the second looks for price rows of those, and the rest test pack contents,
  // hiring classes and resource amounts. The tuning record is needed just for the refill period at
  // the end.
  void Shop(const GameSettingData& tuning) {
    std::map<std::string, std::string> owners;
    std::vector<std::string> priced;
    // `money` tells whether the list's skus need price rows. Records of every list passed in take
    // part in the search for doubled skus, and a record without a sku takes part in neither.
    auto skus = [&](const char* list, const auto& records, bool money) {
      for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string& sku = records[i].sku;
        if (sku.empty()) continue;
        auto row = At(list, i) + " (" + records[i].uid + ")";
        // emplace leaves an existing entry alone and hands it back, so `it->second` is the row
        // that claimed the sku first and the later row gets the failure. The `continue` also keeps
        // the sku from entering `priced` twice, which would repeat its price failures.
        auto [it, fresh] = owners.emplace(sku, row);
        if (!fresh) {
          Fail("shop-skus", row, "sku '" + sku + "' is already sold by " + it->second);
          continue;
        }
        if (money) priced.push_back(sku);
      }
    };
    // The order of the calls decides who counts as the first owner. With the hiring board in
    // front, a sku it shares with a paid product is reported at the paid product's row.
    skus("iap_Hiring_Board_Datas", db.iap_Hiring_Board_Datas, false);
    skus("iap_Pack_Datas", db.iap_Pack_Datas, true);
    skus("iap_Gem_Datas", db.iap_Gem_Datas, true);
    skus("iap_Other_Datas", db.iap_Other_Datas, true);
    skus("iap_Resource_Datas", db.iap_Resource_Datas, true);

    // Both tables are searched for an id of 0, the sku rows and then the price rows, so that a
    // zero on either side is named at the row where it stands.
    const auto& prices = db.localizePriceDatabase;
    for (std::size_t i = 0; i < prices.skuDatas.size(); ++i)
      if (prices.skuDatas[i].id == 0)
        Fail("price-rows", At("localizePriceDatabase.skuDatas", i) + " (" + prices.skuDatas[i].sku + ")",
             "price id 0 is the key of a sku without a row");
    for (std::size_t i = 0; i < prices.localizePricingDatas.size(); ++i) {
      auto& row = prices.localizePricingDatas[i];
      if (row.id == 0)
        Fail("price-rows", At("localizePriceDatabase.localizePricingDatas", i) + " (" + row.countryCode + ")",
             "price id 0 is the key of a sku without a row");
    }
    for (const std::string& sku : priced) {
      // Tries each paid sku with each served country. A sku that lacks one country gives one
      // failure, and a sku with no price row at all gives one for each country in the list.
      for (const char* country : DataCheck::PRICE_COUNTRIES) {
        if (prices.GetOfflinePrice(sku, country)) continue;
        Fail("price-rows", "sku " + sku,
             std::string("no ") + LocalizePriceDatabase::PRICED_PLATFORM + " price row for " + country);
      }
    }

    // Checks what a pack hands out, entry by entry. The row label holds both positions and the
    // product's uid, because one pack can have several entries: "$.iap_Pack_Datas[2].datas[0]
    // (uid)".
    auto entries = [&](const char* list, const auto& records) {
      for (std::size_t i = 0; i < records.size(); ++i) {
        auto& datas = records[i].datas;
        for (std::size_t k = 0; k < datas.size(); ++k) {
          auto& e = datas[k];
          auto row = At(list, i) + ".datas[" + std::to_string(k) + "] (" + records[i].uid + ")";
          // The first field that is set decides what an entry is: a currency makes it an amount,
          // otherwise a class makes it workers, otherwise the subclass has to name something. An
          // entry with both a currency and a class is thus judged as an amount and its worker
          // limit is not tested.
          if (e.currency != CurrencyType::None) {
            if (e.costOrReward <= 0) Fail("pack-entries", row, "an amount must be above 0");
          } else if (e._class != worker_group::Classes::Null) {
            // Both ends are allowed, so 1 worker and MAX_PACK_WORKERS workers pass while 0 and one
            // above the maximum fail.
            if (e.costOrReward < 1 || e.costOrReward > DataCheck::MAX_PACK_WORKERS)
              Fail("pack-entries", row,
                   "a worker entry needs 1 to " + std::to_string(DataCheck::MAX_PACK_WORKERS) + " workers");
          } else if (e.subClasses == worker_group::SubClasses::None) {
            Fail("pack-entries", row, "names no worker, dino egg or amount");
          }
        }
      }
    };
    entries("iap_Pack_Datas", db.iap_Pack_Datas);
    entries("iap_Other_Datas", db.iap_Other_Datas);

    // One hiring record of each class is enough and several are fine. Because the flag is kept
    // with `sold ||`, the order of the records does not matter.
    for (auto classes : DataCheck::HIRED_CLASSES) {
      bool sold = false;
      for (auto& r : db.iap_Hiring_Board_Datas) sold = sold || r._class == classes;
      if (!sold)
        Fail("shop-hiring", "$.iap_Hiring_Board_Datas",
             "no record of class " + std::string(engine::json::EnumToName(classes)));
    }

    // A resource product's amount comes from the wiseman reward row of its currency (or its own
    // sku): without one, a paid purchase would be refused its grant.
    for (std::size_t i = 0; i < db.iap_Resource_Datas.size(); ++i) {
      const auto& r = db.iap_Resource_Datas[i];
      if (!db.WisemanRequestList().GetData(r.currency, r.sku))
        Fail("shop-resources", At("iap_Resource_Datas", i) + " (" + r.uid + ")",
             "no wiseman reward row for " + std::string(engine::json::EnumToName(r.currency)));
    }

    if (!(tuning.godModeTimeToRefillOneEnergy > 0.0f))
      Fail("tuning-values", "$.gameSettingData.godModeTimeToRefillOneEnergy",
           "a god power's refill period must be above 0");
  }

  // Checks lists that are read by position, by level or by world, and number ranges that depend on
  // the position. A short list is reported once, and the loops after it stay within the rows that
  // are there.
  void Lengths() {
    auto& levels = db.beast_Spawn_List.datas;
    if (levels.size() < DataCheck::MIN_BEAST_LEVELS)
      Fail("beast-levels", "$.beast_Spawn_List.datas",
           "needs at least " + std::to_string(DataCheck::MIN_BEAST_LEVELS) + " levels, has " +
               std::to_string(levels.size()));
    // The spawner reads the first five rows by position (position 0 is level 1) while requests
    // look their level up by `lv`; the two only agree when the rows run 1, 2, 3, ...
    for (std::size_t i = 0; i < levels.size() && i < DataCheck::MIN_BEAST_LEVELS; ++i)
      if (levels[i].lv != static_cast<int>(i) + 1)
        Fail("beast-levels", At("beast_Spawn_List.datas", i),
             "position " + std::to_string(i) + " must be level " + std::to_string(i + 1) + ", is " +
                 std::to_string(levels[i].lv));
    if (db.stamina_List.datas.empty()) Fail("stamina-bands", "$.stamina_List.datas", "needs at least one band");
    // A rate of 1 or more would make a worker's every hit heal its node (or do nothing).
    for (std::size_t i = 0; i < db.mapDamageRates.size(); ++i) {
      float rate = db.mapDamageRates[i];
      // The lower end is included and the upper end is not: 0 and 0.25 pass, 1 and -0.1 fail. A
      // NaN makes both comparisons false and fails too.
      if (!(rate >= 0.0f && rate < 1.0f))
        Fail("map-damage-rates", At("mapDamageRates", i),
             "world " + std::to_string(i + 1) + "'s damage rate " + std::to_string(rate) + " must lie in [0, 1)");
    }
    // Worlds count from 0 in the lists and from 1 in the messages. The build order's size is
    // compared before its element is read, and the worker order is tested outside that branch, so
    // a world without a build order still has its worker list checked.
    for (int w = 0; w < DataCheck::WORLD_COUNT; ++w) {
      auto world = "world " + std::to_string(w + 1);
      if (static_cast<std::size_t>(w) >= db.new_Building_Order.size()) {
        Fail("cost-lists", "$.new_Building_Order", world + " has no build order");
      } else {
        auto& o = db.new_Building_Order[w];
        auto at = At("new_Building_Order", w);
        if (o.datas.empty()) Fail("cost-lists", at + ".datas", world + ": empty");
        // A row of no kind gives no slot, and every later slot then reads the row after its own.
        for (std::size_t r = 0; r < o.datas.size(); ++r) {
          auto& row = o.datas[r];
          // One flag is enough, and a row with several set passes. The failure names the position
          // inside the world's list, because the slots are counted by it.
          if (!row.isDecoration && !row.isHouse && !row.isFarm && !row.isStatue)
            Fail("build-order", at + ".datas[" + std::to_string(r) + "]", world + ": the row names no building kind");
        }
        if (o.decorationData.empty()) Fail("cost-lists", at + ".decorationData", world + ": empty");
        if (o.farmData.empty()) Fail("cost-lists", at + ".farmData", world + ": empty");
        if (o.houseData.empty()) Fail("cost-lists", at + ".houseData", world + ": empty");
        if (o.statueData.empty()) Fail("cost-lists", at + ".statueData", world + ": empty");
      }
      // The || stops at the first true side, so the element is read just when the list reaches
      // that far. A list that is too short and a world with an empty list give the same message.
      if (static_cast<std::size_t>(w) >= db.new_Worker_Order.size() || db.new_Worker_Order[w].datas.empty())
        Fail("cost-lists", At("new_Worker_Order", w) + ".datas", world + ": empty");
    }
    if (db.costs.datas.empty()) Fail("cost-lists", "$.costs.datas", "empty");
  }

  // Returns the first beast with the uid and leaves its position in `index`, which callers use for
  // the row label. On a miss `index` equals the size of the list, so it must not be used as a
  // position when the result is null.
  const Beast_Data* FindBeast(const std::string& uid, std::size_t& index) const {
    for (index = 0; index < db.beast_Data.size(); ++index)
      if (db.beast_Data[index].uid == uid) return &db.beast_Data[index];
    return nullptr;
  }

  // Boss fights, trophy rooms and boss arenas find each boss by its fixed uid and type; hunters
  // and summons only ever meet wandering beasts.
  void Bosses() {
    // The tests on a boss record are independent, so one record can add several failures: level,
    // wandering, type, pieces and chest are each reported apart. The uid and type come from the
    // same table entry, which keeps a boss from passing with another boss's type.
    for (auto& [uid, type] : DataCheck::BOSSES) {
      std::size_t index = 0;
      auto* b = FindBeast(uid, index);
      if (!b) continue;  // fixed-uid reports it
      auto row = At("beast_Data", index) + " (" + uid + ")";
      if (!b->IsBoss())
        Fail("boss-beasts", row, "level " + std::to_string(b->level) + " is not a boss level (above 98)");
      if (b->isWandering) Fail("boss-beasts", row, "a boss must not wander");
      if (b->bossType != type) Fail("boss-beasts", row, "needs boss type " + std::to_string(static_cast<int>(type)));
      auto& pieces = b->bossPieceData.datas;
      if (pieces.empty()) Fail("boss-beasts", row, "has no boss pieces");
      for (std::size_t k = 0; k < pieces.size(); ++k) {
        // Piece names are built from the boss's uid and a number counted from 1: the entry at
        // index 0 must end in "_PIECE_1", the one at index 1 in "_PIECE_2". The order in the list
        // matters, so two correct names that are swapped give two failures.
        auto want = std::string(uid) + "_PIECE_" + std::to_string(k + 1);
        if (pieces[k].uid != want)
          Fail("boss-beasts", row + ".bossPieceData.datas[" + std::to_string(k) + "]",
               "piece '" + pieces[k].uid + "' must be '" + want + "'");
      }
      // The chest is found from the beast's side, through the drop record that names this beast.
      // Null is tested first, and a drop of another type that names the boss fails like a missing
      // one.
      auto* chest = db.GetResourcesDropDataByBeastUID(uid);
      if (!chest || chest->drop_Type != Resources_Drop_Data::Drop_Type::bossChest)
        Fail("boss-beasts", row, "needs a boss-chest drop record whose beast it is");
    }
    // An aura's values are shares of a worker's speed or damage: outside 0..1 a worker would
    // walk backwards or heal what it hits.
    for (std::size_t i = 0; i < db.beast_Data.size(); ++i) {
      // This loop goes over the whole beast list and not just the fixed bosses, so values on an
      // ordinary beast are held to the same range. Both ends pass: 0 and 1 are allowed.
      const auto& values = db.beast_Data[i].bossDebuffValues;
      for (std::size_t k = 0; k < values.size(); ++k)
        if (!(values[k] >= 0.0f && values[k] <= 1.0f))
          Fail("boss-beasts",
               At("beast_Data", i) + " (" + db.beast_Data[i].uid + ").bossDebuffValues[" + std::to_string(k) + "]",
               "a debuff value must lie in 0..1");
    }
    // Without a row that can come, a world never sees a boss.
    const auto& spawns = db.bossSpawnList.datas;
    for (int world = 0; world < DataCheck::WORLD_COUNT; ++world) {
      bool any = false;
      // A row counts for a world when it has a chance above 0 there and also names a beast. One
      // such row is enough. Chance is asked with the world counted from 0, while the message
      // counts from 1.
      for (const auto& row : spawns) any = any || (BossSpawnList::Chance(row, world) > 0.0f && !row.beastUID.empty());
      if (!any)
        Fail("boss-beasts", "$.bossSpawnList.datas",
             "world " + std::to_string(world + 1) + " has no boss row with a chance above 0");
    }
    // True for a uid that finds a beast which is a boss or stands still. An empty or unknown uid
    // leaves `b` null and gives false; unknown uids are already reported by References, so they do
    // not show up twice.
    auto notWild = [&](const std::string& uid) {
      std::size_t index = 0;
      auto* b = uid.empty() ? nullptr : FindBeast(uid, index);
      return b && (b->IsBoss() || !b->isWandering);
    };
    auto& levels = db.beast_Spawn_List.datas;
    for (std::size_t i = 0; i < levels.size(); ++i)
      for (auto* m : {&levels[i].huntedMob1, &levels[i].huntedMob2, &levels[i].huntedMob3, &levels[i].huntedMob4,
                      &levels[i].huntedMob5, &levels[i].huntedMob6, &levels[i].huntedMob7})
        if (notWild(*m))
          Fail("boss-beasts", At("beast_Spawn_List.datas", i),
               "hunter level names '" + *m + "', which does not wander");
    for (std::size_t i = 0; i < db.beast_Data.size(); ++i)
      if (notWild(db.beast_Data[i].summonUID))
        Fail("boss-beasts", At("beast_Data", i) + " (" + db.beast_Data[i].uid + ")",
             "summons '" + db.beast_Data[i].summonUID + "', which does not wander");
  }

  // A gathering node shows three stages and then its stump; a pack short of four looks would
  // show a stage look as the stump (or read past its end) in the world that uses it.
  void NodeLooks() {
    // The shared packs and each world's skin packs have to meet the same rule, so both tables hold
    // a name and a pointer to the list, and one lambda checks them. A fifth node kind needs a row
    // in both tables.
    const std::pair<const char*, const std::vector<Game_Database::SpirtePack>*> bases[] = {
        {"treeSpirtePacks", &db.treeSpirtePacks},
        {"bushSpirtePacks", &db.bushSpirtePacks},
        {"rockSpirtePacks", &db.rockSpirtePacks},
        {"marbleSpirtePacks", &db.marbleSpirtePacks}};
    const std::pair<const char*, const std::vector<Game_Database::SkinData>*> skins[] = {
        {"treeSkinDatas", &db.treeSkinDatas},
        {"bushSkinDatas", &db.bushSkinDatas},
        {"rockSkinDatas", &db.rockSkinDatas},
        {"marbleSkinDatas", &db.marbleSkinDatas}};
    auto packs = [&](const std::string& at, const std::vector<Game_Database::SpirtePack>& list) {
      // An empty list is tested for itself, because the loop below would run zero times and let it
      // pass.
      if (list.empty()) Fail("node-looks", at, "has no sprite pack");
      // More looks than needed are fine; fewer are not. The number found goes into the message, so
      // a pack with three looks reads "has 3 looks", and the index tells which pack of the list it
      // is.
      for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].spritesAA.size() < DataCheck::GATHERING_LOOKS)
          Fail("node-looks", at + "[" + std::to_string(i) + "]",
               "has " + std::to_string(list[i].spritesAA.size()) + " looks, needs " +
                   std::to_string(DataCheck::GATHERING_LOOKS) + " (three stages and the stump)");
    };
    for (auto& [name, list] : bases) packs(std::string("$.") + name, *list);
    // Each row of a skin list is one world's set, and the path goes down to its packs:
    // "$.treeSkinDatas[1].spirtePacks[0]" is the first pack of the second row. A skin list without
    // rows adds no failure.
    for (auto& [name, list] : skins)
      for (std::size_t w = 0; w < list->size(); ++w) packs(At(name, w) + ".spirtePacks", (*list)[w].spirtePacks);
  }

  // A site is built when its damage reaches the hit points of every state row but the last, so
  // a site the build order offers needs a stage before its built state; its look pack must exist
  // and hold a look for each state row (the last one is the built look).
  // Every feature key has exactly one unlock row, and no row names a key the game lacks.
  void Unlocks(const GameSettingData& s) {
    // Counts the rows for each feature key in the first loop and compares the counts with the enum
    // in the second. The two directions are both needed: one finds keys that the enum lacks, the
    // other finds features with no row or more than one.
    std::map<std::string, int, std::less<>> rows;
    for (std::size_t i = 0; i < db.unlock_List.datas.size(); ++i) {
      const std::string& key = db.unlock_List.datas[i].unlockFeature;
      ++rows[key];
      bool known = false;
      // Walks the unlock types by number from 0 to BossChest. BossChest therefore has to stay the
      // last enumerator and the numbers must have no gaps; a type placed after it would take part
      // in neither loop.
      for (int t = 0; t <= static_cast<int>(Unlock_List::UnlockType::BossChest) && !known; ++t)
        known = Unlock_List::KeyOf(static_cast<Unlock_List::UnlockType>(t)) == key;
      if (!known) Fail("unlock-rows", At("unlock_List.datas", i), "'" + key + "' is no feature key");
    }
    for (int t = 0; t <= static_cast<int>(Unlock_List::UnlockType::BossChest); ++t) {
      std::string key(Unlock_List::KeyOf(static_cast<Unlock_List::UnlockType>(t)));
      auto it = rows.find(key);
      // A key that no row names is not in the map and counts as 0, so the one test for 1 catches
      // both a feature without a row and a feature with two.
      int n = it == rows.end() ? 0 : it->second;
      if (n != 1) Fail("unlock-rows", "$.unlock_List", "'" + key + "' has " + std::to_string(n) + " rows, needs one");
    }
    // Worker-count thresholds: a zero would ready its key with the first worker, and a higher
    // invader level must come later than a lower one.
    const std::pair<const char*, int> thresholds[] = {
        {"workerAmountRequiredToUnlockMiner", s.workerAmountRequiredToUnlockMiner},
        {"workerAmountRequiredToUnlockStamina", s.workerAmountRequiredToUnlockStamina},
        {"workerAmountRequiredToUnlockBoar", s.workerAmountRequiredToUnlockBoar},
        {"workerAmountRequiredToUnlockBoss", s.workerAmountRequiredToUnlockBoss},
        {"workerAmountRequiredToUnlockHiringBoard", s.workerAmountRequiredToUnlockHiringBoard},
        {"workerAmountRequiredToUnlockSpecialGachapon", s.workerAmountRequiredToUnlockSpecialGachapon},
        {"workerAmountRequiredToUnlockInvaderLv1", s.workerAmountRequiredToUnlockInvaderLv1},
        {"workerAmountRequiredToUnlockInvaderLv2", s.workerAmountRequiredToUnlockInvaderLv2},
        {"workerAmountRequiredToUnlockInvaderLv3", s.workerAmountRequiredToUnlockInvaderLv3},
        {"workerAmountRequiredToUnlockInvaderLv4", s.workerAmountRequiredToUnlockInvaderLv4},
        {"workerAmountRequiredToUnlockInvaderLv5", s.workerAmountRequiredToUnlockInvaderLv5},
    };
    for (auto& [name, value] : thresholds)
      if (value <= 0) Fail("unlock-thresholds", std::string("$.gameSettingData.") + name, "needs a count above 0");
    // Index 7 is the second invader level, compared with the first one at index 6, and so on to
    // the end of the table. The start depends on the order above: an entry inserted before the
    // invader levels shifts them, and the 7 has to move along. Equal counts fail as well, so 20
    // followed by 20 is refused.
    for (std::size_t i = 7; i < std::size(thresholds); ++i)
      if (thresholds[i].second <= thresholds[i - 1].second)
        Fail("unlock-thresholds", std::string("$.gameSettingData.") + thresholds[i].first,
             "must be above " + std::string(thresholds[i - 1].first));
  }

  // Goes over the site rows for their uids, state tables and looks, then again for the pictures of
  // houses and farms. After that it checks data that belongs to sites but is kept elsewhere: farm
  // plot rows and packs, bubble snoozes and the decorations' produce rows.
  void Sites() {
    std::set<std::string> seen;
    for (std::size_t i = 0; i < db.siteDatas.size(); ++i) {
      auto& site = db.siteDatas[i];
      auto row = At("siteDatas", i) + " (" + site.uid + ")";
      // insert reports false for a uid that is already in the set, so the later of two rows gets
      // the failure.
      if (!seen.insert(site.uid).second) Fail("site-rows", row, "uid used twice");
      // The general lookup has to lead back to this very row, which is why addresses are compared
      // and not uids. Another address means that a different record answers for the uid, and this
      // site could not be reached through it.
      if (db.GetObjectResourcesData(site.uid) != &site) Fail("site-rows", row, "uid already names a node row");
      if (!site.resources_State_Data) {
        // The state count and the hit points below are read through this pointer, so a site
        // without a table has to leave the loop here. Its sprite pack is then not tested, as the
        // number of looks it needs is unknown.
        Fail("site-rows", row, "has no state table");
        continue;
      }
      using T = Object_Resources_Data::BuildingsType;
      auto states = site.resources_State_Data->resource_State_Datas.size();
      bool built = site.buildingsType == T::Building || site.buildingsType == T::Farm ||
                   site.buildingsType == T::Decoration || site.buildingsType == T::Statue;
      if (built && states < 2)
        Fail("site-rows", row,
             "needs a construction stage and the built state, has " + std::to_string(states) + " state rows");
      // The pile's last hit deals MAX_SITE_HIT_POINTS at once: a site of more would stay a site.
      int hitPoints = 0;
      // Adds up the hits of the stages before the built state, the last row. Writing k + 1 <
      // states keeps the loop right for a table with no rows, where states - 1 would wrap around
      // to a huge number. Hit counts of 30, 50 and 0 give 80.
      for (std::size_t k = 0; k + 1 < states; ++k)
        hitPoints += site.resources_State_Data->resource_State_Datas[k].hitCount;
      if (built && hitPoints > DataCheck::MAX_SITE_HIT_POINTS)
        Fail("site-rows", row,
             "takes " + std::to_string(hitPoints) + " hit points to build, more than the " +
                 std::to_string(DataCheck::MAX_SITE_HIT_POINTS) + " of the completing hit");
      // The index is proved to lie inside the pack list before the second branch reads the pack. A
      // site with three state rows then needs a pack with at least three looks; more are allowed.
      if (site.spritePack < 0 || static_cast<std::size_t>(site.spritePack) >= db.siteSpirtePacks.size())
        Fail("site-rows", row, "sprite pack " + std::to_string(site.spritePack) + " does not exist");
      else if (db.siteSpirtePacks[static_cast<std::size_t>(site.spritePack)].spritesAA.size() < states)
        Fail("site-rows", row,
             "sprite pack " + std::to_string(site.spritePack) + " has fewer looks than its " + std::to_string(states) +
                 " state rows");
    }
    // A house or farm redraws by its level and beds: each of the nine pictures must be named.
    for (std::size_t i = 0; i < db.siteDatas.size(); ++i) {
      const auto& site = db.siteDatas[i];
      using T = Object_Resources_Data::BuildingsType;
      if (site.buildingsType != T::Building && site.buildingsType != T::Farm) continue;
      // The nine references are paired with their field names, so that the message can tell which
      // one is unset. Just the name inside the picture sheet is looked at here; whether such a
      // picture exists is tested by CheckAssets.
      const std::pair<const char*, const engine::AssetReference*> pictures[] = {
          {"tier1AA", &site.tier1AA}, {"tier1_2AA", &site.tier1_2AA}, {"tier1_3AA", &site.tier1_3AA},
          {"tier2AA", &site.tier2AA}, {"tier2_2AA", &site.tier2_2AA}, {"tier2_3AA", &site.tier2_3AA},
          {"tier3AA", &site.tier3AA}, {"tier3_2AA", &site.tier3_2AA}, {"tier3_3AA", &site.tier3_3AA}};
      for (const auto& [name, picture] : pictures)
        if (picture->subObjectName.empty())
          Fail("building-pictures", At("siteDatas", i) + " (" + site.uid + ")", std::string("names no ") + name);
    }
    // A farm's plots take the plot row of the farm's level, 0 to 2.
    if (db.farmDatas.size() < 3)
      Fail("building-pictures", "$.farmDatas",
           "needs a plot row for each farm level 0 to 2, has " + std::to_string(db.farmDatas.size()));
    // The plots redraw from the pack of their farm's level, in every world's skin too.
    auto farmPacks = [&](const std::string& at, const std::vector<Game_Database::SpirtePack>& packs) {
      // A list with fewer than three packs gives one failure, and the loop then still looks at the
      // packs that are there. Packs after the third are ignored, since the levels end at 2.
      if (packs.size() < 3)
        Fail("building-pictures", at,
             "needs a plot pack for each farm level 0 to 2, has " + std::to_string(packs.size()));
      for (std::size_t t = 0; t < packs.size() && t < 3; ++t)
        if (packs[t].spritesAA.empty())
          Fail("building-pictures", at + "[" + std::to_string(t) + "]", "has no plot look");
    };
    farmPacks("$.farmSpirtePacks", db.farmSpirtePacks);
    for (std::size_t w = 0; w < db.farmSkinDatas.size(); ++w)
      farmPacks(At("farmSkinDatas", w) + ".spirtePacks", db.farmSkinDatas[w].spirtePacks);
    // A declined bed or farm upgrade snoozes its bubble by its row; without one (or with a 0 s
    // snooze, which keeps no entry) the bubble asks again at once.
    using Reduction = BubbleReductionInventory::ReductionType;
    const std::pair<const char*, Reduction> snoozes[] = {{"WoodHouseUpgrade", Reduction::WoodHouseUpgrade},
                                                         {"StoneHouseUpgrade", Reduction::StoneHouseUpgrade},
                                                         {"Lv1Farm", Reduction::Lv1Farm},
                                                         {"Lv2Farm", Reduction::Lv2Farm}};
    for (const auto& [name, type] : snoozes) {
      const auto& rows = db.bubbleReductionData.datas;
      // A copy: clang 14 cannot capture a structured binding.
      const auto wanted = type;
      // The first row of a type is the one that counts. A second row of the same type is not
      // looked at, so its timer does not help when the first one is 0.
      const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.reductionType == wanted; });
      if (row == rows.end())
        Fail("bubble-snoozes", "$.bubbleReductionData", std::string("has no row for ") + name);
      else if (!(row->hideTimer > 0.0f))
        Fail("bubble-snoozes", "$.bubbleReductionData.datas[" + std::to_string(row - rows.begin()) + "]",
             std::string(name) + " snoozes for no time");
    }
    // A bonus decoration finds its produce row by the uid of its site's row.
    for (std::size_t i = 0; i < db.decoration_List.datas.size(); ++i) {
      auto& uid = db.decoration_List.datas[i].uid;
      // The uid may lead nowhere or to a record of another kind, such as a tree or a house, and
      // both fail. The null test has to stand first because the type is read through the pointer.
      auto* site = db.GetObjectResourcesData(uid);
      if (!site || site->buildingsType != Object_Resources_Data::BuildingsType::Decoration)
        Fail("site-rows", At("decoration_List.datas", i), "no decoration site row '" + uid + "'");
      // A drop range upside down or a production that never takes time would pay at every frame.
      const Decoration_List::Data& d = db.decoration_List.datas[i];
      // Equal ends are allowed and mean a fixed amount: 5 and 5 pass, 6 and 5 fail.
      if (d.minDrop > d.maxDrop)
        Fail("decoration-drops", At("decoration_List.datas", i),
             "Min_Drop " + std::to_string(d.minDrop) + " is above Max_Drop " + std::to_string(d.maxDrop));
      if (!(d.produceTime > 0.0f))
        Fail("decoration-drops", At("decoration_List.datas", i), "Produce_Time must be above 0");
      // The drop type is a text in the record, and Currency turns it into a resource kind. A
      // result of None is taken to mean that the text names no currency.
      if (Decoration_Drop::Currency(d.dropType) == CurrencyType::None)
        Fail("decoration-drops", At("decoration_List.datas", i), "Drop_Type '" + d.dropType + "' is no currency");
    }
  }

  // A worker needs hit points to be knocked out by; the tints, bars and water flash need their
  // colours (an unset colour is fully clear and would hide the body); the zombie, the king's
  // share and the caster buffs need their values.
  // The merchant's draw reads the chance of all four special kinds and must be able to hit one;
  // what it sells must find its record and the looks its offers select.
  void Hiring() {
    using Special = hiring_board_panel::SpecialType;
    // Becomes true when one of the four kinds has a chance above 0. The single rows may be 0, as
    // long as not all of them are.
    bool anyChance = false;
    for (Special kind : {Special::AdvancedWorkers, Special::HeroWorkers, Special::Pets, Special::Eggs}) {
      const HiringBoardList::Data* found = nullptr;
      // `!found` keeps the first row of each kind and ignores later ones, so a chance on a
      // repeated row does not count.
      for (auto& row : db.hiringBoardList.datas)
        if (row.specialType == kind && !found) found = &row;
      const std::string name(engine::json::EnumToName(kind));
      if (!found)
        Fail("hiring", "$.hiringBoardList.datas", "no row for " + name);
      else
        anyChance |= found->chance > 0.0f;
    }
    // With no special rows at all, this failure comes on top of the four about missing rows,
    // because the flag was never set.
    if (!anyChance) Fail("hiring", "$.hiringBoardList.datas", "every special chance is 0");
    using NT = new_worker_classes::Type;
    // Walks the offers by number from BuffCasterSpeed to DinoEgg3. The enumerators between these
    // two have to stay in one run without gaps, and an offer placed outside the run would not be
    // checked here.
    for (int t = static_cast<int>(NT::BuffCasterSpeed); t <= static_cast<int>(NT::DinoEgg3); ++t)
      if (!db.GetWorkerByType(static_cast<NT>(t)))
        Fail("hiring", "$.hiringBoardList",
             "no worker record for offer " + std::string(engine::json::EnumToName(static_cast<NT>(t))));
    const Worker_Data& m = db.merchant;
    if (!m.animatorControllerAA.RuntimeKeyIsValid()) Fail("hiring", "$.merchant.animatorControllerAA", "empty");
    if (!m.animatorControllerAdvancedAA.RuntimeKeyIsValid())
      Fail("hiring", "$.merchant.animatorControllerAdvancedAA", "empty");
    if (!m.animatorControllerHeroAA.RuntimeKeyIsValid()) Fail("hiring", "$.merchant.animatorControllerHeroAA", "empty");
    for (auto sub : {worker_group::SubClasses::PetStyle1, worker_group::SubClasses::PetStyle2,
                     worker_group::SubClasses::PetStyle3, worker_group::SubClasses::PetStyle4}) {
      bool has = false;
      // One entry that has both the subclass and a filled controller key is enough. An entry for
      // the subclass with an empty key counts as none, so the message is the same in both cases.
      for (auto& a : m.subClassAnimatorDatas) has |= a.subClasses == sub && a.animatorControllerAA.RuntimeKeyIsValid();
      if (!has)
        Fail("hiring", "$.merchant.subClassAnimatorDatas",
             "no animator for " + std::string(engine::json::EnumToName(sub)));
    }
  }

  // Draws on both records: hit points and multipliers come from the settings, the colours from the
  // database. Each table pairs a field with its name, so a further value needs one row and no code
  // of its own.
  void Injury(const Game_Settings& settings) {
    if (settings.normalWorkerHP <= 0.0f) Fail("injury-values", "$.normalWorkerHP", "must be above 0");
    // The entries are pointers to members, not to values, so the table belongs to the type and is
    // read through `db.*field` in the loop. A colour counts as set when its alpha is above 0;
    // black with full alpha passes.
    const std::pair<const char*, const engine::Color Game_Database::*> colours[] = {
        {"redColor", &Game_Database::redColor},
        {"normalColor", &Game_Database::normalColor},
        {"greyColor", &Game_Database::greyColor},
        {"debuffColor", &Game_Database::debuffColor},
        {"pinkBeanBuffColor", &Game_Database::pinkBeanBuffColor},
        {"buffCasterBuffColor", &Game_Database::buffCasterBuffColor},
        {"waterThrowColor", &Game_Database::waterThrowColor},
        {"zombieHpBarColor", &Game_Database::zombieHpBarColor},
        {"workerHpBarColor", &Game_Database::workerHpBarColor},
    };
    for (const auto& [name, field] : colours)
      if ((db.*field).a <= 0.0f) Fail("injury-colours", std::string("$.") + name, "is not set");
    const GameSettingData& t = settings.gameSettingData;
    const std::pair<const char*, float> values[] = {
        {"workerExciteZombieHp", t.workerExciteZombieHp},
        {"workerExciteZombieDamage", t.workerExciteZombieDamage},
        {"workerExciteKingHpOnZombieMultiplier", t.workerExciteKingHpOnZombieMultiplier},
        {"speedBuffCasterMovementSpeedMultiplier", t.speedBuffCasterMovementSpeedMultiplier},
        {"speedBuffCasterAttackSpeedMultiplier", t.speedBuffCasterAttackSpeedMultiplier},
        {"damageBuffCasterDamageMultiplier", t.damageBuffCasterDamageMultiplier},
    };
    for (const auto& [name, value] : values)
      if (value <= 0.0f) Fail("injury-values", std::string("$.gameSettingData.") + name, "must be above 0");
    // The multiplier is used while the switch is on, so a 0 is accepted when isDamageTurnToCharge
    // is false.
    if (t.isDamageTurnToCharge && t.damageTurnToChargeMultiplier <= 0.0f)
      Fail("injury-values", "$.gameSettingData.damageTurnToChargeMultiplier",
           "must be above 0 while damage turns to charge");
  }

  // The speed wiseman's offer names his multiplier while his reward runs the double-speed boost's:
  // the two must agree or the offer promises another speed than the player gets.
  void SpeedBoost(const GameSettingData& t) {
    // Writes the shortest digits that read back as the same float: 1.5 becomes "1.5", not
    // "1.500000". Two multipliers that differ in a late digit therefore look different in the
    // message, where six fixed decimals could show them alike. to_chars adds no closing zero, so
    // the string is cut at the pointer it returns.
    auto text = [](float v) {
      char buffer[32];
      auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
      return std::string(buffer, end);
    };
    // Below 1 the boost would slow the game clock or stop it.
    if (!(t.iapSpeedBoostMultiplier >= 1.0f))
      Fail("speed-boost", "$.gameSettingData.iapSpeedBoostMultiplier",
           "is " + text(t.iapSpeedBoostMultiplier) + ", must be at least 1");
    // The comparison is exact, so 2 and 2.0001 count as different. The two settings have to be
    // entered with the same digits.
    if (t.wisemanSuperSpeedMultiplier == t.iapSpeedBoostMultiplier) return;
    Fail("speed-multipliers", "$.gameSettingData.wisemanSuperSpeedMultiplier",
         "is " + text(t.wisemanSuperSpeedMultiplier) + " while the boost runs at iapSpeedBoostMultiplier " +
             text(t.iapSpeedBoostMultiplier));
  }

  // A world with no room for a bean would never show one, and a spawn timer of 0 would draw
  // spots every frame.
  void PinkBeans(const GameSettingData& t) {
    if (t.maxPinkBeanPerWorld < 1)
      Fail("pink-beans", "$.gameSettingData.maxPinkBeanPerWorld",
           "is " + std::to_string(t.maxPinkBeanPerWorld) + ", must be at least 1");
    if (!(t.timeToSpawnPinkBean > 0.0f)) Fail("pink-beans", "$.gameSettingData.timeToSpawnPinkBean", "must be above 0");
  }

  // A node of another class would be offered to that class's groups as work. The portal's
  // entrance panel asks the explorer's price: without its row the portal opens for nothing.
  void ExplorerNodes() {
    // Each of the listed uids needs a node row, and the class that works it is read from the row's
    // state table. A missing row is reported and left at once, since the tests after it read
    // through the pointer.
    for (const char* uid : DataCheck::EXPLORER_NODE_ROWS) {
      const std::string row = std::string("node row ") + uid;
      const Object_Resources_Data* node = db.GetObjectResourcesData(uid);
      if (!node) {
        Fail("explorer-nodes", row, "missing");
        continue;
      }
      if (!node->resources_State_Data) continue;  // the site rows name it
      const worker_group::Classes c = node->resources_State_Data->worker_Group_Type;
      if (c != worker_group::Classes::Explorer)
        Fail("explorer-nodes", row,
             "is worked by " + std::string(engine::json::EnumToName(c)) + ": only an explorer goes there");
    }
    // The price is looked up by its action. Without a row there is nothing more to test, so the
    // method returns here; any rule added to this method later has to stand above this point or
    // change the return.
    const Costs::Data* price = db.costs.GetData(Costs::Action::ExplorePortal);
    if (!price) {
      Fail("explore-portal-cost", "$.costs.datas", "has no ExplorePortal row");
      return;
    }
    // The row number is the distance of the pointer from the start of the vector. This holds as
    // long as GetData hands back an element of costs.datas itself and not a copy.
    const std::size_t index = static_cast<std::size_t>(price - db.costs.datas.data());
    // The two parts are added before the test, so 0 and 5 pass as a price of 5, while 0 and 0
    // fail.
    if (price->initialCost + price->additionalCost <= 0)
      Fail("explore-portal-cost", At("costs.datas", index), "is free");
  }

  void GodPowers() {
    // Pairs a position in godModeDatas with the mode that has to stand there.
    struct Slot {
      std::size_t index;
      GodModeEnum::Mode mode;
    };
    // Position 0 has to hold Rainfall, 1 Thunder, 2 Zombie and 6 Meteor. Positions 3 to 5 are not
    // looked at, so the order of the list matters for these four powers: inserting a power in
    // front of them shifts them out of place.
    for (auto [index, mode] : {Slot{0, GodModeEnum::Mode::Rainfall}, Slot{1, GodModeEnum::Mode::Thunder},
                               Slot{2, GodModeEnum::Mode::Zombie}, Slot{6, GodModeEnum::Mode::Meteor}}) {
      auto row = At("godModeDatas", index);
      // The position is compared with the size before the element is read. A short list gives one
      // failure for each position it does not reach.
      if (index >= db.godModeDatas.size()) {
        Fail("god-power-slots", row, "missing");
        continue;
      }
      auto& g = db.godModeDatas[index];
      if (g.uid.empty() || g.mode != mode || !g.iapOtherData.IsSet())
        Fail("god-power-slots", row,
             "needs a power of mode " + std::to_string(static_cast<int>(mode)) + " with a uid and a product");
    }
  }

  // The rewards dialog walks the god powers by their products: a power on sale whose product it
  // does not present would show the previous page's text.
  void ImportantRewards() {
    // Checks the link in both directions. Here each power that is on sale with a product must be
    // known to the rewards list; the loop at the end asks that each entry of that list names a
    // real special offer. Powers marked as coming soon are left out of the first half.
    for (std::size_t i = 0; i < db.godModeDatas.size(); ++i) {
      const auto& g = db.godModeDatas[i];
      if (g.isComingSoon || !g.iapOtherData.IsSet()) continue;
      if (!Important_Rewarded_List::Find(g.iapOtherData.Uid()))
        Fail("important-rewards", At("godModeDatas", i),
             "product " + g.iapOtherData.Uid() + " is not in the rewards dialog's list of important records");
    }
    for (const auto& e : Important_Rewarded_List::ENTRIES)
      if (!db.GetIAPOtherData(e.uid)) Fail("important-rewards", std::string(e.uid), "names no special-offer record");
  }

  // Invader groups draw their opponents from the set list by level and stars: an empty row, a
  // character without a battle record or controller, or a level without a row would leave a
  // group with no fight to offer.
  void Invaders() {
    const auto& list = db.invaderSetListData;
    const std::pair<const char*, std::size_t> sizes[] = {
        {"maxLevelStars", list.maxLevelStars.size()},
        {"maxPlacementDatas", list.maxPlacementDatas.size()},
        {"higherChanceSpawnRates", list.higherChanceSpawnRates.size()}};
    // The three lists are indexed by invader level, so exactly five entries are asked for: a
    // longer list fails like a shorter one.
    for (const auto& [name, size] : sizes)
      if (size != 5)
        Fail("invader-set-list", std::string("$.invaderSetListData.") + name,
             "needs five entries, one per invader level, has " + std::to_string(size));
    for (std::size_t i = 0; i < list.datas.size(); ++i) {
      const auto& row = list.datas[i];
      const std::string at = At("invaderSetListData.datas", i);
      // An empty row is reported here, and the loop over its characters then has nothing to do.
      // The leader is still tested after it.
      const auto characters = row.GetOpponentSetList(false);
      if (characters.empty()) Fail("invader-set-list", at, "holds no character");
      for (auto c : characters) {
        const AutoBattlerData* record = db.GetAutoBattlerData(c);
        const std::string name(engine::json::EnumToName(c));
        // A character without a record is a fighter-reference failure already.
        if (!record) continue;
        // Stars are tested before the controller, and the else reports just the first of the two
        // problems. A character that has both needs a second run to show the other one.
        if (record->stars < 1 || record->stars > 5)
          Fail("invader-set-list", at,
               "character " + name + " has " + std::to_string(record->stars) + " stars, not 1 to 5");
        else if (!record->runtimeAnimatorControllerAA.RuntimeKeyIsValid())
          Fail("invader-set-list", at, "character " + name + " has no controller");
      }
      // The leader comes from a lookup of its own and not from the character list above, so it
      // gets its own test. A leader without a record fails here as well, which is why the null
      // test is part of the condition.
      const AutoBattlerData* leader = db.GetAutoBattlerData(row.GetLeaderCharacter());
      if (!leader || !leader->runtimeAnimatorControllerAA.RuntimeKeyIsValid())
        Fail("invader-set-list", at, "its leader character has no battle record with a controller");
    }
    for (int lv = 1; lv <= 5; ++lv) {
      bool found = false;
      for (const auto& row : list.datas) {
        // Puts the five level flags in order, so that level 1 is read as open[0]. One row can open
        // several levels, and a level needs just one row that does.
        const bool open[] = {row.isLv1, row.isLv2, row.isLv3, row.isLv4, row.isLv5};
        found = found || open[lv - 1];
      }
      if (!found)
        Fail("invader-set-list", "$.invaderSetListData.datas", "no row for invader level " + std::to_string(lv));
    }
  }

  // Travels and ticks divide by these numbers: at 0 a hider never comes back, a charger never
  // arrives, a fire never stops ticking; a negative reach or time means nothing.
  void AbilityRowValues(const AbilityData::Data& row, const std::string& at) {
    using A = autobattler_data::Ability;
    // The checks depend on the ability: a value that means seconds for one ability is a number of
    // shots for another. Range and duration are tested for each row; 0 is allowed there, while a
    // negative, infinite or NaN value is not.
    const std::string ability = std::string(engine::json::EnumToName(row.ability));
    const std::pair<const char*, float> times[] = {{"range", row.range}, {"duration", row.duration}};
    for (auto [field, v] : times)
      if (!std::isfinite(v) || v < 0.0f) Fail("ability-values", at, ability + " has a " + field + " below 0");
    if ((row.ability == A::Backstage || row.ability == A::ChargeForward) &&
        !(std::isfinite(row.projectileSpeed) && row.projectileSpeed > 0.0f))
      Fail("ability-values", at, ability + " travels at its projectileSpeed, which must be above 0");
    if (row.ability == A::FireBomb && !(std::isfinite(row.value) && row.value > 0.0f))
      Fail("ability-values", at, "FireBomb burns once every value seconds, which must be above 0");
    // Comparing the value with its own floor accepts whole numbers only: 0 and 3 pass, 2.5 and -1
    // fail. The finite test stands in front because the floor of an infinity equals itself.
    if (row.ability == A::DeathArrows &&
        !(std::isfinite(row.value) && row.value >= 0.0f && std::floor(row.value) == row.value))
      Fail("ability-values", at, "DeathArrows shoots value arrows, which must be a whole number from 0");
  }

  // Summons and drops spawn these characters by name: hens and zombies fight, a rock stands as a
  // decoration of the field.
  void SummonRecords() {
    using Character = autobattler_data::Character;
    // The flag says whether the character has to be a decoration. The hens and zombies must not
    // have the Environment role, and the rock must.
    const std::pair<Character, bool> summons[] = {{Character::SmallChicken, false}, {Character::MediumChicken, false},
                                                  {Character::Zombie1, false},      {Character::Zombie2, false},
                                                  {Character::Zombie3, false},      {Character::Rock, true}};
    // Comparing the flag with the role test covers both mistakes in one condition: a hen with the
    // Environment role and a rock without it. The row number comes from the distance between the
    // record and the start of the vector, so the lookup has to return an element of that vector.
    for (auto [character, isDecoration] : summons) {
      const std::string name(engine::json::EnumToName(character));
      const AutoBattlerData* record = db.GetAutoBattlerData(character);
      if (!record)
        Fail("battle-summons", "$.autoBattlerDatas", name + " is summoned in battle but has no record");
      else if (isDecoration != (record->role == AutoBattlerData::Role::Environment))
        Fail("battle-summons", At("autoBattlerDatas", static_cast<std::size_t>(record - db.autoBattlerDatas.data())),
             name + (isDecoration ? " is dropped as a decoration" : " is summoned to fight") + ", its role must " +
                 (isDecoration ? "" : "not ") + "be Environment");
    }
  }

  // The battle reads its fighter records by character and sorts its cards by index, and its
  // abilities read their rows without a fallback: a missing or doubled record or row, or a
  // fighter that cannot move, hit or shoot, would stall a match.
  void Fighters(const GameSettingData& tuning) {
    using autobattler_data::Character;
    // Goes through the fighters twice: once by character, to count the records of each, and once
    // by record, to test its place, abilities, stats and worker keys. The ability table, the
    // summons and the boss beasts follow, since they depend on the same records.
    const auto& records = db.autoBattlerDatas;
    auto name = [](auto e) { return std::string(engine::json::EnumToName(e)); };
    // Walks the character numbers from 1 to FIGHTER_CHARACTERS and counts their records. A missing
    // character gives 0 and a doubled one 2, and both fail the test for exactly one.
    for (int c = 1; c <= DataCheck::FIGHTER_CHARACTERS; ++c) {
      const auto character = static_cast<Character>(c);
      int count = 0;
      for (const auto& r : records) count += r.character == character ? 1 : 0;
      if (count != 1)
        Fail("fighter-records", "$.autoBattlerDatas",
             "character " + name(character) + " has " + std::to_string(count) + " records, needs one");
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
      const AutoBattlerData& r = records[i];
      const std::string at = At("autoBattlerDatas", i) + " (" + r.uid + ")";
      const int c = static_cast<int>(r.character);
      if (c < 1 || c > DataCheck::FIGHTER_CHARACTERS) Fail("fighter-records", at, "names no fighter character");
      // A record's index has to equal its position: the record at place 4 carries index 4. A
      // record inserted in the middle therefore means new numbers for all the records behind it.
      if (r.index != static_cast<int>(i))
        Fail("fighter-records", at, "index is " + std::to_string(r.index) + ", its place " + std::to_string(i));

      // A value a slot does not dispatch is silently inert there (a charge of it spends SP on
      // nothing); shots of a body without the beast attack command are never fired.
      using autobattler_data::AbilitySlot;
      // One ability field of a record, with the slot it is used in and the field name for the
      // message. All six fields go through the same tests, and the slot matters because an ability
      // may act in one and do nothing in another.
      struct Slot {
        const char* name;
        AbilitySlot slot;
        autobattler_data::Ability ability;
      };
      const Slot slots[] = {{"chargeAbility", AbilitySlot::Charge, r.chargeAbility},
                            {"initializeAbility", AbilitySlot::Initialize, r.initializeAbility},
                            {"onHitAbility", AbilitySlot::OnHit, r.onHitAbility},
                            {"onKillAbility", AbilitySlot::OnKill, r.onKillAbility},
                            {"deadAbility", AbilitySlot::Dead, r.deadAbility},
                            {"passiveAbility", AbilitySlot::Passive, r.passiveAbility}};
      for (const Slot& s : slots) {
        if (s.ability == autobattler_data::Ability::None) continue;
        const std::string named = std::string(s.name) + " " + name(s.ability);
        // An ability that does nothing in its slot is reported and left at once. Asking for its
        // rows as well would add failures about data that this slot does not use.
        if (!autobattler_data::ActsIn(s.slot, s.ability)) {
          Fail("ability-slots", at, named + " does nothing in that slot");
          continue;
        }
        if (autobattler_data::ReadsRow(s.slot, s.ability) && !db.abilityData.GetAbilityData(s.ability))
          Fail("ability-rows", at, named + " has no ability row");
        // An ability can read the row of another one besides its own. BorrowedRow names that
        // ability, or None when there is none, and the borrowed row has to exist too. The message
        // names both, so it is clear why the other row is needed.
        const autobattler_data::Ability borrowed = autobattler_data::BorrowedRow(s.ability);
        if (borrowed != autobattler_data::Ability::None && !db.abilityData.GetAbilityData(borrowed))
          Fail("ability-rows", at, named + " reads the " + name(borrowed) + " row, which is missing");
        if (autobattler_data::IsShot(s.slot, s.ability) && !r.IsRangeUnit())
          Fail("ability-shots", at, named + " shoots, but a melee fighter's body fires no shots");
      }

      // A boss covers more than its own cell: its claimer takes the cells under it.
      if (r.IsBoss() && !r.slotClaimer.RuntimeKeyIsValid())
        Fail("fighter-reference", at, "a boss fighter names no slot-claimer template");

      // A decoration is judged by its attack speed alone and leaves the loop here. The rules about
      // hit points, movement, projectiles and worker keys do not apply to it.
      if (r.role == AutoBattlerData::Role::Environment) {
        if (r.aspd > 0.0f) Fail("fighter-stats", at, "a decoration unit must have aspd 0");
        continue;
      }
      if (!(r.hp > 0.0f) || !(r.damage > 0.0f) || !(r.aspd > 0.0f))
        Fail("fighter-stats", at, "a fighter needs hp, damage and aspd above 0");
      // Each kind of fighter is tested for what it fights with: a ranged one for its projectile
      // and that projectile's speed, a melee one for its own movement. A ranged fighter that
      // cannot move passes.
      if (r.IsRangeUnit()) {
        if (!(r.projectileSpeed > 0.0f) || !r.projectilePrefab.RuntimeKeyIsValid())
          Fail("fighter-stats", at, "a ranged fighter needs a projectile and a projectile speed above 0");
      } else if (!(r.moveSpeed > 0.0f)) {
        Fail("fighter-stats", at, "a melee fighter needs a move speed above 0");
      }
      // A saved worker finds its fighter by these four keys: a second record would never be found.
      if (r._refClasses == worker_group::Classes::Null) continue;
      // Compares the record with the ones before it, so each clashing pair is reported once and at
      // the later row. Records that stand for no worker are left out by the line above; without it
      // they would all clash with each other.
      for (std::size_t k = 0; k < i; ++k) {
        const AutoBattlerData& o = records[k];
        if (o._refClasses == r._refClasses && o._refSubClasses == r._refSubClasses &&
            o._refIsAdvanced == r._refIsAdvanced && o._refIsHero == r._refIsHero)
          Fail("fighter-refs", at, "stands for the same worker kind as " + At("autoBattlerDatas", k));
      }
    }
    const auto& rows = db.abilityData.datas;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const std::string at = At("abilityData.datas", i);
      if (rows[i].ability == autobattler_data::Ability::None)
        Fail("ability-rows", at, "a row for None would change every normal hit");
      // The search stops short of the row itself, so a row does not count as its own repeat. The
      // failure falls on the later row and names the earlier one, which is the row that look-ups
      // use.
      for (std::size_t k = 0; k < i; ++k)
        if (rows[k].ability == rows[i].ability)
          Fail("ability-rows", at, "repeats " + At("abilityData.datas", k) + ": look-ups find the first");
      AbilityRowValues(rows[i], at);
    }
    SummonRecords();
    // A boss match fields the boss's own fighter.
    for (std::size_t i = 0; i < db.beast_Data.size(); ++i) {
      const Beast_Data& b = db.beast_Data[i];
      // Just beasts with a boss type need a battle record here. An ordinary beast may name a
      // character that has none.
      if (b.bossType != BossType::None && !db.GetAutoBattlerData(b.character))
        Fail("fighter-reference", At("beast_Data", i) + " (" + b.uid + ")", "the boss names no fighter character");
    }
    if (!(tuning.workerBaseSpeed > 0.0f))
      Fail("worker-base-speed", "$.gameSettingData.workerBaseSpeed", "must be above 0: fighters move by it");
  }
};

}  // namespace

// Runs the rule groups one after the other on a single Checker and returns what they gathered; an
// empty list means that the rules held. The groups do not depend on each other's results, so a
// failure in one does not stop the next. A new rule group has no effect until it is called here.
std::vector<DataCheck::Failure> DataCheck::Run(const Game_Database& db, const Game_Settings& settings) {
  Checker c{db, {}};
  c.References();
  c.FixedUids();
  c.Lengths();
  c.Bosses();
  c.GodPowers();
  c.ImportantRewards();
  c.Invaders();
  c.NodeLooks();
  c.Sites();
  c.Injury(settings);
  c.Hiring();
  c.Unlocks(settings.gameSettingData);
  c.Shop(settings.gameSettingData);
  c.BattlePacks();
  c.SpeedBoost(settings.gameSettingData);
  c.PinkBeans(settings.gameSettingData);
  c.ExplorerNodes();
  c.Fighters(settings.gameSettingData);
  auto tiers = settings.gameSettingData.totalResourcesAmountTiers.size();
  if (tiers != 5)
    c.Fail("tuning-values", "$.gameSettingData.totalResourcesAmountTiers",
           "needs the five tier rows, has " + std::to_string(tiers));
  return c.out;
}

namespace {

// Fills every tuning field with one of two patterns, so that a field a sheet leaves alone keeps
// a value that differs between the two imports.
struct Pattern {
  // Chooses the pattern: false writes the first set of values and true the second.
  // CheckSettingsSheet needs one of each.
  bool second;
  template <class T>
  Pattern& Field(std::string_view, T& value) {
    // For each type the two values have to differ: 1 and 2 for numbers, false and true for
    // switches. A field of another type is left as it is, and Snapshot leaves it out as well. A
    // type added here has to be added there too, or it will not be compared.
    if constexpr (std::is_same_v<T, int>) value = second ? 2 : 1;
    if constexpr (std::is_same_v<T, float>) value = second ? 2.0f : 1.0f;
    if constexpr (std::is_same_v<T, bool>) value = second;
    return *this;
  }
  template <class T>
  Pattern& Named(std::string_view, T& value) {
    // Named fields hold enum values. Resource kinds are the ones filled, with None and Wood as the
    // two different values.
    if constexpr (std::is_same_v<T, CurrencyType>) value = second ? CurrencyType::Wood : CurrencyType::None;
    return *this;
  }
};

// Writes down each whole number, float, switch and resource kind of a record as a name and a text.
// Records of the same type visit their fields in the same order, so entry i of one snapshot and
// entry i of another are the same field.
struct Snapshot {
  std::vector<std::pair<std::string, std::string>> values;
  template <class T>
  Snapshot& Field(std::string_view name, T& value) {
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, bool>)
      values.emplace_back(std::string(name), std::to_string(value));
    return *this;
  }
  template <class T>
  Snapshot& Named(std::string_view name, T& value) {
    if constexpr (std::is_same_v<T, CurrencyType>)
      values.emplace_back(std::string(name), std::to_string(static_cast<int>(value)));
    return *this;
  }
};

}  // namespace

// Finds tuning fields that the sheet does not set. Two records get different values in each field,
// and the same sheet is imported into both. A field with a row ends up equal in the two, say 40
// and 40; a field without one keeps 1 and 2 and gives itself away. No list of expected keys is
// needed for this.
std::vector<DataCheck::Failure> DataCheck::CheckSettingsSheet(const std::filesystem::path& sheet) {
  auto text = engine::Storage::Read(sheet);
  if (!text) return {{"tuning-values", sheet.string(), "cannot be read"}};
  SheetFile file;
  try {
    file = SheetFile::FromBytes(sheet.filename().string(), *text);
  } catch (const SheetError& e) {
    return {{"tuning-values", sheet.filename().string(), e.what()}};
  }
  GameSettingData a, b;
  Pattern pa{false}, pb{true};
  // The patterns have to be in place before the import. Filling the records afterwards would
  // overwrite what the sheet set, and each field would look unset.
  a.Fields(pa);
  b.Fields(pb);
  // An import that stops with an error gives that one failure and nothing else. Comparing the
  // half-filled records would also blame fields whose rows were not reached.
  try {
    ImportLog log;
    GameSettingsImport::Run(file, a, log, false);
    GameSettingsImport::Run(file, b, log, false);
  } catch (const SheetError& e) {
    return {{"tuning-values", sheet.filename().string(), e.what()}};
  }
  Snapshot sa, sb;
  a.Fields(sa);
  b.Fields(sb);
  // Set by the settings base record, not by a key.
  const std::set<std::string> baseOnly = {"commanderMaxEnergyFree", "commanderActiveTimerPerEnergyFree",
                                          "facingDistanceCheck", "isAutomaticOrder", "cheatDeadAllInTimer"};
  std::vector<Failure> out;
  for (std::size_t i = 0; i < sa.values.size() && i < sb.values.size(); ++i)
    if (sa.values[i].second != sb.values[i].second && !baseOnly.count(sa.values[i].first))
      out.push_back({"tuning-values", sheet.filename().string(), "no row sets '" + sa.values[i].first + "'"});
  return out;
}

namespace {

// Walks every record field and gathers the asset references, with the path where each stands.
struct AssetCollector {
  // Works as a visitor: a record's Fields calls Field for each member, and Visit goes down into
  // lists and nested records while `path` follows along. The result pairs each reference with its
  // place, such as "$.merchant.animatorControllerAA". The path starts at "$" and is back there
  // when the walk ends.
  std::vector<std::pair<std::string, engine::AssetReference>> found;
  std::string path = "$";

  template <class T>
  AssetCollector& Field(std::string_view name, T& value) {
    // The path is saved, extended for this field and put back, so that the next field starts from
    // the parent again. Without the last step, sibling names would pile up behind each other.
    auto saved = path;
    path += "." + std::string(name);
    Visit(value);
    path = saved;
    return *this;
  }
  template <class T>
  AssetCollector& Named(std::string_view, T&) {
    // Values passed through Named are not looked into; the method is there so that Fields can call
    // it and go on chaining.
    return *this;
  }
  template <class T>
  void Visit(T& value) {
    // Picks the case at compile time: a reference is taken, a list is walked item by item, a
    // record with Fields is visited, and anything else is passed over. Strings are kept out of the
    // list case by name, since they too have begin, size and value_type and would be walked letter
    // by letter.
    if constexpr (std::is_same_v<T, engine::AssetReference>) {
      // An unset reference is not gathered, so it causes no failure in CheckAssets. Records that
      // must have one are tested for it by the rules in Checker.
      if (value.RuntimeKeyIsValid()) found.emplace_back(path, value);
    } else if constexpr (requires {
                           value.begin();
                           value.size();
                           typename T::value_type;
                         } &&
                         !std::is_same_v<T, std::string>) {
      std::size_t i = 0;
      auto saved = path;
      for (auto& item : value) {
        // The index is attached to the saved path each time and not to the current one, so the
        // third item reads "[2]" and not "[0][1][2]".
        path = saved + "[" + std::to_string(i++) + "]";
        Visit(item);
      }
      path = saved;
    } else if constexpr (requires(AssetCollector & c) { value.Fields(c); }) {
      value.Fields(*this);
    }
  }
};

// The worker records of the database, by field name.
struct WorkerCollector {
  // Gathers pointers into the database, so they are good just as long as it lives unchanged. The
  // visitor does not go down into lists or nested records: it finds the workers that are direct
  // fields of the record it is passed to.
  std::vector<std::pair<std::string, const Worker_Data*>> found;
  template <class T>
  WorkerCollector& Field(std::string_view name, T& value) {
    if constexpr (std::is_same_v<T, Worker_Data>) found.emplace_back(std::string(name), &value);
    return *this;
  }
  template <class T>
  WorkerCollector& Named(std::string_view, T&) {
    return *this;
  }
};

// Gathers the first cell of each line in the folder's .csv files, up to the first comma. This is a
// plain split without quote handling, and the header's first cell ends up in the set too. Files of
// other types and files that cannot be read are passed over.
std::set<std::string> TextKeys(const std::filesystem::path& folder) {
  std::set<std::string> keys;
  // With an error code, a folder that cannot be opened gives an empty walk and no exception. The
  // set is then empty, and each text that CheckAssets looks for is reported.
  std::error_code ec;
  for (auto& e : std::filesystem::directory_iterator(folder, ec)) {
    if (e.path().extension() != ".csv") continue;
    auto text = engine::Storage::Read(e.path());
    if (!text) continue;
    std::size_t at = 0;
    while (at < text->size()) {
      auto end = text->find('\n', at);
      // A last line without a line break ends where the text ends. The position then moves one
      // past the size, which stops the loop.
      if (end == std::string::npos) end = text->size();
      auto line = text->substr(at, end - at);
      keys.insert(line.substr(0, line.find(',')));
      at = end + 1;
    }
  }
  return keys;
}

}  // namespace

// Tells the kind of an asset from its field name, since the reference does not say it.
// "slotClaimer" is a template, "animatorControllerAA" a controller, "tier1AA" a sprite. Sprite is
// the fallback, so a new field for a sound or a template has to fit one of the name patterns or
// get its own test here; otherwise its key is looked up among the pictures.
DataCheck::AssetKind DataCheck::KindOfField(std::string_view field) {
  auto ends = [&](std::string_view tail) {
    // The length is compared first. For a field name shorter than the ending, the subtraction
    // would wrap around and substr would throw.
    return field.size() >= tail.size() && field.substr(field.size() - tail.size()) == tail;
  };
  if (ends("Template") || ends("TemplateAA") || field == "projectilePrefab" || field == "slotClaimer" ||
      field == "attackParticle")
    return AssetKind::Template;
  // The first letter is left out so that names with "Animator" and with "animator" both match.
  if (field.find("nimator") != std::string_view::npos) return AssetKind::AnimatorController;
  if (ends("Sfxs")) return AssetKind::Sound;
  return AssetKind::Sprite;
}

// Asks for each asset and text that the database names and reports the ones the folder does not
// have. References are found by walking the records, so a new reference field is covered without a
// change here as long as KindOfField sorts it rightly. Texts are different: each list whose titles
// are keys is named below by hand.
std::vector<DataCheck::Failure> DataCheck::CheckAssets(const Game_Database& db,
                                                       const std::filesystem::path& assetFolder) {
  using engine::AssetService;
  std::vector<Failure> out;
  // Resolve through the same catalogue the game loads from, freshly filled from this folder.
  AssetService::Reset();
  engine::AnimatorGraph::Reset();
  engine::AudioClipLibrary::Reset();
  // The registries belong to the whole process, so they are emptied first and filled afterwards.
  // Entries left from another folder would make a missing key look present.
  engine::AssetFolder::Register(assetFolder);
  DataTemplates::RegisterPlaceholders();
  // Source art stands in for a placeholder: a key drawn in assets/art needs no generated file.
  std::set<std::string> drawn;
  // Gathers the keys of the drawn pictures for the lookups below. A file with an error is
  // reported, and the pictures it did yield still count as drawn.
  for (auto& file : engine::ArtSource::Scan(assetFolder / "art")) {
    if (!file.error.empty()) out.push_back({"art-file", file.path.string(), file.error});
    // Two files of one key would overwrite each other's picture in whichever order they build.
    for (auto& picture : file.pictures)
      if (!drawn.insert(picture.key).second)
        out.push_back({"art-file", file.path.string(), "draws '" + picture.key + "', which another file draws too"});
  }
  // A picture passes when the catalogue resolves it or when a drawing has its key. Drawings are
  // kept under one joined key, so the sheet "icons" with the part "x" is looked for as "icons/x",
  // and a reference without a part by its key alone.
  auto sprite = [&](const std::string& key, const std::string& sub) {
    return AssetService::Resolves({key, sub}, AssetService::Kind::Sprite) ||
           drawn.count(sub.empty() ? key : key + "/" + sub) != 0;
  };
  AssetCollector collector;
  // Fields cannot be called on a const record, since the same method also serves visitors that
  // write. The collector just reads, so the database stays as it was; a visitor used here must
  // keep to that.
  const_cast<Game_Database&>(db).Fields(collector);
  for (auto& [path, ref] : collector.found) {
    auto field = std::string_view(path);
    // Cuts the path down to the last field name, which is what KindOfField needs:
    // "$.treeSpirtePacks[0].spritesAA[2]" becomes "spritesAA". The part behind the last dot has to
    // be taken first, because earlier parts hold brackets too. The view points into the
    // collector's own string, which stays alive through the loop.
    field = field.substr(field.find_last_of('.') + 1);
    field = field.substr(0, field.find('['));
    switch (KindOfField(field)) {
      case AssetKind::Sprite:
        if (!sprite(ref.runtimeKey, ref.subObjectName))
          out.push_back(
              {"asset-key", path,
               "no sprite '" + ref.runtimeKey + (ref.subObjectName.empty() ? "" : "/" + ref.subObjectName) + "'"});
        break;
      case AssetKind::AnimatorController:
        if (!AssetService::Resolves(ref, AssetService::Kind::Template, true))
          out.push_back({"asset-key", path, "no animation controller '" + ref.runtimeKey + "'"});
        break;
      case AssetKind::Template:
        if (!engine::TemplateLibrary::Has(ref.runtimeKey))
          out.push_back({"asset-key", path, "no template '" + ref.runtimeKey + "'"});
        break;
      case AssetKind::Sound:
        if (!AssetService::Resolves(ref, AssetService::Kind::Audio))
          out.push_back({"asset-key", path, "no sound clip '" + ref.runtimeKey + "'"});
        break;
    }
  }

  // A frame a controller lists is a picture too: drawn, or a placeholder file of its key.
  {
    std::vector<std::filesystem::path> controllers;
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(assetFolder / "animators", ec))
      if (e.path().extension() == ".json") controllers.push_back(e.path());
    // The order in which a folder lists its files is not defined, so they are sorted. This keeps
    // the messages in the same order from run to run.
    std::sort(controllers.begin(), controllers.end());
    for (auto& file : controllers) {
      // Controllers are found by their file name without the extension. One that gives no graph
      // has no frames to test and is passed over.
      auto graph = engine::AnimatorGraph::Find(file.stem().string());
      if (!graph) continue;
      for (auto& state : graph->States())
        for (auto& frame : state.frames)
          if (!drawn.count(frame) && !std::filesystem::is_regular_file(assetFolder / "sprites" / (frame + ".png"), ec))
            out.push_back({"asset-key", file.filename().string() + ": " + state.name, "no sprite '" + frame + "'"});
    }
  }

  auto texts = TextKeys(assetFolder / "localization");
  // An empty key passes, so a record without a title raises nothing when the title itself is the
  // key. A key built with a prefix is not empty even then, and is looked up as the bare prefix.
  auto text = [&](const std::string& key, const std::string& row) {
    if (!key.empty() && !texts.count(key)) out.push_back({"text-key", row, "no text '" + key + "'"});
  };
  auto lower = [](std::string s) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for letters outside ASCII.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  // Resource names are "inventory_resource_name_" followed by a lower-cased title.
  const std::string RESOURCE_NAME = "inventory_resource_name_";
  const std::pair<const char*, const Resources_Data*> kinds[] = {
      {"woodData", &db.woodData}, {"stoneData", &db.stoneData},   {"foodData", &db.foodData},
      {"gemData", &db.gemData},   {"copperData", &db.copperData}, {"beanData", &db.beanData}};
  // A title of "Wood" is looked up as "inventory_resource_name_wood". The table keys have to be in
  // lower case, while the titles may be written in any.
  for (auto& [name, kind] : kinds) text(RESOURCE_NAME + lower(kind->title), std::string("$.") + name);
  for (std::size_t i = 0; i < db.resources_Drop_Datas.size(); ++i)
    text(RESOURCE_NAME + lower(db.resources_Drop_Datas[i].title), At("resources_Drop_Datas", i));
  WorkerCollector workers;
  const_cast<Game_Database&>(db).Fields(workers);
  // The reward titles are joined to the prefix as they stand, without lowering, so the record has
  // to hold them in the same case as the text table.
  for (auto& [name, worker] : workers.found)
    for (std::size_t k = 0; k < worker->rewardTitles.size(); ++k)
      text(RESOURCE_NAME + worker->rewardTitles[k], "$." + name + ".rewardTitles[" + std::to_string(k) + "]");
  // For lists whose titles are complete keys: no prefix is added and the case is not changed.
  auto titles = [&](const char* list, const auto& records) {
    for (std::size_t i = 0; i < records.size(); ++i) text(records[i].title, At(list, i));
  };
  // A lost boss match and the request panel name a beast as "beast_name_" followed by its
  // lower-cased title; the panel names every beast a hunt can pick.
  for (std::size_t i = 0; i < db.beast_Data.size(); ++i)
    if (!db.beast_Data[i].isWorker) text("beast_name_" + lower(db.beast_Data[i].title), At("beast_Data", i));
  // The request panel names a gathering node or farm plot as "resource_name_" followed by its
  // lower-cased title.
  const std::pair<const char*, const std::vector<Object_Resources_Data>*> nodeLists[] = {
      {"treeDatas", &db.treeDatas},
      {"bushDatas", &db.bushDatas},
      {"rockDatas", &db.rockDatas},
      {"marbleDatas", &db.marbleDatas},
      {"farmDatas", &db.farmDatas}};
  for (auto& [list, records] : nodeLists)
    for (std::size_t i = 0; i < records->size(); ++i) text("resource_name_" + lower((*records)[i].title), At(list, i));
  // A builder's request names its site the same way.
  for (std::size_t i = 0; i < db.siteDatas.size(); ++i) {
    using T = Object_Resources_Data::BuildingsType;
    // Other site types are not asked for this text. The types listed are the same four that
    // Checker counts as built.
    const T type = db.siteDatas[i].buildingsType;
    if (type == T::Building || type == T::Farm || type == T::Decoration || type == T::Statue)
      text("resource_name_" + lower(db.siteDatas[i].title), At("siteDatas", i));
  }
  // These keys come from fixed lists and not from a record, so the row names the screen that shows
  // them.
  for (const char* key : REQUEST_PANEL_TEXTS) text(key, "request panel");
  for (const char* key : CONSTRUCTION_TEXTS) text(key, "construction site");
  // The request panel's worker line names a group by its workers' title, a hero group's by the
  // title and "_hero" (buff casters have no hero name).
  const std::pair<const char*, const Worker_Data*> lineWorkers[] = {
      {"woodcutter", &db.woodcutter}, {"miner", &db.miner},   {"harvester", &db.harvester},
      {"builder", &db.builder},       {"farmer", &db.farmer}, {"hunter", &db.hunter}};
  for (auto& [name, worker] : lineWorkers) {
    text(worker->title, std::string("$.") + name + ".title");
    // The hero key is asked for when there is a title to build it from. Without this test, an
    // empty title would lead to a search for "_hero" alone.
    if (!worker->title.empty()) text(worker->title + "_hero", std::string("$.") + name + ".title");
  }
  text(db.BuffCasterSpeed()->title, "$._buffCasterSpeed.title");
  text(db.BuffCasterDamage()->title, "$._buffCasterDamage.title");
  titles("portal_Datas", db.portal_Datas);
  titles("artifact_Datas", db.artifact_Datas);
  titles("museumBuffDatas", db.museumBuffDatas);
  titles("autoBattlerDatas", db.autoBattlerDatas);
  // A shop tile shows its product's name, description (the title followed by "_desc"), icon and
  // tile picture, whatever the kind.
  auto products = [&](const char* list, const auto& records) {
    // Tests the fields shared by the five product types. The failures go under "shop-products" and
    // not "text-key", which is why the lambda looks into `texts` itself and does not use `text`.
    for (std::size_t i = 0; i < records.size(); ++i) {
      const auto& p = records[i];
      const auto row = At(list, i) + " (" + p.uid + ")";
      // A product without a title gives this one failure; looking for its name and description as
      // well would add two more about keys that make no sense.
      if (p.title.empty()) {
        out.push_back({"shop-products", row, "no title"});
      } else {
        for (const std::string& key : {p.title, p.title + "_desc"})
          if (!texts.count(key)) out.push_back({"shop-products", row, "no text '" + key + "'"});
      }
      if (p.icons.iconAA.runtimeKey.empty()) out.push_back({"shop-products", row, "no icon (iconAA)"});
      if (p.icons.iconIAPShopAA.runtimeKey.empty())
        out.push_back({"shop-products", row, "no tile picture (iconIAPShopAA)"});
    }
  };
  products("iap_Hiring_Board_Datas", db.iap_Hiring_Board_Datas);
  products("iap_Pack_Datas", db.iap_Pack_Datas);
  products("iap_Gem_Datas", db.iap_Gem_Datas);
  products("iap_Other_Datas", db.iap_Other_Datas);
  products("iap_Resource_Datas", db.iap_Resource_Datas);
  // A site's title is looked up here as it stands, and the loop above looks for it with
  // "resource_name_" in front. A building, farm, decoration or statue therefore needs both texts.
  titles("siteDatas", db.siteDatas);
  for (std::size_t i = 0; i < db.unlock_List.datas.size(); ++i) {
    auto& notes = db.unlock_List.datas[i].notifications;
    for (std::size_t k = 0; k < notes.size(); ++k) {
      auto row = At("unlock_List.datas", i) + ".notifications[" + std::to_string(k) + "]";
      text(notes[k].notification, row);
      // A note's icon is a plain name inside the "icons" sheet and not an asset reference, so the
      // collector does not see it and it has to be tested here.
      if (!notes[k].icon.empty() && !sprite("icons", notes[k].icon))
        out.push_back({"asset-key", row, "no sprite 'icons/" + notes[k].icon + "'"});
    }
  }
  // A placed fighter's hint line and an ability's cast name are looked up by these keys.
  for (std::size_t i = 0; i < db.autoBattlerDatas.size(); ++i)
    if (!db.autoBattlerDatas[i].textPop.empty())
      text("abh_" + db.autoBattlerDatas[i].textPop, At("autoBattlerDatas", i));
  for (std::size_t i = 0; i < db.abilityData.datas.size(); ++i)
    text("ab_" + std::string(engine::json::EnumToName(db.abilityData.datas[i].ability)), At("abilityData.datas", i));
  for (std::size_t i = 0; i < db.decoration_List.datas.size(); ++i)
    text(db.decoration_List.datas[i].name, At("decoration_List.datas", i));
  return out;
}

std::string DataCheck::Placeholders::Summary() const {
  // The five groups need not add up to the total: a key that fits none of the known folders is in
  // `keys` but in no group.
  return "placeholders: " + std::to_string(keys.size()) + " (nodes " + std::to_string(nodes) + ", units " +
         std::to_string(units) + ", sites " + std::to_string(sites) + ", beasts " + std::to_string(beasts) +
         ", icons " + std::to_string(icons) + ")";
}

// Gathers the pictures named by sprite fields, unlock notes and unit controllers, takes away the
// ones that are drawn and sorts the rest into groups. Because the names are kept in a set, a
// picture used by many records counts once, and the keys come out in alphabetical order.
DataCheck::Placeholders DataCheck::CountPlaceholders(const Game_Database& db,
                                                     const std::filesystem::path& assetFolder) {
  std::set<std::string> named;
  AssetCollector collector;
  const_cast<Game_Database&>(db).Fields(collector);
  for (auto& [path, ref] : collector.found) {
    auto field = std::string_view(path);
    field = field.substr(field.find_last_of('.') + 1);
    field = field.substr(0, field.find('['));
    // Controllers, templates and sounds are left out here, since just sprites can be pictures
    // waiting to be drawn. The key is joined in the same way as the drawings' keys, or the two
    // sets could not be compared.
    if (KindOfField(field) == AssetKind::Sprite)
      named.insert(ref.subObjectName.empty() ? ref.runtimeKey : ref.runtimeKey + "/" + ref.subObjectName);
  }
  for (auto& data : db.unlock_List.datas)
    for (auto& note : data.notifications)
      if (!note.icon.empty()) named.insert("icons/" + note.icon);
  // The units' frames, read the way the game reads the controllers.
  engine::AnimatorGraph::Reset();
  engine::AssetFolder::Register(assetFolder);
  std::vector<std::filesystem::path> controllers;
  std::error_code ec;
  for (auto& e : std::filesystem::directory_iterator(assetFolder / "animators", ec))
    if (e.path().extension() == ".json") controllers.push_back(e.path());
  for (auto& file : controllers) {
    const std::string name = file.stem().string();
    bool unit = false;
    // rfind with position 0 matches at the start alone, so this asks whether the name begins with
    // the prefix. "anim_king" has no underscore at the end and so fits a controller of exactly
    // that name as well. Controllers outside these five groups are not loaded.
    for (const char* prefix : {"anim_worker_", "anim_beast_", "anim_zombie_", "anim_pet_", "anim_king"})
      unit = unit || name.rfind(prefix, 0) == 0;
    auto graph = unit ? engine::AnimatorGraph::Find(name) : nullptr;
    if (!graph) continue;
    for (auto& state : graph->States()) {
      // A state that lists its frames is counted by them. A state without any is counted as one
      // picture, named after the controller and the state with spaces turned to underscores: "Walk
      // Left" of "anim_pet_a" becomes "units/anim_pet_a/Walk_Left_0".
      if (!state.frames.empty()) {
        named.insert(state.frames.begin(), state.frames.end());
        continue;
      }
      std::string stem = state.name;
      std::replace(stem.begin(), stem.end(), ' ', '_');
      named.insert("units/" + name + "/" + stem + "_0");
    }
  }
  std::set<std::string> drawn;
  for (auto& art : engine::ArtSource::Scan(assetFolder / "art"))
    for (auto& picture : art.pictures) drawn.insert(picture.key);
  Placeholders out;
  auto starts = [](const std::string& key, const char* prefix) { return key.rfind(prefix, 0) == 0; };
  for (auto& key : named) {
    if (drawn.count(key)) continue;
    out.keys.push_back(key);
    // The first matching prefix decides, so "units/anim_beast_" has to be tested before "units/";
    // the other way round, beasts would be counted as units.
    if (starts(key, "nodes/") || starts(key, "nodes_w2/") || starts(key, "nodes_w3/"))
      ++out.nodes;
    else if (starts(key, "units/anim_beast_"))
      ++out.beasts;
    else if (starts(key, "units/"))
      ++out.units;
    else if (starts(key, "sites/") || starts(key, "portals/"))
      ++out.sites;
    else if (starts(key, "icons/"))
      ++out.icons;
  }
  return out;
}

// Asks that each row of each table has a text in each language the game offers. A table that
// cannot be read or parsed is reported and left out, and the others are still checked. The tables
// are sorted by name so that the messages keep their order.
std::vector<DataCheck::Failure> DataCheck::CheckTranslations(const std::filesystem::path& localizationFolder) {
  std::vector<Failure> out;
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (auto& e : std::filesystem::directory_iterator(localizationFolder, ec))
    if (e.path().extension() == ".csv") files.push_back(e.path());
  // Without this test, a folder that cannot be listed would look like one with no tables, and the
  // check would pass.
  if (ec) out.push_back({"translation", localizationFolder.string(), "cannot list the tables: " + ec.message()});
  std::sort(files.begin(), files.end());
  std::vector<std::pair<std::string, engine::TermTable>> tables;
  for (auto& file : files) {
    std::string table = file.filename().string(), error;
    auto text = engine::Storage::Read(file);
    // A file that could not be read is not parsed, and its error text is set on the next line. In
    // the other case ParseTable has filled `error`, so the one message below serves both.
    auto parsed = text ? engine::Localization::ParseTable(*text, error) : std::nullopt;
    if (!text) error = "cannot be read";
    if (!parsed)
      out.push_back({"translation", table, error});
    else
      tables.emplace_back(std::move(table), std::move(*parsed));
  }
  // Messages name a language as its tables do; a code no table names stays a bare code.
  std::map<std::string, std::string> nameOf;
  // Column 0 holds the row keys, so the languages start at 1. The names run beside the codes and
  // share their index. emplace keeps the first name found for a code, even if a later table spells
  // it differently.
  for (auto& [table, t] : tables)
    for (std::size_t c = 1; c < t.codes.size(); ++c) nameOf.emplace(t.codes[c], t.names[c]);
  auto language = [&](const std::string& code) {
    auto it = nameOf.find(code);
    return it == nameOf.end() ? code : it->second + " (" + code + ")";
  };
  const std::string OWN_NAME = "lang_";
  for (auto& [table, t] : tables) {
    for (auto& row : t.rows) {
      const std::string& key = row[0];
      // Rows that begin with "lang_" hold a language's own name. Such a row needs its text just in
      // the language it names: "lang_xx" is checked in the column xx and skipped for the other
      // codes.
      bool ownName = key.rfind(OWN_NAME, 0) == 0;
      for (const char* code : SettingConst::LANGUAGE_CODES) {
        if (ownName && key.substr(OWN_NAME.size()) != code) continue;
        // The search starts behind the key column, so a language code cannot match the header of
        // the keys. A column that is absent is reported for each row, because the row is what the
        // message names.
        auto at = std::find(t.codes.begin() + 1, t.codes.end(), code);
        if (at == t.codes.end()) {
          out.push_back({"translation", table + ": " + key, "no " + language(code) + " column"});
          continue;
        }
        auto column = static_cast<std::size_t>(at - t.codes.begin());
        // A row may be shorter than the header. A cell that is not there counts as empty, and the
        // size is compared first so that the row is not read past its end.
        if (column >= row.size() || row[column].empty())
          out.push_back({"translation", table + ": " + key, "no " + language(code) + " text"});
      }
    }
  }
  return out;
}

// Checks the zones of each map as rings from the centre outwards, one row to a ring. Too few maps
// are reported, but the maps that exist are still checked.
std::vector<DataCheck::Failure> DataCheck::CheckMaps(const Map_Generator_Data& maps) {
  std::vector<Failure> out;
  if (maps.maps.size() < static_cast<std::size_t>(WORLD_COUNT))
    out.push_back({"map-zones", "$.maps",
                   "needs a map for each of the " + std::to_string(WORLD_COUNT) + " worlds, has " +
                       std::to_string(maps.maps.size())});
  for (std::size_t m = 0; m < maps.maps.size(); ++m) {
    auto& map = maps.maps[m];
    auto sheet = "map_" + std::to_string(map.mapNumber) + ".csv";
    if (map.datas.empty()) out.push_back({"map-zones", sheet, "has no zone rows"});
    for (std::size_t i = 0; i < map.datas.size(); ++i) {
      auto& z = map.datas[i];
      auto row = sheet + " row " + std::to_string(i + 1) + " (sector " + std::to_string(z.sector) + ")";
      auto fail = [&](std::string what) { out.push_back({"map-zones", row, std::move(what)}); };
      // Prints a radius without trailing zeros, so 2.5 is shown as "2.5" and not as "2.500000".
      auto radius = [](float r) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(r));
        return std::string(text);
      };
      // The radii have to rise from row to row, starting above 0: 10, 20, 30 passes, while 10, 10
      // fails at row 2. The first row is handled apart because it has no row before it to compare
      // with.
      if (i == 0 ? !(z.radius > 0.0f) : !(z.radius > map.datas[i - 1].radius))
        fail("radius " + radius(z.radius) + " must be above " +
             (i == 0 ? std::string("0") : "the previous row's " + radius(map.datas[i - 1].radius)));
      // Just the last radius is held against the map's edge; the ones before it are smaller when
      // the rule above holds. It is multiplied by ZONE_UNIT first, because MAP_RADIUS is not given
      // in zone units. A ring that ends exactly at the edge passes.
      if (i + 1 == map.datas.size() && z.radius * ZONE_UNIT > MAP_RADIUS)
        fail("the last radius " + radius(z.radius) + " x " + radius(ZONE_UNIT) + " reaches past the map's edge at " +
             radius(MAP_RADIUS));
      // Gathers the lowest and highest level of each resource with the column name used in the
      // sheet. Equal levels are allowed; a lowest level above the highest is reported with both
      // numbers.
      const std::pair<const char*, std::pair<int, int>> levels[] = {
          {"Tree", {z.minResourceLvTree, z.maxResourceLvTree}},
          {"Fruit", {z.minResourceLvFruit, z.maxResourceLvFruit}},
          {"Stone", {z.minResourceLvStone, z.maxResourceLvStone}},
          {"Marble", {z.minResourceLvMarble, z.maxResourceLvMarble}}};
      for (auto& [kind, range] : levels)
        if (range.first > range.second)
          fail(std::string("maxResourceLv") + kind + " " + std::to_string(range.second) + " is below minResourceLv" +
               kind + " " + std::to_string(range.first));
      // A single share may be 0, but not all of them: 3 : 1 : 0 : 0 passes and 0 : 0 : 0 : 0
      // fails. Negative shares are tested one by one, since 5 and -1 would still give a sum above
      // 0.
      if (z.treeRatio < 0 || z.fruitsRatio < 0 || z.stoneRatio < 0 || z.marbleRatio < 0 ||
          z.treeRatio + z.fruitsRatio + z.stoneRatio + z.marbleRatio <= 0)
        fail("Tree : Fruits : Stone : Copper needs a ratio above 0 and none below");
    }
  }
  return out;
}

// Takes the cells as plain lists, so it can be used on cells from any source; `file` just goes
// into the messages. CheckBattlefield is the caller that reads them from disk.
std::vector<DataCheck::Failure> DataCheck::CheckBattleCells(const std::vector<glm::vec3>& playerCells,
                                                            const std::vector<glm::vec3>& opponentCells,
                                                            const std::string& file) {
  std::vector<Failure> out;
  const std::pair<const char*, const std::vector<glm::vec3>*> halves[] = {{"playerCells", &playerCells},
                                                                          {"opponentCells", &opponentCells}};
  // Remembers each cell of both halves with its place. It stands outside the loop over the halves,
  // so an opponent's cell on top of a player's cell is found as well as two equal cells in one
  // half.
  std::vector<std::pair<std::string, glm::vec3>> seen;
  for (const auto& [name, cells] : halves) {
    if (cells->empty()) out.push_back({"battle-cells", file + ": $." + name, "holds no cell"});
    for (std::size_t i = 0; i < cells->size(); ++i) {
      const glm::vec3 c = (*cells)[i];
      const std::string at = file + ": $." + name + "[" + std::to_string(i) + "]";
      // The z has to lie between OPPONENT_COLUMN_END and PLAYER_COLUMN_END, the ends included, and
      // the player's end is the greater of the two. The negated form makes a NaN fail.
      if (!(c.z <= PLAYER_COLUMN_END && c.z >= OPPONENT_COLUMN_END))
        out.push_back({"battle-cells", at, "z " + std::to_string(c.z) + " lies beyond the columns' ends"});
      // Two cells count as one place when both x and z are less than 0.01 apart: x of 1.0 and
      // 1.005 with the same z clash. The height y is not compared. The current cell is added after
      // the loop, so it does not clash with itself.
      for (const auto& [other, p] : seen)
        if (std::abs(p.x - c.x) < 0.01f && std::abs(p.z - c.z) < 0.01f)
          out.push_back({"battle-cells", at, "stands where " + other + " stands"});
      // Cuts off the file name and the two characters ": " behind it, which leaves
      // "$.playerCells[0]". A later clash then names the file once.
      seen.emplace_back(at.substr(file.size() + 2), c);
    }
  }
  return out;
}

namespace {

// Holds the two cell lists of the battlefield file for the JSON reader; the strings given to Field
// are the keys in the file. The centre is read from the same file through BattlefieldCentre.
struct BattlefieldCells {
  std::vector<glm::vec3> playerCells, opponentCells;
  template <class V>
  void Fields(V& v) {
    v.Field("playerCells", playerCells);
    v.Field("opponentCells", opponentCells);
  }
};

}  // namespace

std::vector<DataCheck::Failure> DataCheck::CheckBattlefield(const std::filesystem::path& file) {
  // The battle scene builds its grid from this file: without it every match would have no cells.
  auto text = engine::Storage::Read(file);
  if (!text) return {{"battle-cells", file.string(), "cannot be read"}};
  BattlefieldCells cells;
  // Text that cannot be turned into cells ends the check with that one failure, since tests on
  // half-read lists would report cells that are fine in the file.
  if (auto r = engine::json::FromJson(*text, cells); !r) return {{"battle-cells", file.string(), r.ToString()}};
  return CheckBattleCells(cells.playerCells, cells.opponentCells, file.filename().string());
}

namespace {

struct BattlefieldCentre {
  // Starts at zero, and that value is used for the centre when the file could not be read.
  glm::vec3 _centerPosition{0.0f};
  template <class V>
  void Fields(V& v) {
    v.Field("_centerPosition", _centerPosition);
  }
};

// None is refused before the lookup, so a preset that names nobody fails even if a record with
// that character should exist.
bool IsFighter(const Game_Database& db, autobattler_data::Character character) {
  return character != autobattler_data::Character::None && db.GetAutoBattlerData(character) != nullptr;
}

}  // namespace

// Works in three steps: the templates by themselves, then the templates that each floor places,
// then the arena of each boss. `centreZ` is the line between the two halves of the field, and
// `file` is used for the messages.
std::vector<DataCheck::Failure> DataCheck::CheckBattleLineups(const AutoBattlerLineups& lineups,
                                                              const Game_Database& db, float centreZ,
                                                              const std::string& file) {
  using Character = autobattler_data::Character;
  std::vector<Failure> out;
  auto fail = [&](const std::string& at, const std::string& what) {
    out.push_back({"battle-lineups", file + ": $." + at, what});
  };
  auto index = [](const char* list, std::size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; };
  // The templates each side places, found by name; a name twice would make one of them unreachable.
  for (std::size_t t = 0; t < lineups.templates.size(); ++t) {
    const auto& lineup = lineups.templates[t];
    const std::string at = index("templates", t);
    if (lineup.name.empty()) fail(at + ".name", "no name");
    // Compares each name with the ones before it, so the later of two equal names is reported and
    // the message points to the earlier one.
    for (std::size_t k = 0; k < t; ++k)
      if (lineups.templates[k].name == lineup.name) fail(at + ".name", "repeats " + index("templates", k));
    for (std::size_t p = 0; p < lineup.presets.size(); ++p)
      if (!IsFighter(db, lineup.presets[p].character))
        fail(at + "." + index("presets", p) + ".character",
             std::string(engine::json::EnumToName(lineup.presets[p].character)) + " has no fighter record");
  }
  // Checks that a stage's template exists and that its units stand on the right half. An empty
  // name passes, since a stage may place nothing; the arenas of the bosses are stricter and get
  // their own test below.
  auto place = [&](const std::string& at, const std::string& name, bool isPlayerSide) {
    if (name.empty()) return;
    const AutoBattlerLineups::TemplateData* lineup = lineups.GetTemplate(name);
    if (!lineup) {
      fail(at, "names no template '" + name + "'");
      return;
    }
    for (std::size_t p = 0; p < lineup->presets.size(); ++p) {
      // The halves meet at centreZ, and the line itself belongs to neither. The player's half
      // reaches from OPPONENT_COLUMN_END up to the line, the opponent's from the line up to
      // PLAYER_COLUMN_END. With a centre of 0, a unit at z 1 stands on the opponent's half and one
      // at z 0 on none.
      const float z = lineup->presets[p].position.z;
      const bool isOnHalf =
          isPlayerSide ? z < centreZ && z >= OPPONENT_COLUMN_END : z > centreZ && z <= PLAYER_COLUMN_END;
      if (!isOnHalf)
        fail(at, "'" + name + "' " + index("presets", p) + " at z " + std::to_string(z) + " stands off the " +
                     (isPlayerSide ? "player's" : "opponent's") + " half");
    }
  };
  // Walks a pack by world, dungeon and floor and builds the path along the way, for example
  // "dungeonPack[0].dungeons[1].floorDatas[2].stage1". index("", w) gives the bare "[0]" that
  // follows the pack's name. The stages are placed for the opponent's side.
  auto floors = [&](const std::vector<AutoBattlerLineups::WorldData>& pack, const char* packName) {
    for (std::size_t w = 0; w < pack.size(); ++w)
      for (std::size_t d = 0; d < pack[w].dungeons.size(); ++d)
        for (std::size_t f = 0; f < pack[w].dungeons[d].floorDatas.size(); ++f) {
          const auto& floor = pack[w].dungeons[d].floorDatas[f];
          const std::string at =
              std::string(packName) + index("", w) + "." + index("dungeons", d) + "." + index("floorDatas", f);
          place(at + ".stage1", floor.stage1, false);
          place(at + ".stage2", floor.stage2, false);
          place(at + ".stage3", floor.stage3, false);
          // Units a template places came from no card: taking one back would hand a card a unit
          // it never lent, and its fall would take a worker the player never sent.
          if (!floor.player.empty()) fail(at + ".player", "places units for the player");
        }
  };
  floors(lineups.dungeonPack, "dungeonPack");
  floors(lineups.bossPack, "bossPack");

  // Each of the five bosses needs an arena with a floor, a line-up that holds the boss in all
  // three stages, and a set of fighters for the waves. Just the first floor of the arena is looked
  // at.
  for (BossType type : {BossType::Rexx, BossType::Henhen, BossType::Golle, BossType::Masque, BossType::Nian}) {
    const std::string_view bossName = engine::json::EnumToName(type);
    const AutoBattlerLineups::DungeonData* arena = nullptr;
    std::size_t arenaIndex = 0;
    // The arenas are read from the first entry of bossPack, where a dungeon's id is the number of
    // the boss type. `!arena` ends the search at the first match. The pack may be empty, so that
    // is tested before element 0 is read.
    if (!lineups.bossPack.empty())
      for (std::size_t d = 0; d < lineups.bossPack[0].dungeons.size() && !arena; ++d)
        if (lineups.bossPack[0].dungeons[d].dungeonId == static_cast<int>(type)) {
          arena = &lineups.bossPack[0].dungeons[d];
          arenaIndex = d;
        }
    if (!arena || arena->floorDatas.empty()) {
      fail("bossPack[0].dungeons", "no arena with a floor for " + std::string(bossName));
      continue;
    }
    const auto& floor = arena->floorDatas[0];
    const std::string at = "bossPack[0]." + index("dungeons", arenaIndex) + ".floorDatas[0]";
    // Finds the boss's fighter by name: the two enums number their entries separately, but a boss
    // and its fighter are spelled alike. A boss renamed in one enum and not in the other would not
    // be matched here.
    Character boss = Character::None;
    for (const auto& [value, name] : engine::json::EnumNames<Character>::entries)
      if (name == bossName) boss = value;
    const std::pair<const char*, const std::string*> stages[] = {
        {"stage1", &floor.stage1}, {"stage2", &floor.stage2}, {"stage3", &floor.stage3}};
    for (const auto& [stage, name] : stages) {
      const AutoBattlerLineups::TemplateData* lineup = lineups.GetTemplate(*name);
      // The pointer is tested first, so a stage without a template counts as not holding the boss.
      // One preset with the boss is enough, wherever it stands.
      const bool holdsBoss = lineup && std::any_of(lineup->presets.begin(), lineup->presets.end(),
                                                   [boss](const auto& p) { return p.character == boss; });
      // A named template that is missing is reported with the floors above.
      if (!holdsBoss && (lineup || name->empty()))
        fail(at + "." + stage, "no line-up holding " + std::string(bossName));
    }
    // The first row whose id equals the floor's bossSetList is taken; further rows with that id
    // are ignored.
    const AutoBattlerSetListData::Data* set = nullptr;
    for (const auto& row : db.invaderSetListData.datas)
      if (row.id == floor.bossSetList && !set) set = &row;
    // With no set, the six places become None and the array can still be built. The search below
    // then finds no fighter, and the order of the two messages makes sure that the missing set is
    // the one reported.
    const Character characters[] = {set ? set->character1 : Character::None, set ? set->character2 : Character::None,
                                    set ? set->character3 : Character::None, set ? set->character4 : Character::None,
                                    set ? set->character5 : Character::None, set ? set->character6 : Character::None};
    // A fighter counts when it has a record and at least one star. One such fighter among the six
    // is enough for the waves.
    const bool hasFighter = std::any_of(std::begin(characters), std::end(characters), [&](Character c) {
      const AutoBattlerData* record = c == Character::None ? nullptr : db.GetAutoBattlerData(c);
      return record && record->stars > 0;
    });
    if (!set)
      fail(at + ".bossSetList", "no set " + std::to_string(floor.bossSetList) + " for the waves");
    else if (!hasFighter)
      fail(at + ".bossSetList", "set " + std::to_string(floor.bossSetList) + " holds no fighter with stars");
  }
  return out;
}

// Reads the line-ups from their file and hands them on. A file that cannot be read or parsed ends
// in that one failure.
std::vector<DataCheck::Failure> DataCheck::CheckBattleLineupsFile(const std::filesystem::path& file,
                                                                  const Game_Database& db) {
  auto text = engine::Storage::Read(file);
  if (!text) return {{"battle-lineups", file.string(), "cannot be read"}};
  AutoBattlerLineups lineups;
  if (auto r = engine::json::FromJson(*text, lineups); !r) return {{"battle-lineups", file.string(), r.ToString()}};
  BattlefieldCentre field;
  // The centre comes from field.json in the same folder. If that file cannot be read, the centre
  // stays at 0, and the result of the parsing is dropped on purpose: CheckBattlefield reads the
  // same file from Main and reports its errors.
  if (auto fieldText = engine::Storage::Read(file.parent_path() / "field.json"))
    (void)engine::json::FromJson(*fieldText, field);
  return CheckBattleLineups(lineups, db, field._centerPosition.z, file.filename().string());
}

std::string DataCheck::Usage() {
  return "usage: thornveil-import check --data DIR [--sheets DIR] [--assets DIR]\n"
         "  --data DIR     folder of the imported records\n"
         "  --sheets DIR   folder of the design sheets (also checks the settings sheet's keys)\n"
         "  --assets DIR   asset folder (checks that every sprite, animation controller, template,\n"
         "                 sound clip and text key the records name resolves, and that every text\n"
         "                 exists in every language)\n";
}

// Tries to parse each sheet that GoogleSync lists. The parsed sheet is thrown away, as an
// exception is all that matters here, and each sheet has its own try block so that a broken one
// does not hide the next.
std::vector<DataCheck::Failure> DataCheck::CheckSheets(const std::filesystem::path& folder) {
  std::vector<Failure> out;
  for (auto& f : GoogleSync::SheetFields()) {
    auto path = folder / f.file;
    auto bytes = engine::Storage::Read(path);
    if (!bytes) {
      out.push_back({"sheet", path.string(), "cannot be read"});
      continue;
    }
    try {
      SheetFile::FromBytes(path.string(), *bytes);
    } catch (const SheetError& e) {
      // The line is added when it is above 0; an error that belongs to no single line leaves it
      // out.
      out.push_back({"sheet", path.string(), e.problem + (e.line > 0 ? " (line " + std::to_string(e.line) + ")" : "")});
    }
  }
  return out;
}

// Returns 2 for wrong arguments, 1 when the records cannot be loaded or a check has failed, and 0
// when all the requested checks passed. --data is required; the sheet and asset checks run when
// their folders are given.
int DataCheck::Main(const std::vector<std::string>& args) {
  using engine::Log;
  std::filesystem::path data, sheets, assets;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // An option counts when a value follows it. A last "--data" with nothing behind it goes to the
    // other branch and is reported as an unknown argument.
    if ((args[i] == "--data" || args[i] == "--sheets" || args[i] == "--assets") && i + 1 < args.size()) {
      (args[i] == "--data" ? data : args[i] == "--sheets" ? sheets : assets) = args[i + 1];
      // Steps over the value that was just taken; the loop's own step then moves on to the next
      // option.
      ++i;
    } else {
      Log::Error("unknown argument '" + args[i] + "'\n" + Usage());
      return 2;
    }
  }
  if (data.empty()) {
    Log::Error(Usage());
    return 2;
  }
  std::string error;
  // The database and the settings are needed by the checks that follow, so a load error ends the
  // run here and is not added to the failures.
  auto db = Game_Database::LoadFromFile(data / ImportTool::DATABASE_FILE, error);
  if (!db) {
    Log::Error(error);
    return 1;
  }
  Game_Settings settings;
  if (!settings.LoadFromFile(data / ImportTool::SETTINGS_FILE, error)) {
    Log::Error(error);
    return 1;
  }
  // From here on problems are gathered and not returned, so that one run shows the findings of all
  // its checks.
  auto failures = Run(*db, settings);
  {
    // The map file is read and parsed in the conditions of the chain, so `maps` is filled by the
    // time the last branch checks it. Either error takes the place of the zone checks.
    auto path = data / ImportTool::MAP_FILE;
    Map_Generator_Data maps;
    auto text = engine::Storage::Read(path);
    if (!text) {
      failures.push_back({"map-zones", path.string(), "cannot be read"});
    } else if (auto r = engine::json::FromJson(*text, maps); !r) {
      failures.push_back({"map-zones", path.string(), r.ToString()});
    } else {
      for (auto& f : CheckMaps(maps)) failures.push_back(f);
    }
  }
  if (!sheets.empty()) {
    for (auto& f : CheckSheets(sheets)) failures.push_back(f);
    for (auto& f : CheckSettingsSheet(sheets / "game_settings.csv")) failures.push_back(f);
  }
  if (!assets.empty()) {
    for (auto& f : CheckAssets(*db, assets)) failures.push_back(f);
    for (auto& f : CheckTranslations(assets / "localization")) failures.push_back(f);
    for (auto& f : CheckBattlefield(assets / "battle" / "field.json")) failures.push_back(f);
    for (auto& f : CheckBattleLineupsFile(assets / "battle" / "lineups.json", *db)) failures.push_back(f);
    // sceneChecks is a hook that may be unset, so it is tested before the call. Its failures count
    // like the others.
    if (sceneChecks)
      for (auto& f : sceneChecks(*db, assets)) failures.push_back(f);
    // Pictures still on a placeholder are work to do, not a failure: listed by folder.
    Placeholders placeholders = CountPlaceholders(*db, assets);
    // Groups the names by folder to print one line for each. These lines are warnings and leave
    // the exit code alone.
    std::map<std::string, std::vector<std::string>> byFolder;
    for (auto& key : placeholders.keys) {
      // Splits at the last slash: "units/anim_pet_a/Idle_0" goes to the folder "units/anim_pet_a"
      // under the name "Idle_0". A key without a slash is filed under the empty folder name, which
      // is printed as "sprites".
      auto slash = key.find_last_of('/');
      byFolder[slash == std::string::npos ? "" : key.substr(0, slash)].push_back(
          slash == std::string::npos ? key : key.substr(slash + 1));
    }
    for (auto& [folder, names] : byFolder) {
      std::string line = "placeholder pictures in " + (folder.empty() ? std::string("sprites") : folder) + " (" +
                         std::to_string(names.size()) + "):";
      for (auto& n : names) line += " " + n;
      Log::Warning(line);
    }
    Log::Warning(placeholders.Summary());
  }
  // The failures are printed in the order they were gathered: records first, then maps, then
  // sheets, then assets. The exit code is decided after that, so nothing is left unprinted.
  for (auto& f : failures) Log::Error("check failed: " + f.ToString());
  if (!failures.empty()) return 1;
  Log::Info("check passed");
  return 0;
}

}  // namespace thornveil
