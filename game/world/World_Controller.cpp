/*
 * Brings the world up and answers questions about it. Awake requests the node templates; the
 * routine begun in Start waits for the game and the loads, sets building costs, spawns the enabled
 * zones one after another and then raises four events, a frame apart, for the rest of the scene to
 * build on. Later zones come through OnNeedMoreZone. The site lists filled by FetchBuildOrder are
 * sorted by distance, and their indexes select the cost rows, so they must be filled before
 * SetupCost runs.
 */
#include "game/world/World_Controller.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <set>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/json/Json.hpp"
#include "engine/log/Log.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/buildings/Built_Amounts.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/New_Building_Order.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/flow/Play_Scene_Controller.hpp"
#include "game/world/Building_Node_Part.hpp"
#include "game/world/Free_Gem_Site.hpp"
#include "game/world/Idle_Position_Color_Changer.hpp"
#include "game/world/Map_Marker.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Clean_Detector.hpp"
#include "game/world/Object_Resources_Invisible_Built.hpp"
#include "game/world/Zone.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<World_Controller> World_Controller::Instance;

// The event is created on the first call, so others can subscribe before a controller exists, and
// their subscriptions do not depend on one.
Event<>& World_Controller::onResourcesInit() {
  static Event<> e;
  return e;
}
Event<>& World_Controller::onInit() { return Scene_Events::onWorldInit; }
Event<>& World_Controller::onInitPhase2() {
  static Event<> e;
  return e;
}
Event<>& World_Controller::onZoneSpawnDone() {
  static Event<> e;
  return e;
}

namespace {

// The slot numbers must follow the order of the references in LoadTemplates: tree, bush, rock,
// copper. A currency without nodes gives -1, which NodeTemplate turns into null.
int CurrencySlot(CurrencyType currency) {
  switch (currency) {
    case CurrencyType::Wood:
      return 0;
    case CurrencyType::Food:
      return 1;
    case CurrencyType::Stone:
      return 2;
    case CurrencyType::Marble:
      return 3;
    default:
      return -1;
  }
}

// Measured from the world's origin, not from a unit or a camera. A site that is gone gets the
// largest float and so sorts to the end.
float Distance(const Handle<Object_Resources>& site) {
  return site ? glm::length(site->transform().Position()) : std::numeric_limits<float>::max();
}

Save::Data* CurrentWorld() {
  Save* save = SaveStatic::Save();
  return save ? save->GetWorldData(-1) : nullptr;
}

}  // namespace

void World_Controller::Awake() {
  Instance.Claim(this);
  loadTime = 0.0f;
  // The built counts are this scene's: the sites count themselves in as they spawn.
  Built_Amounts::Reset();
  isSpawnOvertime = false;
  // Both events lead to the same handler, which works out the next zone from the save, so neither
  // has to name one.
  _subscriptions += Scene_Events::onNeedMoreZone.Subscribe([this] { OnNeedMoreZone(); });
  _subscriptions += Scene_Events::onNeedToSpawnNextZone.Subscribe([this] { OnNeedMoreZone(); });
  LoadTemplates();
}

void World_Controller::OnDestroy() {
  loadTime = 0.0f;
  // Dropped before the instance is released, so no zone request reaches a controller that is being
  // torn down.
  _subscriptions.Clear();
  Instance.Release(this);
}

void World_Controller::Start() { _startUp = StartRoutine(SpawnZoneCoroutine()); }

// A running start-up is stopped first; two at once would both spawn zones and raise the phase
// events twice.
void World_Controller::StartSpawn() {
  if (IsRunning(_startUp)) StopRoutine(_startUp);
  _startUp = StartRoutine(SpawnZoneCoroutine());
}

