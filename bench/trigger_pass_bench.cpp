// Cost of the trigger pass in a world of resting triggers (markers, nodes, sites laid over a
// 224 x 224 map) with a few moving ones (workers' fog triggers), by the number at rest; and the
// same world with nothing moving, what a resting collider alone costs a frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"

namespace {

using namespace thornveil::engine;

void Scatter(Engine& engine, int resting) {
  Random::InitState(7);
  for (int i = 0; i < resting; ++i) {
    auto* o = engine.CreateObject("node");
    o->transform().SetPosition({Random::Range(-110.0f, 110.0f), 0.0f, Random::Range(-110.0f, 110.0f)});
    o->AddComponent<SphereCollider>(0.6f)->SetTrigger(true);
  }
}

void BM_TriggerPass(benchmark::State& state) {
  Engine engine;
  Physics::Attach(engine);
  Scatter(engine, static_cast<int>(state.range(0)));
  std::vector<GameObject*> walkers;
  for (int i = 0; i < 20; ++i) {
    auto* o = engine.CreateObject("walker");
    o->AddComponent<SphereCollider>(3.0f)->SetTrigger(true);
    walkers.push_back(o);
  }
  engine.Step(1.0 / 60.0);
  float t = 0.0f;
  for (auto _ : state) {
    t += 0.1f;
    for (std::size_t i = 0; i < walkers.size(); ++i)
      walkers[i]->transform().SetPosition({-100.0f + 10.0f * static_cast<float>(i), 0.0f, -100.0f + t});
    engine.Step(1.0 / 60.0);
  }
  Physics::Detach(engine);
}
BENCHMARK(BM_TriggerPass)->Arg(100)->Arg(800)->Arg(2500)->Unit(benchmark::kMicrosecond);

void BM_TriggerPassAtRest(benchmark::State& state) {
  Engine engine;
  Physics::Attach(engine);
  Scatter(engine, static_cast<int>(state.range(0)));
  engine.Step(1.0 / 60.0);
  for (auto _ : state) engine.Step(1.0 / 60.0);
  Physics::Detach(engine);
}
BENCHMARK(BM_TriggerPassAtRest)->Arg(2500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
