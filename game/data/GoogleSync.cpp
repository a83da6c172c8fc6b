/*
 * Runs the sheet imports: each takes a loaded sheet, finds the record it fills and passes both to
 * a sheet-specific importer. Two tables drive the work, one tying sheet fields to file names and
 * one tying import names to methods. The record pointers must be set and LoadSheets called before
 * an import runs, since a missing sheet or record is thrown as a SheetError. Writes go straight
 * into the given records, so a failed run keeps whatever the earlier imports wrote.
 */
#include "game/data/GoogleSync.hpp"

#include <functional>

#include "engine/storage/Storage.hpp"
#include "game/data/BattleSheets.hpp"
#include "game/data/EconomySheets.hpp"
#include "game/data/GameSettingsImport.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/ResourceSheets.hpp"
#include "game/data/SheetError.hpp"
#include "game/data/ShopSheets.hpp"
#include "game/data/StaminaListImport.hpp"
#include "game/world/Map_Generator_Data.hpp"

namespace thornveil {

namespace {

// Lets an importer edit records in place without being able to resize the database's own vector.
// The pointers hold only while that vector isn't reallocated, so they are built afresh for each
// import and not stored.
template <class T>
std::vector<T*> Pointers(std::vector<T>& records) {
  std::vector<T*> out;
  out.reserve(records.size());
  // The reference matters: with a plain auto, each pointer would aim at the loop's temporary copy
  // instead of the record.
  for (auto& r : records) out.push_back(&r);
  return out;
}

// One import as data. Every Parse method takes a single bool and returns nothing, even those that
// ignore the flag, so that one member pointer type fits them all.
struct Operation {
  std::string_view name;
  void (GoogleSync::*run)(bool);
};

// The order of the full import.
const Operation OPERATIONS[] = {
    {"ParseBubbleReductionCSV", &GoogleSync::ParseBubbleReductionCSV},
    {"ParseMuseumBuffsCSV", &GoogleSync::ParseMuseumBuffsCSV},
    {"ParseInvaderSetListCSV", &GoogleSync::ParseInvaderSetListCSV},
    {"ParseAutoBattlerCSV", &GoogleSync::ParseAutoBattlerCSV},
    {"ParseAutoBattlerAbilityListCSV", &GoogleSync::ParseAutoBattlerAbilityListCSV},
    {"ParseUnlockListCSV", &GoogleSync::ParseUnlockListCSV},
    {"ParseBeastListCSV", &GoogleSync::ParseBeastListCSV},
    {"ParseHunterRequestBeastCSV", &GoogleSync::ParseHunterRequestBeastCSV},
    {"ParseChestCSV", &GoogleSync::ParseChestCSV},
    {"ParseBossSpawnListCSV", &GoogleSync::ParseBossSpawnListCSV},
    {"ParseResourceListCSV", &GoogleSync::ParseResourceListCSV},
    {"ParseResourceDropListCSV", &GoogleSync::ParseResourceDropListCSV},
    {"ParseHiringBoardListCSV", &GoogleSync::ParseHiringBoardListCSV},
    {"ParseCostsCSV", &GoogleSync::ParseCostsCSV},
    {"ParseStaminaListCSV", &GoogleSync::ParseStaminaListCSV},
    {"ParseNewWorkerOrderCSV", &GoogleSync::ParseNewWorkerOrderCSV},
    {"ParseNewBuildingOrderCSV", &GoogleSync::ParseNewBuildingOrderCSV},
    {"ParseMapCSV", &GoogleSync::ParseMapCSV},
    {"ParseDecorationListCSV", &GoogleSync::ParseDecorationListCSV},
    {"ParseRequestProcessCSV", &GoogleSync::ParseRequestProcessCSV},
    {"ParseWisemanRequestListCSV", &GoogleSync::ParseWisemanRequestListCSV},
    {"ParseInvaderRewardListCSV", &GoogleSync::ParseInvaderRewardListCSV},
    {"ParseIAPCSV", &GoogleSync::ParseIAPCSV},
    {"ParseGameSettingsCSV", &GoogleSync::ParseGameSettingsCSV},
    {"ParseLocalizePricingCSV", &GoogleSync::ParseLocalizePricingCSV},
    {"ParseSkuCSV", &GoogleSync::ParseSkuCSV},
};

}  // namespace

// The single place that ties a field's name, its file and its member together. LoadSheets walks it
// to fill the members and Need searches it to name the file in an error, so the field strings here
// must match those the Parse methods pass. For example, "_map1Csv" leads to map_1.csv and the
// member _map1Csv.
const std::vector<GoogleSync::SheetField>& GoogleSync::SheetFields() {
  static const std::vector<SheetField> fields = {
      {"_bubbleReductionCsv", "bubble_reduction.csv", &GoogleSync::_bubbleReductionCsv},
      {"_museumBuffsCsv", "museum_buffs.csv", &GoogleSync::_museumBuffsCsv},
      {"_invaderSetListCsv", "invader_set_list.csv", &GoogleSync::_invaderSetListCsv},
      {"_autoBattlerCsv", "auto_battler.csv", &GoogleSync::_autoBattlerCsv},
      {"_autoBattlerAbilityListCsv", "auto_battler_ability_list.csv", &GoogleSync::_autoBattlerAbilityListCsv},
      {"_unlockListCsv", "unlock_list.csv", &GoogleSync::_unlockListCsv},
      {"_beastListCsv", "beast_list.csv", &GoogleSync::_beastListCsv},
      {"_hunterRequestBeastCsv", "hunter_request_beast.csv", &GoogleSync::_hunterRequestBeastCsv},
      {"_chestListCsv", "chest_list.csv", &GoogleSync::_chestListCsv},
      {"_bossSpawnListCsv", "boss_spawn_list.csv", &GoogleSync::_bossSpawnListCsv},
      {"_resourceListCsv", "resource_list.csv", &GoogleSync::_resourceListCsv},
      {"_resourceDropListCsv", "resource_drop_list.csv", &GoogleSync::_resourceDropListCsv},
      {"_hiringBoardListCsv", "hiring_board_list.csv", &GoogleSync::_hiringBoardListCsv},
      {"_costsCsv", "costs.csv", &GoogleSync::_costsCsv},
      {"_staminaListCsv", "stamina_list.csv", &GoogleSync::_staminaListCsv},
      {"_newWorkerOrder1Csv", "new_worker_order_1.csv", &GoogleSync::_newWorkerOrder1Csv},
      {"_newWorkerOrder2Csv", "new_worker_order_2.csv", &GoogleSync::_newWorkerOrder2Csv},
      {"_newWorkerOrder3Csv", "new_worker_order_3.csv", &GoogleSync::_newWorkerOrder3Csv},
      {"_newBuildingOrder1Csv", "new_building_order_1.csv", &GoogleSync::_newBuildingOrder1Csv},
      {"_newBuildingOrder2Csv", "new_building_order_2.csv", &GoogleSync::_newBuildingOrder2Csv},
      {"_newBuildingOrder3Csv", "new_building_order_3.csv", &GoogleSync::_newBuildingOrder3Csv},
      {"_map1Csv", "map_1.csv", &GoogleSync::_map1Csv},
      {"_map2Csv", "map_2.csv", &GoogleSync::_map2Csv},
      {"_map3Csv", "map_3.csv", &GoogleSync::_map3Csv},
      {"_decorationListCsv", "decoration_list.csv", &GoogleSync::_decorationListCsv},
      {"_requestProcessCsv", "request_process.csv", &GoogleSync::_requestProcessCsv},
      {"_wisemanRequestListCsv", "wiseman_request_list.csv", &GoogleSync::_wisemanRequestListCsv},
      {"_invaderRewardListCsv", "invader_reward_list.csv", &GoogleSync::_invaderRewardListCsv},
      {"_iapCsv", "iap.csv", &GoogleSync::_iapCsv},
      {"_gameSettingsCsv", "game_settings.csv", &GoogleSync::_gameSettingsCsv},
      {"_localizePricingCsv", "localize_pricing.csv", &GoogleSync::_localizePricingCsv},
      {"_skuCsv", "sku.csv", &GoogleSync::_skuCsv},
  };
  return fields;
}

// Handles the sheets one by one in table order. If FromBytes throws, the fields before that one
// already hold the new folder's sheets and the later ones still hold their old content.
void GoogleSync::LoadSheets(const std::filesystem::path& folder) {
  for (auto& f : SheetFields()) {
    auto path = folder / f.file;
    // An empty result resets the field, so a second load from another folder can't leave a sheet
    // of the first one behind.
    auto bytes = engine::Storage::Read(path);
    if (bytes)
      this->*f.sheet = SheetFile::FromBytes(path.string(), *bytes);
    else
      (this->*f.sheet).reset();
  }
}

// Taken from OPERATIONS, so the list has the same names and order as the full import. The views
// point at string literals and stay valid for the whole run.
const std::vector<std::string_view>& GoogleSync::ImportNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> out;
    for (auto& op : OPERATIONS) out.push_back(op.name);
    return out;
  }();
  return names;
}

