#pragma once
// A run started on a scenario file (--scenario). A scenario never touches a player's save: it is
// refused a folder that holds one, and without a folder it plays in a fresh one that it removes
// afterwards. All its checks come before anything is written.
#include <filesystem>
#include <memory>
#include <optional>

#include "app/RunnerOptions.hpp"
#include "game/scenes/Scenario.hpp"

namespace thornveil::app {

class ScenarioRun {
 public:
  // Loads and checks the scenario the options name (none: nothing to do) and makes its fresh
  // folder; 0, or the exit code after saying why on standard error.
  int Prepare(const RunnerOptions& options);
  // The folder the run keeps its saves, preferences and log in.
  std::filesystem::path DataFolder(const RunnerOptions& options) const;
  // Copies the scenario's save into the folder and points the world scene at its world file;
  // 0, or 1 when the save cannot be copied.
  int Install(const std::filesystem::path& folder);
  // Puts the world scene back on its own world file and removes the fresh folder.
  void Finish();

  // Null without a scenario.
  const std::shared_ptr<Scenario>& scenario() const { return scenario_; }
  int world() const { return world_; }

 private:
  std::shared_ptr<Scenario> scenario_;
  std::optional<std::filesystem::path> folder_;
  int world_ = 0;
};

}  // namespace thornveil::app
