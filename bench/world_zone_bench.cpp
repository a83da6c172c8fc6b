// A zone of 400 markers opening during play, beside 1,600 nodes already standing (2,000 in all):
// the frame in which its markers become nodes (aim: under 16 ms), and the walkable mesh updates
// that take in their obstacles (aim: under 100 ms more in all), timed apart: the surface's own
// late-update flush is held back for the measured frame. The cuts go in a few tiles an update, so
// the updates are counted and the slowest is shown.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/RunState.hpp"
#include "engine/log/Log.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/nav/NavMeshSurface.hpp"
#include "engine/storage/Storage.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/scenes/World_Scene_Builder.hpp"
#include "game/world/Object_Resources_Templates.hpp"
#include "game/world/World_Controller.hpp"
#include "game/world/World_File.hpp"

namespace {

using namespace thornveil;
using namespace thornveil::engine;

constexpr int STANDING = 1600;
constexpr int OPENING = 400;
constexpr double STEP = 1.0 / 60.0;

std::filesystem::path DataFolder() {
  char self[4096] = {};
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  std::filesystem::path exe = n > 0 ? std::filesystem::path(std::string(self, static_cast<std::size_t>(n))) : "";
  return exe.parent_path().parent_path() / "data";
}

glm::vec3 Grid(int i, float inner, float outer, int count) {
  // Rings of points between two radii, a golden-angle spiral so none share a uid.
  float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
  float r = std::sqrt(inner * inner + t * (outer * outer - inner * inner));
  float a = static_cast<float>(i) * 2.39996323f;
  return {r * std::cos(a), 0.0f, r * std::sin(a)};
}

World_File TwoZones() {
  World_File w;
  const float side = 112.0f;
  w.walkable.push_back({{{-side, 0, -side}, {side, 0, -side}, {side, 0, side}, {-side, 0, side}}, {}});
  World_File::Zone first{"zone_0", {}}, second{"zone_1", {}};
  for (int i = 0; i < STANDING; ++i)
    first.markers.push_back({CurrencyType::Wood, 1, "TREE_1", false, Grid(i, 4.0f, 70.0f, STANDING)});
  for (int i = 0; i < OPENING; ++i)
    second.markers.push_back({CurrencyType::Stone, 1, "ROCK_1", false, Grid(i, 75.0f, 105.0f, OPENING)});
  w.zones = {first, second};
  return w;
}

void BM_ZoneOf400MarkersOpens(benchmark::State& state) {
  Log::SetMinLevel(LogLevel::Error);
  std::string error;
  std::shared_ptr<Game_Database> db = Game_Database::LoadFromFile(DataFolder() / "Game_Database.json", error);
  if (!db) {
    state.SkipWithError(("no design data: " + error).c_str());
    return;
  }
  const World_File world = TwoZones();
  auto folder = std::filesystem::temp_directory_path() / ("thornveil_zone_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  Storage::SetDataFolder(folder);
  double meshSeconds = 0.0, slowestUpdate = 0.0, updates = 0.0, nodes = 0.0, added = 0.0, standing = 0.0, pending = 0.0;
  for (auto _ : state) {
    RunState::ResetAll();
    Engine engine;
    auto* holder = engine.CreateObject("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder->GameDatabase = db;
    // The holder's own (empty) load first, as a scene gets it, then this world's save.
    for (int i = 0; i < 200 && (Scriptable_Object_Holder::isSaveLoading || !SaveStatic::Save()); ++i) engine.Step(STEP);
    Save save;
    save.isInitialize = true;
    save.InitializeWorldData(0, 0);
    save.GetWorldData(0)->lastEnabledZone = 0;
    holder->SetSave(std::move(save));
    Object_Resources_Templates::RegisterTemplates();
    World_Scene_Builder::Built built = World_Scene_Builder::Build(world, db.get());
    for (int i = 0; i < 600 && built.controller->PhaseFrame(3) < 0; ++i) engine.Step(STEP);
    // Side by side: the same frame with no walkable mesh, so no node has anything to carve.
    if (state.range(0) == 0)
      if (auto* surface = built.map->GetComponentInChildren<nav::NavMeshSurface>()) {
        Destroy(&surface->gameObject());
        engine.Step(STEP);
      }
    nav::NavMesh* mesh = nav::NavMesh::Active();
    if (mesh) mesh->Update();
    // Asked between frames, as from a unit's update: the markers spawn in the next frame.
    built.controller->OnNeedMoreZone();
    const int obstaclesBefore = mesh ? mesh->ObstacleCount() : 0;
    // The surface's own flush held back for this frame, so the frame and the update are timed apart.
    auto* surface = built.map->GetComponentInChildren<nav::NavMeshSurface>();
    if (surface) surface->SetEnabled(false);
    auto begin = std::chrono::steady_clock::now();
    engine.Step(STEP);
    auto spawned = std::chrono::steady_clock::now();
    pending += mesh && mesh->HasPendingChanges() ? 1.0 : 0.0;
    for (int u = 0; mesh && mesh->HasPendingChanges() && u < 1000; ++u) {
      auto from = std::chrono::steady_clock::now();
      mesh->Update();
      slowestUpdate =
          std::max(slowestUpdate, std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count());
      updates += 1.0;
    }
    auto updated = std::chrono::steady_clock::now();
    if (surface) surface->SetEnabled(true);
    state.SetIterationTime(std::chrono::duration<double>(spawned - begin).count());
    meshSeconds += std::chrono::duration<double>(updated - spawned).count();
    nodes += static_cast<double>(built.zones[1]->ChildCount());
    added += static_cast<double>((mesh ? mesh->ObstacleCount() : 0) - obstaclesBefore);
    standing += static_cast<double>(mesh ? mesh->ObstacleCount() : 0);
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  const double n = static_cast<double>(state.iterations());
  state.counters["mesh_update_ms"] = meshSeconds * 1e3 / n;
  state.counters["mesh_updates"] = updates / n;
  state.counters["slowest_mesh_update_ms"] = slowestUpdate * 1e3;
  state.counters["zone_children"] = nodes / n;
  state.counters["obstacles_added"] = added / n;
  state.counters["obstacles_standing"] = standing / n;
  state.counters["frames_with_pending_cuts"] = pending / n;
}
BENCHMARK(BM_ZoneOf400MarkersOpens)
    ->ArgName("withMesh")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
