#pragma once
// The world scene's controller: the world's zones in order, its building sites in build order
// and its dungeons. At start-up it numbers the zones, spawns those up to the saved
// lastEnabledZone one after another, then raises the four start-up phases one frame apart;
// during play it spawns one more zone per request.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "game/data/CurrencyType.hpp"

namespace thornveil {

class Dungeon;
class New_Building_Order;
class Object_Resources;
class Zone;

class World_Controller : public engine::Component {
 public:
  // The zone share of the loading bar, in percent of the whole.
  static constexpr float ZONE_LOAD_SHARE = 55.0f;

  static engine::InstanceSlot<World_Controller> Instance;
  // The world's load progress in percent.
  static inline engine::RunValue<float> loadTime = 0.0f;
  // A zone asked for during play is spawning; further requests wait for it.
  static inline engine::RunValue<bool> isSpawnOvertime = false;
  static engine::Event<>& onResourcesInit();
  static engine::Event<>& onInit();
  static engine::Event<>& onInitPhase2();
  static engine::Event<>& onZoneSpawnDone();

  // Set by the scene before the component wakes.
  std::vector<engine::Handle<engine::GameObject>> sectionPrefabs;
  std::vector<engine::Handle<Object_Resources>> _decorations, _houses, _farms, _statues, _buildOrders;
  std::vector<engine::Handle<Dungeon>> _dungeons;
  const New_Building_Order* _newBuildingOrder = nullptr;  // the holder's when null
  int _maxResources = 0;

  int MaxResources() const { return _maxResources; }
  const std::vector<engine::Handle<Object_Resources>>& Decorations() const { return _decorations; }
  const std::vector<engine::Handle<Object_Resources>>& Houses() const { return _houses; }
  const std::vector<engine::Handle<Object_Resources>>& Farms() const { return _farms; }
  const std::vector<engine::Handle<Object_Resources>>& Statues() const { return _statues; }
  const std::vector<engine::Handle<Object_Resources>>& BuildOrders() const { return _buildOrders; }
  const std::vector<engine::Handle<Dungeon>>& Dungeons() const { return _dungeons; }

  // One more zone: ignored while one spawns during play or when every zone is enabled.
  void OnNeedMoreZone();
  void SetupCost();
  // The world's build order: the scene's own, else the current world's from the holder.
  const New_Building_Order* BuildOrder() const;
  int GetFarmIndex(const Object_Resources* farm) const;
  // Fills the site lists and the build order from the sites under the controller, and counts
  // its markers.
  void FetchBuildOrder();
  void FetchMaxResource();
  // Starts the start-up sequence again (nothing calls it in play).
  void StartSpawn();

  // The node template of a marker currency once loaded; null before or when it is missing.
  const engine::Template* NodeTemplate(CurrencyType currency) const;
  bool AreTemplatesLoaded() const { return _templatesPending == 0; }
  // Frames of the four phases (-1 before each), for the run summary.
  long long PhaseFrame(int phase) const { return _phaseFrames[phase]; }

  // The run summary's view: lastEnabledZone, the zones spawned, loadTime, the frames of the four
  // phases, the nodes by zone and state, the sheets the nodes' looks come from, the world whose
  // colour the ground wears, and the path queries of the walkable mesh.
  static std::string SummaryJson();
  // The world whose ground colour the map's ground wears (-1: none, or not a world's).
  int GroundWorld() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine SpawnZoneCoroutine();
  void LoadTemplates();
  Zone* ZoneAt(std::size_t index) const;

  engine::TemplatePtr _templates[4];
  int _templatesPending = 0;
  long long _phaseFrames[4] = {-1, -1, -1, -1};
  engine::RoutineHandle _startUp;
  engine::Subscriptions _subscriptions;
};

}  // namespace thornveil
