/*
 * Turns the command line into Options, then runs the import as a row of stages, where a failing
 * stage logs its reason and ends the run with 1. Run loads the three base records, lends their
 * addresses to a GoogleSync that changes them in place, links the database again and turns all
 * three into JSON before it writes the first file. The records and the log are locals of Run that
 * sync merely points to, so they have to stay alive until the imports are done.
 */
#include "game/data/ImportTool.hpp"

#include "engine/core/CommandLine.hpp"
#include "engine/json/Json.hpp"
#include "engine/log/Log.hpp"
#include "engine/storage/Storage.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/GoogleSync.hpp"
#include "game/data/SheetError.hpp"
#include "game/world/Map_Generator_Data.hpp"

namespace thornveil {

// The file names come from the class constants, so the help text follows a renamed record. The
// first one is wrapped in std::string because two character pointers cannot be joined with +.
std::string ImportTool::Usage() {
  return "usage: thornveil-import --sheets DIR --base DIR --out DIR [--strict] [--only IMPORT] [--verbose]\n"
         "  --sheets DIR   folder of the design sheets (CSV)\n"
         "  --base DIR     folder of the base records (" +
         std::string(DATABASE_FILE) + ", " + SETTINGS_FILE + ", " + MAP_FILE +
         ")\n"
         "  --out DIR      folder the imported records are written to (replaced only on success)\n"
         "  --strict       treat every warning as an error\n"
         "  --only IMPORT  run one import (for example ParseCostsCSV) and echo its rows\n"
         "  --verbose      print each import's progress line (a passing run prints one line)\n";
}

// Stops at the first problem and returns nothing, with the reason in error. An option given twice
// keeps its last value: "--base a --base b" ends with base b. The list must not start with the
// program name, which would be reported as an unknown argument.
std::optional<ImportTool::Options> ImportTool::ParseArguments(const std::vector<std::string>& args,
                                                              std::string& error) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const auto& a = args[i];
    // The index is handed over along with the list so that the helper can step past the value it
    // takes; otherwise the loop would read DIR in "--sheets DIR" as an argument of its own.
    auto value = [&](std::string& out) { return engine::TakeOptionValue(args, i, out, error); };
    std::string v;
    if (a == "--strict") {
      o.strict = true;
    } else if (a == "--sheets" || a == "--base" || a == "--out" || a == "--only") {
      if (!value(v)) return std::nullopt;
      if (a == "--sheets") o.sheets = v;
      if (a == "--base") o.base = v;
      if (a == "--out") o.out = v;
      if (a == "--only") o.only = v;
    } else {
      error = "unknown argument '" + a + "'";
      return std::nullopt;
    }
  }
  // Checked after the loop because the options may come in any order. An empty value counts as a
  // missing one.
  if (o.sheets.empty() || o.base.empty() || o.out.empty()) {
    error = "--sheets, --base and --out are required";
    return std::nullopt;
  }
  // The name has to match an import exactly, and a misspelt one is refused here, before any file
  // is read.
  if (!o.only.empty()) {
    bool known = false;
    for (auto name : GoogleSync::ImportNames()) known = known || name == o.only;
    if (!known) {
      error = "no import is named '" + o.only + "'";
      return std::nullopt;
    }
  }
  return o;
}

int ImportTool::Run(const Options& options) {
  using engine::Log;
  std::string error;
  auto database = Game_Database::LoadFromFile(options.base / DATABASE_FILE, error);
  if (!database) {
    Log::Error(error);
    return 1;
  }
  Game_Settings settings;
  if (!settings.LoadFromFile(options.base / SETTINGS_FILE, error)) {
    Log::Error(error);
    return 1;
  }

  Map_Generator_Data maps;
  {
    auto path = options.base / MAP_FILE;
    auto text = engine::Storage::Read(path);
    if (!text) {
      Log::Error(path.string() + ": cannot be read");
      return 1;
    }
    if (auto r = engine::json::FromJson(*text, maps); !r) {
      Log::Error(path.string() + ": " + r.ToString());
      return 1;
    }
  }

  ImportLog log(options.strict);
  GoogleSync sync;
  // Ownership of the database stays with the local pointer. What the imports change through these
  // addresses is what gets linked and written further down.
  sync._gameDatabases = database.get();
  sync._gameSettings = &settings;
  sync.map_Generator_Data = &maps;
  sync.log = &log;
  // A SheetError may leave the records half changed, which does no harm because they exist in
  // memory alone and go away with this return.
  try {
    sync.LoadSheets(options.sheets);
    // A single import still leads to all three files being written; whatever it does not touch
    // keeps its base values.
    if (options.only.empty())
      sync.SyncAll();
    else
      sync.RunImport(options.only, false);
  } catch (const SheetError& e) {
    Log::Error(e.what());
    Log::Error("import failed; no output was written");
    return 1;
  }

  // The records must still pass the checks the game's loader makes (references, list lengths).
  if (!database->Link((options.out / DATABASE_FILE).string(), error)) {
    Log::Error(error);
    Log::Error("import failed; no output was written");
    return 1;
  }

  struct Output {
    const char* file;
    std::string json;
  };
  // All three texts are made before the first write, so the write loop has nothing left to do but
  // store them.
  Output outputs[] = {{DATABASE_FILE, engine::json::ToJson(*database)},
                      {SETTINGS_FILE, engine::json::ToJson(settings)},
                      {MAP_FILE, engine::json::ToJson(maps)}};
  for (auto& o : outputs) {
    bool ok = false;
    // The indented text is taken only when Pretty reports success; otherwise the text from ToJson
    // is kept as it was. The empty test guards back(), which needs at least one character.
    auto pretty = engine::json::Pretty(o.json, ok);
    if (ok) o.json = std::move(pretty);
    if (o.json.empty() || o.json.back() != '\n') o.json.push_back('\n');
  }
  // The game reads the data as whoever plays: readable by all, writable by the builder.
  constexpr auto readable = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                            std::filesystem::perms::group_read | std::filesystem::perms::others_read;
  // Has to be asked before EnsureFolder, since afterwards the folder exists either way. A folder
  // that was already there keeps its permissions.
  const bool madeFolder = !std::filesystem::exists(options.out);
  if (auto r = engine::Storage::EnsureFolder(options.out); !r) {
    Log::Error(options.out.string() + ": " + r.message);
    return 1;
  }
  for (auto& o : outputs) {
    auto path = options.out / o.file;
    if (auto r = engine::Storage::WriteDurable(path, o.json); !r) {
      Log::Error(path.string() + ": " + r.message);
      return 1;
    }
    // The error code overload keeps a refused permission change from throwing. The result is
    // ignored, as the contents are already written. The mode replaces the old one and equals 0644.
    std::error_code ec;
    std::filesystem::permissions(path, readable, ec);
  }
  // A folder also needs the execute bits to be entered, which makes its mode 0755.
  if (madeFolder) {
    std::error_code ec;
    std::filesystem::permissions(options.out,
                                 readable | std::filesystem::perms::owner_exec | std::filesystem::perms::group_exec |
                                     std::filesystem::perms::others_exec,
                                 ec);
  }
  Log::Info("import done, " + std::to_string(log.Warnings().size()) + " warnings");
  return 0;
}

}  // namespace thornveil
