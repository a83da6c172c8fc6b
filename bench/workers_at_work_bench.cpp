// 300 woodcutters hitting their trees and carrying the wood to the throne on a world of 2,000
// trees, played from bench/scenarios/workers_300.json through the scenario player as the game
// runs it, beside the same 300 standing idle (the file's orders left out). The frames that asked
// the walkable mesh for paths are timed apart from those that asked for none.
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>

#include "bench/Bench_Scenario.hpp"
#include "engine/core/Engine.hpp"
#include "engine/nav/NavMesh.hpp"
#include "game/scenes/Scenario.hpp"
#include "game/units/Object_State.hpp"
#include "game/units/Worker.hpp"

namespace {

using namespace thornveil;
using namespace thornveil::engine;

constexpr double STEP = 1.0 / 60.0;

// The machine is shared: the thread's own processor time leaves out the time others held it.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
// Long enough for the world to start and every worker to be placed and at its tree.
constexpr int WARM_UP_FRAMES = 60 * 8;
constexpr int FRAMES = 60 * 30;

void Play(benchmark::State& state, bool working) {
  for (auto _ : state) {
    bench::Bench_Scenario village("workers", "workers_300.json");
    if (!village.Error().empty()) {
      state.SkipWithError(village.Error().c_str());
      return;
    }
    if (!working)
      for (Scenario::Group& g : village.Get().groups) g.order.clear();
    village.Prepare();

    double withPaths = 0.0, withoutPaths = 0.0, processor = 0.0;
    long long framesWithPaths = 0, queries = 0;
    int hitting = 0, carrying = 0, workers = 0;
    long long meshChanges = 0;
    {
      Engine engine;
      village.Open(engine);
      for (int f = 0; f < WARM_UP_FRAMES; ++f) engine.Step(STEP);
      nav::NavMesh* warmMesh = nav::NavMesh::Active();
      const long long revisionBefore = warmMesh ? warmMesh->Revision() : 0;
      for (int f = 0; f < FRAMES; ++f) {
        nav::NavMesh* mesh = nav::NavMesh::Active();
        const long long before = mesh ? mesh->PathQueryCount() : 0;
        const auto begin = std::chrono::steady_clock::now();
        const double processorBegin = ThreadSeconds();
        engine.Step(STEP);
        processor += ThreadSeconds() - processorBegin;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        mesh = nav::NavMesh::Active();
        const long long asked = (mesh ? mesh->PathQueryCount() : 0) - before;
        queries += asked;
        if (asked > 0) {
          withPaths += seconds;
          ++framesWithPaths;
        } else {
          withoutPaths += seconds;
        }
        // What the workers do, counted in the last frame.
        if (f + 1 == FRAMES)
          for (Worker* w : engine.FindObjectsOfType<Worker>(false)) {
            ++workers;
            hitting += w->ObjectState()->CurrentState() == Object_State::State::Action ? 1 : 0;
            carrying += w->ObjectInventory()->currentResources > 0 ? 1 : 0;
          }
      }
      state.SetIterationTime(withPaths + withoutPaths);
      nav::NavMesh* mesh = nav::NavMesh::Active();
      meshChanges = mesh && mesh == warmMesh ? mesh->Revision() - revisionBefore : -1;
      Visibility::Detach(engine);
    }

    const double frames = static_cast<double>(FRAMES);
    state.counters["ms_per_frame"] = (withPaths + withoutPaths) * 1e3 / frames;
    state.counters["cpu_ms_per_frame"] = processor * 1e3 / frames;
    state.counters["ms_per_frame_with_paths"] = framesWithPaths ? withPaths * 1e3 / framesWithPaths : 0.0;
    state.counters["ms_per_frame_without_paths"] =
        framesWithPaths < FRAMES ? withoutPaths * 1e3 / (frames - framesWithPaths) : 0.0;
    state.counters["frames_with_paths"] = static_cast<double>(framesWithPaths);
    state.counters["path_queries_per_frame"] = static_cast<double>(queries) / frames;
    // Times the walkable polygons changed while measured (obstacles coming or going).
    state.counters["mesh_changes"] = static_cast<double>(meshChanges);
    state.counters["workers"] = workers;
    state.counters["hitting"] = hitting;
    state.counters["carrying"] = carrying;
  }
}

void BM_300WorkersHittingAndCarrying(benchmark::State& state) { Play(state, true); }
void BM_300WorkersStandingIdle(benchmark::State& state) { Play(state, false); }
BENCHMARK(BM_300WorkersHittingAndCarrying)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_300WorkersStandingIdle)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
