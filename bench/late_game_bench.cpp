// A late-game village frame as the player's machine runs it: 300 woodcutters hitting, carrying
// and walking on world 0 with 2,000 trees, its fog grid, its beasts and the play screen's HUD,
// played from bench/scenarios/workers_300.json. Whole frames are timed after a warm-up; the
// figures are the mean, p50, p99 and max of a frame and the share of each engine pass in it.
#include <benchmark/benchmark.h>


#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

#include "bench/Bench_Scenario.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/beasts/Beast.hpp"
#include "game/units/Object_State.hpp"
#include "game/units/Worker.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "game/world/Object_Resources.hpp"

namespace {

using namespace thornveil;
using namespace thornveil::engine;

constexpr double STEP = 1.0 / 60.0;
// Long enough for the world to start and every worker to be placed and at its work.
constexpr int WARM_UP_FRAMES = 60 * 8;
constexpr int FRAMES = 60 * 30;

double Percentile(const std::vector<double>& sorted, double p) {
  const auto at = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[std::min(at, sorted.size() - 1)];
}

void BM_LateGameFrame(benchmark::State& state) {
  for (auto _ : state) {
    bench::Bench_Scenario village("late_game", "workers_300.json");
    if (!village.Error().empty()) {
      state.SkipWithError(village.Error().c_str());
      return;
    }
    village.Prepare();

    std::vector<double> frames;
    frames.reserve(FRAMES);
    FrameProfile profile;
    int workers = 0, hitting = 0, carrying = 0, walking = 0;
    std::size_t nodes = 0, fog = 0, beasts = 0, canvases = 0, objects = 0;
    {
      Engine engine;
      village.Open(engine);
      for (int f = 0; f < WARM_UP_FRAMES; ++f) engine.Step(STEP);
      engine.SetFrameProfile(&profile);
      for (int f = 0; f < FRAMES; ++f) {
        const auto begin = std::chrono::steady_clock::now();
        engine.Step(STEP);
        frames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
      }
      engine.SetFrameProfile(nullptr);
      // What the village holds and what the workers do, counted after the last frame.
      for (Worker* w : engine.FindObjectsOfType<Worker>(false)) {
        ++workers;
        const Object_State::State s = w->ObjectState()->CurrentState();
        hitting += s == Object_State::State::Action ? 1 : 0;
        walking += s == Object_State::State::Walk ? 1 : 0;
        carrying += w->ObjectInventory()->currentResources > 0 ? 1 : 0;
      }
      nodes = engine.FindObjectsOfType<Object_Resources>(true).size();
      fog = engine.FindObjectsOfType<Fog_Of_War_Object_SetActive>(true).size();
      beasts = engine.FindObjectsOfType<Beast>(true).size();
      canvases = engine.FindObjectsOfType<Canvas>(false).size();
      objects = engine.ObjectCount();
      Visibility::Detach(engine);
    }

    const double total = std::accumulate(frames.begin(), frames.end(), 0.0);
    state.SetIterationTime(total);
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    state.counters["mean_ms"] = total * 1e3 / static_cast<double>(frames.size());
    state.counters["p50_ms"] = Percentile(sorted, 0.50) * 1e3;
    state.counters["p99_ms"] = Percentile(sorted, 0.99) * 1e3;
    state.counters["max_ms"] = sorted.back() * 1e3;
    // Each pass's share of the timed frames, in percent.
    for (std::size_t p = 0; p < profile.seconds.size(); ++p)
      state.counters[std::string("pct_") + FrameProfile::Name(static_cast<FramePass>(p))] =
          profile.seconds[p] * 100.0 / total;
    state.counters["workers"] = workers;
    state.counters["hitting"] = hitting;
    state.counters["carrying"] = carrying;
    state.counters["walking"] = walking;
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["fog_objects"] = static_cast<double>(fog);
    state.counters["beasts"] = static_cast<double>(beasts);
    state.counters["canvases"] = static_cast<double>(canvases);
    state.counters["objects"] = static_cast<double>(objects);
  }
}
BENCHMARK(BM_LateGameFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
