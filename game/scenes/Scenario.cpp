/*
 * Reads a scenario from JSON and refuses it at the first field that cannot be played. Load reads
 * the file and passes its text to Read, which parses it and runs Check; Load then adds the file's
 * location and tests that the world file and save folder exist. Faults travel up as a JSON path
 * and a message, and Load puts the file name in front. Read and Load both work on a local scenario
 * and move it to the output at the end, so a failure leaves the caller's scenario unchanged.
 */
#include "game/scenes/Scenario.hpp"

#include <algorithm>

#include <cmath>

#include "engine/assets/AssetFolder.hpp"
#include "engine/storage/Storage.hpp"
#include "game/buildings/Pile.hpp"
#include "game/data/Object_Resources_Data.hpp"

namespace thornveil {

namespace {

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Builds the path of a list entry: "$", "nodeRows" and 2 give "$.nodeRows[2]". Passing that result
// in again gives nested paths such as "$.units[0].moves[1]".
std::string Index(const std::string& at, const char* member, std::size_t i) {
  return at + "." + member + "[" + std::to_string(i) + "]";
}

// The JSON path of the first field that cannot be played, or empty.
std::string Check(const Scenario& s, const Scenario::TemplateCheck& isTemplate, std::string& message) {
  // Tests just that a world is named; whether the file exists is left to Load, which knows the
  // folder.
  if (s.world.empty()) {
    message = "names no world file";
    return "$.world";
  }
  // Written as !(x > 0) because every comparison with NaN is false, so NaN is refused here while x
  // <= 0 would let it through. Infinity passes the comparison and needs the second test. The other
  // float checks below follow the same pattern.
  if (!(s.gameSpeed > 0.0f) || !std::isfinite(s.gameSpeed)) {
    message = "the game speed must be above 0";
    return "$.gameSpeed";
  }
  if (!Finite(s.camera.at)) {
    message = "the camera must look at a point";
    return "$.camera.at";
  }
  if (!(s.camera.zoom >= 0.0f) || !std::isfinite(s.camera.zoom)) {
    message = "the zoom must be 0 (the game's) or more";
    return "$.camera.zoom";
  }
  for (std::size_t i = 0; i < s.nodeRows.size(); ++i) {
    const Scenario::Node_Row& r = s.nodeRows[i];
    const std::string at = Index("$", "nodeRows", i);
    // ClassesOfKind also serves as the list of valid kinds: Null means the kind is unknown.
    if (Scenario::ClassesOfKind(r.kind) == worker_group::Classes::Null) {
      message = "the kind must be \"tree\", \"bush\", \"rock\" or \"marble\", not \"" + r.kind + "\"";
      return at + ".kind";
    }
    // The row's own fields read as a node row would; what they name is checked with the design data.
    Object_Resources_Data row;
    // The row is kept as JSON text and parsed on its own, so its error path starts at its own "$".
    // Dropping that first character joins the two: "$.uid" in the second row becomes
    // "$.nodeRows[1].row.uid".
    if (auto result = engine::json::FromJson(r.row.text, row); !result) {
      message = result.message;
      return at + ".row" + result.path.substr(1);
    }
    if (row.uid.empty()) {
      message = "a row needs its uid";
      return at + ".row.uid";
    }
    // Earlier rows are parsed again to compare uids, as the parsed rows are not kept. The later of
    // two equal rows is the one reported.
    for (std::size_t k = 0; k < i; ++k) {
      Object_Resources_Data earlier;
      if (engine::json::FromJson(s.nodeRows[k].row.text, earlier) && earlier.uid == row.uid) {
        message = "the uid \"" + row.uid + "\" is written twice";
        return at + ".row.uid";
      }
    }
    // An empty table is accepted and skips the loop below; a table that is given needs two entries
    // or more.
    if (r.states.size() == 1) {
      message = "a hit-state table needs a stage and the stump after it";
      return at + ".states";
    }
    for (std::size_t k = 0; k < r.states.size(); ++k) {
      const Resource_State_Data& state = r.states[k];
      if (state.hitCount < 1) {
        message = "a stage takes at least one hit";
        return Index(at, "states", k) + ".hitCount";
      }
      if (state.dropQuantity < 0) {
        message = "the drop must be 0 or more";
        return Index(at, "states", k) + ".dropQuantity";
      }
      // Both ends are allowed, and NaN fails the comparisons and is refused.
      if (!(state.setToThisChance >= 0.0f && state.setToThisChance <= 1.0f)) {
        message = "the chance must lie in [0, 1]";
        return Index(at, "states", k) + ".setToThisChance";
      }
    }
  }
  for (std::size_t i = 0; i < s.groups.size(); ++i) {
    const Scenario::Group& g = s.groups[i];
    const std::string at = Index("$", "groups", i);
    if (g.name.empty()) {
      message = "a group needs a name";
      return at + ".name";
    }
    // Units refer to a group by name, so a name must stand for one group. Comparing with earlier
    // entries alone finds each pair once and puts the fault on the later one.
    for (std::size_t j = 0; j < i; ++j)
      if (s.groups[j].name == g.name) {
        message = "a second group named \"" + g.name + "\"";
        return at + ".name";
      }
    if (g.dropBudget < 0) {
      message = "the drop budget must be 0 or more";
      return at + ".dropBudget";
    }
  }
  // Counted in 64 bits: the counts are bounded one by one, their sum only here.
  long long hired = static_cast<long long>(s.units.size());
  // Placed units count toward the same limit as hires. Testing them before the loop puts the fault
  // on the units when they alone exceed it, even with no hires.
  if (hired > Scenario::MAX_WORKERS) {
    message = "more than " + std::to_string(Scenario::MAX_WORKERS) + " units placed";
    return "$.units";
  }
  for (std::size_t i = 0; i < s.hires.size(); ++i) {
    const Scenario::Hire& h = s.hires[i];
    const std::string at = Index("$", "hires", i);
    if (h.classes == worker_group::Classes::Null || h.classes == worker_group::Classes::AnyDino) {
      message = "no worker class \"" + std::string(engine::json::EnumToName(h.classes)) + "\" to hire";
      return at + ".class";
    }
    // Must come before the sum: a negative count would lower the total and make room for later
    // hires.
    if (h.count < 1) {
      message = "hire at least one worker";
      return at + ".count";
    }
    // The running total includes the placed units: 3 units with hires of 4 and 5 give 3, 7, 12.
    // The fault names the hire that crosses the limit; reaching it exactly is fine.
    hired += h.count;
    if (hired > Scenario::MAX_WORKERS) {
      message = "more than " + std::to_string(Scenario::MAX_WORKERS) + " workers hired and placed";
      return at + ".count";
    }
  }
  for (std::size_t i = 0; i < s.jobs.size(); ++i) {
    const Scenario::Job& j = s.jobs[i];
    const std::string at = Index("$", "jobs", i);
    // Equal answers mean both or neither were given. No name and number 0 is true == true, a name
    // and number 2 is false == false; both are refused. No name with a negative number gets past
    // this and is caught by the next test.
    if (j.group.empty() == (j.hiredGroup == 0)) {
      message = "a job names its group or gives the hired group's number, one of them";
      return at + ".group";
    }
    if (j.hiredGroup < 0) {
      message = "the hired group's number counts from 1";
      return at + ".hiredGroup";
    }
    // The same comparison refuses a job with both lists filled and one with both empty.
    if (j.resources.empty() == j.beasts.empty()) {
      message = "a job has nodes or beasts, not both";
      return at + ".resources";
    }
    if (!(j.eta >= 0.0f) || !std::isfinite(j.eta)) {
      message = "the estimate must be 0 or more seconds";
      return at + ".eta";
    }
    if (!(j.time >= 0.0f) || !std::isfinite(j.time)) {
      message = "the time must be 0 or more seconds";
      return at + ".time";
    }
  }
  for (std::size_t i = 0; i < s.sites.size(); ++i) {
    const Scenario::Site& site = s.sites[i];
    const std::string at = Index("$", "sites", i);
    if (site.uid.empty()) {
      message = "a site needs the uid of a building site of the world file";
      return at + ".uid";
    }
    for (std::size_t j = 0; j < i; ++j)
      if (s.sites[j].uid == site.uid) {
        message = "the site \"" + site.uid + "\" is given twice";
        return at + ".uid";
      }
    if (site.delivered < 0) {
      message = "the delivered units must be 0 or more";
      return at + ".delivered";
    }
    // The required count itself is refused, so the message gives one less as the highest value.
    if (site.hits < 0 || site.hits >= Pile::REQUIRED_PILE_HIT_COUNT) {
      message = "the hits must lie in [0, " + std::to_string(Pile::REQUIRED_PILE_HIT_COUNT - 1) + "]";
      return at + ".hits";
    }
    // Negative values were refused above, so above 0 here means any progress at all.
    if (site.built && (site.delivered > 0 || site.hits > 0)) {
      message = "a built site has no construction in progress";
      return at + ".built";
    }
  }
  for (std::size_t i = 0; i < s.dungeons.size(); ++i) {
    const Scenario::Dungeon& d = s.dungeons[i];
    const std::string at = Index("$", "dungeons", i);
    if (d.id < 1) {
      message = "a dungeon is given by its number in the world file, from 1";
      return at + ".id";
    }
    for (std::size_t j = 0; j < i; ++j)
      if (s.dungeons[j].id == d.id) {
        message = "the dungeon " + std::to_string(d.id) + " is given twice";
        return at + ".id";
      }
    // A dungeon needs a non-empty list, and the loop after it refuses an empty uid within that
    // list.
    if (d.floors.empty()) {
      message = "a dungeon has one floor at least";
      return at + ".floors";
    }
    for (std::size_t f = 0; f < d.floors.size(); ++f)
      if (d.floors[f].empty()) {
        message = "a floor names an artifact uid";
        return Index(at, "floors", f);
      }
    if (!(d.cooldown >= 0.0f) || !std::isfinite(d.cooldown)) {
      message = "the rest left must be 0 or more seconds";
      return at + ".cooldown";
    }
  }
  for (std::size_t i = 0; i < s.units.size(); ++i) {
    const Scenario::Unit& u = s.units[i];
    const std::string at = Index("$", "units", i);
    // The two plain names pass without asking the callback. Any other name needs a callback that
    // accepts it, so with none given those two are the only valid templates.
    if (u.unitTemplate != Scenario::PLAIN_WORKER && u.unitTemplate != Scenario::PLAIN_VISITOR &&
        !(isTemplate && isTemplate(u.unitTemplate))) {
      message = "no unit template \"" + u.unitTemplate + "\" (\"worker\", \"visitor\" or a template's asset key)";
      return at + ".template";
    }
    if (u.tier < 0 || u.tier > Scenario::MAX_TIER) {
      message = "the tier must be 0 (plain), 1 (advanced) or 2 (hero)";
      return at + ".tier";
    }
    if (!Finite(u.position)) {
      message = "the position must be a point";
      return at + ".position";
    }
    if (!(u.moveSpeed > 0.0f) || !std::isfinite(u.moveSpeed)) {
      message = "the speed must be above 0";
      return at + ".moveSpeed";
    }
    // An empty group leaves the unit without one; a name that is given must match an entry of the
    // groups exactly.
    if (!u.group.empty() &&
        std::none_of(s.groups.begin(), s.groups.end(), [&](const Scenario::Group& g) { return g.name == u.group; })) {
      message = "no group named \"" + u.group + "\" in $.groups";
      return at + ".group";
    }
    for (std::size_t b = 0; b < u.buffs.size(); ++b) {
      const Scenario::Buff& buff = u.buffs[b];
      if (!(buff.timer >= 0.0f) || !std::isfinite(buff.timer)) {
        message = "the timer must be 0 or more seconds";
        return Index(at, "buffs", b) + ".timer";
      }
    }
    for (std::size_t m = 0; m < u.moves.size(); ++m) {
      const Scenario::Move& move = u.moves[m];
      // The move's path is built on the unit's, so a fault in the second move of the first unit
      // reads "$.units[0].moves[1].target".
      const std::string mat = Index(at, "moves", m);
      if (!Finite(move.target)) {
        message = "the target must be a point";
        return mat + ".target";
      }
      if (!(move.stopDistance >= 0.0f) || !std::isfinite(move.stopDistance)) {
        message = "the stop distance must be 0 or more";
        return mat + ".stopDistance";
      }
      if (!(move.time >= 0.0f) || !std::isfinite(move.time)) {
        message = "the time must be 0 or more seconds";
        return mat + ".time";
      }
    }
  }
  // The battle is optional, and its sides are checked only when it is set.
  if (s.battle.IsSet()) {
    // Both sides go through the same checks; comparing addresses tells which one is in hand, for
    // the path.
    for (const auto* side : {&s.battle.player, &s.battle.opponent}) {
      const std::string at = std::string("$.battle.") + (side == &s.battle.player ? "player" : "opponent");
      if (side->empty()) {
        message = "a battle needs a fighter on each side";
        return at;
      }
      for (std::size_t i = 0; i < side->size(); ++i) {
        const Scenario::Fighter& f = (*side)[i];
        if (f.character == autobattler_data::Character::None) {
          message = "a fighter needs its character";
          return at + "[" + std::to_string(i) + "].character";
        }
        if (f.cell < 0) {
          message = "a cell counts from 0";
          return at + "[" + std::to_string(i) + "].cell";
        }
        // Cells are compared within one side, so a player and an opponent may both give cell 3.
        for (std::size_t j = 0; j < i; ++j)
          if ((*side)[j].cell == f.cell) {
            message = "a second fighter on cell " + std::to_string(f.cell);
            return at + "[" + std::to_string(i) + "].cell";
          }
      }
    }
  }
  // The empty path is the success signal Read tests for, so every fault above must return a path
  // that is not empty.
  return {};
}

}  // namespace

// On failure the path and message tell the first fault, from the parser or from Check. On success
// the path is empty and the message is not written.
bool Scenario::Read(std::string_view text, Scenario& out, std::string& path, std::string& message,
                    const TemplateCheck& isTemplate) {
  Scenario read;
  auto result = engine::json::FromJson(text, read);
  if (!result) {
    path = result.path;
    message = result.message;
    return false;
  }
  path = Check(read, isTemplate, message);
  if (!path.empty()) return false;
  out = std::move(read);
  return true;
}

bool Scenario::Load(const std::filesystem::path& file, Scenario& out, std::string& error,
                    const TemplateCheck& isTemplate) {
  auto text = engine::Storage::Read(file);
  if (!text) {
    error = file.string() + ": cannot read the file";
    return false;
  }
  Scenario read;
  std::string path, message;
  if (!Read(*text, read, path, message, isTemplate)) {
    error = file.string() + ": " + path + ": " + message;
    return false;
  }
  // Both must be set before the tests below, because WorldPath and SavePath resolve against the
  // folder.
  read.file = file;
  read.folder = file.parent_path();
  if (!std::filesystem::is_regular_file(read.WorldPath())) {
    error = file.string() + ": $.world: no world file at " + read.WorldPath().string();
    return false;
  }
  // A save is optional: an empty name skips the test, a given one must be an existing folder.
  if (!read.save.empty() && !std::filesystem::is_directory(read.SavePath())) {
    error = file.string() + ": $.save: no save folder at " + read.SavePath().string();
    return false;
  }
  out = std::move(read);
  return true;
}

// A world file beside the scenario wins over one of the same name in the asset folder's worlds.
// The second path is returned without a test, so a caller must check that it exists, as Load does.
std::filesystem::path Scenario::WorldPath() const {
  std::filesystem::path own = folder / world;
  if (std::filesystem::is_regular_file(own)) return own;
  return engine::AssetFolder::Default() / "worlds" / world;
}

// Meaningful only when a save is named: with an empty name the result is the scenario's own
// folder, so test the name first.
std::filesystem::path Scenario::SavePath() const { return folder / save; }

// The match is exact and case-sensitive: "Tree" gives Null. Rock and marble share the miner. A
// kind added here is accepted by Check at once, but its message lists the kinds by hand.
worker_group::Classes Scenario::ClassesOfKind(const std::string& kind) {
  using C = worker_group::Classes;
  if (kind == "tree") return C::Woodcutter;
  if (kind == "bush") return C::Harvester;
  if (kind == "rock" || kind == "marble") return C::Miner;
  return C::Null;
}

}  // namespace thornveil