// Passes true to each import, so those that forward the flag hand their importer false. An
// exception leaves the loop at once, and the imports after it don't run.
void GoogleSync::SyncAll() {
  for (auto& op : OPERATIONS) (this->*op.run)(true);
}

// Compares names exactly, including case. False means only that the name is unknown; a failing
// import throws its SheetError through this call.
bool GoogleSync::RunImport(std::string_view name, bool isNotSetDirtyAll) {
  for (auto& op : OPERATIONS) {
    if (op.name == name) {
      (this->*op.run)(isNotSetDirtyAll);
      return true;
    }
  }
  return false;
}

// With no log set, reports go to one fallback shared by every such GoogleSync. It is built
// non-strict, so its warnings are kept and not thrown.
ImportLog& GoogleSync::Log() {
  static ImportLog fallback;
  return log ? *log : fallback;
}

// Called first in each import, before any check can throw, so the last such line in the log tells
// which import failed.
void GoogleSync::StartLine(std::string_view operation) {
  Log().Line("<color=#71FF2A>" + std::string(operation) + "</color>");
}

const SheetFile& GoogleSync::Need(const Sheet& sheet, std::string_view field) const {
  if (!sheet) {
    std::string file;
    // Only the error path searches the table. A field string that isn't listed there would leave
    // the file name empty in the message.
    for (auto& f : SheetFields())
      if (f.field == field) file = std::string(f.file);
    throw SheetError(file, 0, "", "the sheet field " + std::string(field) + " has no file", "");
  }
  return *sheet;
}

