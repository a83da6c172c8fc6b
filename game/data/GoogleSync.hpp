#pragma once
// The edit-time import that fills the design records from the design sheets: one sheet field per
// table, run all at once (SyncAll, in a fixed order) or one at a time. It writes into the records
// it is given; callers that want all-or-nothing hand it copies.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/GoogleSync_SyncData.hpp"
#include "game/data/ImportLog.hpp"
#include "game/data/SheetFile.hpp"

namespace thornveil {

class Game_Database;
class Game_Settings;
class Map_Generator_Data;

class GoogleSync {
 public:
  using SyncData = google_sync::SyncData;
  using Sheet = std::optional<SheetFile>;

  // A sheet field and the file it is read from.
  struct SheetField {
    std::string_view field;
    std::string_view file;
    Sheet GoogleSync::*sheet;
  };
  static const std::vector<SheetField>& SheetFields();
  // Reads every sheet file of the folder that a field names; a missing file leaves its field empty
  // (the import that needs it then fails). Throws SheetError for a file that is not UTF-8.
  void LoadSheets(const std::filesystem::path& folder);

  // The 26 imports in order; the first failure stops the run (SheetError).
  void SyncAll();
  // The import operations by name, for running one alone.
  static const std::vector<std::string_view>& ImportNames();
  // False when no import has that name.
  bool RunImport(std::string_view name, bool isNotSetDirtyAll);

  void ParseBubbleReductionCSV(bool isNotSetDirtyAll);
  void ParseMuseumBuffsCSV(bool isNotSetDirtyAll);
  void ParseInvaderSetListCSV(bool isNotSetDirtyAll);
  void ParseAutoBattlerCSV(bool isNotSetDirtyAll);
  void ParseAutoBattlerAbilityListCSV(bool isNotSetDirtyAll);
  void ParseUnlockListCSV(bool isNotSetDirtyAll);
  void ParseBeastListCSV(bool isNotSetDirtyAll);
  void ParseHunterRequestBeastCSV(bool isNotSetDirtyAll);
  void ParseChestCSV(bool isNotSetDirtyAll);
  void ParseBossSpawnListCSV(bool isNotSetDirtyAll);
  void ParseResourceListCSV(bool isNotSetDirtyAll);
  void ParseResourceDropListCSV(bool isNotSetDirtyAll);
  void ParseHiringBoardListCSV(bool isNotSetDirtyAll);
  void ParseCostsCSV(bool isNotSetDirtyAll);
  void ParseStaminaListCSV(bool isNotSetDirtyAll);
  void ParseNewWorkerOrderCSV(bool isNotSetDirtyAll);
  void ParseNewBuildingOrderCSV(bool isNotSetDirtyAll);
  void ParseMapCSV(bool isNotSetDirtyAll);
  void ParseDecorationListCSV(bool isNotSetDirtyAll);
  void ParseRequestProcessCSV(bool isNotSetDirtyAll);
  void ParseWisemanRequestListCSV(bool isNotSetDirtyAll);
  void ParseInvaderRewardListCSV(bool isNotSetDirtyAll);
  void ParseIAPCSV(bool isNotSetDirtyAll);
  void ParseGameSettingsCSV(bool isNotSetDirtyAll);
  void ParseLocalizePricingCSV(bool isNotSetDirtyAll);
  void ParseSkuCSV(bool isNotSetDirtyAll);

  // The data editor's hooks to mark written assets as changed; the records here are plain
  // values that the caller stores, so there is nothing to mark.
  void SetDirtyAll() {}
  void SetDirtyBubbles() {}

  Map_Generator_Data* map_Generator_Data = nullptr;
  Game_Settings* _gameSettings = nullptr;
  Game_Database* _gameDatabases = nullptr;
  ImportLog* log = nullptr;

  Sheet _bubbleReductionCsv, _museumBuffsCsv, _invaderSetListCsv, _autoBattlerCsv, _autoBattlerAbilityListCsv,
      _unlockListCsv, _beastListCsv, _hunterRequestBeastCsv, _chestListCsv, _bossSpawnListCsv, _resourceListCsv,
      _resourceDropListCsv, _hiringBoardListCsv, _costsCsv, _staminaListCsv, _newWorkerOrder1Csv, _newWorkerOrder2Csv,
      _newWorkerOrder3Csv, _newBuildingOrder1Csv, _newBuildingOrder2Csv, _newBuildingOrder3Csv, _map1Csv, _map2Csv,
      _map3Csv, _decorationListCsv, _requestProcessCsv, _wisemanRequestListCsv, _invaderRewardListCsv, _iapCsv,
      _gameSettingsCsv, _localizePricingCsv, _skuCsv;

  std::vector<SyncData> _syncDatas;

 private:
  ImportLog& Log();
  void StartLine(std::string_view operation);
  const SheetFile& Need(const Sheet& sheet, std::string_view field) const;
  Game_Database& Database() const;
};

}  // namespace thornveil