// The node templates come by key and arrive in a later frame; the first zone waits for them.
void World_Controller::LoadTemplates() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  const Game_Database* db = holder ? holder->GameDatabase.get() : nullptr;
  if (!db) return;
  // The order fixes the slot of each template and has to match CurrencySlot.
  const AssetReference* refs[4] = {&db->treeTemplate, &db->bushTemplate, &db->rockTemplate, &db->copperTemplate};
  Handle<World_Controller> self(this);
  for (int i = 0; i < 4; ++i) {
    // A reference without a key is never counted as pending; its slot stays null and start-up does
    // not wait for it.
    if (refs[i]->runtimeKey.empty()) continue;
    // Counted before the request, so the number is right even if the callback were to run at once.
    ++_templatesPending;
    AssetService::LoadTemplate(*refs[i], [self, i](TemplatePtr t) {
      // The scene may be gone when the template arrives; the handle then reads as empty and the
      // callback touches nothing.
      if (!self) return;
      if (!t) Log::Error("node template " + std::to_string(i) + " did not load");
      self->_templates[i] = std::move(t);
      // Counted down on failure too, otherwise one missing template would hold the start-up
      // forever.
      --self->_templatesPending;
    });
  }
}

const Template* World_Controller::NodeTemplate(CurrencyType currency) const {
  int slot = CurrencySlot(currency);
  return slot < 0 ? nullptr : _templates[slot].get();
}

// Null stands for an index out of range, an empty entry and an object without a Zone alike, so
// callers need only one check.
Zone* World_Controller::ZoneAt(std::size_t index) const {
  return index < sectionPrefabs.size() && sectionPrefabs[index] ? sectionPrefabs[index]->GetComponent<Zone>() : nullptr;
}

// The start-up sequence, spread over frames. Each co_await hands control back to the engine, so
// the save and the zones are looked up again after a wait or watched through a handle.
Routine World_Controller::SpawnZoneCoroutine() {
  // The world spawns on the state the start of the game leaves: time away and replay first, so
  // the nodes read the damage the offline replay raised.
  co_await WaitUntil{[] {
    // A scene without a play controller has nothing to wait for and goes straight on.
    auto* play = Play_Scene_Controller::Instance.Get();
    return !play || play->IsGameStarted();
  }};
  Debugger::isReloadingScene = false;
  Scene_Modes::isPortalPanelWarping = false;
  // The costs are handed to the sites before the first zone starts to spawn.
  SetupCost();
  co_await WaitFrame{};
  // Node templates and the world's sprite packs first.
  while (_templatesPending > 0 ||
         (AddressableLoading::Instance && !AddressableLoading::Instance->LoadingAssets().empty()))
    co_await WaitFrame{};
  for (std::size_t i = 0; i < sectionPrefabs.size(); ++i) {
    Zone* zone = ZoneAt(i);
    if (!zone) continue;
    // Numbers go to zones past the last enabled one as well, since OnNeedMoreZone later finds the
    // next zone by its number.
    zone->ZoneNumber(static_cast<int>(i));
    Save::Data* world = CurrentWorld();
    // Inclusive: with a value of 2, zones 0, 1 and 2 spawn here. Without a save only zone 0 does.
    const int last = world ? world->lastEnabledZone : 0;
    if (static_cast<int>(i) > last) continue;
    // Set before StartSpawn so that the wait below sees the zone as busy; the next zone starts
    // only when this flag drops or the zone is destroyed.
    zone->IsSpawning(true);
    zone->StartSpawn();
    // With lastEnabledZone 0 the one zone takes the whole share.
    loadTime += last > 0 ? ZONE_LOAD_SHARE / static_cast<float>(last) : ZONE_LOAD_SHARE;
    // Polled once a frame; a plain loop keeps no predicate alive across the suspension.
    Handle<Zone> watched(zone);
    while (watched && watched->IsSpawning()) co_await WaitFrame{};
  }
  // Without zones (no map) the whole share arrives at once.
  if (sectionPrefabs.empty()) loadTime += ZONE_LOAD_SHARE;
  // The order is a contract for the listeners: resources, then init, then its second phase, then
  // zones done. The events outlive this routine, so the pointers stay valid across the waits.
  Event<>* phases[4] = {&onResourcesInit(), &onInit(), &onInitPhase2(), &onZoneSpawnDone()};
  for (int p = 0; p < 4; ++p) {
    // The frame between two phases lets work begun by one settle before the next is raised.
    if (p > 0) co_await WaitFrame{};
    // Noted before the event is raised, so the summary shows the frame even if a listener asks for
    // it during the phase.
    _phaseFrames[p] = static_cast<long long>(Game_Clock::FrameCount());
    phases[p]->Raise();
  }
}

