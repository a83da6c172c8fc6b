/*
 * Prepares what a fuzz run shares within one process and hands out references to it. The scratch
 * and design folders are made on first use, and their file-level paths double as the flag that
 * they exist and tell the exit handlers what to delete. Design data goes from the base records
 * through the sheet import and linking into three JSON files. The shipped database is then loaded
 * back from those files, not taken from the import. A setup step that fails aborts the process, so
 * callers have no error to handle.
 */
#include "fuzz/fuzz_support.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/assets/AssetFolder.hpp"
#include "engine/json/Json.hpp"
#include "engine/log/Log.hpp"
#include "engine/storage/Storage.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/GoogleSync.hpp"
#include "game/data/ImportLog.hpp"
#include "game/data/SheetError.hpp"
#include "game/world/Map_Generator_Data.hpp"

namespace thornveil::fuzz {

namespace {
std::filesystem::path g_scratch;
void RemoveScratch() {
  std::error_code ec;
  if (!g_scratch.empty()) std::filesystem::remove_all(g_scratch, ec);
}
}  // namespace

const std::filesystem::path& Scratch() {
  if (g_scratch.empty()) {
    // mkdtemp overwrites the six trailing X characters in place, so the pattern must be a writable
    // string; afterwards it holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "thornveil_fuzz_XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
      std::perror("mkdtemp");
      std::abort();
    }
    g_scratch = pattern;
    std::atexit(RemoveScratch);
  }
  return g_scratch;
}

void EmptyFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an end iterator and the loop is
  // skipped. The folder itself stays.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) std::filesystem::remove_all(entry, ec);
}

bool WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

void Quiet() { engine::Log::ClearSinks(); }

namespace {
std::filesystem::path g_design;
void RemoveDesign() {
  std::error_code ec;
  if (!g_design.empty()) std::filesystem::remove_all(g_design, ec);
}
[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "fuzz: the shipped design data does not import: %s\n", why.c_str());
  std::abort();
}
}  // namespace

const std::filesystem::path& DesignData() {
  // A non-empty path means a finished import: it is set only after linking succeeds, and a failed
  // write below aborts.
  if (!g_design.empty()) return g_design;
  const auto records = engine::AssetFolder::Default() / "records";
  std::string error;
  auto database = Game_Database::LoadFromFile(records / "Game_Database.json", error);
  if (!database) Fail(error);
  Game_Settings settings;
  if (!settings.LoadFromFile(records / "Game_Settings.json", error)) Fail(error);
  Map_Generator_Data maps;
  auto mapsText = engine::Storage::Read(records / "Map_Generator_Data.json");
  if (!mapsText || !engine::json::FromJson(*mapsText, maps)) Fail("Map_Generator_Data.json");
  ImportLog log(true);
  GoogleSync sync;
  // The import works through pointers to this function's locals, so sync must not outlive them.
  // The same three objects are written out as JSON below.
  sync._gameDatabases = database.get();
  sync._gameSettings = &settings;
  sync.map_Generator_Data = &maps;
  sync.log = &log;
  try {
    sync.LoadSheets(engine::AssetFolder::Default() / "sheets");
    sync.SyncAll();
  } catch (const SheetError& e) {
    Fail(e.what());
  }
  // Linking follows the import so that it covers the imported rows, and it comes before the folder
  // is made.
  if (!database->Link("Game_Database.json", error)) Fail(error);
  std::string pattern = (std::filesystem::temp_directory_path() / "thornveil_fuzz_data_XXXXXX").string();
  if (!::mkdtemp(pattern.data())) Fail("no folder for it");
  g_design = pattern;
  std::atexit(RemoveDesign);
  if (!WriteFile(g_design / "Game_Database.json", engine::json::ToJson(*database)) ||
      !WriteFile(g_design / "Game_Settings.json", engine::json::ToJson(settings)) ||
      !WriteFile(g_design / "Map_Generator_Data.json", engine::json::ToJson(maps)))
    Fail("cannot write it");
  return g_design;
}

const Game_Database& ShippedDatabase() {
  // The lambda runs on the first call only, and later calls return the same object.
  static const std::unique_ptr<Game_Database> database = [] {
    std::string error;
    auto db = Game_Database::LoadFromFile(DesignData() / "Game_Database.json", error);
    if (!db) {
      std::fprintf(stderr, "fuzz: the shipped database does not load: %s\n", error.c_str());
      std::abort();
    }
    return db;
  }();
  return *database;
}

}  // namespace thornveil::fuzz
