// Ten game minutes (36,000 frames) of the mid-game village from its fixture save, once under
// automatic orders and once with ordering off. Each run reports its frames per second, its
// slowest frame once the village plays (the loading screen gone) and, apart, the slowest frame of
// the start (scene loads, zone spawns, the walkable mesh's bake). The king is tapped once a game
// minute, so that the village keeps paying for its requests. Beside the timings it reports the
// builders at work: the buildings they completed and the piles left in progress.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/RunState.hpp"
#include "engine/input/Input.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Visibility.hpp"
#include "engine/storage/Storage.hpp"
#include "game/buildings/Building_Built.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "game/king/King_Tap.hpp"
#include "game/presentation/Loading_Screen_Dont_Destroy.hpp"
#include "game/scenes/Game_Scenes.hpp"

namespace {

using namespace thornveil;
using namespace thornveil::engine;

constexpr double STEP = 1.0 / 60.0;
constexpr int FRAMES = 36000;
constexpr int MINUTE_FRAMES = 3600;

const std::filesystem::path FIXTURE =
    std::filesystem::path(THORNVEIL_SOURCE_DIR) / "tests" / "app" / "fixtures" / "saves" / "world0_midgame";

void BM_UnattendedPlay(benchmark::State& state) {
  const bool automatic = state.range(0) != 0;
  Log::SetMinLevel(LogLevel::Error);
  RunState::ResetAll();
  Scriptable_Object_Holder::designDataFolder = THORNVEIL_DATA_DIR;
  if (automatic)
    Scriptable_Object_Holder::onTuningLoaded = [](Game_Settings& s) { s.gameSettingData.isAutomaticOrder = true; };
  const auto folder =
      std::filesystem::temp_directory_path() / ("thornveil_unattended_bench_" + std::to_string(getpid()));
  double slowestMs = 0.0, slowestStartMs = 0.0, totalSeconds = 0.0;
  int playFrames = 0;
  int requestOrder = 0;
  int built = 0, piles = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(folder);
    std::filesystem::copy(FIXTURE, folder, std::filesystem::copy_options::recursive);
    Storage::SetDataFolder(folder);
    Random::InitState(7);
    double iterationSeconds = 0.0;
    {
      Engine engine;
      Input::Attach(engine);
      Physics::Attach(engine);
      Visibility::Attach(engine);
      RegisterGameScenes(engine);
      engine.OpenFirstScene(0);
      for (int f = 0; f < FRAMES; ++f) {
        const auto begin = std::chrono::steady_clock::now();
        engine.Step(STEP);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        iterationSeconds += seconds;
        const bool playing = King::Instance && !Loading_Screen_Dont_Destroy::isStillOnLoadingScreen;
        double& slowest = playing ? slowestMs : slowestStartMs;
        slowest = std::max(slowest, seconds * 1000.0);
        playFrames += playing ? 1 : 0;
        if ((f + 1) % MINUTE_FRAMES == 0)
          if (King* king = King::Instance.Get())
            if (King_Tap* tap = king->gameObject().GetComponent<King_Tap>()) tap->OnKingTap(&king->gameObject());
      }
      if (!King::Instance) state.SkipWithError("the village did not start");
      if (Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get())
        requestOrder = holder->Save().requestOrder;
      // The village's counts start from the sites loaded built; the fixture has none counted.
      built = 0;
      for (auto kind : {Building_Built::Kind::House, Building_Built::Kind::Farm, Building_Built::Kind::Decoration,
                        Building_Built::Kind::Statue})
        built += Building_Built::BuiltAmount(kind);
      piles = 0;
      if (Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get())
        if (const Save::Data* world = holder->SaveData())
          for (const auto& record : world->building_Inventory.datas)
            piles += record.pileInventory.IsInProgress() ? 1 : 0;
      state.SetIterationTime(iterationSeconds);
      totalSeconds += iterationSeconds;
      Visibility::Detach(engine);
      Physics::Detach(engine);
      Input::Detach(engine);
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  state.counters["fps"] = totalSeconds > 0.0 ? FRAMES * static_cast<double>(state.iterations()) / totalSeconds : 0.0;
  state.counters["slowest_frame_ms"] = slowestMs;
  state.counters["slowest_start_frame_ms"] = slowestStartMs;
  state.counters["play_frames"] = playFrames;
  state.counters["requestOrder"] = requestOrder;
  state.counters["buildings_built"] = built;
  state.counters["piles_in_progress"] = piles;
}
BENCHMARK(BM_UnattendedPlay)
    ->ArgName("automatic")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