// Starts the zone after the last enabled one: with lastEnabledZone at 2 it looks for number 3. The
// saved value is only read here, so a repeated request finds the same zone until something else
// raises it. Nothing happens while isSpawnOvertime is set or without a loaded world.
void World_Controller::OnNeedMoreZone() {
  if (isSpawnOvertime) return;
  Save::Data* world = CurrentWorld();
  if (!world) return;
  const int last = world->lastEnabledZone;
  if (last >= static_cast<int>(sectionPrefabs.size())) return;
  for (std::size_t i = 0; i < sectionPrefabs.size(); ++i) {
    Zone* zone = ZoneAt(i);
    if (zone && zone->ZoneNumber() == last + 1) {
      zone->StartSpawnOvertime();
      return;
    }
  }
}

// The index counts by distance, the nearest farm being 0; a farm that is not listed also gets 0.
int World_Controller::GetFarmIndex(const Object_Resources* farm) const {
  for (std::size_t i = 0; i < _farms.size(); ++i)
    if (_farms[i].Get() == farm) return static_cast<int>(i);
  return 0;
}

void World_Controller::FetchBuildOrder() {
  // Cleared first, so the lists can be fetched again without doubling the sites.
  _decorations.clear();
  _houses.clear();
  _farms.clear();
  _statues.clear();
  _buildOrders.clear();
  for (Object_Resources* site : gameObject().GetComponentsInChildren<Object_Resources>(true)) {
    const Object_Resources_Data* row = site->object_Resources_Data;
    using T = Object_Resources_Data::BuildingsType;
    // The tests run from special to general and the first match wins: a statue or an invisibly
    // built site goes to its own list even if its data row says building or decoration. A site
    // that matches none is left out.
    if (Building_Node_Part::Find(site->gameObject(), Building_Node_Part::Kind::Statue))
      _statues.emplace_back(site);
    else if (site->gameObject().GetComponent<Object_Resources_Invisible_Built>())
      _farms.emplace_back(site);
    else if (row && row->buildingsType == T::Building)
      _houses.emplace_back(site);
    else if (row && row->buildingsType == T::Decoration)
      _decorations.emplace_back(site);
  }
  for (auto* list : {&_decorations, &_houses, &_farms, &_statues})
    std::stable_sort(
        list->begin(), list->end(),
        [](const Handle<Object_Resources>& a, const Handle<Object_Resources>& b) { return Distance(a) < Distance(b); });
  const New_Building_Order* order = BuildOrder();
  // Without an order the four sorted lists are still filled; only the merged build order stays
  // empty.
  if (!order) return;
  // One cursor per kind walks the sorted lists. Rows of decoration, house, decoration give the
  // nearest decoration, the nearest house, then the second nearest decoration.
  std::size_t next[4] = {0, 0, 0, 0};
  std::vector<Handle<Object_Resources>>* lists[4] = {&_decorations, &_houses, &_farms, &_statues};
  for (const auto& row : order->datas) {
    int kind = row.isDecoration ? 0 : row.isHouse ? 1 : row.isFarm ? 2 : row.isStatue ? 3 : -1;
    // A row of no known kind, or one whose list is used up, is passed over without moving a
    // cursor.
    if (kind < 0 || next[kind] >= lists[kind]->size()) continue;
    _buildOrders.push_back((*lists[kind])[next[kind]++]);
  }
}

// An order set on the controller itself wins; the holder's is asked for only once a save is
// loaded.
const New_Building_Order* World_Controller::BuildOrder() const {
  if (_newBuildingOrder) return _newBuildingOrder;
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder && SaveStatic::Save() ? holder->NewBuildingOrder() : nullptr;
}

