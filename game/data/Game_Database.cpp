/*
 * Holds the game's static records, loaded from one JSON text, and answers look-ups over them. A
 * load parses the text into a fresh object and then links it, so the caller gets either a finished
 * database or null. Look-ups scan a list or switch on an enum, and the record pointers they return
 * aim into this object, so they must not outlive it. LoadNow preloads the assets that a world and
 * its saved workers call for. Several dino look-ups repeat one pairing of class and style, which
 * has to stay the same in all of them.
 */
#include "game/data/Game_Database.hpp"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/core/Random.hpp"
#include "engine/loc/Localization.hpp"
#include "game/data/DataFile.hpp"
#include "game/data/DataLinker.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/Save_Data.hpp"

namespace thornveil {

using autobattler_data::Character;
using emoji_bubble::EmojiType;
using icon_element::IconWeight;
using DropType = Resources_Drop_Data::Drop_Type;
using NewType = new_worker_classes::Type;

namespace {
// Returns the first match, so list order settles duplicates. The pointer aims into the list and is
// lost if the vector reallocates. An empty uid is compared like any other and would match a record
// whose uid is empty.
template <class T>
const T* FirstByUid(const std::vector<T>& list, std::string_view uid) {
  for (auto& r : list)
    if (r.uid == uid) return &r;
  return nullptr;
}

// Lowers one byte at a time. The cast to unsigned char is needed because tolower is undefined for
// negative values other than EOF, and a plain char can be negative for bytes above 127.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string Tr(const char* key) { return engine::Localization::GetTranslation(key); }
}  // namespace

// ---------------------------------------------------------------- loading

std::unique_ptr<Game_Database> Game_Database::LoadFromText(std::string_view text, std::string_view origin,
                                                           std::string& error) {
  // The object is owned locally until the last line, so either failure return destroys it and no
  // half-built database gets out.
  auto db = std::make_unique<Game_Database>();
  auto r = engine::json::FromJson(text, *db);
  if (!r) {
    error = DataFile::Message(origin, r.path, r.message);
    return nullptr;
  }
  if (!db->Link(origin, error)) return nullptr;
  return db;
}

std::unique_ptr<Game_Database> Game_Database::LoadFromFile(const std::filesystem::path& file, std::string& error) {
  std::string text;
  if (!DataFile::Read(file, text, error)) return nullptr;
  return LoadFromText(text, file.string(), error);
}

bool Game_Database::Link(std::string_view origin, std::string& error) { return DataLinker(*this).Run(origin, error); }

// ---------------------------------------------------------------- resource kinds

const engine::AssetReference* Game_Database::GetCurrencyIconAA(CurrencyType currency, int world) const {
  // Resolves the record first, then the world's skin. Worlds above 0 map to entry world minus 1:
  // with two skins, world 2 uses entry 1, while world 3 fails the range test and gets the base
  // icon. World 0 and negative worlds get the base icon too.
  const Resources_Data* data = GetResourcesDataByCurrencyType(currency);
  if (!data) return nullptr;
  if (world > 0 && static_cast<std::size_t>(world - 1) < data->skinDatas.size())
    return &data->skinDatas[world - 1].icons.iconAA;
  return &data->icons.iconAA;
}

const Resources_Data* Game_Database::GetResourcesDataByCurrencyType(CurrencyType currency) const {
  switch (currency) {
    case CurrencyType::Wood:
      return &woodData;
    case CurrencyType::Stone:
      return &stoneData;
    case CurrencyType::Food:
      return &foodData;
    case CurrencyType::Gem:
      return &gemData;
    case CurrencyType::Marble:
      return &copperData;
    case CurrencyType::NewWorkerIconOnly:
      return &workerCountData;
    case CurrencyType::Bean:
      return &beanData;
    default:
      return nullptr;
  }
}

const Resources_Data* Game_Database::GetResourcesDataByDropType(DropType dropType) const {
  switch (dropType) {
    case DropType::tomato:
    case DropType::carrot:
    case DropType::meat:
      return &foodData;
    case DropType::stone:
      return &stoneData;
    case DropType::wood:
      return &woodData;
    case DropType::copper:
      return &copperData;
    case DropType::gem:
      return &gemData;
    case DropType::bean:
      return &beanData;
    default:
      return nullptr;
  }
}

// Gives the resource that a class gathers. Miner always leads to stone here, so a caller that
// means marble needs another look-up. Classes that are not listed, such as Builder and Farmer,
// give null.
const Resources_Data* Game_Database::GetResourcesDataByClasses(Classes classes) const {
  switch (classes) {
    case Classes::Harvester:
    case Classes::Hunter:
      return &foodData;
    case Classes::Miner:
      return &stoneData;
    case Classes::Woodcutter:
      return &woodData;
    default:
      return nullptr;
  }
}

// ---------------------------------------------------------------- worker records

const Worker_Data* Game_Database::GetWorkerByType(Classes classes, SubClasses subClasses) const {
  // A Null class asks for a random worker. GetBossPieceDataByOwning uses Range with an exclusive
  // upper end, so this draws one of the enum values 0 to 5, and two equal calls can give different
  // records.
  if (classes == Classes::Null) classes = static_cast<Classes>(engine::Random::Range(0, 6));
  bool dinoLook = subClasses == SubClasses::PetDinoStyle1 || subClasses == SubClasses::PetDinoStyle2 ||
                  subClasses == SubClasses::PetDinoStyle3;
  // Settles the classes whose record does not depend on a dino look. Dino classes, Pet, God and
  // Invader leave through default and are handled further down.
  switch (classes) {
    case Classes::Miner:
      return &miner;
    case Classes::Woodcutter:
      return &woodcutter;
    case Classes::Harvester:
      return &harvester;
    case Classes::Builder:
      return &builder;
    case Classes::Farmer:
      return &farmer;
    case Classes::Hunter:
      return &hunter;
    case Classes::Explorer:
      return &explorer;
    case Classes::Merchant:
      return &merchant;
    case Classes::IAP:
      return &iapWorker01;
    case Classes::Wiseman:
      return &wiseman;
    case Classes::Commander:
      return &commander;
    case Classes::BuffCaster:
      // Only Speed selects the speed record; every other look, Damage included, ends in the damage
      // record.
      return !dinoLook && subClasses == SubClasses::Speed ? &_buffCasterSpeed : &_buffCasterDamage;
    default:
      break;
  }
  // The dino records follow the fixed pairing, not their names: the style-2 gatherer is a
  // DinoHarvester and the style-3 harvester a DinoGatherer.
  if (subClasses == SubClasses::PetDinoStyle1) {
    // A class outside the two listed for a style leaves the if chain and reaches the last switch,
    // so DinoFighter with style 1 ends as null.
    if (classes == Classes::DinoGatherer) return &_dinoGathererStyle1;
    if (classes == Classes::DinoHarvester) return &_dinoHarvesterStyle1;
  } else if (subClasses == SubClasses::PetDinoStyle2) {
    if (classes == Classes::DinoFighter) return &_dinoFighterStyle2;
    if (classes == Classes::DinoHarvester) return &_dinoGathererStyle2;
  } else if (subClasses == SubClasses::PetDinoStyle3) {
    if (classes == Classes::DinoFighter) return &_dinoFighterStyle3;
    if (classes == Classes::DinoGatherer) return &_dinoHarvesterStyle3;
  }
  switch (classes) {
    case Classes::Pet:
      return &pet;
    case Classes::God:
      return &_god;
    case Classes::Invader:
      return &_invader;
    default:
      return nullptr;
  }
}

const Worker_Data* Game_Database::GetWorkerByType(Character character) const {
  switch (character) {
    case Character::Harvester:
    case Character::HarvesterAdvanced:
    case Character::HarvesterHero:
      return &harvester;
    case Character::Woodcutter:
    case Character::WoodcutterAdvanced:
    case Character::WoodcutterHero:
      return &woodcutter;
    case Character::Builder:
    case Character::BuilderAdvanced:
    case Character::BuilderHero:
      return &builder;
    case Character::Farmer:
    case Character::FarmerAdvanced:
    case Character::FarmerHero:
      return &farmer;
    case Character::Miner:
    case Character::MinerAdvanced:
    case Character::MinerHero:
      return &miner;
    case Character::DinoGathererStyle1:
      return &_dinoGathererStyle1;
    case Character::DinoHarvesterStyle1:
      return &_dinoHarvesterStyle1;
    case Character::DinoFighterStyle2:
      return &_dinoFighterStyle2;
    case Character::DinoGathererStyle2:
      return &_dinoGathererStyle2;
    case Character::DinoFighterStyle3:
      return &_dinoFighterStyle3;
    case Character::DinoHarvesterStyle3:
      return &_dinoHarvesterStyle3;
    case Character::BuffCasterSpeed:
      return &_buffCasterSpeed;
    case Character::BuffCasterDamage:
      return &_buffCasterDamage;
    case Character::Explorer:
      return &explorer;
    // Anything not listed above gets the hunter record, so this overload, unlike the other two,
    // never returns null.
    default:
      return &hunter;
  }
}

const Worker_Data* Game_Database::GetWorkerByType(NewType type) const {
  switch (type) {
    case NewType::NormalHunter:
    case NewType::AdvancedHunter:
    case NewType::HeroHunter:
      return &hunter;
    case NewType::NormalHarvester:
    case NewType::AdvancedHarvester:
    case NewType::HeroHarvester:
      return &harvester;
    case NewType::NormalWoodcutter:
    case NewType::AdvancedWoodcutter:
    case NewType::HeroWoodcutter:
      return &woodcutter;
    case NewType::NormalBuilder:
    case NewType::AdvancedBuilder:
    case NewType::HeroBuilder:
      return &builder;
    case NewType::NormalFarmer:
    case NewType::AdvancedFarmer:
    case NewType::HeroFarmer:
      return &farmer;
    case NewType::NormalMiner:
    case NewType::AdvancedMiner:
    case NewType::HeroMiner:
      return &miner;
    case NewType::BuffCasterSpeed:
      return &_buffCasterSpeed;
    case NewType::BuffCasterDamage:
      return &_buffCasterDamage;
    case NewType::PetSquirrel:
    case NewType::PetTurtle:
    case NewType::PetChicks:
    case NewType::PetSnail:
      return &pet;
    // Each egg stands for one dino of its style: egg 1 gives the harvester, eggs 2 and 3 give the
    // fighter. The other dino of each style cannot be reached through this overload.
    case NewType::DinoEgg1:
      return &_dinoHarvesterStyle1;
    case NewType::DinoEgg2:
      return &_dinoFighterStyle2;
    case NewType::DinoEgg3:
      return &_dinoFighterStyle3;
    default:
      return nullptr;
  }
}

const Worker_Data* Game_Database::GetWorkerDataByString(std::string_view classesText,
                                                        std::string_view subClassesText) const {
  if (classesText.empty()) return nullptr;
  std::string c = Lower(classesText);
  std::string s = subClassesText.empty() ? std::string() : Lower(subClassesText);
  // Dino styles are tested before the plain classes because they reuse the word harvester: with
  // dino_style_1 it means a dino, alone it means the ordinary worker. The text follows the record
  // names, so dino_gatherer with dino_style_2 gives _dinoGathererStyle2, where the enum overload
  // wants DinoHarvester. A pair that is not listed falls through, so builder with dino_style_1
  // gives the builder.
  if (s == "dino_style_1") {
    if (c == "dino_gatherer") return &_dinoGathererStyle1;
    if (c == "harvester") return &_dinoHarvesterStyle1;
  } else if (s == "dino_style_2") {
    if (c == "dino_fighter") return &_dinoFighterStyle2;
    if (c == "dino_gatherer") return &_dinoGathererStyle2;
  } else if (s == "dino_style_3") {
    if (c == "dino_fighter") return &_dinoFighterStyle3;
    if (c == "harvester") return &_dinoHarvesterStyle3;
  }
  if (c == "builder") return &builder;
  if (c == "farmer") return &farmer;
  if (c == "harvester" || c == "havester") return &harvester;
  if (c == "miner") return &miner;
  if (c == "woodcutter") return &woodcutter;
  if (c == "hunter") return &hunter;
  if (c == "iap") return &iapWorker01;
  if (c == "explorer") return &explorer;
  if (c == "merchant") return &merchant;
  if (c == "wiseman") return &wiseman;
  if (c == "commander") return &commander;
  if (c == "buffcaster") return s == "speed" ? &_buffCasterSpeed : &_buffCasterDamage;
  if (c == "pet") return &pet;
  if (c == "god") return &_god;
  if (c == "invader") return &_invader;
  // Only this text look-up returns _king; none of the enum overloads lead to it.
  if (c == "king") return &_king;
  return nullptr;
}

std::string Game_Database::GetTargetResourcesDataByWorkerGroupType(Classes classes, SubClasses subClasses,
                                                                   int resourcesState) const {
  // resourcesState is an index into rewardTitles, and a value outside the list gives an empty
  // string. With Classes::Null the worker is drawn at random, so the title can change from call to
  // call.
  const Worker_Data* w = GetWorkerByType(classes, subClasses);
  if (!w || resourcesState < 0 || static_cast<std::size_t>(resourcesState) >= w->rewardTitles.size()) return {};
  return w->rewardTitles[static_cast<std::size_t>(resourcesState)];
}

// ---------------------------------------------------------------- resource nodes and drops

const Object_Resources_Data* Game_Database::GetUpperLevelDatabase(const Object_Resources_Data* data) const {
  // Without state data there is no class to tell which list to search, so the record comes back as
  // its own upper level. Null in gives null out.
  if (!data || !data->resources_State_Data) return data;
  // Finds the record by address, not by uid, so data must point into this database's lists; a copy
  // gives null. The next entry counts as one level up and the last returns itself: in a list of
  // three, index 0 gives index 1, and index 2 gives index 2.
  auto find = [data](const std::vector<Object_Resources_Data>& list) -> const Object_Resources_Data* {
    for (std::size_t k = 0; k < list.size(); ++k)
      if (&list[k] == data) return k + 1 < list.size() ? &list[k + 1] : data;
    return nullptr;
  };
  switch (data->resources_State_Data->worker_Group_Type) {
    case Classes::Woodcutter:
      return find(treeDatas);
    case Classes::Harvester:
      return find(bushDatas);
    case Classes::Miner: {
      // Miner covers rocks and marble, so both lists are tried. Null from the first means the
      // record is not in it, since even the last rock returns itself. The step up therefore never
      // crosses from rock into marble.
      if (auto* r = find(rockDatas)) return r;
      return find(marbleDatas);
    }
    default:
      return nullptr;
  }
}

const Resources_Drop_Data* Game_Database::GetResourcesDrop(std::string_view uid) const {
  if (uid.empty()) return nullptr;
  return FirstByUid(resources_Drop_Datas, uid);
}

const Object_Resources_Data* Game_Database::GetObjectResourcesData(std::string_view uid) const {
  if (uid.empty()) return nullptr;
  // Searches the six lists in this order and stops at the first hit, so a uid shared by two lists
  // resolves to the earlier one.
  for (auto* list : {&treeDatas, &bushDatas, &rockDatas, &marbleDatas, &farmDatas, &siteDatas})
    if (auto* r = FirstByUid(*list, uid)) return r;
  return nullptr;
}

const Resources_Drop_Data* Game_Database::GetResourcesDropData(Resources_Drop_Data::DropRarity rarity) const {
  for (auto& d : resources_Drop_Datas)
    if (d.dropRarity == rarity) return &d;
  return nullptr;
}

const Resources_Drop_Data* Game_Database::GetResourcesDropDataByBeastUID(std::string_view beastUID) const {
  for (auto& d : resources_Drop_Datas)
    if (d.beastData && d.beastData->uid == beastUID) return &d;
  return nullptr;
}

engine::SpritePtr Game_Database::GetFirstSpriteOnPack(Classes classes, bool isMarble, int pack, int world) const {
  // Marble is the starting choice, so it serves both a Miner with isMarble set and every class
  // without a case below.
  const std::vector<SpirtePack>* base = &marbleSpirtePacks;
  const std::vector<SkinData>* skins = &marbleSkinDatas;
  switch (classes) {
    case Classes::Miner:
      // The comma keeps both assignments under the if. base and skins must change together, or a
      // world above 0 would show another resource's packs.
      if (!isMarble) base = &rockSpirtePacks, skins = &rockSkinDatas;
      break;
    case Classes::Woodcutter:
      base = &treeSpirtePacks, skins = &treeSkinDatas;
      break;
    case Classes::Harvester:
      base = &bushSpirtePacks, skins = &bushSkinDatas;
      break;
    case Classes::Farmer:
      base = &farmSpirtePacks, skins = &farmSkinDatas;
      break;
    default:
      break;
  }
  const std::vector<SpirtePack>* packs = base;
  if (world > 0) {
    // Worlds above 0 use entry world minus 1. A world past the last skin gives null and does not
    // fall back to the base packs, unlike GetCurrencyIconAA.
    if (static_cast<std::size_t>(world) > skins->size()) return nullptr;
    packs = &(*skins)[static_cast<std::size_t>(world - 1)].spirtePacks;
  }
  if (pack < 0 || static_cast<std::size_t>(pack) >= packs->size()) return nullptr;
  const auto& sprites = (*packs)[static_cast<std::size_t>(pack)].GetSprites();
  return sprites.empty() ? nullptr : sprites.front();
}

// ---------------------------------------------------------------- beasts and boss pieces

const Beast_Data* Game_Database::GetBeastDataByUID(std::string_view uid) const { return FirstByUid(beast_Data, uid); }

engine::TemplatePtr Game_Database::GetBeastTemplateByUID(std::string_view uid) const {
  const Beast_Data* b = GetBeastDataByUID(uid);
  return b ? b->GetTemplate() : nullptr;
}

const Beast_Data* Game_Database::GetBeastDataByBossType(BossType bossType) const {
  for (auto& b : beast_Data)
    if (b.bossType == bossType) return &b;
  return nullptr;
}

// Considers only wandering beasts that are not workers. The first one of a level answers for the
// whole level, and 0 covers a level without one.
int Game_Database::GetBeastDropCountByLv(int lv) const {
  for (auto& b : beast_Data)
    if (b.isWandering && !b.isWorker && b.level == lv) return b.maxDrop;
  return 0;
}

const BossPieceData::Data* Game_Database::GetBossPieceData(std::string_view uid) const {
  for (auto& b : beast_Data)
    for (auto& p : b.bossPieceData.datas)
      if (p.uid == uid) return &p;
  return nullptr;
}

namespace {
bool Owns(const BossPieceInventory& inventory, const std::string& uid) {
  return std::any_of(inventory.museumDatas.begin(), inventory.museumDatas.end(),
                     [&](const BossPieceInventory::MuseumData& m) { return m.uid == uid; });
}
}  // namespace

// Counts different pieces of this beast, not copies: an inventory with piece A three times and
// piece B once gives 2. Entries from other beasts do not count, because the loop runs over this
// beast's pieces.
int Game_Database::GetOwnedBossPieces(const BossPieceInventory& inventory, const Beast_Data* beast) const {
  if (!beast) return 0;
  int n = 0;
  for (auto& p : beast->bossPieceData.datas)
    if (Owns(inventory, p.uid)) ++n;
  return n;
}

// Lifts the count to at least 1, so owning nothing and owning one piece both give 1, as does a
// missing beast.
int Game_Database::GetBossPieceNumber(const BossPieceInventory& inventory, const Beast_Data* beast) const {
  return std::max(1, GetOwnedBossPieces(inventory, beast));
}

const BossPieceData::Data* Game_Database::GetBossPieceDataByOwning(const BossPieceInventory& inventory,
                                                                   const Beast_Data* beast, bool isOwn) const {
  if (!beast) return nullptr;
  std::vector<const BossPieceData::Data*> owned, notOwned;
  for (auto& p : beast->bossPieceData.datas) {
    bool any = false;
    for (auto& m : inventory.museumDatas)
      if (m.uid == p.uid) {
        // Pushed once for each copy held, with no break, which weights the random pick below. With
        // piece A held twice and B once, A fills two of the three slots.
        owned.push_back(&p);
        any = true;
      }
    if (!any) notOwned.push_back(&p);
  }
  if (isOwn) {
    // The empty test has to come before the draw, because an empty list has no index that the draw
    // could return.
    if (owned.empty()) return nullptr;
    return owned[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(owned.size())))];
  }
  // A missing piece is not drawn at random: the first in the beast's own order is given, or null
  // once all are owned.
  return notOwned.empty() ? nullptr : notOwned.front();
}

