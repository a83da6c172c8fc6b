#pragma once
// Runs the game binary of this build with arguments and reads the JSON summary line it prints
// last; an empty value when it cannot start or prints no summary.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/Storage.hpp"
#include "tests/support/Run_Process.hpp"

namespace thornveil::testing {

inline nlohmann::json RunGameSummary(const std::vector<std::string>& args, const std::filesystem::path& scratch) {
  std::vector<std::string> all{std::string(TEST_BIN_DIR) + "/thornveil"};
  all.insert(all.end(), args.begin(), args.end());
  ProcessRun run = RunProcess(all, scratch);
  if (!run.started) return {};
  std::string out = run.out;
  while (!out.empty() && out.back() == '\n') out.pop_back();
  auto nl = out.rfind('\n');
  return nlohmann::json::parse(nl == std::string::npos ? out : out.substr(nl + 1), nullptr, false);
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
