// The design sheets imported into the game's data tables (thornveil-import, GoogleSync), past the
// CSV reader: the first byte picks one sheet field and the rest are that sheet's bytes, decoded by
// SheetFile::FromBytes as GoogleSync::LoadSheets decodes a file; the other sheets are the shipped
// ones (assets/sheets). The imports that read the field then run over the shipped records as
// ImportTool::Run does, the records are linked and checked as the tool checks them, and records
// that pass are written as the tool writes them and must load as the game loads them. A sheet the
// import refuses says so with a SheetError.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetFolder.hpp"
#include "engine/json/Json.hpp"
#include "engine/storage/Storage.hpp"
#include "fuzz/fuzz_support.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/GoogleSync.hpp"
#include "game/data/ImportLog.hpp"
#include "game/data/SheetError.hpp"
#include "game/world/Map_Generator_Data.hpp"

using namespace thornveil;

namespace {

// The import that reads each sheet field.
const std::map<std::string_view, std::string_view> IMPORT_OF = {
    {"_bubbleReductionCsv", "ParseBubbleReductionCSV"},
    {"_museumBuffsCsv", "ParseMuseumBuffsCSV"},
    {"_invaderSetListCsv", "ParseInvaderSetListCSV"},
    {"_autoBattlerCsv", "ParseAutoBattlerCSV"},
    {"_autoBattlerAbilityListCsv", "ParseAutoBattlerAbilityListCSV"},
    {"_unlockListCsv", "ParseUnlockListCSV"},
    {"_beastListCsv", "ParseBeastListCSV"},
    {"_hunterRequestBeastCsv", "ParseHunterRequestBeastCSV"},
    {"_chestListCsv", "ParseChestCSV"},
    {"_bossSpawnListCsv", "ParseBossSpawnListCSV"},
    {"_resourceListCsv", "ParseResourceListCSV"},
    {"_resourceDropListCsv", "ParseResourceDropListCSV"},
    {"_hiringBoardListCsv", "ParseHiringBoardListCSV"},
    {"_costsCsv", "ParseCostsCSV"},
    {"_staminaListCsv", "ParseStaminaListCSV"},
    {"_newWorkerOrder1Csv", "ParseNewWorkerOrderCSV"},
    {"_newWorkerOrder2Csv", "ParseNewWorkerOrderCSV"},
    {"_newWorkerOrder3Csv", "ParseNewWorkerOrderCSV"},
    {"_newBuildingOrder1Csv", "ParseNewBuildingOrderCSV"},
    {"_newBuildingOrder2Csv", "ParseNewBuildingOrderCSV"},
    {"_newBuildingOrder3Csv", "ParseNewBuildingOrderCSV"},
    {"_map1Csv", "ParseMapCSV"},
    {"_map2Csv", "ParseMapCSV"},
    {"_map3Csv", "ParseMapCSV"},
    {"_decorationListCsv", "ParseDecorationListCSV"},
    {"_requestProcessCsv", "ParseRequestProcessCSV"},
    {"_wisemanRequestListCsv", "ParseWisemanRequestListCSV"},
    {"_invaderRewardListCsv", "ParseInvaderRewardListCSV"},
    {"_iapCsv", "ParseIAPCSV"},
    {"_gameSettingsCsv", "ParseGameSettingsCSV"},
    {"_localizePricingCsv", "ParseLocalizePricingCSV"},
    {"_skuCsv", "ParseSkuCSV"},
};

struct Shipped {
  std::string database, settings, maps;
  GoogleSync sheets;  // only its sheet fields are used
};
Shipped* g_shipped = nullptr;

std::string ReadOrAbort(const std::filesystem::path& file) {
  auto text = engine::Storage::Read(file);
  if (!text) std::abort();
  return *text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  const auto assets = engine::AssetFolder::Default();
  g_shipped = new Shipped;
  g_shipped->database = ReadOrAbort(assets / "records" / "Game_Database.json");
  g_shipped->settings = ReadOrAbort(assets / "records" / "Game_Settings.json");
  g_shipped->maps = ReadOrAbort(assets / "records" / "Map_Generator_Data.json");
  g_shipped->sheets.LoadSheets(assets / "sheets");
  for (const auto& field : GoogleSync::SheetFields()) {
    auto it = IMPORT_OF.find(field.field);
    bool known = false;
    for (auto name : GoogleSync::ImportNames()) known = known || (it != IMPORT_OF.end() && name == it->second);
    if (!known) std::abort();  // a new sheet field: name its import above
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const auto& fields = GoogleSync::SheetFields();
  const auto& field = fields[data[0] % fields.size()];
  const auto bytes = fuzz::Text(data + 1, size - 1);

  std::string error;
  auto database = Game_Database::LoadFromText(g_shipped->database, "Game_Database.json", error);
  Game_Settings settings;
  Map_Generator_Data maps;
  if (!database || !settings.LoadFromText(g_shipped->settings, "Game_Settings.json", error) ||
      !engine::json::FromJson(g_shipped->maps, maps))
    std::abort();
  ImportLog log(false);
  GoogleSync sync;
  for (const auto& f : fields) sync.*f.sheet = g_shipped->sheets.*f.sheet;
  sync._gameDatabases = database.get();
  sync._gameSettings = &settings;
  sync.map_Generator_Data = &maps;
  sync.log = &log;
  try {
    sync.*field.sheet = SheetFile::FromBytes(std::string(field.file), bytes);
    if (!sync.RunImport(IMPORT_OF.at(field.field), false)) std::abort();
  } catch (const SheetError& e) {
    if (std::string_view(e.what()).empty()) std::abort();
    return 0;
  }
  if (!database->Link("imported", error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  // The tool writes what linked; the game must load it.
  auto written = Game_Database::LoadFromText(engine::json::ToJson(*database), "written", error);
  if (!written) {
    std::fprintf(stderr, "imported records that the game cannot load: %s\n", error.c_str());
    std::abort();
  }
  Game_Settings settingsAgain;
  if (!settingsAgain.LoadFromText(engine::json::ToJson(settings), "written", error)) {
    std::fprintf(stderr, "imported settings that the game cannot load: %s\n", error.c_str());
    std::abort();
  }
  return 0;
}