// ---------------------------------------------------------------- shop, portals, powers, battle, museum

const IAP_Hiring_Board_Data* Game_Database::GetIAPHiringBoardData(std::string_view uid) const {
  return FirstByUid(iap_Hiring_Board_Datas, uid);
}
const IAP_Pack_Data* Game_Database::GetIAPPackData(std::string_view uid) const {
  return FirstByUid(iap_Pack_Datas, uid);
}
const IAP_Gem_Data* Game_Database::GetIAPGemData(std::string_view uid) const { return FirstByUid(iap_Gem_Datas, uid); }
const IAP_Other_Data* Game_Database::GetIAPOtherData(std::string_view uid) const {
  return FirstByUid(iap_Other_Datas, uid);
}
const IAP_Resource_Data* Game_Database::GetIAPResourceData(std::string_view uid) const {
  return FirstByUid(iap_Resource_Datas, uid);
}

// Tries the five shop lists in a fixed order, and the first record found answers even if its timer
// is 0. A caller cannot tell a stored 0 from an unknown uid.
float Game_Database::GetIAPShowTimerByUID(std::string_view uid) const {
  if (auto* r = GetIAPHiringBoardData(uid)) return r->showTimer;
  if (auto* r = GetIAPPackData(uid)) return r->showTimer;
  if (auto* r = GetIAPGemData(uid)) return r->showTimer;
  if (auto* r = GetIAPOtherData(uid)) return r->showTimer;
  if (auto* r = GetIAPResourceData(uid)) return r->showTimer;
  return 0.0f;
}

