#pragma once
// Drives the run's scenes frame by frame: headless on a fixed 60 Hz step, or in a window at the
// display's pace. Between frames it plays the script, the automatic player and the save loop,
// takes the pictures the script asks for and keeps the hourly records the summary shows; at the
// end it frames the last view and quits through the normal path.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Autoplay.hpp"
#include "app/RunnerOptions.hpp"
#include "app/SaveLoop.hpp"
#include "app/ScenarioRun.hpp"
#include "app/Script.hpp"
#include "app/ScriptPlayer.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Engine.hpp"
#include "engine/sdl/Window.hpp"

namespace thornveil::app {

// Sets up what the run's engine plays with (start-up time, scenes, adverts, store, network,
// consent, the window's dialogs, the scenario's summary members) and opens the first scene, or
// the scenario's world.
void OpenScenes(engine::Engine& engine, const RunnerOptions& options, bool windowed, const ScenarioRun& scenario);

class SceneDriver {
 public:
  // window: null headless.
  SceneDriver(engine::Engine& engine, engine::Window* window, const RunnerOptions& options,
              std::optional<Script> script);
  SceneDriver(const SceneDriver&) = delete;
  SceneDriver& operator=(const SceneDriver&) = delete;

  // Whole frames of the fixed step for `limit` seconds of play, the clock moved on with each.
  void PlayHeadless(double limit, engine::ManualWallClock& clock);
  // Frames at the display's pace until the player quits, or `limit` seconds of play (negative:
  // no limit).
  void PlayInWindow(double limit);
  // Aims the main camera for the last frame as the options ask.
  void FrameLastView();
  // The normal quit path: the game's quit, the preferences and, headless, the last save.
  void Quit(bool headless, const ScenarioRun& scenario);
  // A picture of the last frame.
  void SaveScreenshot(const std::filesystem::path& file);

  double GameSeconds() const { return gameSeconds_; }
  double SlowestPlayFrameMs() const { return slowestPlayFrameMs_; }
  long long PlayFramesOverBudget() const { return playFramesOverBudget_; }
  int ExitCode() const { return exitCode_; }

 private:
  void TakeShots(const std::vector<std::string>& files);
  // The window's current frame, or the off-screen target's drawn now without a window; a failure
  // is printed and sets the exit code.
  void Shoot(const std::filesystem::path& file);

  engine::Engine& engine_;
  engine::Window* window_;
  const RunnerOptions& options_;
  std::optional<ScriptPlayer> player_;
  std::optional<SaveLoop> saveLoop_;
  // The scene's object count after each whole hour of play: long runs show whether it grows.
  std::vector<std::size_t> objectsByHour_;
  std::optional<Autoplay> autoplay_;
  // What a player sees at the end of each whole hour: the stores, the floor and the orders
  // accepted so far, so a run shows an hour in which play stopped.
  std::vector<std::string> byHour_;
  // The pictures taken without a window: one off-screen target per run, opened at the first,
  // since closing one shuts SDL down under any other.
  std::unique_ptr<engine::Window> offscreen_;
  // The slowest headless step once no loading screen shows, and the steps over the budget a
  // late-game frame is held to: what a run can be held to.
  double slowestPlayFrameMs_ = 0.0;
  long long playFramesOverBudget_ = 0;
  double gameSeconds_ = 0.0;
  int exitCode_ = 0;
};

}  // namespace thornveil::app
