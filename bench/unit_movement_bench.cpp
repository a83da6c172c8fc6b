// 300 workers built from the worker template on the full-size walkable disc, each with one timed
// buff, its animation keyed on a state machine and its facing: 1,000 frames of all of them walking
// beside 1,000 frames of them standing idle, and the frame in which all 300 ask for a path at once.
// The units alone (their culling taken off, so every state machine runs), and again in view of a
// camera with the engine's visibility pass and their culling, as a world scene runs them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorGraph.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/nav/NavMeshSurface.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Visibility.hpp"
#include "game/units/Object_Animation.hpp"
#include "game/units/Object_Facing.hpp"
#include "game/units/Unit_Templates.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerCulling.hpp"
#include "game/units/Worker_Movement.hpp"

namespace {

using namespace thornveil;
using namespace thornveil::engine;

constexpr int UNITS = 300;
constexpr int FRAMES = 1000;
constexpr float MAP_RADIUS = 112.0f;
constexpr double STEP = 1.0 / 60.0;

struct Village {
  Engine engine;
  std::vector<Object_Movement*> units;
  std::vector<glm::vec3> targets;
  ~Village() { Visibility::Detach(engine); }
};

AnimatorControllerPtr WorkerController() {
  auto graph = std::make_shared<AnimatorGraph>();
  graph->AddState("Idle", 1.0f, true);
  graph->AddState("Walk", 0.8f, true);
  graph->AddState("Action", 0.6f);
  graph->AddState("Walk Carry", 0.8f, true);
  graph->AddTransition({"key", 0, "Idle"});
  graph->AddTransition({"key", 1, "Walk"});
  graph->AddTransition({"key", 2, "Action"});
  graph->AddTransition({"key", 3, "Walk Carry"});
  AnimatorGraph::Register("bench_worker", graph);
  return std::make_shared<AnimatorController>(AnimatorController{"bench_worker"});
}

void Build(Village& v, bool inView) {
  auto* ground = v.engine.CreateObject("Ground")->AddComponent<nav::NavMeshSurface>();
  nav::NavBakeInput input;
  nav::NavPolygon disc;
  for (int i = 0; i < 96; ++i) {
    float a = 2.0f * 3.14159265f * i / 96;
    disc.outer.push_back({MAP_RADIUS * std::cos(a), 0, MAP_RADIUS * std::sin(a)});
  }
  input.walkable.push_back(disc);
  input.fixedObstacles.push_back({{0, 0.5f, 0}, {1.5f, 0.5f, 1.5f}, 0});
  input.mapRadius = MAP_RADIUS;
  std::string error;
  ground->Bake(input, error);
  if (inView) {
    // The culling keeps every worker drawn and animated: the camera sees the whole disc.
    Visibility::Attach(v.engine);
    auto* eye = v.engine.CreateObject("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition({0, 30, 0});
    auto* camera = eye->AddComponent<Camera>();
    camera->orthographicSize = MAP_RADIUS;
    camera->SetPixelSize(1080, 1080);
  }
  const AnimatorControllerPtr controller = WorkerController();
  Random::InitState(300);
  for (int i = 0; i < UNITS; ++i) {
    glm::vec2 p = Random::InsideUnitCircle() * 60.0f;
    glm::vec2 q = Random::InsideUnitCircle() * 60.0f;
    auto* o = v.engine.CreateObject("Unit");
    o->transform().SetPosition({p.x, 0, p.y});
    Unit_Templates::BuildWorker(*o);
    auto* worker = o->GetComponent<Worker>();
    worker->ObjectAnimation()->Setup(controller);
    if (!inView) {
      // Without a visibility pass the culling would hide every unit for good.
      worker->ObjectAnimation()->_baseCalling.Reset();
      Destroy(o->GetComponent<WorkerCulling>());
    }
    auto* movement = worker->ObjectMovement();
    movement->moveSpeed = 0.5f;  // slow enough that nobody arrives within the frames measured
    movement->isUsingNextZoneCheck = false;
    // Longer than the frames measured, so it ticks throughout.
    worker->ObjectBuff()->AddMovementSpeedBuff(Object_Buff::BuffType::Panic, 0.1f, 600.0f, false, false, false);
    v.units.push_back(movement);
    v.targets.push_back({q.x, 0, q.y});
  }
  v.engine.Step(STEP);
}

void Frames(benchmark::State& state, bool walking, bool inView) {
  Village v;
  Build(v, inView);
  if (walking)
    for (int i = 0; i < UNITS; ++i) v.units[i]->Move(v.targets[i], nullptr, 0.1f);
  v.engine.Step(STEP);
  double seconds = 0.0;
  for (auto _ : state) {
    auto begin = std::chrono::steady_clock::now();
    for (int f = 0; f < FRAMES; ++f) v.engine.Step(STEP);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  int moving = 0, animated = 0;
  for (auto* u : v.units) {
    moving += u->IsMoving() ? 1 : 0;
    const Animator* animator = u->BaseObject()->ObjectAnimation()->GetAnimator();
    animated += animator->Enabled() && animator->CurrentState() == (walking ? "Walk" : "Idle") ? 1 : 0;
  }
  state.counters["moving"] = moving;
  // Units whose state machine is on and plays the walk (the idle when standing).
  state.counters["animated"] = animated;
  state.counters["us_per_frame"] = seconds * 1e6 / (static_cast<double>(state.iterations()) * FRAMES);
  state.counters["ns_per_unit_frame"] = seconds * 1e9 / (static_cast<double>(state.iterations()) * FRAMES * UNITS);
}

void BM_300UnitsWalking(benchmark::State& state) { Frames(state, true, false); }
void BM_300UnitsIdle(benchmark::State& state) { Frames(state, false, false); }
void BM_300UnitsWalkingInView(benchmark::State& state) { Frames(state, true, true); }
void BM_300UnitsIdleInView(benchmark::State& state) { Frames(state, false, true); }
BENCHMARK(BM_300UnitsWalking)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_300UnitsIdle)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_300UnitsWalkingInView)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_300UnitsIdleInView)->Unit(benchmark::kMillisecond)->Iterations(1);

// Every unit given a new order in one frame: each asks the mesh for its path.
void BM_300PathsInOneFrame(benchmark::State& state) {
  Village v;
  Build(v, false);
  double seconds = 0.0;
  long long rounds = 0;
  for (auto _ : state) {
    auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < UNITS; ++i) v.units[i]->Move(v.targets[(i + rounds) % UNITS], nullptr, 0.1f);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    ++rounds;
  }
  state.counters["us_per_path"] = seconds * 1e6 / (static_cast<double>(rounds) * UNITS);
  state.counters["ms_per_frame"] = seconds * 1e3 / static_cast<double>(rounds);
}
BENCHMARK(BM_300PathsInOneFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
