#include "app/RunEnvironment.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "app/RunnerSummary.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/RunSummary.hpp"
#include "engine/device/LinkOpener.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/sdl/Sound.hpp"
#include "engine/storage/Storage.hpp"
#include "game/autobattler/BattleStandIn.hpp"
#include "game/foundation/Save_Writer.hpp"

namespace thornveil::app {

using namespace thornveil::engine;

namespace {
// How long a run asked for a window plays headless when no display can be reached.
constexpr double NO_DISPLAY_SECONDS = 5.0;
}  // namespace

int RunEnvironment::OpenDataFolder(const std::filesystem::path& folder, const RunnerOptions& options) {
  if (auto r = Storage::SetDataFolder(folder); !r) {
    std::fprintf(stderr, "thornveil: cannot use data folder %s: %s\n", folder.c_str(), r.message.c_str());
    return 1;
  }
  fileSink_ = std::make_shared<FileLogSink>(folder / "thornveil.log");
  errSink_ = std::make_shared<StderrLogSink>(options.verbose ? LogLevel::Info : LogLevel::Warning);
  Log::AddSink(fileSink_);
  Log::AddSink(errSink_);
  Prefs::Open(folder);
  Random::InitState(options.seed
                        ? *options.seed
                        : static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  return 0;
}

void RunEnvironment::Start(const RunnerOptions& options) {
  headless_ = options.headless;
  if (!headless_) {
    std::string error;
    if (Window::DisplayAvailable()) window_ = Window::Open(WindowOptions{}, error);
    if (!window_) {
      std::fprintf(stderr, "thornveil: no display available (%s); running %.0f s headless instead\n",
                   error.empty() ? "DISPLAY is not set" : error.c_str(), options.seconds.value_or(NO_DISPLAY_SECONDS));
      headless_ = true;
    }
  }
  using Outcome = RunnerOptions::BattleOutcome;
  BattleStandIn::outcome = !options.battleOutcome                    ? BattleStandIn::Outcome::Ask
                           : *options.battleOutcome == Outcome::Win  ? BattleStandIn::Outcome::Win
                           : *options.battleOutcome == Outcome::Lose ? BattleStandIn::Outcome::Lose
                                                                     : BattleStandIn::Outcome::Play;
  if (window_) {
    if (auto device = OpenDeviceAudio())
      previousAudio_ = Audio::SetBackend(device);
    else
      std::fprintf(stderr, "thornveil: no sound device could be opened; sound is off\n");
  }
  limit_ = options.seconds.value_or(headless_ ? (options.headless ? 10.0 : NO_DISPLAY_SECONDS) : -1.0);

  // Headless runs keep the wall clock in step with game time, so runs are repeatable.
  if (headless_) {
    // On a whole second: saved times keep whole seconds, so a start mid-second would shift what a
    // reload reads back of them (the time away its work replays) by a second from run to run.
    WallTime start = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    if (options.date) {
      tm local{};
      local.tm_year = options.date->year - 1900;
      local.tm_mon = options.date->month - 1;
      local.tm_mday = options.date->day;
      local.tm_hour = options.date->hour;
      local.tm_min = options.date->minute;
      local.tm_sec = options.date->second;
      local.tm_isdst = -1;
      start = std::chrono::system_clock::from_time_t(::mktime(&local));
    }
    manual_ = std::make_shared<ManualWallClock>(start);
    previousClock_ = Clock::SetSource(manual_);
  }
  // The save loop measures writes left queued behind each other; every other headless run waits
  // for its writes so it plays the same whatever the machine's load.
  Save_Writer::isWaitingNextFrame = headless_ && !options.saveLoop;
  // Headless runs open no browser: the links the game asks for are listed in the summary.
  if (headless_)
    LinkOpener::SetOpener([this](const std::string& url) {
      openedLinks_.push_back(url);
      return true;
    });
  RunSummary::Contribute("links", [this] { return StringListJson(openedLinks_); });
}

void RunEnvironment::Restore() {
  if (previousAudio_) Audio::SetBackend(previousAudio_);
  window_.reset();
  if (manual_) Clock::SetSource(previousClock_);
  Save_Writer::isWaitingNextFrame = false;
  if (headless_) LinkOpener::SetOpener(nullptr);
}

void RunEnvironment::CloseLog() {
  Log::RemoveSink(fileSink_);
  Log::RemoveSink(errSink_);
}

}  // namespace thornveil::app
