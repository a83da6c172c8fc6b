#pragma once
// The process-wide services a run sets up around its engine and puts back afterwards: the data
// folder with its log and preferences, the random seed, the window or the headless clock, the
// battle outcome, the sound device, the save writer's waiting and the link opener.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/RunnerOptions.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/Clock.hpp"
#include "engine/log/Log.hpp"
#include "engine/sdl/Window.hpp"

namespace thornveil::app {

class RunEnvironment {
 public:
  RunEnvironment() = default;
  RunEnvironment(const RunEnvironment&) = delete;
  RunEnvironment& operator=(const RunEnvironment&) = delete;

  // Makes the folder the data folder, opens its log and preferences and seeds the random
  // source; 0, or 1 when the folder cannot be used.
  int OpenDataFolder(const std::filesystem::path& folder, const RunnerOptions& options);
  // Opens the window (headless when asked or when no display can be reached) and sets up what
  // a windowed or a headless run plays with.
  void Start(const RunnerOptions& options);
  // Puts back what Start replaced; the window closes.
  void Restore();
  void CloseLog();

  bool headless() const { return headless_; }
  engine::Window* window() const { return window_.get(); }
  // Headless only: the wall clock, kept in step with game time.
  engine::ManualWallClock* manualClock() const { return manual_.get(); }
  // Game seconds to play; negative: until the player quits.
  double limit() const { return limit_; }

 private:
  std::shared_ptr<engine::FileLogSink> fileSink_;
  std::shared_ptr<engine::StderrLogSink> errSink_;
  bool headless_ = false;
  std::unique_ptr<engine::Window> window_;
  std::shared_ptr<engine::AudioBackend> previousAudio_;
  double limit_ = -1.0;
  std::shared_ptr<engine::ManualWallClock> manual_;
  std::shared_ptr<engine::WallClockSource> previousClock_;
  std::vector<std::string> openedLinks_;
};

}  // namespace thornveil::app
