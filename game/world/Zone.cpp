#include "game/world/Zone.hpp"

#include <vector>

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

Routine Zone::Spawn(bool overtime) {
  if (overtime) World_Controller::isSpawnOvertime = true;
  co_await WaitFrame{};
  if (SceneLoadChecker::IsSwitchingScene()) co_return;
  SpawnMarkers();
  co_await WaitFrame{};
  if (SceneLoadChecker::IsSwitchingScene()) co_return;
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
