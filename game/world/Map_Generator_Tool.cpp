/*
 * Turns the words of a command line into options, then runs the named commands in order on one
 * world held in memory. ParseArguments settles what can be judged from the words alone; Run loads
 * the data, sets up one generator that the commands share, and keeps the verdict in ok. The world
 * file is replaced at the very end, after the commands, the checks and the strict count have
 * passed, so an early return leaves it as it was. Seed and settings have to be in place before the
 * first command.
 */
#include "game/world/Map_Generator_Tool.hpp"

#include <charconv>
#include <cmath>
#include <memory>

#include "engine/core/CommandLine.hpp"
#include "engine/core/Random.hpp"
#include "engine/json/Json.hpp"
#include "engine/log/Log.hpp"
#include "engine/storage/Storage.hpp"
#include "game/data/DataFile.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/ImportTool.hpp"
#include "game/world/MapObjectSorter.hpp"
#include "game/world/Map_Generator.hpp"
#include "game/world/OldUIDSetter.hpp"
#include "game/world/World_File_Check.hpp"
#include "game/world/World_File_Loader.hpp"

namespace thornveil {

namespace {

using engine::Log;

// Kept outside Run because the generator that counts the tests is gone when Run returns. Run
// zeroes it first, so a run that stops while loading reports 0.
long long lastGapTests = 0;

// A word found here is a command; another word without a leading dash is taken as a file name. A
// new command needs its branch in Run as well.
const char* const COMMANDS[] = {"generate", "randomize", "set-uid", "reset-variables", "sort", "old-uid", "check"};

bool IsCommand(const std::string& a) {
  for (const char* c : COMMANDS)
    if (a == c) return true;
  return false;
}

// Commands that change the world and so make the run write it.
bool Changes(const std::string& c) { return c != "check"; }

// Ties a --set name to the generator's float through a member pointer, so parsing and applying
// share one table.
struct SettingField {
  const char* name;
  float Map_Generator::*field;
};
// ParseArguments refuses a name that is not listed here, so a new generator setting needs a row to
// be reachable from the command line.
constexpr SettingField SETTINGS[] = {
    {"gridGapLv1", &Map_Generator::gridGapLv1},
    {"gridGapLv2", &Map_Generator::gridGapLv2},
    {"gridGapLv3", &Map_Generator::gridGapLv3},
    {"previousZoneAdditionalRadius", &Map_Generator::previousZoneAdditionalRadius},
    {"bushVsOtherMinGap", &Map_Generator::bushVsOtherMinGap},
    {"bushLargeVsOtherMinGap", &Map_Generator::bushLargeVsOtherMinGap},
    {"stoneAndCopperVsOtherMinGap", &Map_Generator::stoneAndCopperVsOtherMinGap},
    {"treeLv1AndLv2VsOtherMinGap", &Map_Generator::treeLv1AndLv2VsOtherMinGap},
    {"specialLocationMinGap", &Map_Generator::specialLocationMinGap},
};

// The whole text has to be the number: "12x" stops at the x and fails, and so do an empty text and
// a value too large for N.
template <class N>
bool ParseNumber(const std::string& text, N& out) {
  auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// The first row of a kind's list at a level: the data row a marker template of that kind and
// level carries.
std::string RowAtLevel(const std::vector<Object_Resources_Data>& rows, int level) {
  // When several rows share the level the first one wins; an empty uid means there is none.
  for (const auto& r : rows)
    if (r.level == level) return r.uid;
  return {};
}

bool CheckOne(const World_File& world, const std::string& file, const Game_Database& db,
              const Map_Generator_Data& maps) {
  const Map_Generator_Data::Map* map = nullptr;
  // A world index outside the tables leaves map null, and the rules then run without a zone table.
  if (world.world >= 0 && static_cast<std::size_t>(world.world) < maps.maps.size())
    map = &maps.maps[static_cast<std::size_t>(world.world)];
  auto faults = World_File_Check::Check(world, db, map);
  bool duplicate = false;
  for (const auto& f : faults) duplicate = duplicate || f.rule == "duplicate uid";
  std::string path, message;
  // The loader stops at the first uid used twice; the rules above name every one.
  if (!duplicate && !World_File_Loader::Validate(world, &db, path, message))
    faults.push_back({"world file", path, message});
  for (const auto& f : faults) Log::Error(file + ": " + f.Line());
  if (faults.empty()) Log::Info(file + ": check passed");
  return faults.empty();
}

}  // namespace

long long Map_Generator_Tool::LastGapTests() { return lastGapTests; }

std::string Map_Generator_Tool::Usage() {
  return "usage: thornveil-mapgen --data DIR [--layout FILE] [--world FILE] [options] COMMAND... [FILE...]\n"
         "Lays out a world's resource markers; the commands run in the order given, on one world.\n"
         "Commands:\n"
         "  generate         make a folder per zone row, count each zone's markers by kind and level,\n"
         "                   create them in empty folders and mark the last zone's as cannot-attack\n"
         "  randomize        place every zone's markers inside its ring, zone by zone, keeping their\n"
         "                   gaps, then stamp their uids\n"
         "  set-uid          stamp the marker uids alone\n"
         "  reset-variables  set the generator's nine settings to their tuned values\n"
         "  sort             order each zone's markers nearest the centre first\n"
         "  old-uid          stamp version-1 uids on the hand-placed nodes and sites\n"
         "  check            check the world and every FILE given against the world rules\n"
         "Options:\n"
         "  --data DIR         the imported design data (Map_Generator_Data.json, Game_Database.json)\n"
         "  --layout FILE      start from this layout (a world file without zones)\n"
         "  --world FILE       the world file: read when no --layout is given, replaced when the run\n"
         "                     succeeded and a command changed the world\n"
         "  --seed N           the random seed, 0 to 4294967295 (default: the world's seed); recorded\n"
         "  --map N            the zone table, an index into maps (default: the world's index, so\n"
         "                     world N uses maps[N], the map numbered N + 1)\n"
         "  --zones N          how many zone records the generator keeps (default: one per zone row)\n"
         "  --set NAME=VALUE   change a generator setting: gridGapLv1, gridGapLv2, gridGapLv3,\n"
         "                     previousZoneAdditionalRadius, bushVsOtherMinGap, bushLargeVsOtherMinGap,\n"
         "                     stoneAndCopperVsOtherMinGap, treeLv1AndLv2VsOtherMinGap,\n"
         "                     specialLocationMinGap\n"
         "  --no-populate      generate leaves empty zone folders empty\n"
         "  --uid-version N    the uid version old-uid stamps (default 1, the only one known)\n"
         "  --strict           every error line fails the run, spent gap searches and the full-grid\n"
         "                     fallback included (the committed worlds are made with it)\n"
         "A refused setting or zone row, a pass that runs out of points, a uid used twice and a\n"
         "failed check always fail the run (exit 1, 2 for a wrong command line); the world file is\n"
         "then left as it was.\n"
         "Example: thornveil-mapgen --data build/data --layout assets/worlds/world0.layout.json \\\n"
         "           --world assets/worlds/world0.json --strict generate randomize check\n";
}

std::optional<Map_Generator_Tool::Options> Map_Generator_Tool::ParseArguments(const std::vector<std::string>& args,
                                                                              std::string& error) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const auto& a = args[i];
    // The helper is handed the loop's own index, so it can step past the word it takes as the
    // value.
    auto value = [&](std::string& out) { return engine::TakeOptionValue(args, i, out, error); };
    std::string v;
    if (a == "--strict") {
      o.strict = true;
    } else if (a == "--no-populate") {
      o.populate = false;
    } else if (a == "--data" || a == "--layout" || a == "--world") {
      if (!value(v)) return std::nullopt;
      (a == "--data" ? o.data : a == "--layout" ? o.layout : o.world) = v;
    } else if (a == "--seed") {
      // Wider than the seed itself, so that -1 or 4294967296 can be read and refused instead of
      // wrapping into range.
      long long seed = 0;
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, seed) || seed < 0 || seed > 4294967295ll) {
        error = "--seed takes a whole number from 0 to 4294967295, not '" + v + "'";
        return std::nullopt;
      }
      o.seed = seed;
    } else if (a == "--map" || a == "--zones" || a == "--uid-version") {
      int n = 0;
      if (!value(v)) return std::nullopt;
      // A negative --zones is refused because it becomes a vector size. A --map outside the tables
      // passes here and is left to the generator.
      if (!ParseNumber(v, n) || (a == "--zones" && n < 0)) {
        error = a + " takes a whole number, not '" + v + "'";
        return std::nullopt;
      }
      if (a == "--map") o.map = n;
      if (a == "--zones") o.zones = n;
      if (a == "--uid-version") o.uidVersion = n;
    } else if (a == "--set") {
      if (!value(v)) return std::nullopt;
      // Without '=' the name is the whole text and the number stays empty, so "gridGapLv1" alone
      // is refused below.
      auto eq = v.find('=');
      Setting s;
      s.name = v.substr(0, eq);
      bool known = false;
      for (const auto& f : SETTINGS) known = known || s.name == f.name;
      std::string number = eq == std::string::npos ? std::string() : v.substr(eq + 1);
      // from_chars also reads "inf" and "nan", which would spoil the gap arithmetic; hence the
      // test for a finite value.
      if (!known || !ParseNumber(number, s.value) || !std::isfinite(s.value)) {
        error = "--set takes NAME=VALUE with a generator setting and a number, not '" + v + "'";
        return std::nullopt;
      }
      // Kept in the order given: when a name comes twice, Run applies both and the later one
      // stands.
      o.settings.push_back(s);
    } else if (IsCommand(a)) {
      o.commands.push_back(a);
    } else if (!a.empty() && a[0] != '-') {
      // The empty test comes first because a[0] is read next; an empty argument ends in the branch
      // below as unknown.
      o.files.push_back(a);
    } else {
      error = "unknown argument '" + a + "'";
      return std::nullopt;
    }
  }
  if (o.commands.empty()) {
    error = "no command given";
    return std::nullopt;
  }
  if (o.data.empty()) {
    error = "--data DIR is required";
    return std::nullopt;
  }
  // What else the line must hold depends on the commands: one that changes the world needs a file
  // to write, and extra files need a check to use them.
  bool changes = false, checks = false;
  for (const auto& c : o.commands) {
    changes = changes || Changes(c);
    checks = checks || c == "check";
  }
  if (!o.files.empty() && !checks) {
    error = "world files are only named for check";
    return std::nullopt;
  }
  if (changes && o.world.empty()) {
    error = "--world FILE is required: it is where the world is written";
    return std::nullopt;
  }
  if (o.layout.empty() && o.world.empty() && o.files.empty()) {
    error = "give --layout FILE, --world FILE or world files to check";
    return std::nullopt;
  }
  return o;
}

