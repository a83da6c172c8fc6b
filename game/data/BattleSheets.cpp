/*
 * Turns the rows of the beast, battle and museum sheets into game data, one static importer per
 * sheet. An importer wraps each row in a SheetRow and converts its cells by column name. BeastList
 * and AutoBattler write into records the caller passes in, found by uid or by character, and
 * create none. The other importers clear their target and append in sheet order, so a second
 * import replaces the first. Nothing is kept between calls: duplicate sets and row counters are
 * locals.
 */
#include "game/data/BattleSheets.hpp"

#include <set>
#include <string>
#include <string_view>

#include "game/data/SheetRow.hpp"
#include "game/data/SheetText.hpp"
#include "game/data/SheetValue.hpp"

namespace thornveil {

namespace {

using autobattler_data::Ability;
using autobattler_data::Character;

// Scans left to right and does not rescan what it has joined: removing "ab" from "aabb" leaves
// "ab". An empty part leaves the text unchanged; without that test it would match at each position
// and advance by zero, looping forever.
std::string Without(std::string_view text, std::string_view part) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (!part.empty() && text.substr(i, part.size()) == part) {
      i += part.size();
    } else {
      out.push_back(text[i++]);
    }
  }
  return out;
}

// The end of the text closes the last piece as a comma would, so "a,,b" gives "a", "" and "b", and
// an empty text gives one empty piece. Callers therefore test for a blank cell first. The pieces
// are views into text, which must outlive them.
std::vector<std::string_view> SplitCommas(std::string_view text) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == ',') {
      pieces.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return pieces;
}

void LineCount(ImportLog& log, int count) { log.Line("<color=yellow>line:" + std::to_string(count) + "</color>"); }

// Enum names hold no spaces, so a cell "Fire Ball" is looked up as "FireBall". A cell that is
// empty once its spaces are gone gives None, which clears an ability the record held before.
Ability AbilityCell(const SheetRow& row, std::string_view column) {
  auto name = Without(row.Text(column), " ");
  return name.empty() ? Ability::None : row.EnumOf<Ability>(column, name);
}

// An empty cell means zero here, so it overwrites an earlier value instead of keeping it.
float DecimalOrZero(const SheetRow& row, std::string_view column) {
  return row.IsEmpty(column) ? 0.0f : row.Decimal(column);
}

}  // namespace