// Const because it changes only what the pointer refers to, not this object. The null check here
// spares each import its own.
Game_Database& GoogleSync::Database() const {
  if (!_gameDatabases) throw SheetError("GoogleSync", 0, "", "no game database to write", "");
  return *_gameDatabases;
}

// The pattern most imports follow: Need and Database are evaluated as arguments, so a missing
// sheet or database throws before the importer is entered and nothing is written. The flag goes
// unused here.
void GoogleSync::ParseBubbleReductionCSV(bool) {
  StartLine("ParseBubbleReductionCSV");
  EconomySheets::BubbleReduction(Need(_bubbleReductionCsv, "_bubbleReductionCsv"), Database().bubbleReductionData,
                                 Log());
}

void GoogleSync::ParseMuseumBuffsCSV(bool) {
  StartLine("ParseMuseumBuffsCSV");
  BattleSheets::MuseumBuffs(Need(_museumBuffsCsv, "_museumBuffsCsv"), Database().museumBuffsData, Log());
}

// The importer takes the opposite sense of the flag, hence the negation: SyncAll's true arrives as
// false, and a single run with false arrives as true. The other imports that forward the flag do
// the same.
void GoogleSync::ParseInvaderSetListCSV(bool isNotSetDirtyAll) {
  StartLine("ParseInvaderSetListCSV");
  BattleSheets::InvaderSetList(Need(_invaderSetListCsv, "_invaderSetListCsv"), Database().invaderSetListData, Log(),
                               !isNotSetDirtyAll);
}

void GoogleSync::ParseAutoBattlerCSV(bool isNotSetDirtyAll) {
  StartLine("ParseAutoBattlerCSV");
  BattleSheets::AutoBattler(Need(_autoBattlerCsv, "_autoBattlerCsv"), Pointers(Database().autoBattlerDatas), Log(),
                            !isNotSetDirtyAll);
}

void GoogleSync::ParseAutoBattlerAbilityListCSV(bool isNotSetDirtyAll) {
  StartLine("ParseAutoBattlerAbilityListCSV");
  BattleSheets::AutoBattlerAbilityList(Need(_autoBattlerAbilityListCsv, "_autoBattlerAbilityListCsv"),
                                       Database().abilityData, Log(), !isNotSetDirtyAll);
}

// Works on the member _syncDatas, the same vector that ParseResourceListCSV passes on.
void GoogleSync::ParseUnlockListCSV(bool isNotSetDirtyAll) {
  StartLine("ParseUnlockListCSV");
  EconomySheets::UnlockList(Need(_unlockListCsv, "_unlockListCsv"), Database().unlock_List, _syncDatas, Log(),
                            !isNotSetDirtyAll);
}

void GoogleSync::ParseBeastListCSV(bool isNotSetDirtyAll) {
  StartLine("ParseBeastListCSV");
  BattleSheets::BeastList(Need(_beastListCsv, "_beastListCsv"), Pointers(Database().beast_Data), Log(),
                          !isNotSetDirtyAll);
}