void World_Controller::SetupCost() {
  const New_Building_Order* order = BuildOrder();
  if (!order) return;
  // Tolerates sites that are gone and sites without a building part, so the loops below keep index
  // and row in step.
  auto assign = [](const Handle<Object_Resources>& site, New_Building_Order::CostData row) {
    if (site && site->building_Built) site->building_Built.Part()->SetCostRow(row);
  };
  bool freeGemTaken = false;
  for (std::size_t i = 0; i < _decorations.size(); ++i) {
    assign(_decorations[i], order->GetDecorationData(static_cast<int>(i)));
    // The first free-gem totem costs a single gem and no time; later ones keep the table's row.
    if (!freeGemTaken && _decorations[i] && _decorations[i]->gameObject().GetComponent<Free_Gem_Site>()) {
      // Replaces the table row assigned just above; the flag limits this to the nearest such site.
      assign(_decorations[i], New_Building_Order::CostData{1.0f, 0.0f});
      freeGemTaken = true;
    }
  }
  // The position in the sorted list is the row number, so the nearest house gets house row 0.
  for (std::size_t i = 0; i < _houses.size(); ++i) assign(_houses[i], order->GetHouseData(static_cast<int>(i)));
  for (std::size_t i = 0; i < _farms.size(); ++i) assign(_farms[i], order->GetFarmData(static_cast<int>(i)));
  for (std::size_t i = 0; i < _statues.size(); ++i) assign(_statues[i], order->GetStatueData(static_cast<int>(i)));
}

namespace {
// The set has already dropped duplicates and sorted the keys, so the same looks give the same text
// each time.
std::string NodeLooksJson(const std::set<std::string>& looks) {
  std::string out;
  engine::json::Writer w(out);
  w.BeginArray();
  for (const std::string& key : looks) w.String(key);
  w.EndArray();
  return w.Out();
}
}  // namespace

// Finds out which world's ground is on screen by looking up the base ground's colour in the table.
// The first ground tint with a renderer decides, and the lowest matching index is returned; -1
// means no data, no such ground or no match.
int World_Controller::GroundWorld() const {
  const Scriptable_Object_Holder* holder = DataHolder::Data();
  const Game_Database* db = holder ? holder->GameDatabase.get() : nullptr;
  if (!db) return -1;
  for (Idle_Position_Color_Changer* tint : Owner().FindObjectsOfType<Idle_Position_Color_Changer>()) {
    if (tint->idlePositionType != Idle_Position_Color_Changer::IdlePositionType::baseMapGround) continue;
    const engine::SpriteRenderer* renderer = tint->gameObject().GetComponent<engine::SpriteRenderer>();
    if (!renderer) continue;
    for (std::size_t w = 0; w < db->baseMapGroundColors.size(); ++w) {
      const engine::Color& ground = db->baseMapGroundColors[w];
      // An exact comparison of floats: it matches only while the renderer shows the table's colour
      // unchanged.
      if (renderer->color == glm::vec4(ground.r, ground.g, ground.b, ground.a)) return static_cast<int>(w);
    }
    return -1;
  }
  return -1;
}

