// Cost of the frame driver's update loop: many objects, each with one updating component. The
// same number of object-frames at 1,000, 10,000 and 100,000 objects: a loop that stays in cache
// gives nearly the same figure for all three.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/core/Engine.hpp"

namespace {

using namespace thornveil::engine;

constexpr long long OBJECT_FRAMES = 10'000'000;

class Ticker : public Component {
 public:
  void Update() override { ++ticks; }
  long long ticks = 0;
};

void BM_EngineStep(benchmark::State& state) {
  const int OBJECTS = static_cast<int>(state.range(0));
  const int FRAMES = static_cast<int>(OBJECT_FRAMES / OBJECTS);
  Engine engine;
  std::vector<Ticker*> tickers;
  tickers.reserve(OBJECTS);
  for (int i = 0; i < OBJECTS; ++i) tickers.push_back(engine.CreateObject("unit")->AddComponent<Ticker>());
  engine.Step(1.0 / 60.0);  // starts everything, so the loop below measures steady frames only
  double seconds = 0.0;
  for (auto _ : state) {
    auto begin = std::chrono::steady_clock::now();
    for (int f = 0; f < FRAMES; ++f) engine.Step(1.0 / 60.0);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    benchmark::DoNotOptimize(tickers.front()->ticks);
  }
  if (tickers.back()->ticks != 1 + static_cast<long long>(state.iterations()) * FRAMES)
    state.SkipWithError("not every component updated every frame");
  const double objectFrames = static_cast<double>(state.iterations()) * OBJECTS * FRAMES;
  state.counters["ns_per_object_frame"] = seconds * 1e9 / objectFrames;
}
BENCHMARK(BM_EngineStep)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
