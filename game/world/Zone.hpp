#pragma once
// A zone of the map: a section whose children are markers until it spawns them into nodes.
// It spawns at most once per scene, at start-up or when play reaches it.
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "game/foundation/Scene_Events.hpp"

namespace thornveil {

class Zone : public engine::Component {
 public:
  // Distance from the map centre each zone number adds to the enabled area.
  static constexpr int ZONE_DISTANCE = 18;

  static engine::Event<>& onZoneInitialized();
  static engine::Event<float>& onMaxDistanceChanged() { return Scene_Events::onZoneMaxDistanceChanged; }

  int ZoneNumber() const { return _zoneNumber; }
  void ZoneNumber(int value) { _zoneNumber = value; }
  bool IsSpawning() const { return _isSpawning; }
  void IsSpawning(bool value) { _isSpawning = value; }
  bool IsSpawned() const { return _isSpawned; }
  int MaxDistance() const { return _zoneNumber * ZONE_DISTANCE; }

  // At start-up: onZoneInitialized first, then the distance.
  void StartSpawn();
  // During play: the distance first, and the controller's request flag held meanwhile.
  void StartSpawnOvertime();

 private:
  engine::Routine Spawn(bool overtime);
  // Walks the markers last child first, as they stand now; the nodes made come after them.
  void SpawnMarkers();
  // Obstacles of the walkable mesh still held back (see Spawn).
  static int DeferredCuts();

  int _zoneNumber = 0;
  bool _isSpawning = false;
  bool _isSpawned = false;
  engine::RoutineHandle _spawnCoroutine, _spawnOvertimeCoroutine;
};

}  // namespace thornveil
