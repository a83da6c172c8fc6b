#pragma once
// Village runs for the app tests: copy a committed save into a data folder, run the game binary of
// this build headless on it, and read the JSON summary line it prints last.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/Storage.hpp"
#include "tests/support/Run_Process.hpp"

namespace thornveil::testing {

// The committed village saves, one folder each (world0_midgame, world0_floor, ...).
inline std::filesystem::path FixtureSaves() {
  return std::filesystem::path(TEST_SOURCE_ROOT) / "tests" / "app" / "fixtures" / "saves";
}

// A copy of a committed village at `to`: a run writes its own save and log into its folder.
inline std::filesystem::path CopyFixtureSave(const std::string& fixture, const std::filesystem::path& to) {
  std::filesystem::copy(FixtureSaves() / fixture, to, std::filesystem::copy_options::recursive);
  return to;
}

// The last line of the game's standard output parsed as JSON; a discarded value when it is none.
inline nlohmann::json SummaryLine(std::string out) {
  while (!out.empty() && out.back() == '\n') out.pop_back();
  const auto nl = out.rfind('\n');
  return nlohmann::json::parse(nl == std::string::npos ? out : out.substr(nl + 1), nullptr, false);
}

struct GameRun : ProcessRun {
  nlohmann::json summary;
};

// Starts the game of this build with `args` (the program path is put in front); FinishGame waits
// for it. Runs that do not depend on each other start together and are finished in turn.
inline StartedProcess StartGame(const std::vector<std::string>& args, const std::filesystem::path& scratch) {
  std::vector<std::string> all{std::string(TEST_BIN_DIR) + "/thornveil"};
  all.insert(all.end(), args.begin(), args.end());
  return StartedProcess(all, scratch);
}

inline GameRun FinishGame(StartedProcess& game) {
  GameRun run;
  static_cast<ProcessRun&>(run) = game.Wait();
  if (run.started) run.summary = SummaryLine(run.out);
  return run;
}

// Runs the game of this build with `args` (the program path is put in front).
inline GameRun RunGame(const std::vector<std::string>& args, const std::filesystem::path& scratch) {
  StartedProcess game = StartGame(args, scratch);
  return FinishGame(game);
}

// The summary of a run; an empty value when the game cannot start or prints no summary.
inline nlohmann::json RunGameSummary(const std::vector<std::string>& args, const std::filesystem::path& scratch) {
  GameRun run = RunGame(args, scratch);
  return run.started ? run.summary : nlohmann::json{};
}

// `--headless --seconds S --seed N --data-dir DIR`, then `extra`.
inline std::vector<std::string> HeadlessArgs(int seconds, int seed, const std::filesystem::path& dataDir,
                                             const std::vector<std::string>& extra = {}) {
  std::vector<std::string> args{"--headless",         "--seconds",  std::to_string(seconds), "--seed",
                                std::to_string(seed), "--data-dir", dataDir.string()};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

// Writes a timed-input script into the scratch folder and returns its path.
inline std::filesystem::path WriteScript(const std::filesystem::path& scratch, const std::string& name,
                                         const std::string& text) {
  const auto path = scratch / name;
  EXPECT_TRUE(engine::Storage::Write(path, text)) << path;
  return path;
}

// The main slot pair's newer file: the game writes its two files in turn and loads the newer.
inline std::filesystem::path NewerMainSlot(const std::filesystem::path& folder) {
  std::filesystem::path best = folder / "qen";
  std::string bestStamp;
  for (const char* name : {"qen", "qen_path_b"}) {
    auto text = engine::Storage::Read(folder / name);
    if (!text) continue;
    const auto save = nlohmann::json::parse(*text, nullptr, false);
    const std::string stamp = save.is_object() ? save["save_Time_Inventory"].value("dtOnSave", "") : "";
    if (bestStamp.empty() || stamp > bestStamp) {
      best = folder / name;
      bestStamp = stamp;
    }
  }
  return best;
}

// The save the game would load from `folder`; a null value when unreadable.
inline nlohmann::json ReadSave(const std::filesystem::path& folder) {
  auto text = engine::Storage::Read(NewerMainSlot(folder));
  return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
}

// Replaces the save the game would load from `folder`.
inline bool WriteSave(const std::filesystem::path& folder, const nlohmann::json& save) {
  return static_cast<bool>(engine::Storage::Write(NewerMainSlot(folder), save.dump()));
}

// Moves the save's leave stamps `seconds` back with the save tool, as if the player had been
// away that long since the quit.
inline void AwayFor(const std::filesystem::path& folder, int seconds, const std::filesystem::path& scratch) {
  auto tool = RunProcess(
      {std::string(TEST_BIN_DIR) + "/thornveil-save", "away", folder.string(), std::to_string(seconds)}, scratch);
  EXPECT_EQ(tool.exitCode, 0) << tool.err;
}

// Locks a feature key again (the save lists the unlocked ones).
inline void LockFeature(nlohmann::json& save, const std::string& key) {
  nlohmann::json kept = nlohmann::json::array();
  for (const auto& k : save["unlockedFeatures"])
    if (k != key) kept.push_back(k);
  save["unlockedFeatures"] = kept;
}

// The marker count of each zone of a shipped world file, in zone order (empty when unreadable).
inline std::vector<int> MarkersPerZone(int world) {
  auto text = engine::Storage::Read(std::filesystem::path(TEST_SOURCE_ROOT) / "assets" / "worlds" /
                                    ("world" + std::to_string(world) + ".json"));
  std::vector<int> out;
  if (!text) return out;
  auto w = nlohmann::json::parse(*text, nullptr, false);
  for (auto& z : w["zones"]) out.push_back(static_cast<int>(z["markers"].size()));
  return out;
}

}  // namespace thornveil::testing