const Portal_Data* Game_Database::GetPortalDataByIndex(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= portal_Datas.size()) return nullptr;
  return &portal_Datas[static_cast<std::size_t>(index)];
}

const Artifact_Data* Game_Database::GetArtifactData(std::string_view uid) const {
  return FirstByUid(artifact_Datas, uid);
}

// Walks the list and rolls once for each available power. If RandomFloat is even between 0 and 1,
// three available powers are picked at 30, 21 and 14.7 percent, and the 34.3 percent left over
// goes to the first, for 64.3 in all. List order therefore shapes the odds.
const GodModeData* Game_Database::GetRandomGodPower() const {
  for (auto& g : godModeDatas) {
    if (g.isComingSoon) continue;
    if (SettingConst::RandomFloat() < 0.3f) return &g;
  }
  // Reached when every roll missed, so a power is still returned as long as one is available. Null
  // means that the list is empty or holds only entries marked as coming soon.
  for (auto& g : godModeDatas)
    if (!g.isComingSoon) return &g;
  return nullptr;
}

const AutoBattlerData* Game_Database::GetAutoBattlerData(Character character) const {
  for (auto& a : autoBattlerDatas)
    if (a.character == character) return &a;
  return nullptr;
}

const AutoBattlerData* Game_Database::GetAutoBattlerData(Classes classes, SubClasses subClasses, bool isAdvanced,
                                                         bool isHero) const {
  // All four values must match exactly. A hero or advanced combination does not fall back to the
  // normal one; without its own record it gives null.
  for (auto& a : autoBattlerDatas)
    if (a._refClasses == classes && a._refSubClasses == subClasses && a._refIsAdvanced == isAdvanced &&
        a._refIsHero == isHero)
      return &a;
  return nullptr;
}

