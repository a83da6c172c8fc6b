#include "app/SceneDriver.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <thread>
#include <utility>

#include "app/RunnerSummary.hpp"
#include "app/StopSignals.hpp"
#include "engine/core/RunSummary.hpp"
#include "engine/device/Device.hpp"
#include "engine/log/Log.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/render/Camera.hpp"
#include "engine/sdk/AdNetwork.hpp"
#include "engine/sdk/AdvertPlaceholder.hpp"
#include "engine/sdk/Consent.hpp"
#include "engine/sdk/ConsentForm.hpp"
#include "engine/sdk/InAppReviewNotice.hpp"
#include "engine/sdk/SandboxStore.hpp"
#include "engine/sdk/SandboxStoreDialog.hpp"
#include "game/foundation/Save_Loader.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/presentation/flow/Loading_Screen_Dont_Destroy.hpp"
#include "game/scenes/Game_Scenes.hpp"
#include "game/scenes/Scenario_Player.hpp"
#include "game/scenes/Worker_Group_Summary.hpp"
#include "game/world/CalculateDistance.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil::app {

using namespace thornveil::engine;

namespace {
constexpr double FIXED_STEP = 1.0 / 60.0;
// Ground around the map's edge that an overview keeps in view.
constexpr float OVERVIEW_MARGIN = 8.0f;
// The headless step a late-game frame is held to.
constexpr double PLAY_FRAME_BUDGET_MS = 8.0;

// The half-height of a view that holds the whole disc of the map and its margin: on a screen
// narrower than tall the width decides.
float OverviewZoom(const Camera& camera) {
  float half = CalculateDistance::MAXIMUM_GAME_DISTANCE + OVERVIEW_MARGIN;
  float aspect = camera.Aspect();
  return aspect < 1.0f ? half / aspect : half;
}
}  // namespace

void OpenScenes(Engine& engine, const RunnerOptions& options, bool windowed, const ScenarioRun& scenario) {
  if (options.startupSeconds) engine.AddRealtimeSinceStartup(*options.startupSeconds);
  engine.sceneLoadSliceSeconds = SCENE_LOAD_SLICE_SECONDS;
  RegisterGameScenes(engine);
  AdNetwork::QueueTokens(options.adTokens);
  SandboxStore::SetStandingAnswer(options.storeAnswer);
  Device::Facts().internetReachable = options.networkUp.value_or(windowed);
  // A first start speaks the language of the player's locale.
  Device::Facts().systemLanguage = Device::LanguageFromEnvironment();
  if (options.consent) Consent::RequireConsent(*options.consent);
  // In a window the player answers the consent form, watches or closes the advert and
  // confirms or cancels a store purchase.
  if (windowed) {
    AdvertPlaceholder::Install();
    ConsentForm::Install();
    SandboxStoreDialog::Install();
    InAppReviewNotice::Install();
  }
  RunSummary::Contribute("units", Scenario_Player::SummaryJson);
  RunSummary::Contribute("nodes", Scenario_Player::NodesSummaryJson);
  RunSummary::Contribute("workers", Scenario_Player::WorkersJson);
  RunSummary::Contribute("groups", Worker_Group_Summary::GroupsJson);
  RunSummary::Contribute("idleQueue", Worker_Group_Summary::IdleQueueJson);
  if (scenario.scenario())
    Scenario_Player::Open(engine, scenario.scenario(), scenario.world());
  else
    engine.OpenFirstScene(0);
}

SceneDriver::SceneDriver(Engine& engine, Window* window, const RunnerOptions& options, std::optional<Script> script)
    : engine_(engine), window_(window), options_(options) {
  if (script) player_.emplace(std::move(*script));
  if (options.saveLoop) saveLoop_.emplace();
  RunSummary::Contribute("sceneObjectsByHour", [this] { return CountListJson(objectsByHour_); });
  if (options.autoplay) {
    autoplay_.emplace();
    RunSummary::Contribute("autoplay", [this] { return autoplay_ ? autoplay_->SummaryJson() : "null"; });
  }
  RunSummary::Contribute("hours", [this] { return JsonList(byHour_); });
}

void SceneDriver::PlayHeadless(double limit, ManualWallClock& clock) {
  // Whole frames of the fixed step, counted exactly so 60 s is 3600 frames.
  const std::uint64_t frames = static_cast<std::uint64_t>(limit / FIXED_STEP + 0.5);
  const std::uint64_t hourFrames = static_cast<std::uint64_t>(3600.0 / FIXED_STEP + 0.5);
  for (std::uint64_t f = 0;
       f < frames && !engine_.QuitRequested() && !StopSignals::Raised() && Save_Loader::Forbidden().empty(); ++f) {
    if (player_) player_->RunDue(engine_, gameSeconds_, &clock);
    if (autoplay_) autoplay_->Frame(engine_, gameSeconds_);
    if (saveLoop_) saveLoop_->Frame();
    const auto stepBegin = std::chrono::steady_clock::now();
    const double diskWaitBefore = Save_Writer::Instance().DiskWaitSeconds();
    engine_.Step(FIXED_STEP);
    // The loading screen's slices of a scene load: no game time passes in them.
    while (engine_.IsSceneLoadUnderWay()) engine_.ContinueSceneLoad();
    if (!Loading_Screen_Dont_Destroy::isStillOnLoadingScreen) {
      // A headless frame that waited for the disk leaves the wait out: a window's never waits.
      const double waitedMs = (Save_Writer::Instance().DiskWaitSeconds() - diskWaitBefore) * 1000.0;
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - stepBegin).count() - waitedMs;
      slowestPlayFrameMs_ = std::max(slowestPlayFrameMs_, ms);
      playFramesOverBudget_ += ms > PLAY_FRAME_BUDGET_MS ? 1 : 0;
    }
    if (player_) TakeShots(player_->TakeShots());
    clock.Advance(FIXED_STEP);
    gameSeconds_ = static_cast<double>(f + 1) * FIXED_STEP;
    if ((f + 1) % hourFrames == 0) {
      objectsByHour_.push_back(engine_.ObjectCount());
      byHour_.push_back(HourJson());
      Log::Info("Runner >> hour " + std::to_string(objectsByHour_.size()) + ": scene objects " +
                std::to_string(engine_.ObjectCount()));
    }
  }
}

