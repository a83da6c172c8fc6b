/*
 * Runs the builders' work on one site, first carrying, then hitting. A trip goes from
 * BeginConstruction to the unload position, through OnBringResource to the site and OnDropResource
 * into IncreaseProcess, which starts another trip until the need is met and then starts the hits.
 * OnHit adds up the progress and, at the required count, hands the site to the building, upgrade
 * or bed code. Deliveries, hits and the in-use flag live in the site's saved record, shared by the
 * builders on it, while the heap object and its sprite belong to the scene. Setup must come first,
 * since it creates that record and the cost.
 */
#include "game/buildings/Pile.hpp"

#include <algorithm>
#include <cmath>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/buildings/BuildOrderController.hpp"
#include "game/buildings/Building_Built.hpp"
#include "game/buildings/Building_Upgrade.hpp"
#include "game/buildings/House_Healing_Upgrade.hpp"
#include "game/buildings/House_Queue.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "game/presentation/bubbles/Action_Timer.hpp"
#include "game/presentation/effects/State_Change_Particle_Pooling.hpp"
#include "game/presentation/panels/Unload_Pop_Up.hpp"
#include "game/units/Object_Command.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Object_Plate.hpp"
#include "game/units/Object_State.hpp"
#include "game/units/Work.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerHitHelper.hpp"
#include "game/units/Worker_Data.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Action_Position.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

using engine::GameObject;

namespace {

constexpr float TRIP_STOP_DISTANCE = 0.1f;
constexpr float PLATE_SCALE = 0.3f;
constexpr float PLATE_HEIGHT_OFFSET = -0.25f;
constexpr float POP_UP_SECONDS = 1.0f;

const Game_Database* Database() {
  const Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder && holder->GameDatabase ? holder->GameDatabase.get() : nullptr;
}

Building_Inventory* WorldBuildings() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  Save::Data* world = holder ? holder->SaveData() : nullptr;
  return world ? &world->building_Inventory : nullptr;
}

// The numbers index the array in FrameCount, so both must keep the same order. Gems share the
// marble frames, and other currencies fall back to wood.
int FrameList(CurrencyType currency) {
  switch (currency) {
    case CurrencyType::Stone:
      return 1;
    case CurrencyType::Gem:
    case CurrencyType::Marble:
      return 2;
    default:
      return 0;
  }
}

int FrameCount(const Game_Database& db, int list) {
  const std::vector<engine::AssetReference>* refs[] = {&db.spritesWoodPile, &db.spritesStonePile,
                                                       &db.spritesMarblePile};
  // An index outside the three lists yields no frames instead of reading past the array.
  return list >= 0 && list < 3 ? static_cast<int>(refs[list]->size()) : 0;
}

}  // namespace

// The amount serves twice: as units delivered per trip and as progress per hit. Advanced is tested
// before hero, so a worker that is both gets the advanced amount.
int Pile::WorkerAmount(const Worker* worker) {
  if (!worker) return NORMAL_WORKER_DELIVERY;
  if (worker->IsAdvanced()) return ADVANCED_WORKER_DELIVERY;
  if (worker->IsHero()) return HERO_WORKER_DELIVERY;
  return NORMAL_WORKER_DELIVERY;
}

void Pile::Awake() {
  _currentCurrencyType = CurrencyType::None;
  _latestSprite = nullptr;
  _isWorking = false;
  // Callbacks in this class hold a handle instead of the bare pointer, because a walk, a hit or an
  // event can finish after the pile is destroyed.
  engine::Handle<Pile> self(this);
  _zoneSpawnDone = World_Controller::onZoneSpawnDone().Subscribe([self] {
    if (self) self->OnZoneSpawnDone();
  });
}

void Pile::OnDestroy() { _zoneSpawnDone = engine::Subscription(); }

// A pile saved in use with nobody on it in this scene waits for the replayed order.
void Pile::OnZoneSpawnDone() {
  PileInventory* inventory = GetPileInventory();
  if (inventory && inventory->isUsing && !_isWorking) inventory->isUsing = false;
}

