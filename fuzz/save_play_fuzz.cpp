// A saved game played past the document layer: the bytes are written as the main slot file
// ("qen") of a scratch data folder beside the accepted terms, and the game starts on it headless as
// the runner starts it (the first scene loads the save into the game's state, then the world it
// names is built and plays), on the design data the build imports. The run steps the fixed 60 Hz
// frame until the world has started and then a second more, or at most MAX_FRAMES.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/core/Clock.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/RunState.hpp"
#include "engine/device/Device.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/render/Visibility.hpp"
#include "engine/storage/Storage.hpp"
#include "fuzz/fuzz_support.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/scenes/Game_Scenes.hpp"
#include "game/world/World_Controller.hpp"

using namespace thornveil;
using namespace thornveil::engine;

namespace {
constexpr double STEP = 1.0 / 60.0;
constexpr int MAX_FRAMES = 12 * 60;
constexpr int FRAMES_AFTER_START = 60;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  fuzz::DesignData();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& folder = fuzz::Scratch();
  fuzz::EmptyFolder(folder);
  if (!fuzz::WriteFile(folder / (Save::MAIN_SAVE_SLOT_PATH_A + 1), fuzz::Text(data, size)) ||
      !fuzz::WriteFile(folder / "qen_term_of_use", "1") || !fuzz::WriteFile(folder / "qen_att", "1"))
    std::abort();
  // A fresh launch each time, as the runner's: run-wide values, seed, device, data folder, clock.
  RunState::ResetAll();
  Scriptable_Object_Holder::designDataFolder = fuzz::DesignData();
  Random::InitState(12345);
  Device::ResetFacts();
  if (!Storage::SetDataFolder(folder)) std::abort();
  Prefs::Open(folder);
  Input::Reset();
  auto clock = std::make_shared<ManualWallClock>(Clock::FromUtcCivil(CivilTime{2026, 1, 15, 9, 0, 0, 0}));
  auto previousClock = Clock::SetSource(clock);
  Save_Writer::isWaitingNextFrame = true;
  {
    Engine engine;
    Input::Attach(engine);
    Physics::Attach(engine);
    Visibility::Attach(engine);
    RegisterGameScenes(engine);
    int startedAt = -1;
    auto started = World_Controller::onInit().Subscribe([&] { startedAt = 0; });
    engine.OpenFirstScene(0);
    for (int frame = 0; frame < MAX_FRAMES && (startedAt < 0 || startedAt < FRAMES_AFTER_START); ++frame) {
      engine.Step(STEP);
      clock->Advance(STEP);
      if (startedAt >= 0) ++startedAt;
    }
    // FUZZ_REPORT=1 says how far each input got (to see that a seed reaches its world).
    if (std::getenv("FUZZ_REPORT"))
      std::fprintf(stderr, "save_play_fuzz: %s after %d frames\n", startedAt >= 0 ? "world started" : "no world",
                   static_cast<int>(engine.FrameCount()));
    started = {};
    Visibility::Detach(engine);
    Physics::Detach(engine);
    Input::Detach(engine);
  }
  Prefs::Close();
  Input::Reset();
  Clock::SetSource(previousClock);
  return 0;
}
