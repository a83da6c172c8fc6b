// Cost of unloading a scene, per destroyed object: each object carries three components (one
// updating, one running a routine, one with a repeating delayed call), so the unload has to
// clear the update, start, routine and delayed-call lists. Linear work gives the same figure
// at 1,000, 10,000 and 100,000 objects; a scan per destroyed component makes the larger ones ten
// and a hundred times worse. The scene's creation cost per object is given beside it.
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <vector>

#include "engine/core/Engine.hpp"

namespace {

using namespace thornveil::engine;

class Ticker : public Component {
 public:
  void Update() override { ++ticks; }
  long long ticks = 0;
};

Routine Forever() {
  for (;;) co_await WaitSeconds{1.0};
}

class Waiter : public Component {
 public:
  void Start() override { StartRoutine(Forever()); }
};

class Repeater : public Component {
 public:
  void Start() override {
    InvokeRepeating("Tick", 1.0f, 1.0f, [this] { ++calls; });
  }
  long long calls = 0;
};

constexpr int LOADED = 1, EMPTY = 2;

// Reads through a buffer larger than the processor's caches, so every unload starts cold: the
// small scene would otherwise still sit in the cache after its first frame, and the two figures
// would compare cache sizes rather than the work per object.
void EvictCaches() {
  static std::vector<unsigned char> buffer(64u << 20, 1);
  unsigned sum = 0;
  for (std::size_t i = 0; i < buffer.size(); i += 64) sum += buffer[i]++;
  benchmark::DoNotOptimize(sum);
}

// This thread's processor time: the figure stays fair on a loaded machine, where a preemption
// inside the longer unload would otherwise count against it.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_SceneUnload(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  Engine engine;
  engine.RegisterScene(LOADED, "Loaded", [objects](Engine& e) {
    for (int i = 0; i < objects; ++i) {
      GameObject* o = e.CreateObject("unit");
      o->AddComponent<Ticker>();
      o->AddComponent<Waiter>();
      o->AddComponent<Repeater>();
    }
  });
  engine.RegisterScene(EMPTY, "Empty", [](Engine&) {});
  double seconds = 0.0, creation = 0.0;
  for (auto _ : state) {
    EvictCaches();
    double createBegin = ThreadSeconds();
    engine.OpenFirstScene(LOADED);
    engine.Step(1.0 / 60.0);  // starts every component: routines and delayed calls are live
    creation += ThreadSeconds() - createBegin;
    if (engine.RoutineCount() != static_cast<std::size_t>(objects)) state.SkipWithError("routines did not start");
    EvictCaches();
    auto begin = std::chrono::steady_clock::now();
    double cpuBegin = ThreadSeconds();
    engine.OpenFirstScene(EMPTY);
    seconds += ThreadSeconds() - cpuBegin;
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    if (engine.ObjectCount() != 0 || engine.RoutineCount() != 0) state.SkipWithError("the unload left objects behind");
  }
  state.counters["ns_per_destroyed_object"] = seconds * 1e9 / (static_cast<double>(state.iterations()) * objects);
  // Building the scene and its first frame (every component woken and started), per object.
  state.counters["ns_per_created_object"] = creation * 1e9 / (static_cast<double>(state.iterations()) * objects);
}
BENCHMARK(BM_SceneUnload)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