// The pointer leads into the world's save data. Fetch it again after calls that may add records
// instead of holding on to it. Null means no save, no site or no record for the site's uid.
PileInventory* Pile::GetPileInventory() const {
  Building_Inventory* buildings = WorldBuildings();
  if (!buildings || !objectResources) return nullptr;
  Building_Inventory::Data* data = buildings->GetData(objectResources->UID());
  return data ? &data->pileInventory : nullptr;
}

glm::vec3 Pile::PilePosition() const { return transform().Position(); }

// Can be called repeatedly: it creates what is still absent, and returns without a heap while the
// template has not loaded, leaving a later call to try again.
void Pile::CreateHeap() {
  if (!_pile) {
    const Game_Database* db = Database();
    engine::TemplatePtr heapTemplate = db ? db->GetPileTemplate() : nullptr;
    GameObject* parent = _pileParent ? _pileParent.Get() : &gameObject();
    GameObject* heap = heapTemplate ? engine::TemplateLibrary::Instantiate(heapTemplate.get(), parent, false) : nullptr;
    if (!heap) return;
    // The heap stays hidden until a delivery to a new building shows it.
    heap->SetActive(false);
    heap->transform().SetLocalPosition(glm::vec3(0.0f));
    // A mirrored site gets a mirrored heap; where the heap hangs under that site, the two flips
    // cancel out and the sprite faces its normal way.
    if (objectResources && objectResources->transform().LocalScale().x < 0.0f)
      heap->transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    _pile = engine::Handle<GameObject>(heap);
  }
  if (!_pileSpriteRenderer && _pile) {
    engine::SpriteRenderer* renderer = _pile->GetComponentInChildren<engine::SpriteRenderer>(true);
    if (!renderer) renderer = _pile->AddComponent<engine::SpriteRenderer>();
    _pileSpriteRenderer = engine::Handle<engine::SpriteRenderer>(renderer);
  }
}

void Pile::Setup(CurrencyType currencyType) {
  engine::Log::Info(gameObject().Name() + " setup currencyType:" + std::string(engine::json::EnumToName(currencyType)));
  CreateHeap();
  _currentCurrencyType = currencyType;
  // The frames load in the background: asked for now, they are in by the first drop, which
  // otherwise shows an empty heap until the next one.
  if (const Game_Database* db = Database()) {
    const int list = FrameList(currencyType);
    for (int frame = 0; frame < FrameCount(*db, list); ++frame) db->GetPileSprite(list, frame);
  }
  // Without a record no delivery would count and the builders would carry for ever.
  if (objectResources)
    if (Building_Inventory* buildings = WorldBuildings()) buildings->AddData(objectResources->UID());
  // Has to follow AddData, because the need is also written into the record, where the stale-hit
  // test reads it.
  SetupMaxCost();
}

void Pile::SetupMaxCost() {
  PileInventory* inventory = GetPileInventory();
  _maxCost = static_cast<float>(DEFAULT_MAX_COST);
  const Building_Built* built = objectResources ? objectResources->building_Built.Get() : nullptr;
  if (built) {
    float cost = built->CostData.cost;
    if (inventory && inventory->pileType != PileInventory::PileType::Build) cost = std::ceil(cost * 2.0f);
    // A need is whole units: a fractional cost would keep the clamped deliveries short of it.
    const float whole = std::isfinite(cost) ? std::trunc(std::min(cost, 1.0e9f)) : 0.0f;
    if (whole > 0.0f) _maxCost = whole;
  }
  if (inventory) inventory->maxCost = static_cast<int>(_maxCost);
}

void Pile::BeginConstruction(Worker* worker) {
  // Marks the pile as staffed in this scene, so that OnZoneSpawnDone leaves the saved in-use flag
  // alone.
  _isWorking = true;
  if (!worker) return;
  // The estimate is redone at the start of every trip made through this overload, so it follows
  // the deliveries and the current worker's speed.
  if (GetPileInventory()) TimeLeftUpdate(worker);
  BeginConstruction(std::vector<Worker*>{worker});
}