const MuseumBuffData* Game_Database::GetMuseumBuffData(MuseumBuffType type) const {
  for (auto& m : museumBuffDatas)
    if (m.museumBuffType == type) return &m;
  return nullptr;
}

// ---------------------------------------------------------------- names, pictures and icons

std::string Game_Database::GetClassesName(Classes classes) const {
  switch (classes) {
    case Classes::Hunter:
      return Tr("class_name_hunter");
    case Classes::Harvester:
      return Tr("class_name_harvester");
    case Classes::Woodcutter:
      return Tr("class_name_chopper");
    case Classes::Builder:
      return Tr("class_name_builder");
    case Classes::Farmer:
      return Tr("class_name_farmer");
    case Classes::Miner:
      return Tr("class_name_miner");
    default:
      return {};
  }
}

std::string Game_Database::GetResourceName(Classes classes) const {
  switch (classes) {
    case Classes::Hunter:
      return Tr("inventory_resource_name_meat");
    case Classes::Harvester:
      return Tr("inventory_resource_name_food");
    case Classes::Woodcutter:
      return Tr("inventory_resource_name_wood");
    case Classes::Miner:
      return Tr("inventory_resource_name_stone");
    default:
      return {};
  }
}

std::string Game_Database::GetTargetResourceName(Classes classes) const {
  // Names the thing worked on, not what it yields: the woodcutter gets the tree key here and the
  // wood key in GetResourceName. The hunter uses the meat key in both.
  switch (classes) {
    case Classes::Hunter:
      return Tr("inventory_resource_name_meat");
    case Classes::Harvester:
      return Tr("resource_name_bush");
    case Classes::Woodcutter:
      return Tr("resource_name_tree");
    case Classes::Miner:
      return Tr("resource_name_rock");
    default:
      return {};
  }
}

