// A world scene's load as the game plays it: a committed village of each world copied into a data
// folder, the game started from its splash, every frame timed until the loading screen is gone
// behind a fully built world. It reports the longest frame of the load (the loading screen is
// meant to stay smooth, every frame within 16 ms), the frames over 16 ms, and the load's total
// time: the frames' work summed, without the loading screen's idle waits between them. Loads are
// sliced as the game loop slices them, each slice a frame of the loading screen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/Bench_Village.hpp"
#include "engine/input/Input.hpp"
#include "engine/prefs/Prefs.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/presentation/flow/Loading_Screen_Dont_Destroy.hpp"
#include "game/world/World_Controller.hpp"

namespace {

using namespace thornveil;
using namespace thornveil::engine;

constexpr double STEP = 1.0 / 60.0;
constexpr int MAX_FRAMES = 1200;
constexpr double FRAME_BUDGET_MS = 16.0;

const char* const FIXTURES[] = {"world0_midgame", "world1_zone5", "world2_zone6"};

void BM_WorldSceneLoad(benchmark::State& state) {
  const char* fixture = FIXTURES[state.range(0)];
  double longestMs = 0.0, totalMs = 0.0, worldMs = 0.0, longestWorldMs = 0.0;
  int frames = 0, overBudget = 0;
  for (auto _ : state) {
    bench::Bench_Village village("scene_load", fixture);
    Engine engine;
    engine.sceneLoadSliceSeconds = SCENE_LOAD_SLICE_SECONDS;
    Input::Attach(engine);
    bench::Bench_Village::AttachGame(engine);
    engine.OpenFirstScene(0);
    bool loaded = false, sawLoadingScreen = false;
    const int startLoads = engine.SceneLoadCount();
    longestMs = totalMs = worldMs = longestWorldMs = 0.0;
    frames = overBudget = 0;
    for (int f = 0; f < MAX_FRAMES && !loaded; ++f) {
      const int loadsBefore = engine.SceneLoadCount();
      auto begin = std::chrono::steady_clock::now();
      engine.Step(STEP);
      // The frame, then each of the loading screen's slices of a scene load, as the game loop
      // runs them.
      for (bool first = true; first || engine.IsSceneLoadUnderWay(); first = false) {
        if (!first) engine.ContinueSceneLoad();
        const auto end = std::chrono::steady_clock::now();
        const double ms = std::chrono::duration<double, std::milli>(end - begin).count();
        begin = end;
        ++frames;
        totalMs += ms;
        longestMs = std::max(longestMs, ms);
        overBudget += ms > FRAME_BUDGET_MS ? 1 : 0;
        // From the frame that starts the world scene's load on: its build, bake and zone spawning.
        if (World_Controller::Instance || engine.SceneLoadCount() != loadsBefore || engine.IsSceneLoadUnderWay()) {
          worldMs += ms;
          longestWorldMs = std::max(longestWorldMs, ms);
        }
      }
      sawLoadingScreen = sawLoadingScreen || Loading_Screen_Dont_Destroy::isStillOnLoadingScreen;
      loaded = sawLoadingScreen && !Loading_Screen_Dont_Destroy::isStillOnLoadingScreen && World_Controller::Instance &&
               engine.SceneLoadCount() > startLoads;
    }
    if (!loaded) state.SkipWithError("the world scene did not finish loading");
    engine.NotifyQuit();
    Save_Writer::Instance().WaitForIdle();
    Prefs::Save();
    Visibility::Detach(engine);
    Physics::Detach(engine);
    Input::Detach(engine);
  }
  state.SetLabel(fixture);
  state.counters["longest_frame_ms"] = longestMs;
  state.counters["frames_over_16ms"] = overBudget;
  state.counters["load_total_ms"] = totalMs;
  state.counters["world_frames_ms"] = worldMs;
  state.counters["longest_world_frame_ms"] = longestWorldMs;
  state.counters["frames"] = frames;
}
// One village of each world: 0, 1 and 2.
BENCHMARK(BM_WorldSceneLoad)->ArgName("world")->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