// Sends the workers on the first leg of a trip, to their unload positions. It returns at once; the
// rest of the trip runs from the arrival callbacks.
void Pile::BeginConstruction(std::vector<Worker*> workers) {
  if (objectResources)
    if (House_Healing_Upgrade* beds = objectResources->house_Healing_Upgrade.Get()) beds->RefreshBubbleAndListener();
  if (PileInventory* inventory = GetPileInventory()) inventory->isUsing = true;
  // Nulls go first because the loop uses each entry without a test.
  std::erase(workers, nullptr);
  engine::Handle<Pile> self(this);
  for (Worker* worker : workers) {
    // A builder comes through here again for every trip, so it is added to the list just once.
    if (std::none_of(_workers.begin(), _workers.end(), [&](const auto& w) { return w.Get() == worker; }))
      _workers.emplace_back(worker);
    Object_Command* command = worker->ObjectCommand();
    if (!command) continue;
    command->Move(
        worker->GetUnloadPosition(),
        [self](Worker* w) {
          if (self) self->OnBringResource(w);
        },
        TRIP_STOP_DISTANCE, worker, Object_Movement::BypassNavMesh::No, Object_Movement::AgentWarp::Yes);
  }
  std::erase_if(_workers, [](const auto& w) { return !w; });
  if (BuildOrderController* controller = BuildOrderController::Instance.Get()) controller->RefreshUpgradeBubble();
}

// Estimates the carrying time as distance from king to pile, times units left, divided by units
// per trip and by speed. At distance 20 with 30 units left, 5 per trip and speed 2, that is 20 *
// 30 / 5 / 2 = 60. Without a king the distance is measured from the world origin.
void Pile::TimeLeftUpdate(Worker* worker) {
  PileInventory* inventory = GetPileInventory();
  if (!inventory) return;
  const glm::vec3 king = King::Instance ? King::Instance->transform().Position() : glm::vec3(0.0f);
  float speed = 1.0f;
  if (Object_Movement* movement = worker ? worker->ObjectMovement() : nullptr) speed = movement->MoveSpeed();
  // A stopped walker would make the saved estimate endless.
  if (!(speed > 0.0f)) speed = 1.0f;
  const float t0 = inventory->timeLeft;
  // Floored at zero, since a record may hold more deliveries than the present cost asks for.
  const float left = std::max(_maxCost - static_cast<float>(inventory->deliveryAmount), 0.0f);
  inventory->timeLeft = glm::length(PilePosition() - king) * left / static_cast<float>(WorkerAmount(worker)) / speed;
  // The full length is stored when no estimate was running, so later trips shrink timeLeft against
  // a fixed maximum. OnHit zeroes both at the end, which lets the next job store a new one.
  if (t0 <= 0.0f) inventory->maxTimeLeft = inventory->timeLeft;
}

// Second leg of the trip: shows the carried resource on the worker's plate and sends the worker to
// the site. The plate is decoration; without it or the worker's data the walk still goes ahead.
void Pile::OnBringResource(Worker* worker) {
  if (!worker) return;
  Object_Plate* plate = worker->ObjectPlate();
  if (plate && worker->WorkerData()) {
    engine::SpritePtr icon;
    if (const Game_Database* db = Database())
      if (const Resources_Data* resource = db->GetResourcesDataByCurrencyType(_currentCurrencyType)) {
        const Save* save = SaveStatic::Save();
        icon = resource->GetIcon(save ? save->currentWorld : 0, icon_element::IconWeight::icon);
      }
    plate->TurnOn(icon, glm::vec3(PLATE_SCALE), worker->WorkerData()->xPlatePosition, PLATE_HEIGHT_OFFSET);
  }
  Object_Command* command = worker->ObjectCommand();
  if (!command) return;
  engine::Handle<Pile> self(this);
  Object_Command::OnArrive arrive = [self](Worker* w) {
    if (self) self->OnDropResource(w);
  };
  Object_Resources* site = objectResources.Get();
  // Action positions are preferred as the goal; then comes the site's own position, and the pile's
  // when there is no site.
  if (site && site->object_Resources_Action_Position)
    command->Move(site->object_Resources_Action_Position.Get(), std::move(arrive), TRIP_STOP_DISTANCE, worker,
                  Object_Movement::BypassNavMesh::No, Object_Movement::AgentWarp::Yes);
  else
    command->Move(site ? site->transform().Position() : PilePosition(), std::move(arrive), TRIP_STOP_DISTANCE, worker,
                  Object_Movement::BypassNavMesh::No, Object_Movement::AgentWarp::Yes);
}