namespace {
// The pairing of dino classes and looks shared by every dino look-up: record index 0..5 in the
// order gatherer 1, harvester 1, fighter 2, gatherer 2, fighter 3, harvester 3; -1 for none.
int DinoIndex(worker_group::Classes c, worker_group::SubClasses s) {
  using C = worker_group::Classes;
  using S = worker_group::SubClasses;
  // For styles 2 and 3 the class and the record name cross: DinoHarvester with style 2 gives 3,
  // the slot of the style 2 gatherer. GetWorkerByType and LoadNow spell out the same pairs, so a
  // change has to be made in all three.
  if (s == S::PetDinoStyle1) return c == C::DinoGatherer ? 0 : c == C::DinoHarvester ? 1 : -1;
  if (s == S::PetDinoStyle2) return c == C::DinoFighter ? 2 : c == C::DinoHarvester ? 3 : -1;
  if (s == S::PetDinoStyle3) return c == C::DinoFighter ? 4 : c == C::DinoGatherer ? 5 : -1;
  return -1;
}
// Used for eggs and babies, which are told apart by style alone. Any look that is not a dino style
// gives -1, which callers must test before indexing.
int StyleIndex(worker_group::SubClasses s) {
  using S = worker_group::SubClasses;
  return s == S::PetDinoStyle1 ? 0 : s == S::PetDinoStyle2 ? 1 : s == S::PetDinoStyle3 ? 2 : -1;
}
}  // namespace