// Each row is compared with the whole record list, and the loop goes on after a match, so records
// sharing a uid are all updated. When two rows share a uid, the later row's values stand.
void BattleSheets::BeastList(const SheetFile& sheet, const std::vector<Beast_Data*>& records, ImportLog& log,
                             bool echo) {
  std::set<std::string, std::less<>> seen;
  for (auto& r : sheet.Rows()) {
    SheetRow row(sheet, r, log);
    if (echo)
      row.Echo({"UID",
                "Name",
                "Description",
                "Level",
                "Hp",
                "Attack_Type",
                "Max_Target",
                "AoE_Range",
                "Summon_UID",
                "isPushAttack",
                "isStunAttack",
                "Attack_Range",
                "Attack_Damage",
                "Attack_Cooldown",
                "Max_Attacker_Init",
                "Projectile_Power",
                "Move_Speed",
                "Wander_Range",
                "Max_Wander_Move_Range",
                "Idle_Time_Min",
                "Idle_Time_Max",
                "Drop_Resource_UID",
                "Drop_Quantity",
                "Debuff_Range",
                "Debuff_Types",
                "Debuff_Value_Percent"});
    const auto& uid = row.Text("UID");
    bool matched = false;
    for (auto* b : records) {
      if (b->uid != uid) continue;
      // Set before the skip flag is tested, so a record kept out of the sync still counts as found
      // and causes no warning below.
      matched = true;
      if (b->isSkipGoogleSync) continue;
      b->title = row.Text("Name");
      b->level = row.Whole("Level");
      b->hp = row.Decimal("Hp");
      b->beastAttackType = row.Enum<BeastAttackType>("Attack_Type");
      b->maxTarget = row.Whole("Max_Target");
      b->aoeRange = row.Decimal("AoE_Range");
      b->summonUID = row.Text("Summon_UID");
      b->isPushAttack = row.Boolean("isPushAttack");
      b->isStunAttack = row.Boolean("isStunAttack");
      b->atkRange = row.Decimal("Attack_Range");
      // An empty or absent range leaves the record's current value, unlike the neighbouring
      // columns, which are read unconditionally.
      if (!row.IsEmpty("Hero_Range")) b->heroRange = row.Decimal("Hero_Range");
      b->atkDmg = row.Decimal("Attack_Damage");
      b->atkCd = row.Decimal("Attack_Cooldown");
      b->maxAttackerInit = row.Whole("Max_Attacker_Init");
      b->projectilePower = row.Decimal("Projectile_Power");
      b->moveSpeed = row.Decimal("Move_Speed");
      b->wanderRange = row.Decimal("Wander_Range");
      b->maxWanderPerMoveRange = row.Decimal("Max_Wander_Move_Range");
      b->idleTimerMinMax[0] = row.Decimal("Idle_Time_Min");
      b->idleTimerMinMax[1] = row.Decimal("Idle_Time_Max");
      b->objDrop = row.Text("Drop_Resource_UID");
      b->maxDrop = row.Whole("Drop_Quantity");
      b->debuffRange = row.Decimal("Debuff_Range");
      // The record outlives the import and the lists are filled by push_back, so without clearing,
      // each import would add its debuffs to the previous ones. A blank cell thus leaves the list
      // empty.
      b->bossDebuffTypes.clear();
      b->bossDebuffValues.clear();
      const auto& types = row.Text("Debuff_Types");
      if (!SheetValue::IsBlank(types)) {
        for (auto piece : SplitCommas(types)) {
          auto name = SheetValue::TrimSpaces(piece);
          // A doubled or trailing comma, as in "A,,B", leaves an empty piece, which is reported
          // here before the enum look-up.
          if (name.empty()) row.Fail("Debuff_Types", "empty name in the list");
          b->bossDebuffTypes.push_back(row.EnumOf<BossDebuffType>("Debuff_Types", name));
        }
      }
      const auto& values = row.Text("Debuff_Value_Percent");
      if (!SheetValue::IsBlank(values)) {
        // Percentages are stored as fractions: "25,10" becomes 0.25 and 0.1.
        for (auto piece : SplitCommas(values))
          b->bossDebuffValues.push_back(row.DecimalOf("Debuff_Value_Percent", piece) / 100.0f);
      }
    }
    // Rows without a uid take no part in the duplicate and missing-record checks.
    if (uid.empty()) continue;
    if (!seen.insert(uid).second) row.Warn("UID", "duplicate uid");
    // Marker rows may carry no beast of their own, so they are exempt from this warning.
    if (!matched && !row.IsMarker()) row.Warn("UID", "no beast record has this uid");
  }
}

// Appends one entry for each row the sheet yields, without skipping. Beast_Spawn_List::GetData
// reads by position, so filtering or reordering rows here would shift the levels after them.
void BattleSheets::HunterRequestBeast(const SheetFile& sheet, Beast_Spawn_List& list, ImportLog& log, bool echo) {
  list.datas.clear();
  for (auto& r : sheet.Rows()) {
    SheetRow row(sheet, r, log);
    if (echo)
      row.Echo({"Lv", "Targeted_Explore_Percentage", "Hunted_Mob_1", "Hunted_Mob_2", "Hunted_Mob_3", "Hunted_Mob_4",
                "Hunted_Mob_5", "Hunted_Mob_6", "Hunted_Mob_7", "Resources_Per_Hunter"});
    Beast_Spawn_List::Data d;
    d.lv = row.Whole("Lv");
    d.targetedExplorePercentage = row.Percent("Targeted_Explore_Percentage");
    d.huntedMob1 = row.Text("Hunted_Mob_1");
    d.huntedMob2 = row.Text("Hunted_Mob_2");
    d.huntedMob3 = row.Text("Hunted_Mob_3");
    d.huntedMob4 = row.Text("Hunted_Mob_4");
    d.huntedMob5 = row.Text("Hunted_Mob_5");
    d.huntedMob6 = row.Text("Hunted_Mob_6");
    d.huntedMob7 = row.Text("Hunted_Mob_7");
    d.resourcesPerHunter = row.Whole("Resources_Per_Hunter");
    list.datas.push_back(d);
  }
}