// End of a trip. The plate is cleared before the delivery is counted, because counting may send
// the worker straight off again.
void Pile::OnDropResource(Worker* worker) {
  engine::Handle<Pile> self(this);
  if (worker) {
    if (Object_Plate* plate = worker->ObjectPlate()) plate->TurnOff();
    IncreaseProcess(worker, WorkerAmount(worker));
  }
  // IncreaseProcess hands control to other objects, so the handle is tested before any member is
  // used again.
  if (!self) return;
  // The heap's template loads in the background; a pile set up before it arrived makes it now.
  CreateHeap();
  const PileInventory* inventory = GetPileInventory();
  if (Unload_Pop_Up* popUp = Unload_Pop_Up::Instance.Get()) {
    const int delivered = inventory ? inventory->deliveryAmount : 0;
    popUp->ShowWorldPopUp(PilePosition() + glm::vec3(0.0f, 0.0f, POP_UP_HEIGHT),
                          std::to_string(delivered) + "/" + std::to_string(static_cast<int>(_maxCost)), nullptr,
                          POP_UP_SECONDS);
  }
  // Upgrades count deliveries in the pop-up but do not show the heap, as their building already
  // stands.
  if (_pile && inventory && inventory->pileType == PileInventory::PileType::Build) _pile->SetActive(true);
}

// Books a delivery, updates the heap's picture and picks the worker's next step: another trip
// while units are lacking, otherwise the hits.
void Pile::IncreaseProcess(Worker* worker, int deliveryAmount) {
  int d = 0;
  if (PileInventory* inventory = GetPileInventory()) {
    // Surplus is lost at the cap: with 48 of 50 delivered, a load of 5 ends at 50, so the count
    // can meet the need exactly.
    inventory->deliveryAmount = std::clamp(inventory->deliveryAmount + deliveryAmount, 0, static_cast<int>(_maxCost));
    d = inventory->deliveryAmount;
  }
  // A heap whose template arrived since the set-up is made now, so this drop shows its frame.
  CreateHeap();
  const Game_Database* db = Database();
  const int m = db ? std::max(0, static_cast<int>(db->spritesWoodPile.size()) - 1) : 0;
  // Rounding up makes the first delivery visible. With m at 4 and a need of 50, 10 units give 0.8
  // and so frame 1, and 50 units give frame 4; frame 0 stands for nothing delivered.
  const int frame =
      std::clamp(static_cast<int>(std::ceil(static_cast<float>(d) / _maxCost * static_cast<float>(m))), 0, m);
  engine::SpritePtr sprite = db ? db->GetPileSprite(FrameList(_currentCurrencyType), frame) : nullptr;
  if (engine::SpriteRenderer* renderer = _pileSpriteRenderer.Get()) {
    renderer->ShowSprite(sprite.get());
    // The puff appears when the picture changes, not at every drop.
    if (sprite != _latestSprite) {
      _latestSprite = sprite;
      if (State_Change_Particle_Pooling* puffs = State_Change_Particle_Pooling::Instance.Get())
        puffs->Spawn(PilePosition(), 1.0f);
    }
  }
  if (static_cast<float>(d) < _maxCost) {
    BeginConstruction(worker);
    return;
  }
  if (!worker) return;
  worker->ObjectState()->CurrentState(Object_State::State::Action);
  if (WorkerHitHelper* helper = worker->GetWorkerHitHelper()) {
    engine::Handle<Pile> self(this);
    const glm::vec3 at = objectResources ? objectResources->transform().Position() : PilePosition();
    // The helper calls back with each hit, and OnHit is what ends the series by stopping it.
    helper->WorkerBeginHit(worker->ActionSpeed(), at, [self](Worker* w) {
      if (self) self->OnHit(w);
    });
  }
}

// Tells whether a hit no longer has work behind it. When two builders hit and one finishes, the
// delivered amount returns to 0, below the need, so the other's next hit is stale. A new building
// whose site already counts as dead is finished as well, whatever the record says.
bool Pile::IsStaleHit() const {
  const PileInventory* inventory = GetPileInventory();
  if (!inventory || inventory->deliveryAmount < inventory->maxCost) return true;
  const Object_Resources* site = objectResources.Get();
  return inventory->pileType == PileInventory::PileType::Build && site && site->IsDead();
}

