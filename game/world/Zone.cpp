#include "game/world/Zone.hpp"

#include <vector>

#include "engine/nav/NavMesh.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/SceneLoadChecker.hpp"
#include "game/world/Map_Marker.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

using namespace engine;

Event<>& Zone::onZoneInitialized() {
  static Event<> e;
  return e;
}

void Zone::StartSpawn() {
  if (_isSpawned) {
    _isSpawning = false;
    return;
  }
  if (IsRunning(_spawnCoroutine)) StopRoutine(_spawnCoroutine);
  _spawnCoroutine = StartRoutine(Spawn(false));
}

void Zone::StartSpawnOvertime() {
  if (_isSpawned) {
    _isSpawning = false;
    return;
  }
  if (IsRunning(_spawnOvertimeCoroutine)) StopRoutine(_spawnOvertimeCoroutine);
  _spawnOvertimeCoroutine = StartRoutine(Spawn(true));
}

void Zone::SpawnMarkers() {
  Save* save = SaveStatic::Save();
  Save::Data* data = save ? save->GetWorldData(-1) : nullptr;
  if (data && data->lastEnabledZone < _zoneNumber) data->lastEnabledZone = _zoneNumber;
  std::vector<Handle<GameObject>> children;
  for (GameObject* child : gameObject().Children()) children.emplace_back(child);
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (!*it) continue;
    auto* marker = (*it)->GetComponent<Map_Marker>();
    if (!marker) continue;
    // Looked up per marker: a node's spawn may add rows to the saved list.
    Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
    marker->Spawn(world ? &world->save_Damaged_Resources : nullptr);
  }
  _isSpawned = true;
}

int Zone::DeferredCuts() {
  nav::NavMesh* mesh = nav::NavMesh::Active();
  return mesh ? mesh->DeferredCount() : 0;
}

Routine Zone::Spawn(bool overtime) {
  if (overtime) World_Controller::isSpawnOvertime = true;
  co_await WaitFrame{};
  if (SceneLoadChecker::IsSwitchingScene()) co_return;
  if (!overtime) {
    SpawnMarkers();
  } else {
    // Opening during play, the new nodes' cuts in the walkable mesh go in a few tiles a frame
    // rather than all in this one. Nobody may walk there until the area opens, below.
    nav::NavMesh* mesh = nav::NavMesh::Active();
    const bool wasDeferring = mesh && mesh->IsDeferringAdditions();
    if (mesh) mesh->DeferAdditions(true);
    struct Restore {
      nav::NavMesh* mesh;
      bool deferring;
      ~Restore() {
        if (mesh && nav::NavMesh::Active() == mesh) mesh->DeferAdditions(deferring);
      }
    } restore{mesh, wasDeferring};
    SpawnMarkers();
  }
  co_await WaitFrame{};
  if (SceneLoadChecker::IsSwitchingScene()) co_return;
  // The area opens once every new node stands in the mesh; should the mesh stop taking them in
  // (its surface switched off), the rest go in at once.
  for (int left = DeferredCuts(); overtime && left > 0;) {
    co_await WaitFrame{};
    if (SceneLoadChecker::IsSwitchingScene()) co_return;
    const int now = DeferredCuts();
    if (now >= left) {
      if (nav::NavMesh* mesh = nav::NavMesh::Active()) mesh->ApplyDeferred();
      break;
    }
    left = now;
  }
  _isSpawning = false;
  if (overtime) {
    onMaxDistanceChanged().Raise(static_cast<float>(MaxDistance()));
    onZoneInitialized().Raise();
    World_Controller::isSpawnOvertime = false;
  } else {
    onZoneInitialized().Raise();
    onMaxDistanceChanged().Raise(static_cast<float>(MaxDistance()));
  }
}

}  // namespace thornveil