// The list type is written with its namespace because, inside this class, the plain name
// BossSpawnList finds this method and hides the type.
void BattleSheets::BossSpawnList(const SheetFile& sheet, thornveil::BossSpawnList& list, ImportLog& log, bool echo) {
  list.datas.clear();
  for (auto& r : sheet.Rows()) {
    SheetRow row(sheet, r, log);
    if (echo) row.Echo({"Id", "Beast UID", "World 1 Chance", "World 2 Chance", "World 3 Chance"});
    thornveil::BossSpawnList::Data d;
    d.id = row.Whole("Id");
    d.beastUID = row.Text("Beast UID");
    d.world1Chance = row.Percent("World 1 Chance");
    d.world2Chance = row.Percent("World 2 Chance");
    d.world3Chance = row.Percent("World 3 Chance");
    list.datas.push_back(d);
  }
}

void BattleSheets::Chest(const SheetFile& sheet, ChestList& list, ImportLog& log, bool echo) {
  list.datas.clear();
  std::set<std::string, std::less<>> seen;
  for (auto& r : sheet.Rows()) {
    SheetRow row(sheet, r, log);
    if (echo)
      row.Echo({"Id", "UID", "Owned Pieces", "Notes", "Success Chance", "Resources Chance", "Food Amount",
                "Wood Amount", "Marble Amount", "Gem Amount", "Pink Bean Amount", "Duplicated Resources Multiplier"});
    ChestList::Data d;
    d.id = row.Whole("Id");
    d.uid = row.Text("UID");
    // A repeated uid is only warned about and its row is still added, so it stays reachable by
    // owned pieces. Empty uids are not compared.
    if (!d.uid.empty() && !seen.insert(d.uid).second) row.Warn("UID", "duplicate uid, look-ups find the first");
    d.ownedPieces = row.Whole("Owned Pieces");
    d.successChance = row.Percent("Success Chance");
    d.resourcesChance = row.Percent("Resources Chance");
    d.foodAmount = row.Whole("Food Amount");
    d.woodAmount = row.Whole("Wood Amount");
    d.stoneAmount = row.Whole("Stone Amount");
    d.marbleAmount = row.Whole("Marble Amount");
    d.gemAmount = row.Whole("Gem Amount");
    d.pinkBeanAmount = row.Whole("Pink Bean Amount");
    d.duplicatedResourcesMultiplier = row.Decimal("Duplicated Resources Multiplier");
    list.datas.push_back(d);
  }
}

void BattleSheets::MuseumBuffs(const SheetFile& sheet, MuseumBuffsData& data, ImportLog& log) {
  data.datas.clear();
  for (auto& r : sheet.Rows()) {
    SheetRow row(sheet, r, log);
    // The artifact index decides whether a row holds a buff; rows without one are passed over
    // before their other cells are parsed.
    if (row.IsEmpty("Artifact Index")) continue;
    MuseumBuffsData::Data d;
    d.artifactIndex = row.Whole("Artifact Index");
    d.museumBuffType = row.Enum<MuseumBuffType>("Type");
    d.classes = row.Enum<worker_group::Classes>("Class");
    d.value = row.Decimal("Value");
    data.datas.push_back(d);
  }
}

