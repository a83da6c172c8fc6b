// 300 units on the full-size walkable disc, each with one timed buff, its animation key and its
// facing: 1,000 frames of all of them walking beside 1,000 frames of them standing idle, and the
// frame in which all 300 ask for a path at once.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/nav/NavMeshSurface.hpp"
#include "game/units/Object_Animation.hpp"
#include "game/units/Object_Facing.hpp"
#include "game/units/Worker.hpp"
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
};

void Build(Village& v) {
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
  Random::InitState(300);
  for (int i = 0; i < UNITS; ++i) {
    glm::vec2 p = Random::InsideUnitCircle() * 60.0f;
    glm::vec2 q = Random::InsideUnitCircle() * 60.0f;
    auto* o = v.engine.CreateObject("Unit");
    o->transform().SetPosition({p.x, 0, p.y});
    o->AddComponent<nav::NavMeshAgent>();
    o->AddComponent<Object_Facing>();
    o->AddComponent<Object_Animation>();
    auto* movement = o->AddComponent<Worker_Movement>();
    movement->moveSpeed = 0.5f;  // slow enough that nobody arrives within the frames measured
    auto* worker = o->AddComponent<Worker>();
    Object_Buff::BuffData buff;
    buff.buffType = Object_Buff::BuffType::System;
    buff.movementSpeedBuff = 0.1f;
    buff.timer = 1e6f;
    worker->ObjectBuff()->AddBuff(buff, true, false);
    v.units.push_back(movement);
    v.targets.push_back({q.x, 0, q.y});
  }
  v.engine.Step(STEP);
}

void Frames(benchmark::State& state, bool walking) {
  Village v;
  Build(v);
  if (walking)
    for (int i = 0; i < UNITS; ++i) v.units[i]->Move(v.targets[i], nullptr, 0.1f);
  v.engine.Step(STEP);
  double seconds = 0.0;
  for (auto _ : state) {
    auto begin = std::chrono::steady_clock::now();
    for (int f = 0; f < FRAMES; ++f) v.engine.Step(STEP);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  int moving = 0;
  for (auto* u : v.units) moving += u->IsMoving() ? 1 : 0;
  state.counters["moving"] = moving;
  state.counters["us_per_frame"] = seconds * 1e6 / (static_cast<double>(state.iterations()) * FRAMES);
  state.counters["ns_per_unit_frame"] = seconds * 1e9 / (static_cast<double>(state.iterations()) * FRAMES * UNITS);
}

void BM_300UnitsWalking(benchmark::State& state) { Frames(state, true); }
void BM_300UnitsIdle(benchmark::State& state) { Frames(state, false); }
BENCHMARK(BM_300UnitsWalking)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_300UnitsIdle)->Unit(benchmark::kMillisecond)->Iterations(1);

// Every unit given a new order in one frame: each asks the mesh for its path.
void BM_300PathsInOneFrame(benchmark::State& state) {
  Village v;
  Build(v);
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