int Map_Generator_Tool::Run(const Options& o) {
  lastGapTests = 0;
  std::string error;
  auto db = Game_Database::LoadFromFile(o.data / ImportTool::DATABASE_FILE, error);
  if (!db) {
    Log::Error(error);
    return 1;
  }
  Map_Generator_Data maps;
  {
    std::string text;
    auto file = o.data / ImportTool::MAP_FILE;
    if (!DataFile::Read(file, text, error)) {
      Log::Error(error);
      return 1;
    }
    auto r = engine::json::FromJson(text, maps);
    if (!r) {
      Log::Error(file.string() + ": " + r.path + ": " + r.message);
      return 1;
    }
  }

  bool ok = true;
  // False when just extra files are to be checked. The generator then has no world, and the loop
  // below refuses a command other than check.
  bool hasWorld = !o.layout.empty() || !o.world.empty();
  World_File world;
  std::string worldName;
  if (hasWorld) {
    // With both given, the layout is what is read and --world is merely the target. Messages use
    // the target's name.
    auto from = o.layout.empty() ? o.world : o.layout;
    worldName = o.world.empty() ? from.string() : o.world.string();
    if (!World_File_Loader::Load(from, db.get(), world, error)) {
      Log::Error(error);
      return 1;
    }
    // A world file passed as --layout would bring its old zones along, so it is turned away before
    // any command runs.
    if (!o.layout.empty() && !world.zones.empty()) {
      Log::Error(o.layout.string() + ": $.zones: a layout holds no zones; the generator makes them");
      return 1;
    }
  }

  Map_Generator generator;
  bool changed = false;
  if (hasWorld) {
    // The option's range was tested while parsing, but the world's own seed was not; it has to be
    // tested before the cast to 32 bits.
    long long seed = o.seed ? *o.seed : world.seed;
    if (seed < 0 || seed > 4294967295ll) {
      Log::Error(worldName + ": $.seed: the seed must be a whole number from 0 to 4294967295");
      return 1;
    }
    // Recorded in the world, so a later run without --seed starts from the same number.
    world.seed = seed;
    // Seeded once for the whole run: a later command goes on from where the earlier ones left the
    // stream, so the order of commands can change the result.
    engine::Random::InitState(static_cast<std::uint32_t>(seed));

    generator.world = &world;
    generator._mapGeneratorData = maps;
    generator.mapNumber = o.map ? *o.map : world.world;
    // Stays 0 when the index is outside the tables. Otherwise the generator gets one record per
    // zone row, unless --zones says how many.
    std::size_t rows = 0;
    if (generator.mapNumber >= 0 && static_cast<std::size_t>(generator.mapNumber) < maps.maps.size())
      rows = maps.maps[static_cast<std::size_t>(generator.mapNumber)].datas.size();
    generator.zoneDatas.resize(o.zones ? static_cast<std::size_t>(*o.zones) : rows);
    generator.populateEmptyFolders = o.populate;
    generator.handPlacedUids = World_File_Check::HandPlacedUids(world, *db);
    generator.decorationList = &db->decoration_List;
    // The callback keeps a reference, not a copy. db is declared before the generator and so
    // outlives it.
    const Game_Database& database = *db;
    // The order of the lists is the generator's kind number: 0 tree, 1 fruit (the bush rows), 2
    // stone, 3 marble. The kind indexes the array directly, so it must lie in 0..3.
    generator.markerRow = [&database](int kind, int level) {
      const std::vector<Object_Resources_Data>* lists[Map_Generator::KINDS] = {
          &database.treeDatas, &database.bushDatas, &database.rockDatas, &database.marbleDatas};
      return RowAtLevel(*lists[kind], level);
    };
    // Applied before the first command wherever --set stood on the line, so a reset-variables
    // command replaces these values.
    for (const auto& s : o.settings)
      for (const auto& f : SETTINGS)
        if (s.name == f.name) generator.*(f.field) = s.value;
  }

  // A refused old-uid is counted here and fails the run under --strict alone; the generator keeps
  // its own count.
  int otherErrors = 0;
  for (const auto& command : o.commands) {
    if (!hasWorld && command != "check") {
      Log::Error(command + ": needs --layout FILE or --world FILE");
      ok = false;
      break;
    }
    // Set by the command's name, not by what it did; the comparison before writing finds out
    // whether the text differs.
    changed = changed || Changes(command);
    if (command == "generate") {
      generator.Generate();
    } else if (command == "randomize") {
      generator.RandomizeResourcesPosition();
    } else if (command == "set-uid") {
      // The result is not read here, because a uid used twice also sets failed, which is tested
      // after the command.
      generator.SetUIDToMapMarker();
    } else if (command == "reset-variables") {
      generator.ResetVariables();
    } else if (command == "sort") {
      MapObjectSorter::Sort(world);
    } else if (command == "old-uid") {
      OldUIDSetter setter;
      setter.FetchAllResource(world);
      if (!setter.SetOldUID(o.uidVersion)) ++otherErrors;
    } else if (command == "check") {
      if (hasWorld && !CheckOne(world, worldName, *db, maps)) ok = false;
      // A file that does not load, or fails its check, spoils the verdict but the remaining files
      // are still checked, so one run names the faults of them all.
      for (const auto& f : o.files) {
        World_File other;
        if (!World_File_Loader::Load(f, db.get(), other, error)) {
          Log::Error(error);
          ok = false;
          continue;
        }
        if (!CheckOne(other, f.string(), *db, maps)) ok = false;
      }
    }
    // Stops at once, since a later command would build on a half-laid world. A failed check does
    // not stop the loop; it just keeps the file from being written.
    if (generator.failed) break;
  }
  // Stored before the failing returns below, so a failed run reports its tests too.
  lastGapTests = generator.gapTests;
  if (generator.failed) ok = false;
  // Warnings logged as errors, such as spent gap searches, count here even though they did not set
  // failed.
  if (o.strict && generator.errorLines + otherErrors > 0) {
    Log::Error("--strict: " + std::to_string(generator.errorLines + otherErrors) +
               " error lines were logged; the world file is left as it was");
    ok = false;
  }
  if (!ok) return 1;
  if (changed) {
    // Pretty reports success through this flag, so it starts false and the text is used only once
    // it is true.
    bool pretty = false;
    std::string text = engine::json::Pretty(engine::json::ToJson(world), pretty);
    if (!pretty) {
      Log::Error(o.world.string() + ": the world did not serialise");
      return 1;
    }
    // Added before the comparison: the file on disk ends with this newline, and without it an
    // unchanged world would look changed.
    text += "\n";
    // A command that changed nothing (old-uid of an unknown version, a second sort) leaves the
    // file untouched, and the designer is told so rather than that it was written.
    if (engine::Storage::Read(o.world) == text) {
      Log::Info("Nothing changed in " + o.world.string());
      return 0;
    }
    auto written = engine::Storage::WriteDurable(o.world, text);
    if (!written) {
      Log::Error(o.world.string() + ": " + written.message);
      return 1;
    }
    Log::Info("Wrote " + o.world.string());
  }
  return 0;
}

}  // namespace thornveil
