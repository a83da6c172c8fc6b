// Cost of standing units per frame: 300 with one timed effect ticking, their animation keyed from
// their state and their facing turned each frame, beside 300 idle units whose tick has switched
// itself off. The units stand: walking is measured with the movement.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorGraph.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/units/Object_Facing.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Animation.hpp"

namespace {

using namespace thornveil;
using namespace thornveil::engine;

constexpr int UNITS = 300;
constexpr int FRAMES = 1000;

// Stands in for the orders: each frame the unit looks at a point on alternating sides and its
// animation follows its state.
class Driver : public Component {
 public:
  Object_Facing* facing = nullptr;
  Worker_Animation* animation = nullptr;
  void Update() override {
    side = -side;
    facing->FacingToDirection({transform().Position().x + side, 0.0f});
    animation->PlayByCurrentState();
  }
  float side = 1.0f;
};

void Populate(Engine& engine, bool busy) {
  auto graph = std::make_shared<AnimatorGraph>();
  graph->AddState("Idle", 1.0f, true);
  graph->AddState("Walk", 0.8f, true);
  graph->AddState("Action", 0.6f);
  graph->AddTransition({"key", 0, "Idle"});
  graph->AddTransition({"key", 1, "Walk"});
  graph->AddTransition({"key", 2, "Action"});
  AnimatorGraph::Register("bench_worker", graph);
  auto controller = std::make_shared<AnimatorController>(AnimatorController{"bench_worker"});
  for (int i = 0; i < UNITS; ++i) {
    GameObject* o = engine.CreateObject("unit");
    o->transform().SetPosition({static_cast<float>(i % 20), 0.0f, static_cast<float>(i / 20)});
    auto* worker = o->AddComponent<Worker>();
    o->AddComponent<Object_Movement>();
    auto* facing = o->AddComponent<Object_Facing>();
    facing->spriteRenderer = o->AddComponent<SpriteRenderer>("worker");
    auto* animator = o->AddComponent<Animator>();
    auto* animation = o->AddComponent<Worker_Animation>();
    animation->animator = animator;
    animation->worker = worker;
    animation->Setup(controller);
    if (!busy) continue;
    worker->ObjectState()->CurrentState(i % 2 ? Object_State::State::Walk : Object_State::State::Action);
    worker->ObjectBuff()->AddMovementSpeedBuff(Object_Buff::BuffType::Panic, 0.5f, 1e9f, false, false, false);
    auto* driver = o->AddComponent<Driver>();
    driver->facing = facing;
    driver->animation = animation;
  }
}

void Run(benchmark::State& state, bool busy) {
  Engine engine;
  Populate(engine, busy);
  engine.Step(1.0 / 60.0);
  double seconds = 0.0;
  for (auto _ : state) {
    auto begin = std::chrono::steady_clock::now();
    for (int f = 0; f < FRAMES; ++f) engine.Step(1.0 / 60.0);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  const double unitFrames = static_cast<double>(state.iterations()) * UNITS * FRAMES;
  state.counters["ns_per_unit_frame"] = seconds * 1e9 / unitFrames;
  state.counters["ms_per_frame"] = seconds * 1e3 / (static_cast<double>(state.iterations()) * FRAMES);
}

void BM_UnitsWithEffectAnimationAndFacing(benchmark::State& state) { Run(state, true); }
void BM_IdleUnits(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_UnitsWithEffectAnimationAndFacing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleUnits)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