void SceneDriver::PlayInWindow(double limit) {
  auto last = std::chrono::steady_clock::now();
  while (!engine_.QuitRequested() && !StopSignals::Raised() && Save_Loader::Forbidden().empty()) {
    if (!window_->PumpEvents(engine_)) break;
    auto now = std::chrono::steady_clock::now();
    double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    if (player_) player_->RunDue(engine_, gameSeconds_, nullptr);
    engine_.Step(dt);
    if (!engine_.IsAway()) gameSeconds_ += std::min(dt, engine_.maximumDeltaTime);
    window_->Present(engine_);
    // The loading screen keeps drawing while a scene load goes on in slices between two frames.
    while (engine_.IsSceneLoadUnderWay()) {
      engine_.ContinueSceneLoad();
      window_->Present(engine_);
    }
    if (player_) TakeShots(player_->TakeShots());
    if (limit >= 0 && gameSeconds_ >= limit) break;
    auto spent = std::chrono::steady_clock::now() - now;
    auto target = std::chrono::microseconds(16667);
    if (spent < target) std::this_thread::sleep_for(target - spent);
  }
}

// The game's camera moves on the main camera and its parents (touch, follow, glide, zoom, shake)
// are switched off first, or they would pull it back within the player's limits; the extra frame
// lets the visibility pass show what the new view holds.
void SceneDriver::FrameLastView() {
  if (!options_.overview && !options_.cameraAt && !options_.cameraZoom) return;
  Camera* camera = Camera::Main();
  if (!camera) {
    Log::Warning("the scene has no camera to frame");
    return;
  }
  for (GameObject* o = &camera->gameObject(); o; o = o->Parent())
    for (auto& c : o->Components()) {
      if (c.get() == camera) continue;
      c->StopAllRoutines();
      c->SetEnabled(false);
    }
  if (World_Controller* world = World_Controller::Instance.Get();
      options_.overview && world && world->PhaseFrame(3) < 0)
    Log::Warning("the overview shows the map before every zone of the save has spawned");
  glm::vec3 at = camera->transform().Position();
  if (options_.overview) {
    at.x = 0.0f;
    at.z = 0.0f;
    camera->orthographicSize = OverviewZoom(*camera);
  }
  if (options_.cameraAt) {
    at.x = options_.cameraAt->x;
    at.z = options_.cameraAt->z;
  }
  if (options_.cameraZoom) camera->orthographicSize = *options_.cameraZoom;
  camera->transform().SetPosition(at);
  engine_.Step(0.0);
}

void SceneDriver::Quit(bool headless, const ScenarioRun& scenario) {
  engine_.NotifyQuit();
  Prefs::Save();
  if (const auto& forbidden = Save_Loader::Forbidden(); !forbidden.empty()) {
    std::fprintf(stderr,
                 "thornveil: the save %s may not be read (permission denied); it is left as it is and no new game "
                 "starts over it\n",
                 forbidden.string().c_str());
    exitCode_ = 1;
  } else if (headless) {
    // The quit save: a run that cannot keep its play says so.
    Save_Writer::Instance().WaitForIdle();
    if (Save_Writer::Instance().LastWriteFailed()) {
      std::fprintf(stderr, "thornveil: the game could not be saved: %s\n",
                   Save_Writer::Instance().LastWriteError().c_str());
      if (exitCode_ == 0) exitCode_ = 3;
    }
  }
  // A group's order onto a node the map does not hold.
  if (scenario.scenario() && !Scenario_Player::orderError.Get().empty()) {
    std::fprintf(stderr, "thornveil: %s\n", Scenario_Player::orderError.Get().c_str());
    exitCode_ = 2;
  }
}

void SceneDriver::SaveScreenshot(const std::filesystem::path& file) {
  if (window_) window_->Present(engine_);
  Shoot(file);
}

// Each of the frame just drawn: the window's own, or the off-screen target's without a window.
void SceneDriver::TakeShots(const std::vector<std::string>& files) {
  for (const std::string& file : files) Shoot(file);
}

void SceneDriver::Shoot(const std::filesystem::path& file) {
  std::string error;
  bool ok = false;
  if (window_) {
    ok = window_->SaveScreenshot(file, error);
  } else {
    if (!offscreen_) offscreen_ = Window::OpenOffscreen(WindowOptions{}, error);
    if (offscreen_) {
      offscreen_->Present(engine_);
      ok = offscreen_->SaveScreenshot(file, error);
    }
  }
  if (!ok) {
    std::fprintf(stderr, "thornveil: screenshot %s failed: %s\n", file.c_str(), error.c_str());
    exitCode_ = 1;
  }
}

}  // namespace thornveil::app