// One sheet carries four tables, and the "#" cell tells which one a row feeds: unit limits, spawn
// chances, star limits or a set. Rows of other kinds are ignored. The first three append five
// values per row, in Lv.1 to Lv.5 order, so a second row of the same kind would add five more.
void BattleSheets::InvaderSetList(const SheetFile& sheet, InvaderSetListData& data, ImportLog& log, bool echo) {
  data.maxPlacementDatas.clear();
  data.higherChanceSpawnRates.clear();
  data.maxLevelStars.clear();
  data.datas.clear();
  static constexpr const char* LEVELS[] = {"Lv.1", "Lv.2", "Lv.3", "Lv.4", "Lv.5"};
  static constexpr const char* UNITS[] = {"Unit List 1", "Unit List 2", "Unit List 3",
                                          "Unit List 4", "Unit List 5", "Unit List 6"};
  int count = 0;
  for (auto& r : sheet.Rows()) {
    SheetRow row(sheet, r, log);
    if (echo) {
      row.Echo({"#", "Description", "Lv.1", "Lv.2", "Lv.3", "Lv.4", "Lv.5", "Unit 1", "Unit 2", "Unit 3", "Unit 4",
                "Unit 5", "Unit 6", "Unit List 1", "Unit List 2", "Unit List 3", "Unit List 4", "Unit List 5",
                "Unit List 6"});
      // Counted before the row's kind is examined, so ignored rows are numbered too. The counter
      // moves only while echoing.
      LineCount(log, ++count);
    }
    const auto& kind = row.Text("#");
    if (kind == "MAX UNIT") {
      for (auto level : LEVELS) {
        const auto& cell = row.Text(level);
        // The cell holds a pair, normal units first: "3,1" gives maxNormalUnit 3 and maxSpcialUnit
        // 1.
        auto comma = cell.find(',');
        if (comma == std::string::npos) row.Fail(level, "two whole numbers separated by a comma expected");
        AutoBattlerSetListData::MaxPlacementData m;
        m.maxNormalUnit = row.WholeOf(level, std::string_view(cell).substr(0, comma));
        m.maxSpcialUnit = row.WholeOf(level, std::string_view(cell).substr(comma + 1));
        data.maxPlacementDatas.push_back(m);
      }
    } else if (kind == "CHANCE") {
      for (auto level : LEVELS) data.higherChanceSpawnRates.push_back(row.Decimal(level));
    } else if (kind == "STARS") {
      for (auto level : LEVELS) data.maxLevelStars.push_back(row.Whole(level));
    } else if (kind.find('#') != std::string::npos && !row.IsEmpty("Lv.1")) {
      // A row with '#' but an empty Lv.1 does not get here. For a set row, "Set #12" is cut to
      // "12" and read as the id.
      AutoBattlerSetListData::Data d;
      d.id = row.WholeOf("#", Without(kind, "Set #"));
      d.group = row.Enum<AutoBattlerSetListData::Group>("Description");
      // The pointers follow the order of LEVELS, and those below the order of UNITS, so each index
      // pairs a column with its field. Changing one array alone would put values in the wrong
      // fields.
      bool* flags[] = {&d.isLv1, &d.isLv2, &d.isLv3, &d.isLv4, &d.isLv5};
      for (int i = 0; i < 5; ++i) *flags[i] = row.Boolean(LEVELS[i]);
      Character* characters[] = {&d.character1, &d.character2, &d.character3,
                                 &d.character4, &d.character5, &d.character6};
      // Characters come from the "Unit List" columns; the "Unit 1" to "Unit 6" columns are only
      // echoed. An empty cell leaves the field at its default.
      for (int i = 0; i < 6; ++i)
        if (!row.IsEmpty(UNITS[i])) *characters[i] = row.Enum<Character>(UNITS[i]);
      data.datas.push_back(d);
    }
  }
}