void Pile::OnHit(Worker* worker) {
  Object_Resources* site = objectResources.Get();
  if (site) site->PlayTakeDamage();
  if (!worker) return;
  // Another builder on the same record finished the work: this timer is left over.
  if (IsStaleHit()) {
    if (WorkerHitHelper* helper = worker->GetWorkerHitHelper()) helper->StopWorkerHit();
    return;
  }
  // Not null here: IsStaleHit returns true when there is no record.
  PileInventory* inventory = GetPileInventory();
  // Progress is kept in the record, so hits by several builders add up, and a worker with a larger
  // amount needs fewer of them.
  inventory->pileHit = std::max(0.0f, inventory->pileHit + static_cast<float>(WorkerAmount(worker)));
  const PileInventory::PileType pileType = inventory->pileType;
  if (site) {
    // While the site is unbuilt the bubble is placed above the pile; a standing building uses the
    // bubble's default place.
    if (!site->IsDead())
      site->SetupActionTimerBubble(true, PilePosition() + glm::vec3(0.0f, 0.0f, ACTION_TIMER_BUBBLE_HEIGHT));
    else
      site->SetupActionTimerBubble(true);
    if (Action_Timer* timer = site->ActionTimer()) {
      timer->SetText(
          engine::Localization::GetTranslation(pileType == PileInventory::PileType::Build ? "building" : "upgrading"),
          true);
      // The value passed is the share of hits done, not seconds; it stays below 1 until the
      // finishing hit, which may overshoot.
      timer->SetTimeLeft(inventory->pileHit / static_cast<float>(REQUIRED_PILE_HIT_COUNT));
    }
  }
  if (inventory->pileHit < static_cast<float>(REQUIRED_PILE_HIT_COUNT)) return;

  // Stopped before the hand-over, so the helper does not start another round on finished work.
  if (WorkerHitHelper* helper = worker->GetWorkerHitHelper()) helper->StopWorkerHit();
  if (site) site->SetupActionTimerBubble(false);
  // The record is emptied before the site is handed over, so code called from there finds the pile
  // free, and hits still pending from other builders count as stale.
  inventory->pileHit = 0.0f;
  if (State_Change_Particle_Pooling* puffs = State_Change_Particle_Pooling::Instance.Get())
    puffs->Spawn(PilePosition(), 1.0f);
  inventory->isUsing = false;
  inventory->timeLeft = 0.0f;
  inventory->maxTimeLeft = 0.0f;
  inventory->deliveryAmount = 0;
  inventory->isOrdered = false;
  inventory = nullptr;  // the hand-over may add records

  // The hand-over below may destroy the pile or the worker, so both are reached through handles
  // afterwards. The pile type was copied earlier because the record pointer is given up above.
  engine::Handle<Pile> self(this);
  engine::Handle<Worker> builder(worker);
  switch (pileType) {
    case PileInventory::PileType::Build:
      if (site && site->building_Built) site->building_Built->OnFinishBuilding(worker);
      break;
    case PileInventory::PileType::BuildingUpgrade:
      if (site && site->building_Upgrade) site->building_Upgrade->Upgrading(worker);
      break;
    case PileInventory::PileType::BedUpgrade:
      // For beds the group's work is cleared here, before the house hears of the finished upgrade;
      // the other two cases pass the worker on without clearing anything here.
      if (Worker_Group* group = worker->DynamicWorkerGroup())
        if (Work* work = group->GetWork()) work->ClearWork(group->WorkerGroupWorkHolder(), false, true, false);
      if (site)
        if (House_Queue* queue = site->gameObject().GetComponent<House_Queue>()) queue->OnBuildingFinishUpgrade(worker);
      break;
  }
  if (!self) return;
  if (_pile) _pile->SetActive(false);
  // The group is asked for again instead of reused, as the hand-over may have changed it. Its
  // job-done callbacks run after the site has taken over the result.
  if (Worker* w = builder.Get())
    if (Worker_Group* group = w->DynamicWorkerGroup()) group->ForceRunOnWorkersJobDone();
  _isWorking = false;
  // Comes last, so the upgrade bubble is worked out from the freed record and the finished site.
  if (BuildOrderController* controller = BuildOrderController::Instance.Get()) controller->RefreshUpgradeBubble();
}

}  // namespace thornveil
