// The idle area's re-lining of a full queue (30 waiting groups of 10 over 300 queue spots) and the
// work time estimate a request tap computes: 10 nodes for 10 workers, 20 path-length queries on a
// baked mesh with an obstacle field.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/nav/NavMeshSurface.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/data/Resources_State_Data.hpp"
#include "game/king/King.hpp"
#include "game/units/Idle_Position.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/WorkETA.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/world/Action_Positions.hpp"
#include "game/world/Object_Resources.hpp"

namespace {

using namespace thornveil;
using namespace thornveil::engine;

// Groups times members is also the number of queue spots, 300, so there is one spot for each
// worker.
constexpr int GROUPS = 30;
constexpr int MEMBERS = 10;

void BM_QueuingUpdate30GroupsOf10(benchmark::State& state) {
  Engine engine;
  GameObject* object = engine.CreateObject("IdleArea");
  std::vector<glm::vec3> spots;
  // Rows of 40 spots, half a unit apart, starting at (2, 2): spot 85 is column 5 of row 2, at x
  // 4.5 and z 3. The last of the 8 rows holds 20.
  for (int q = 0; q < GROUPS * MEMBERS; ++q) spots.push_back({2.0f + 0.5f * static_cast<float>(q % 40), 0, 2.0f + 0.5f * static_cast<float>(q / 40)});
  Action_Positions::AddWithPoints<Action_Positions>(*GameObject::Create("Queue", object), spots);
  // Built after the Queue child and its points are in place under the object.
  Idle_Position* area = Idle_Position::Build(*object);
  for (int g = 0; g < GROUPS; ++g) {
    auto* group = engine.CreateObject("Group " + std::to_string(g))->AddComponent<Worker_Group>();
    for (int m = 0; m < MEMBERS; ++m) {
      GameObject* o = engine.CreateObject("Worker");
      o->transform().SetPosition({-20.0f, 0, static_cast<float>(m)});
      o->AddComponent<Object_Movement>()->moveSpeed = 2.0f;
      auto* w = o->AddComponent<Worker>();
      // The link is made both ways, worker to group and group to worker, and the group has all ten
      // members before the area takes it.
      w->workerGroup = Handle<Worker_Group>(group);
      group->AddWorkerToGroup(w);
    }
    area->TakeIdleSet(group);
  }
  engine.Step(1.0 / 60.0);
  // Zeroed after the setup and the first frame, so moves made while the groups were taken in don't
  // count towards the average.
  area->queueMoves = 0;
  // A frame passes between re-linings, as in play, so the moves' stopped walks are cleared;
  // only the re-lining is timed.
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    area->QueuingUpdate();
    // Hands over the time of QueuingUpdate alone; this works together with UseManualTime at the
    // registration. The engine step after it is left out of the figure.
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    engine.Step(1.0 / 60.0);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["moves_per_update"] = runs ? static_cast<double>(area->queueMoves) / runs : 0.0;
  state.counters["path_queries"] = 0;  // no mesh: the moves ask for no path here
}
BENCHMARK(BM_QueuingUpdate30GroupsOf10)->UseManualTime()->Unit(benchmark::kMillisecond);

// Bakes a round ground with scattered obstacles, places ten nodes far out and ten workers near the
// middle, then times the estimate alone.
void BM_EstimateOver10Targets(benchmark::State& state) {
  Engine engine;
  auto* surface = engine.CreateObject("Nav")->AddComponent<nav::NavMeshSurface>();
  nav::NavBakeInput input;
  nav::NavPolygon ground;
  // A 96-sided polygon of radius 60 stands in for a circle: point 24 is a quarter turn, at x 0 and
  // z 60.
  for (int i = 0; i < 96; ++i) {
    const float a = 2.0f * 3.14159265f * static_cast<float>(i) / 96.0f;
    ground.outer.push_back({60.0f * std::cos(a), 0, 60.0f * std::sin(a)});
  }
  input.walkable.push_back(ground);
  input.fixedObstacles.push_back({{0, 0.5f, 0}, {1.5f, 0.5f, 1.5f}, 0});
  Random::InitState(11);
  for (int i = 0; i < 300; ++i) {
    const glm::vec2 p = Random::InsideUnitCircle() * 55.0f;
    // Obstacle centres stay at least 6 from the middle, where the king and nearly all workers
    // start. A point (3, 4) has length 5 and is dropped, so fewer than 300 may be placed. The
    // fixed seed makes the field the same on each run.
    if (glm::length(p) < 6.0f) continue;
    input.fixedObstacles.push_back({{p.x, 0.5f, p.y}, {0.5f, 0.5f, 0.5f}, 0});
  }
  input.mapRadius = 64.0f;
  std::string error;
  // Without a mesh the path queries would measure nothing useful, so a failed bake ends the
  // benchmark with its error before the loop.
  if (!surface->Bake(input, error)) return state.SkipWithError(error.c_str());
  engine.CreateObject("King")->AddComponent<King>()->transform().SetPosition({0, 0, 3});

  Resources_State_Data states;
  Resource_State_Data row;
  row.hitCount = 5;
  row.dropQuantity = 4;
  states.resource_State_Datas.push_back(row);
  Object_Resources_Data data;
  // All ten nodes share this one data object and its single state row, both locals of this
  // function.
  data.resources_State_Data.Link(&states);
  std::vector<Object_Resources*> nodes;
  std::vector<Worker*> workers;
  for (int i = 0; i < 10; ++i) {
    // Nodes lie on a circle of radius 40, 0.6 radians apart. The last is at 5.4, short of a full
    // turn of 6.28, so none overlap; node 5, at 3.0, stands near (-39.6, 5.6).
    const float a = 0.6f * static_cast<float>(i);
    GameObject* n = engine.CreateObject("Node");
    n->transform().SetPosition({40.0f * std::cos(a), 0, 40.0f * std::sin(a)});
    auto* node = n->AddComponent<Object_Resources>();
    node->ObjectResourceData(&data);
    node->_maxHp = 5;
    nodes.push_back(node);
    GameObject* o = engine.CreateObject("Worker");
    o->transform().SetPosition({-4.0f, 0, static_cast<float>(i) - 5.0f});
    o->AddComponent<Object_Movement>()->moveSpeed = 2.0f;
    workers.push_back(o->AddComponent<Worker>());
  }
  // Only the first worker gets an agent, and that agent is passed in for the whole estimate.
  auto* agent = workers.front()->gameObject().AddComponent<nav::NavMeshAgent>();
  engine.Step(1.0 / 60.0);
  // The counter is static and outlives a call, and the benchmark library may call this function
  // several times to settle the iteration count, so it starts from zero each time.
  WorkETA::pathQueries = 0;
  float eta = 0.0f;
  for (auto _ : state) benchmark::DoNotOptimize(eta = WorkETA::GetWorkerETA(nodes, workers, agent, 0.5f, 3.0f));
  const double runs = static_cast<double>(state.iterations());
  state.counters["path_queries_per_estimate"] = runs ? static_cast<double>(WorkETA::pathQueries) / runs : 0.0;
  // Reported so a reader can tell whether the agent stood on the mesh; with 0 here the path
  // figures should not be relied on.
  state.counters["on_mesh"] = agent->isOnNavMesh() ? 1 : 0;
  state.counters["eta_s"] = eta;
}
BENCHMARK(BM_EstimateOver10Targets)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