// Updates at most one record per row, the first with the row's character. If a character appears
// twice, the later row overwrites the earlier after a warning.
void BattleSheets::AutoBattler(const SheetFile& sheet, const std::vector<AutoBattlerData*>& records, ImportLog& log,
                               bool echo) {
  std::set<Character> seen;
  int count = 0;
  for (auto& r : sheet.Rows()) {
    SheetRow row(sheet, r, log);
    if (echo) {
      row.Echo({"Role #2", "Stars", "Character", "isNormal", "Hp", "Range", "Damage", "Aspd", "ProjectileSpeed",
                "MoveSpeed", "ChargeAbility", "ChargeRate", "InitializeAbility", "DeadAbility"});
      LineCount(log, ++count);
    }
    // A unit row needs both a character and hit points. Rows skipped here are not entered in seen,
    // so they cannot cause a duplicate warning.
    if (row.IsEmpty("Character") || row.IsEmpty("Hp")) continue;
    auto character = row.Enum<Character>("Character");
    if (!seen.insert(character).second) row.Warn("Character", "duplicate character");
    AutoBattlerData* unit = nullptr;
    int index = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (records[i]->character == character) {
        unit = records[i];
        // The position in records is remembered because it is stored as the unit's index, which is
        // why the caller must pass the records in database order.
        index = static_cast<int>(i);
        break;
      }
    }
    if (!unit) {
      if (!row.IsMarker()) row.Warn("Character", "no auto-battler record has this character");
      continue;
    }
    auto role = Without(Without(Without(row.Text("Description"), " "), "-"), "x\xC2\xA7");
    // With no role text left, the record keeps the role it had.
    if (!role.empty()) unit->role = row.EnumOf<AutoBattlerData::Role>("Description", role);
    unit->textPop = row.Text("Text Pop");
    // Stars are counted by code point, not by byte: "★★★" gives 3 although it takes nine bytes in
    // UTF-8.
    unit->stars = static_cast<int>(SheetText::CodePoints(row.Text("Stars")));
    unit->isNormal = row.Boolean("isNormal");
    unit->isPermanentDeadResist = row.Boolean("isPermaDeadResist");
    unit->hp = row.Decimal("Hp");
    unit->range = row.Decimal("Range");
    unit->damage = row.Decimal("Damage");
    unit->aspd = row.Decimal("Aspd");
    unit->projectileSpeed = row.Decimal("ProjectileSpeed");
    unit->moveSpeed = row.Decimal("MoveSpeed");
    // Ability and charge cells are written even when empty, as None or zero, so clearing a cell in
    // the sheet removes the value from the record.
    unit->chargeAbility = AbilityCell(row, "ChargeAbility");
    unit->onHitAbility = AbilityCell(row, "OnHit");
    unit->onKillAbility = AbilityCell(row, "OnKill");
    unit->initializeAbility = AbilityCell(row, "InitializeAbility");
    unit->deadAbility = AbilityCell(row, "DeadAbility");
    unit->passiveAbility = AbilityCell(row, "PassiveAbility");
    unit->chargeRate = DecimalOrZero(row, "ChargeRate");
    unit->skillSpeed = DecimalOrZero(row, "SkillSpeed");
    unit->chargeCooldown = DecimalOrZero(row, "ChargeCooldown");
    unit->index = index;
  }
}

// Rebuilds the list with one entry per row that names an ability; repeated abilities are all kept.
// Optional cells are tested before parsing, so an empty one leaves the default of Data.
void BattleSheets::AutoBattlerAbilityList(const SheetFile& sheet, AbilityData& data, ImportLog& log, bool echo) {
  data.datas.clear();
  int count = 0;
  for (auto& r : sheet.Rows()) {
    SheetRow row(sheet, r, log);
    if (echo) {
      row.Echo({"Ability", "Damage", "Value", "Duration", "Targets", "Cooldown"});
      LineCount(log, ++count);
    }
    if (row.IsEmpty("Ability")) continue;
    AbilityData::Data d;
    d.castName = row.Text("Ability");
    // castName keeps the spaces as typed, while the enum look-up uses the name without them.
    d.ability = row.EnumOf<Ability>("Ability", Without(d.castName, " "));
    const auto& damage = row.Text("Damage");
    if (!damage.empty()) {
      // A plus sign chooses the field: "+5" sets additionalDamage to 5, and "12" sets fixedDamage
      // to 12. The other field keeps its default.
      if (damage.find('+') != std::string::npos)
        d.additionalDamage = row.DecimalOf("Damage", Without(damage, "+"));
      else
        d.fixedDamage = row.Decimal("Damage");
    }
    const auto& value = row.Text("Value");
    // A percent sign in the cell selects percentage parsing; otherwise the cell is read as a plain
    // decimal.
    if (!value.empty()) d.value = value.find('%') != std::string::npos ? row.Percent("Value") : row.Decimal("Value");
    if (!row.IsEmpty("Duration")) d.duration = row.Duration("Duration");
    if (!row.IsEmpty("Range")) d.range = row.Decimal("Range");
    if (!row.IsEmpty("ProjectileSpeed")) d.projectileSpeed = row.Decimal("ProjectileSpeed");
    if (!row.IsEmpty("Cooldown")) d.cooldown = row.Decimal("Cooldown");
    if (!row.IsEmpty("Targets")) d.target = row.Enum<AbilityData::Target>("Targets");
    data.datas.push_back(d);
  }
}

}  // namespace thornveil