// Describes the running world as one JSON object. It is static and works without a controller or a
// save: the fields are still written, with null, 0, -1 or empty lists in their place.
std::string World_Controller::SummaryJson() {
  World_Controller* c = Instance.Get();
  Save::Data* world = CurrentWorld();
  // The largest float printed with three decimals takes 44 characters with its sign, so 64 leave
  // room.
  char number[64];
  std::snprintf(number, sizeof number, "%.3f", static_cast<float>(loadTime));
  // JSON has no infinity or NaN, so a load time that is not finite is written as null.
  std::string out = "{\"lastEnabledZone\":" + (world ? std::to_string(world->lastEnabledZone) : std::string("null")) +
                    ",\"loadTime\":" + (std::isfinite(static_cast<float>(loadTime)) ? number : "null");
  // Each list starts with its bracket, so a length above 1 means an entry is already there and a
  // comma is due. Counts of 12 and 7 build up as [12,7 and get their closing bracket at the end.
  std::string zones = "[", spawned = "[", nodes = "[";
  std::map<int, int> byState;
  std::set<std::string> looks;  // the sheets the nodes' looks come from: each world has its own
  int total = 0, dead = 0;
  if (c) {
    for (std::size_t i = 0; i < c->sectionPrefabs.size(); ++i) {
      Zone* zone = c->ZoneAt(i);
      if (!zone) continue;
      if (zones.size() > 1) zones += ",";
      zones += std::to_string(zone->ZoneNumber());
      // Zones that exist but have not spawned appear in zones only, so the two lists can be
      // compared.
      if (zone->IsSpawned()) {
        if (spawned.size() > 1) spawned += ",";
        spawned += std::to_string(zone->ZoneNumber());
      }
      int count = 0;
      for (Object_Resources* node : zone->gameObject().GetComponentsInChildren<Object_Resources>(true)) {
        // Objects about to be destroyed remain in the tree until the destruction runs and would
        // inflate the counts.
        if (node->IsDestroyPending()) continue;
        ++count;
        ++byState[node->State()];
        // The first base sprite stands for the whole look of a node; nodes without one add
        // nothing.
        if (!node->BaseSprites().empty() && node->BaseSprites().front()) looks.insert(node->BaseSprites().front()->key);
        if (node->IsDead()) ++dead;
      }
      total += count;
      if (nodes.size() > 1) nodes += ",";
      nodes += std::to_string(count);
    }
  }
  std::string states = "{";
  // The map walks its keys in ascending order, which keeps the output stable. JSON keys must be
  // strings, hence the quotes around the number.
  for (auto& [state, count] : byState) {
    if (states.size() > 1) states += ",";
    states += "\"" + std::to_string(state) + "\":" + std::to_string(count);
  }
  states += "}";
  std::string frames = "[";
  for (int p = 0; p < 4; ++p) frames += (p ? "," : "") + std::to_string(c ? c->_phaseFrames[p] : -1);
  nav::NavMesh* mesh = nav::NavMesh::Active();
  out += ",\"zones\":" + zones + "]" + ",\"spawnedZones\":" + spawned + "]" + ",\"phaseFrames\":" + frames + "]" +
         ",\"nodesPerZone\":" + nodes + "]" + ",\"nodes\":" + std::to_string(total) + ",\"nodesByState\":" + states +
         ",\"deadNodes\":" + std::to_string(dead) + ",\"markers\":" + std::to_string(c ? c->_maxResources : 0) +
         ",\"nodeLooks\":" + NodeLooksJson(looks) + ",\"groundWorld\":" + std::to_string(c ? c->GroundWorld() : -1) +
         ",\"pathQueries\":" + (mesh ? std::to_string(mesh->PathQueryCount()) : std::string("0")) +
         ",\"sites\":" + (c ? Object_Resources_Clean_Detector::SummaryJson(c->gameObject()) : std::string("[]"));
  // What the throne holds on its floor, and the piles still lying on the ground.
  std::string floor = "{";
  // Without a world the object stays empty; with one, a currency that has no store is written as
  // 0.
  if (world)
    for (CurrencyType currency : {CurrencyType::Wood, CurrencyType::Stone, CurrencyType::Food, CurrencyType::Marble}) {
      const Inventory::Data* store = world->inventory.Store(currency);
      if (floor.size() > 1) floor += ",";
      floor += "\"" + std::string(engine::json::EnumToName(currency)) +
               "\":" + std::to_string(store ? store->FloorAmount() : 0);
    }
  out += ",\"floorStorage\":" + floor + "}" +
         ",\"floorRows\":" + std::to_string(world ? world->floorDropHelper.datas.size() : 0) + "}";
  return out;
}

// Counts once and keeps the number, which the summary reports as markers; markers added later show
// only after another call.
void World_Controller::FetchMaxResource() {
  _maxResources = static_cast<int>(gameObject().GetComponentsInChildren<Map_Marker>(true).size());
}

}  // namespace thornveil