std::string Game_Database::GetDinoWorkerName(Classes classes, SubClasses subClasses) const {
  static const char* KEYS[] = {"class_name_dino_gatherer_style_1", "class_name_dino_harvester_style_1",
                               "class_name_dino_fighter_style_2",  "class_name_dino_gatherer_style_2",
                               "class_name_dino_fighter_style_3",  "class_name_dino_harvester_style_3"};
  int i = DinoIndex(classes, subClasses);
  return i < 0 ? std::string() : Tr(KEYS[i]);
}

std::string Game_Database::GetBabyDinoName(SubClasses subClasses, std::string_view languageOveride) const {
  static const char* KEYS[] = {"class_name_baby_dino_style_1", "class_name_baby_dino_style_2",
                               "class_name_baby_dino_style_3"};
  int i = StyleIndex(subClasses);
  if (i < 0) return {};
  // An override names the language for this one text; without it the translator's one-argument
  // call is used.
  if (!languageOveride.empty()) return engine::Localization::GetTranslation(KEYS[i], languageOveride);
  return Tr(KEYS[i]);
}

const engine::AssetReference* Game_Database::GetDinoEggSprite(SubClasses subClasses) const {
  // Filled on each call because the addresses belong to this object, so the table cannot be static
  // like the key tables.
  const engine::AssetReference* refs[] = {&spriteDinoEggStyle1AA, &spriteDinoEggStyle2AA, &spriteDinoEggStyle3AA};
  int i = StyleIndex(subClasses);
  return i < 0 ? nullptr : refs[i];
}

const engine::AssetReference* Game_Database::GetBabyDinoSprite(SubClasses subClasses) const {
  const engine::AssetReference* refs[] = {&spriteBabyDinoStyle1AA, &spriteBabyDinoStyle2AA, &spriteBabyDinoStyle3AA};
  int i = StyleIndex(subClasses);
  return i < 0 ? nullptr : refs[i];
}

const engine::AssetReference* Game_Database::GetDinoWorkerSprite(SubClasses subClasses, Classes classes) const {
  // Slots follow the order of DinoIndex, so the two must change together. The parameters come look
  // first, then class, the reverse of GetDinoWorkerName.
  const engine::AssetReference* refs[] = {&spriteDinoGathererStyle1AA, &spriteDinoHarvesterStyle1AA,
                                          &spriteDinoFighterStyle2AA,  &spriteDinoGathererStyle2AA,
                                          &spriteDinoFighterStyle3AA,  &spriteDinoHarvesterStyle3AA};
  int i = DinoIndex(classes, subClasses);
  return i < 0 ? nullptr : refs[i];
}