void GoogleSync::ParseHunterRequestBeastCSV(bool isNotSetDirtyAll) {
  StartLine("ParseHunterRequestBeastCSV");
  BattleSheets::HunterRequestBeast(Need(_hunterRequestBeastCsv, "_hunterRequestBeastCsv"), Database().beast_Spawn_List,
                                   Log(), !isNotSetDirtyAll);
}

void GoogleSync::ParseChestCSV(bool isNotSetDirtyAll) {
  StartLine("ParseChestCSV");
  BattleSheets::Chest(Need(_chestListCsv, "_chestListCsv"), Database().chestList, Log(), !isNotSetDirtyAll);
}

void GoogleSync::ParseBossSpawnListCSV(bool isNotSetDirtyAll) {
  StartLine("ParseBossSpawnListCSV");
  BattleSheets::BossSpawnList(Need(_bossSpawnListCsv, "_bossSpawnListCsv"), Database().bossSpawnList, Log(),
                              !isNotSetDirtyAll);
}

void GoogleSync::ParseResourceListCSV(bool isNotSetDirtyAll) {
  StartLine("ParseResourceListCSV");
  ResourceSheets::ResourceList(Need(_resourceListCsv, "_resourceListCsv"), Pointers(Database().resources_State_Datas),
                               _syncDatas, Log(), !isNotSetDirtyAll);
}

void GoogleSync::ParseResourceDropListCSV(bool isNotSetDirtyAll) {
  StartLine("ParseResourceDropListCSV");
  ResourceSheets::ResourceDropList(Need(_resourceDropListCsv, "_resourceDropListCsv"),
                                   Pointers(Database().resources_Drop_Datas), Log(), !isNotSetDirtyAll);
}

void GoogleSync::ParseHiringBoardListCSV(bool isNotSetDirtyAll) {
  StartLine("ParseHiringBoardListCSV");
  EconomySheets::HiringBoardList(Need(_hiringBoardListCsv, "_hiringBoardListCsv"), Database().hiringBoardList, Log(),
                                 !isNotSetDirtyAll);
}

void GoogleSync::ParseCostsCSV(bool isNotSetDirtyAll) {
  StartLine("ParseCostsCSV");
  EconomySheets::Costs(Need(_costsCsv, "_costsCsv"), Database().costs, Log(), !isNotSetDirtyAll);
}

void GoogleSync::ParseStaminaListCSV(bool isNotSetDirtyAll) {
  StartLine("ParseStaminaListCSV");
  StaminaListImport::Run(Need(_staminaListCsv, "_staminaListCsv"), Database().stamina_List, Log(), !isNotSetDirtyAll);
}

// Goes world by world, checking each sheet just before using it. If the second sheet is missing,
// the first world's order has already been written.
void GoogleSync::ParseNewWorkerOrderCSV(bool isNotSetDirtyAll) {
  StartLine("ParseNewWorkerOrderCSV");
  auto& db = Database();
  const Sheet* sheets[] = {&_newWorkerOrder1Csv, &_newWorkerOrder2Csv, &_newWorkerOrder3Csv};
  const char* names[] = {"_newWorkerOrder1Csv", "_newWorkerOrder2Csv", "_newWorkerOrder3Csv"};
  for (int w = 0; w < 3; ++w) {
    const auto& sheet = Need(*sheets[w], names[w]);
    // Guards the index below. With two orders in the database, w = 2 gives 2 <= 2 and throws,
    // naming world 3.
    if (db.new_Worker_Order.size() <= static_cast<std::size_t>(w))
      throw SheetError(sheet.Name(), 0, "", "the database has no hiring order for world " + std::to_string(w + 1), "");
    EconomySheets::NewWorkerOrder(sheet, db.new_Worker_Order[w], Log(), !isNotSetDirtyAll);
  }
}

// Rebuilds the build orders from nothing, then fills one per world from its own sheet.
void GoogleSync::ParseNewBuildingOrderCSV(bool) {
  StartLine("ParseNewBuildingOrderCSV");
  auto& db = Database();
  // Empties the lists of every order, even any past the third, before the first sheet is checked.
  // A throw further down therefore leaves them cleared, which matters to a caller that didn't pass
  // copies.
  for (auto& order : db.new_Building_Order) {
    order.datas.clear();
    order.decorationData.clear();
    order.farmData.clear();
    order.houseData.clear();
    order.statueData.clear();
  }
  const Sheet* sheets[] = {&_newBuildingOrder1Csv, &_newBuildingOrder2Csv, &_newBuildingOrder3Csv};
  const char* names[] = {"_newBuildingOrder1Csv", "_newBuildingOrder2Csv", "_newBuildingOrder3Csv"};
  for (int w = 0; w < 3; ++w) {
    const auto& sheet = Need(*sheets[w], names[w]);
    if (db.new_Building_Order.size() <= static_cast<std::size_t>(w))
      throw SheetError(sheet.Name(), 0, "", "the database has no build order for world " + std::to_string(w + 1), "");
    // The importer gets the world number counted from 1, while the vector counts from 0: world 2
    // fills new_Building_Order[1].
    EconomySheets::NewBuildingOrder(sheet, w + 1, db.new_Building_Order[w], Log());
  }
}

