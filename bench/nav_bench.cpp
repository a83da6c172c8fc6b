// The world's walkable map at full size: a disc of radius 112 with 2,000 node-sized boxes
// standing on it. A path across it, one box switched with the mesh brought up to date, the bake.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/nav/NavMeshObstacle.hpp"
#include "engine/nav/NavMeshSurface.hpp"
#include "game/world/World_File.hpp"
#include "game/world/World_File_Loader.hpp"

namespace {

using namespace thornveil::engine;
using namespace thornveil::engine::nav;

constexpr float MAP_RADIUS = 112.0f;
constexpr int NODES = 2000;

NavBakeInput Disc() {
  NavBakeInput input;
  NavPolygon ground;
  for (int i = 0; i < 96; ++i) {
    float a = 2.0f * 3.14159265f * i / 96;
    ground.outer.push_back({MAP_RADIUS * std::cos(a), 0, MAP_RADIUS * std::sin(a)});
  }
  input.walkable.push_back(ground);
  // The throne in the middle.
  input.fixedObstacles.push_back({{0, 0.5f, 0}, {1.5f, 0.5f, 1.5f}, 0});
  input.mapRadius = MAP_RADIUS;
  return input;
}

struct World {
  NavMesh mesh;
  std::vector<int> ids;
  std::vector<NavBox> boxes;
};

// Built once: the bake and 2,000 boxes spread evenly over the disc (seeded).
World& Standing() {
  static std::unique_ptr<World> world = [] {
    auto w = std::make_unique<World>();
    std::string error;
    if (!w->mesh.Bake(Disc(), error)) return w;
    Random::InitState(2024);
    while (static_cast<int>(w->boxes.size()) < NODES) {
      glm::vec2 p = Random::InsideUnitCircle() * (MAP_RADIUS - 4.0f);
      if (glm::length(p) < 6.0f) continue;
      NavBox box{{p.x, 0.5f, p.y}, {0.5f, 0.5f, 0.5f}, 0};
      w->boxes.push_back(box);
      w->ids.push_back(w->mesh.AddObstacle(box));
    }
    w->mesh.Update();
    return w;
  }();
  return *world;
}

void BM_NavPathOver100Units(benchmark::State& state) {
  World& w = Standing();
  if (!w.mesh.IsBaked()) return state.SkipWithError("bake failed");
  // Pairs of mesh points at least 100 apart.
  Random::InitState(7);
  std::vector<std::pair<glm::vec3, glm::vec3>> trips;
  while (trips.size() < 64) {
    glm::vec2 a = Random::InsideUnitCircle() * 100.0f, b = Random::InsideUnitCircle() * 100.0f;
    glm::vec3 from, to;
    if (glm::distance(a, b) < 100.0f) continue;
    if (!w.mesh.SamplePosition({a.x, 0, a.y}, 2, AllAreas, from) ||
        !w.mesh.SamplePosition({b.x, 0, b.y}, 2, AllAreas, to))
      continue;
    trips.emplace_back(from, to);
  }
  NavPath path;
  size_t i = 0, complete = 0, runs = 0;
  for (auto _ : state) {
    const auto& trip = trips[i++ % trips.size()];
    w.mesh.CalculatePath(trip.first, trip.second, AllAreas, path);
    complete += path.status == PathStatus::Complete;
    ++runs;
    benchmark::DoNotOptimize(path.corners.data());
  }
  state.counters["complete_share"] = runs ? double(complete) / double(runs) : 0.0;
}
BENCHMARK(BM_NavPathOver100Units)->Unit(benchmark::kMicrosecond);

void BM_NavObstacleSwitchAndUpdate(benchmark::State& state) {
  World& w = Standing();
  if (!w.mesh.IsBaked()) return state.SkipWithError("bake failed");
  size_t i = 0;
  for (auto _ : state) {
    // One box off, the mesh brought up to date; the next round puts it back.
    size_t k = (i / 2) % w.ids.size();
    if (i % 2 == 0) {
      w.mesh.RemoveObstacle(w.ids[k]);
    } else {
      w.ids[k] = w.mesh.AddObstacle(w.boxes[k]);
    }
    w.mesh.Update();
    ++i;
  }
  if (i % 2 == 1) {
    size_t k = (i / 2) % w.ids.size();
    w.ids[k] = w.mesh.AddObstacle(w.boxes[k]);
    w.mesh.Update();
  }
}
BENCHMARK(BM_NavObstacleSwitchAndUpdate)->Unit(benchmark::kMillisecond);

void BM_NavBake224(benchmark::State& state) {
  const NavBakeInput input = Disc();
  NavMesh mesh;
  std::string error;
  for (auto _ : state) {
    if (!mesh.Bake(input, error)) return state.SkipWithError(error.c_str());
  }
}
BENCHMARK(BM_NavBake224)->Unit(benchmark::kMillisecond);

// What a world load pays in all: the bake, then every node's box cut in.
void BM_NavBake224With2000Nodes(benchmark::State& state) {
  const NavBakeInput input = Disc();
  const World& standing = Standing();
  NavMesh mesh;
  std::string error;
  for (auto _ : state) {
    if (!mesh.Bake(input, error)) return state.SkipWithError(error.c_str());
    for (const auto& box : standing.boxes) mesh.AddObstacle(box);
    mesh.Update();
  }
}
BENCHMARK(BM_NavBake224With2000Nodes)->Unit(benchmark::kMillisecond);

// A shipped world as its scene loads it: the bake of its ground, obstacles and throne, then a box
// for every marker, hand-placed node and site.
void BM_NavShippedWorld(benchmark::State& state) {
  thornveil::World_File world;
  std::string error;
  const int index = static_cast<int>(state.range(0));
  if (!thornveil::World_File_Loader::Load(thornveil::World_File_Loader::PathFor(index), nullptr, world, error))
    return state.SkipWithError(error.c_str());
  NavBakeInput input;
  for (const auto& g : world.walkable) input.walkable.push_back({g.outer, g.holes});
  for (const auto& o : world.obstacles) input.fixedObstacles.push_back({o.center, o.size * 0.5f, o.yaw});
  const float r = world.throne.radius;
  input.fixedObstacles.push_back({world.throne.position + glm::vec3(0, 0.5f, 0), glm::vec3(r, 0.5f, r), 0.0f});
  std::vector<NavBox> boxes;
  for (const auto& zone : world.zones)
    for (const auto& m : zone.markers) boxes.push_back({m.position + glm::vec3(0, 0.5f, 0), glm::vec3(0.5f), 0});
  for (const auto& n : world.nodes) boxes.push_back({n.position + glm::vec3(0, 0.5f, 0), glm::vec3(0.5f), 0});
  for (const auto& site : world.sites)
    boxes.push_back({site.position + glm::vec3(0, site.size.y * 0.5f, 0), site.size * 0.5f, 0});
  NavMesh mesh;
  for (auto _ : state) {
    if (!mesh.Bake(input, error)) return state.SkipWithError(error.c_str());
    for (const auto& box : boxes) mesh.AddObstacle(box);
    mesh.Update();
  }
  state.counters["boxes"] = static_cast<double>(boxes.size());
}
BENCHMARK(BM_NavShippedWorld)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// A frame of a world whose 2,500 nodes and sites stand still: what their obstacles' watch for
// moves costs.
void BM_NavStandingObstaclesFrame(benchmark::State& state) {
  Engine engine;
  auto* surface = engine.CreateObject("Nav")->AddComponent<NavMeshSurface>();
  std::string error;
  if (!surface->Bake(Disc(), error)) return state.SkipWithError(error.c_str());
  Random::InitState(99);
  for (int i = 0; i < 2500; ++i) {
    glm::vec2 p = Random::InsideUnitCircle() * (MAP_RADIUS - 4.0f);
    GameObject* o = engine.CreateObject("node");
    o->transform().SetPosition({p.x, 0, p.y});
    o->AddComponent<NavMeshObstacle>(glm::vec3(0, 0.5f, 0), glm::vec3(1));
  }
  engine.Step(1.0 / 60.0);
  surface->Mesh().Update();
  for (auto _ : state) engine.Step(1.0 / 60.0);
  if (surface->Mesh().HasPendingChanges()) state.SkipWithError("a standing obstacle cut again");
}
BENCHMARK(BM_NavStandingObstaclesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