engine::SpritePtr Game_Database::GetEmojiIcon(EmojiType type) const {
  // The position in this table is the numeric value of EmojiType, so a new emoji needs its entry
  // at the matching place. Slot 0 is null and must not be followed; the 24 slots allow the values
  // 1 to 23.
  const Icon_Data* records[] = {nullptr,       &_idleEmoji,     &_sadEmoji,      &_pinkBeanEmoji, &_bossDebuffEmoji,
                                &_deadEmoji,   &_shockEmoji,    &_happyEmoji,    &_zombieEmoji,   &_attackedEmoji,
                                &_dead2Emoji,  &_lightingEmoji, &_burningEmoji,  &_ideaEmoji,     &_fighterEmoji,
                                &_archerEmoji, &_tankEmoji,     &_bufferEmoji,   &_healerEmoji,   &_initiatorEmoji,
                                &_pierceEmoji, &_summonerEmoji, &_tacticalEmoji, &_debufferEmoji};
  int i = static_cast<int>(type);
  if (i <= 0 || i >= static_cast<int>(std::size(records))) return nullptr;
  return records[i]->GetIcon(SettingConst::CurrentWorld(), IconWeight::icon);
}

// ---------------------------------------------------------------- per-world order lists

const New_Building_Order* Game_Database::NewBuildingOrder(int currentWorld) const {
  // Unlike the skin lists, this one is indexed by the world itself: world 0 is entry 0 and world 1
  // is entry 1. Negative worlds count as 0, and worlds past the end give null.
  std::size_t i = currentWorld < 0 ? 0 : static_cast<std::size_t>(currentWorld);
  return i < new_Building_Order.size() ? &new_Building_Order[i] : nullptr;
}

const New_Worker_Order* Game_Database::NewWorkerOrder(int currentWorld) const {
  std::size_t i = currentWorld < 0 ? 0 : static_cast<std::size_t>(currentWorld);
  return i < new_Worker_Order.size() ? &new_Worker_Order[i] : nullptr;
}

// ---------------------------------------------------------------- zombie animators

engine::TemplatePtr Game_Database::GetPileTemplate() const {
  return LazyTemplate(pileTemplateLoaded, pileTemplate, life_);
}

engine::SpritePtr Game_Database::GetPileSprite(int list, int frame) const {
  const std::vector<engine::AssetReference>* refs[] = {&spritesWoodPile, &spritesStonePile, &spritesMarblePile};
  if (list < 0 || list > 2 || frame < 0) return nullptr;
  const auto& ref = *refs[list];
  auto& loaded = pileSpritesLoaded[list];
  if (static_cast<std::size_t>(frame) >= ref.size()) return nullptr;
  // The cache grows to the full length of the reference list at once, so each frame has its own
  // slot, and frames already held keep theirs. This means that a const method changes the cache.
  if (loaded.size() < ref.size()) loaded.resize(ref.size());
  return LazySprite(loaded[static_cast<std::size_t>(frame)], ref[static_cast<std::size_t>(frame)], life_);
}

engine::AnimatorControllerPtr Game_Database::GetZombieAnimatorA() const {
  return LazyController(zombieAnimatorA, zombieAnimatorAAA, life_);
}
engine::AnimatorControllerPtr Game_Database::GetZombieAnimatorB() const {
  return LazyController(zombieAnimatorB, zombieAnimatorBAA, life_);
}
engine::AnimatorControllerPtr Game_Database::GetZombieAnimatorC() const {
  return LazyController(zombieAnimatorC, zombieAnimatorCAA, life_);
}

// ---------------------------------------------------------------- preloads

void Game_Database::LoadAddressable(int world, Base_Scriptable_Object* record, bool isForceLoad, bool isAdvanceHad,
                                    bool isHeroHad) {
  // A null record is accepted and skipped. A forced call loads regardless; otherwise the record's
  // own isLoadOnGameStart flag decides.
  if (record && (isForceLoad || record->isLoadOnGameStart)) record->LoadAddressableNow(world, isAdvanceHad, isHeroHad);
}

void Game_Database::LoadNow(Save& save) {
  Save::Data* data = save.GetWorldData(-1);
  // Stands in when the save has no data for the world, so preloading still goes on with everything
  // that does not depend on a saved worker.
  static const std::vector<Save_Workers::Data> NONE;
  LoadNow(save.currentWorld, data ? data->save_Workers.datas : NONE);
}

