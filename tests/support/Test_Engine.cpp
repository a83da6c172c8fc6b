/*
 * Gives each test a private temporary folder, a fixed starting time and an engine built on reset
 * run-wide state. The constructor points storage and preferences at the folder before it builds
 * the engine; the destructor takes the engine down before it closes preferences, while the folder
 * still exists. Stepping moves the engine and the manual wall clock together.
 */
#include "tests/support/Test_Engine.hpp"

#include <unistd.h>

#include <atomic>
#include <cstdlib>

#include "engine/core/Random.hpp"
#include "engine/core/RunState.hpp"
#include "engine/device/Device.hpp"
#include "engine/input/Input.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/storage/Storage.hpp"
#include "game/hunting/Hunt_Orders.hpp"
#include "game/hunting/King_Hunt.hpp"

namespace thornveil::testing {

namespace {
std::atomic<int> g_counter{0};
}

TempFolder::TempFolder() {
  auto base = std::filesystem::temp_directory_path();
  // The process id keeps apart test programs running at once, and the counter keeps apart folders
  // within one process; the removal below clears what an earlier process with the same id left
  // behind.
  path_ = base / ("thornveil_test_" + std::to_string(::getpid()) + "_" + std::to_string(g_counter.fetch_add(1)));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

engine::WallTime DefaultTestStart() {
  return engine::Clock::FromUtcCivil(engine::CivilTime{2026, 1, 15, 9, 0, 0, 0});
}

EngineTest::EngineTest() {
  // A fixture built inside a test (one per table case) is a fresh launch as well.
  engine::RunState::ResetAll();
  // The game installs the hunting library's share-out, bodies and respawn at start-up, before any
  // worker or beast exists; so does each test's launch.
  Hunt_Orders::Register();
  King_Hunt::Register();
  engine::Random::InitState(12345);
  engine::Device::ResetFacts();
  engine::Storage::SetDataFolder(data_.Path());
  engine::Prefs::Open(data_.Path());
  engine::Input::Reset();
  engine_ = std::make_unique<engine::Engine>();
  engine::Input::Attach(*engine_);
}

EngineTest::~EngineTest() {
  // Detach takes the engine by reference, so it has to come before the reset destroys it.
  engine::Input::Detach(*engine_);
  engine_.reset();
  engine::Prefs::Close();
  engine::Input::Reset();
}

void EngineTest::StepFrames(int frames, double dt) {
  for (int i = 0; i < frames; ++i) {
    engine_->Step(dt);
    clock_->Advance(dt);
  }
}

void EngineTest::StepSeconds(double seconds, double dt) {
  // Rounds to the nearest whole frame: 0.02 s at 1/60 gives 1.2 + 0.5, cut to 1 frame.
  int frames = static_cast<int>(seconds / dt + 0.5);
  StepFrames(frames, dt);
}

engine::Camera* EngineTest::CreateMainCamera(float orthographicSize, int pixelWidth, int pixelHeight) {
  auto* o = engine::GameObject::Create("Main Camera");
  o->SetTag("MainCamera");
  o->transform().SetPosition({0, 30, 0});
  auto* camera = o->AddComponent<engine::Camera>();
  camera->orthographicSize = orthographicSize;
  if (pixelWidth > 0 && pixelHeight > 0) camera->SetPixelSize(pixelWidth, pixelHeight);
  return camera;
}

}  // namespace thornveil::testing