// Writes two targets, the map generator record and the database's damage rates, so both pointers
// must be set.
void GoogleSync::ParseMapCSV(bool isNotSetDirtyAll) {
  StartLine("ParseMapCSV");
  auto& db = Database();
  if (!map_Generator_Data) throw SheetError("GoogleSync", 0, "", "no map generator record to write", "");
  // All three sheets are checked before the importer runs, so a missing third map stops the import
  // with nothing written, unlike the per-world loops above.
  const SheetFile* const sheets[3] = {&Need(_map1Csv, "_map1Csv"), &Need(_map2Csv, "_map2Csv"),
                                      &Need(_map3Csv, "_map3Csv")};
  ResourceSheets::Map(sheets, *map_Generator_Data, db.mapDamageRates, Log(), !isNotSetDirtyAll);
}

void GoogleSync::ParseDecorationListCSV(bool isNotSetDirtyAll) {
  StartLine("ParseDecorationListCSV");
  EconomySheets::DecorationList(Need(_decorationListCsv, "_decorationListCsv"), Database().decoration_List, Log(),
                                !isNotSetDirtyAll);
}

void GoogleSync::ParseRequestProcessCSV(bool isNotSetDirtyAll) {
  StartLine("ParseRequestProcessCSV");
  EconomySheets::RequestProcess(Need(_requestProcessCsv, "_requestProcessCsv"), Database().requestProcessData, Log(),
                                !isNotSetDirtyAll);
}

void GoogleSync::ParseWisemanRequestListCSV(bool isNotSetDirtyAll) {
  StartLine("ParseWisemanRequestListCSV");
  EconomySheets::WisemanRequestList(Need(_wisemanRequestListCsv, "_wisemanRequestListCsv"),
                                    Database().wiseman_Request_List.datas, Log(), !isNotSetDirtyAll);
}

void GoogleSync::ParseInvaderRewardListCSV(bool isNotSetDirtyAll) {
  StartLine("ParseInvaderRewardListCSV");
  EconomySheets::InvaderRewardList(Need(_invaderRewardListCsv, "_invaderRewardListCsv"),
                                   Database().invaderRewardList.datas, Log(), !isNotSetDirtyAll);
}

// Spreads one sheet over five product groups.
void GoogleSync::ParseIAPCSV(bool isNotSetDirtyAll) {
  StartLine("ParseIAPCSV");
  auto& db = Database();
  // Filled by position, so the order of these lists must match the members of Products.
  ShopSheets::Products products{Pointers(db.iap_Hiring_Board_Datas), Pointers(db.iap_Pack_Datas),
                                Pointers(db.iap_Gem_Datas), Pointers(db.iap_Other_Datas),
                                Pointers(db.iap_Resource_Datas)};
  ShopSheets::IAP(Need(_iapCsv, "_iapCsv"), products, Log(), !isNotSetDirtyAll);
}

// Needs the tuning record and not the database. Only gameSettingData is handed over, so the four
// top-level values beside it stay as they were.
void GoogleSync::ParseGameSettingsCSV(bool isNotSetDirtyAll) {
  StartLine("ParseGameSettingsCSV");
  if (!_gameSettings) throw SheetError("GoogleSync", 0, "", "no tuning record to write", "");
  GameSettingsImport::Run(Need(_gameSettingsCsv, "_gameSettingsCsv"), _gameSettings->gameSettingData, Log(),
                          !isNotSetDirtyAll);
}

// Fills the same localizePriceDatabase as ParseSkuCSV; in the full import this one runs first.
void GoogleSync::ParseLocalizePricingCSV(bool) {
  StartLine("ParseLocalizePricingCSV");
  ShopSheets::LocalizePricing(Need(_localizePricingCsv, "_localizePricingCsv"), Database().localizePriceDatabase,
                              Log());
}

void GoogleSync::ParseSkuCSV(bool) {
  StartLine("ParseSkuCSV");
  ShopSheets::Sku(Need(_skuCsv, "_skuCsv"), Database().localizePriceDatabase, Log());
}

}  // namespace thornveil