void Game_Database::LoadNow(int world, const std::vector<Save_Workers::Data>& workers) {
  LoadResourceSprite(world);
  std::set<Classes> classes, advanced, hero;
  std::set<SubClasses> subs;
  for (auto& w : workers) {
    classes.insert(w.worker_Group_Type);
    subs.insert(w.subClasses);
    if (w.isAdvanced) advanced.insert(w.worker_Group_Type);
    if (w.isHero) hero.insert(w.worker_Group_Type);
  }
  // Forces the six basic jobs in even if no saved worker has them; the sets only decide the
  // advanced and hero flags.
  auto base = [&](Worker_Data& r, Classes c) {
    LoadAddressable(world, &r, true, advanced.count(c) != 0, hero.count(c) != 0);
  };
  base(miner, Classes::Miner);
  base(harvester, Classes::Harvester);
  base(woodcutter, Classes::Woodcutter);
  base(builder, Classes::Builder);
  base(farmer, Classes::Farmer);
  base(hunter, Classes::Hunter);
  for (Worker_Data* r : {&iapWorker01, &explorer, &merchant, &wiseman, &commander})
    LoadAddressable(world, r, false, false, false);
  // Tests class and look separately, not on one worker. A save with a DinoHarvester of style 1 and
  // a DinoFighter of style 2 also satisfies DinoHarvester with style 2, so _dinoGathererStyle2 is
  // loaded as well. The test can load more than the save needs but does not miss a pair that is
  // present.
  auto has = [&](Classes c, SubClasses s) { return classes.count(c) != 0 && subs.count(s) != 0; };
  if (has(Classes::BuffCaster, SubClasses::Speed)) LoadAddressable(world, &_buffCasterSpeed, true, false, false);
  if (has(Classes::BuffCaster, SubClasses::Damage)) LoadAddressable(world, &_buffCasterDamage, true, false, false);
  if (classes.count(Classes::Pet)) LoadAddressable(world, &pet, true, false, false);
  if (has(Classes::DinoGatherer, SubClasses::PetDinoStyle1))
    LoadAddressable(world, &_dinoGathererStyle1, true, false, false);
  if (has(Classes::DinoHarvester, SubClasses::PetDinoStyle1))
    LoadAddressable(world, &_dinoHarvesterStyle1, true, false, false);
  if (has(Classes::DinoFighter, SubClasses::PetDinoStyle2))
    LoadAddressable(world, &_dinoFighterStyle2, true, false, false);
  // The record follows the pairing in DinoIndex, not the class name, so that what is preloaded is
  // what GetWorkerByType returns for this worker.
  if (has(Classes::DinoHarvester, SubClasses::PetDinoStyle2))
    LoadAddressable(world, &_dinoGathererStyle2, true, false, false);
  if (has(Classes::DinoFighter, SubClasses::PetDinoStyle3))
    LoadAddressable(world, &_dinoFighterStyle3, true, false, false);
  if (has(Classes::DinoGatherer, SubClasses::PetDinoStyle3))
    LoadAddressable(world, &_dinoHarvesterStyle3, true, false, false);
  LoadAddressable(world, &_dailyman, false, false, false);
  LoadAddressable(world, &_king, false, false, false);
  LoadAddressable(world, beast_Data);
  LoadAddressable(world, &dinoFighterStyle2Data, false, false, false);
  LoadAddressable(world, &dinoFighterStyle3Data, false, false, false);
  LoadAddressable(world, &hunterBodyData, false, false, false);
  LoadAddressable(world, iap_Hiring_Board_Datas);
  LoadAddressable(world, iap_Pack_Datas);
  LoadAddressable(world, iap_Gem_Datas);
  LoadAddressable(world, iap_Other_Datas);
  LoadAddressable(world, iap_Resource_Datas);
  LoadAddressable(world, portal_Datas);
  LoadAddressable(world, artifact_Datas);
  LoadAddressable(world, flyData);
  LoadWorldSprite(world, -1);
}

void Game_Database::LoadResourceSprite(int world) {
  LoadAddressable(world, resources_State_Datas);
  LoadAddressable(world, resources_Drop_Datas);
  for (Resources_Data* r : {&woodData, &stoneData, &foodData, &gemData, &copperData, &beanData, &workerCountData})
    LoadAddressable(world, r, false, false, false);
}

void Game_Database::LoadWorldSprite(const Save& save, int targetWorld) {
  LoadWorldSprite(save.currentWorld, targetWorld);
}

void Game_Database::LoadWorldSprite(int currentWorld, int targetWorld) {
  // A negative target means the current world. World 0 is a real target and must not be taken for
  // a missing one.
  int w = targetWorld < 0 ? currentWorld : targetWorld;
  const std::vector<SpirtePack>* bases[] = {&bushSpirtePacks, &marbleSpirtePacks, &rockSpirtePacks, &treeSpirtePacks,
                                            &farmSpirtePacks};
  const std::vector<SkinData>* skins[] = {&bushSkinDatas, &marbleSkinDatas, &rockSkinDatas, &treeSkinDatas,
                                          &farmSkinDatas};
  if (w == 0) {
    // World 0 has no skin entry and uses the base packs. The returned sprites are dropped, as the
    // call is made only for its effect on the pack.
    for (auto* list : bases)
      for (auto& p : *list) p.GetSprites();
    return;
  }
  // Skins start at world 1, held in entry 0. Each list is checked by itself, so if bushes have two
  // skins and trees one, world 2 handles the bushes and skips the trees without an error.
  for (auto* list : skins)
    if (w > 0 && static_cast<std::size_t>(w) <= list->size())
      for (auto& p : (*list)[static_cast<std::size_t>(w - 1)].spirtePacks) p.GetSprites();
}

void Game_Database::SetNull() {
  for (auto& p : bushSpirtePacks) p.sprites.clear();
}

}  // namespace thornveil
