#pragma once
// Runs the game binary of this build with arguments and reads the JSON summary line it prints
// last; an empty value when it cannot start or prints no summary.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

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

}  // namespace thornveil::testing
