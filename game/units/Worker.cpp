#include "game/units/Worker.hpp"

#include <algorithm>
#include <string>

#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Resources_Data.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "game/presentation/SFX_Controller.hpp"
#include "game/presentation/Unload_Pop_Up.hpp"
#include "game/units/Object_Command.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Object_Plate.hpp"
#include "game/units/WorkerGroupHadDrop.hpp"
#include "game/units/Worker_Data.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/world/BonusDropParticlePooling.hpp"
#include "game/world/FloorDropHelper.hpp"
#include "game/world/King_Idle_Positions.hpp"
#include "game/world/ResourceDropPileNoBubblePooling.hpp"
#include "game/world/ResourceDropPilePooling.hpp"
#include "game/world/ResourceDropPooling.hpp"
#include "game/world/ResourceDropSpawner.hpp"
#include "game/world/Resources_Drop.hpp"

namespace thornveil {

Worker::Worker() {
  if (!ResourceDropSpawner::onResourceDropped)
    ResourceDropSpawner::onResourceDropped = [](Worker* w, Object_Resources* node, bool isFirstIndex) {
      w->OnResourceDropped(node, isFirstIndex);
    };
  if (!ResourceDropSpawner::onBeastDropped)
    ResourceDropSpawner::onBeastDropped = [](Worker* w, Beast* beast, bool isFirstIndex) {
      w->OnBeastDropped(beast, w, isFirstIndex);
    };
}

glm::vec3 Worker::GetUnloadPosition() const {
  if (auto museum = BossPieceDeliveryPosition()) return *museum;
  glm::vec3 at = transform().Position();
  King* king = King::Instance.Get();
  if (!king) return at;
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  const float dropOffDistance = holder && holder->GameSetting ? holder->GameSetting->dropOffDistance : 0.0f;
  const glm::vec3 throne = king->transform().Position();
  // From the king's end of the line toward the worker: the first point far enough from him.
  for (int step = 100; step > 0; --step) {
    const float t = static_cast<float>(step) * UNLOAD_SEARCH_STEP;
    const glm::vec3 point = at + std::clamp(t, 0.0f, 1.0f) * (throne - at);
    if (glm::distance(point, throne) >= dropOffDistance) return point;
  }
  return glm::vec3(0.0f);
}

std::optional<glm::vec3> Worker::BossPieceDeliveryPosition() const {
  const Resources_Drop* drop = _pickupData ? _pickupData->resourceDrop.Get() : nullptr;
  if (!drop || !drop->IsBossPiece()) return std::nullopt;
  if (!museumDeliveryPosition.Get()) return std::nullopt;
  return museumDeliveryPosition.Get()();
}

void Worker::InitializeByCutscene(float moveSpeed) {
  if (auto* movement = gameObject().GetComponent<Object_Movement>())
    if (moveSpeed > 0.0f) movement->moveSpeed = moveSpeed;
  ObjectInventory()->ResetInventory(CUTSCENE_CAPACITY);
  ObjectState()->CurrentState(Object_State::State::Idle);
}

float Worker::GetMovementSpeedBuffMultiplier() const { return 1.0f + ObjectBuff()->GetMovementSpeedBuff(); }
float Worker::GetAttackSpeedBuffMultiplier() const { return 1.0f + ObjectBuff()->GetAttackSpeedBuff(); }
float Worker::GetAttackSpeedDebuffMultiplier() const { return ObjectBuff()->GetAttackSpeedDebuff(); }

void Worker::StopAllWork() {
  if (_walkToDropItems) StopRoutine(_walkToDropItems);
  _walkToDropItems = {};
  ReleaseReservation();
  if (auto* movement = gameObject().GetComponent<Object_Movement>()) movement->ForceStopMoving();
}

float Worker::GetMovementSpeedStaminaPenaltyValue() const {
  const Worker_Group* group = DynamicWorkerGroup();
  return group && group->_staminaDataPreviously ? group->_staminaDataPreviously->moveSpeedPenalty : 0.0f;
}

// ---- claiming ----

void Worker::OnResourceDropped(Object_Resources* objectResource, bool) {
  ResourceDropController* controller = ResourceDropController::Instance.Get();
  if (!controller) return;
  if (_pickupDatas.empty()) StopAllWork();
  // The registry's unclaimed piles of the node, in order, read in place: a stage drop lays
  // up to seven piles and tells the worker of each. Claiming never changes the registry.
  for (const auto& data : controller->Datas())
    if (!data->worker && objectResource && data->objectResource.Raw() == objectResource && data->objectResource) {
      data->worker = this;
      AddPickUpNode(data);
    }
  if (Worker_Group* group = DynamicWorkerGroup()) WorkerGroupHadDrop::Register(group);
}

void Worker::OnBeastDropped(Beast* beast, Worker* worker, bool) {
  ResourceDropController* controller = ResourceDropController::Instance.Get();
  if (worker != this || !controller) return;
  if (_pickupDatas.empty()) StopAllWork();
  for (const auto& data : controller->Datas())
    if (!data->worker && beast && data->beast == beast) {
      data->worker = this;
      AddPickUpNode(data);
    }
  if (Worker_Group* group = DynamicWorkerGroup()) WorkerGroupHadDrop::Register(group);
}

void Worker::AddPickUpNode(const ResourceDropController::DataPtr& data) {
  if (!data) return;
  const bool wasEmpty = _pickupDatas.empty();
  _pickupDatas.push_back(data);
  if (wasEmpty) WalkToDropItems();
}

void Worker::RemovePickUpNode(const ResourceDropController::DataPtr& data) {
  std::erase(_pickupDatas, data);
}

void Worker::CheckPickUpStatus() {
  for (std::size_t i = _pickupDatas.size(); i-- > 0;) {
    const auto& data = _pickupDatas[i];
    if (!data || (data->IsResourceEmpty() && data->workers.empty())) _pickupDatas.erase(_pickupDatas.begin() + i);
  }
}

// ---- the walk to a pile ----

void Worker::PileReservation::GiveBack() {
  if (!armed) return;
  armed = false;
  if (!data) return;
  data->pickupAmount = std::max(data->pickupAmount - 1, 0);
  Worker* w = worker.Raw();
  auto& on = data->workers;
  on.erase(std::remove_if(on.begin(), on.end(), [&](const engine::Handle<Worker>& h) { return h.Raw() == w; }),
           on.end());
}

void Worker::ReleaseReservation() {
  if (auto reservation = _reservation.lock()) reservation->GiveBack();
  _reservation.reset();
}

bool Worker::IsWalkingToDropItems() const { return _walkToDropItems && IsRunning(_walkToDropItems); }

void Worker::WalkToDropItems() {
  if (_walkToDropItems) StopRoutine(_walkToDropItems);
  _walkToDropItems = {};
  ReleaseReservation();
  if (!gameObject().ActiveInHierarchy()) return;
  _walkToDropItems = StartRoutine(WalkToDropItemsRoutine());
}

engine::Routine Worker::WalkToDropItemsRoutine() {
  if (_pickupDatas.empty()) co_return;
  _pickupData = _pickupDatas.front();
  ResourceDropController::DataPtr data = _pickupData;
  // Reserved before any wait, so that no other worker counts on this unit meanwhile; the
  // reservation goes with the walk and comes back if the walk ends short of the pile.
  auto reservation = std::make_shared<PileReservation>();
  reservation->data = data;
  reservation->worker = this;
  auto& on = data->workers;
  if (std::none_of(on.begin(), on.end(), [&](const engine::Handle<Worker>& h) { return h.Raw() == this; }))
    on.emplace_back(this);
  data->pickupAmount += 1;
  _reservation = reservation;

  while (data->resourceDrop && data->resourceDrop->DropState() != Resources_Drop::State::Idle)
    co_await engine::WaitFrame{};
  // A hunter still fighting leaves the drops to the end of its group's job.
  if (IsHuntStillOn()) co_return;

  engine::Handle<Worker> self(this);
  _isOrderingPileWalk = true;
  ObjectCommand()->Move(
      data->droppedPosition,
      [self, reservation](Worker* arrived) {
        reservation->armed = false;
        if (self) self->OnReachDroppedItems(arrived);
      },
      PICKUP_STOP_DISTANCE, nullptr, Object_Movement::BypassNavMesh::No, Object_Movement::AgentWarp::Yes);
  _isOrderingPileWalk = false;
}

void Worker::OnOrderMove() {
  if (_isOrderingPileWalk) return;
  if (_walkToDropItems) StopRoutine(_walkToDropItems);
  _walkToDropItems = {};
  ReleaseReservation();
}

// ---- at the pile ----

void Worker::OnReachDroppedItems(Worker*) {
  _reservation.reset();
  ResourceDropController::DataPtr data = _pickupData;
  if (!data) return;
  auto& on = data->workers;
  on.erase(std::remove_if(on.begin(), on.end(), [&](const engine::Handle<Worker>& h) { return h.Raw() == this; }),
           on.end());
  Resources_Drop* drop = data->resourceDrop.Get();
  if (engine::GameObject* bonus = data->BonusDropObject())
    if (Object_Plate* plate = ObjectPlate())
      if (engine::GameObject* plateObject = plate->PlateObject()) {
        bonus->SetParent(plateObject, false);
        bonus->transform().SetLocalPosition(glm::vec3(0.0f));
        bonus->transform().SetLocalScale(glm::vec3(1.0f));
      }
  const Resources_Drop_Data* record = drop ? drop->ResourcesDropData() : nullptr;
  if (data->quantity > 1 && drop) {
    const bool isChest = record && (record->drop_Type == Resources_Drop_Data::Drop_Type::dungeonChest ||
                                    record->drop_Type == Resources_Drop_Data::Drop_Type::bossChest);
    if (!isChest && Unload_Pop_Up::Instance) {
      const std::string key = data->GetSprite();
      Unload_Pop_Up::Instance->ShowWorldPopUp(drop->transform().Position() + PICKUP_POP_UP_OFFSET, "-1",
                                              key.empty() ? nullptr : std::make_shared<engine::Sprite>(engine::Sprite{key, key}),
                                              POP_UP_TIMER);
    }
    drop->RefreshBubble(data->quantity + static_cast<int>(data->workers.size()) - data->pickupAmount);
  }
  if (data->IsResourceEmpty()) {
    if (drop && data->workers.empty()) drop->gameObject().SetActive(false);
    if (ResourceDropController* controller = ResourceDropController::Instance.Get()) controller->Picked(data.get());
    _pickupDatas.erase(std::remove(_pickupDatas.begin(), _pickupDatas.end(), data), _pickupDatas.end());
  }
  ShowCarriedOnPlate(*data);
  if (record) {
    ObjectInventory()->StoreResource(1, record->currency_Type);
    _lastDropType = record->drop_Type;
  }
  if (ObjectInventory()->IsInventoryFull()) {
    WalkToUnloadPosition();
    return;
  }
  CheckPickUpStatus();
  if (_pickupDatas.empty())
    OnHandsFree();
  else
    WalkToDropItems();
}

void Worker::ShowCarriedOnPlate(const ResourceDropController::Data& data) {
  Object_Plate* plate = ObjectPlate();
  const Resources_Drop* drop = data.resourceDrop.Get();
  if (!plate || !drop) return;
  const float s = drop->PlateScale();
  plate->TurnOn(nullptr, glm::vec3(s), workerData ? workerData->xPlatePosition : 0.0f, PLATE_HEIGHT_OFFSET);
  plate->Parse(drop->ResourcesDropData());
}

void Worker::WalkToUnloadPosition() {
  const glm::vec3 unload = GetUnloadPosition();
  StopAllWork();
  engine::Handle<Worker> self(this);
  ObjectCommand()->Move(
      unload,
      [self](Worker* arrived) {
        if (self) self->Delivery(arrived);
      },
      PICKUP_STOP_DISTANCE, nullptr, Object_Movement::BypassNavMesh::No, Object_Movement::AgentWarp::Yes);
}

void Worker::OnHandsFree() {
  Worker_Group* group = DynamicWorkerGroup();
  if (ResourceDropController::DataPtr other = group ? group->StealOtherPickUp(this) : nullptr)
    AddPickUpNode(other);
  else
    RepeatCurrentWork();
}

// ---- at the unload point ----

void Worker::Delivery(Worker*) {
  if (_pickupData && _pickupData->IsResourceEmpty())
    _pickupDatas.erase(std::remove(_pickupDatas.begin(), _pickupDatas.end(), _pickupData), _pickupDatas.end());
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayThrowItemToPiles(transform().Position());
  TransferDelivery(false);
  CheckPickUpStatus();
  if (!_pickupDatas.empty()) {
    WalkToDropItems();
    return;
  }
  OnHandsFree();
}

namespace {
using DropType = Resources_Drop_Data::Drop_Type;

// The counter of the world's piles one hand-in of the kind raises; null for none.
int* PileCounterOf(Save_Piles& piles, DropType type) {
  switch (type) {
    case DropType::tomato:
      return &piles.tomato;
    case DropType::carrot:
    case DropType::pumpkin:
      return &piles.carrot;
    case DropType::meat:
      return &piles.meat;
    case DropType::stone:
      return &piles.stone;
    case DropType::wood:
      return &piles.wood;
    case DropType::copper:
      return &piles.copper;
    case DropType::bean:
      return &piles.bean;
    default:
      return nullptr;
  }
}

bool IsChest(DropType type) { return type == DropType::dungeonChest || type == DropType::bossChest; }

void ReturnToPool(Resources_Drop& drop) {
  engine::GameObject* object = &drop.gameObject();
  if (!drop.IsUsingPile()) {
    if (ResourceDropPooling::Instance) ResourceDropPooling::Instance->Return(object);
  } else if (drop.IsUsingPileNoBubble()) {
    if (ResourceDropPileNoBubblePooling::Instance) ResourceDropPileNoBubblePooling::Instance->Return(object);
  } else if (ResourceDropPilePooling::Instance) {
    ResourceDropPilePooling::Instance->Return(object);
  }
}
}  // namespace

void Worker::TransferDelivery(bool isClearPickupNodes) {
  if (isClearPickupNodes) {
    if (_walkToDropItems) StopRoutine(_walkToDropItems);
    _walkToDropItems = {};
    ReleaseReservation();
  }
  ResourceDropController::DataPtr data = _pickupData;
  if (data)
    if (engine::GameObject* bonus = data->BonusDropObject(); bonus && BonusDropParticlePooling::Instance) {
      BonusDropParticlePooling::Instance->Return(bonus);
      data->BonusDropObject(nullptr);
    }
  if (Object_Plate* plate = ObjectPlate()) plate->TurnOff();

  Save* save = SaveStatic::Save();
  Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  FloorDropHelper* floor = world ? &world->floorDropHelper : nullptr;
  ResourceDropController* controller = ResourceDropController::Instance.Get();
  if (controller && data) {
    // A hurt carrier hands in its one unit: the row keeps what still lies on the pile.
    if (data->IsResourceEmpty())
      controller->Delivery(data.get(), floor);
    else
      controller->DecreaseAmount(data.get(), floor, 1);
  }
  if (data)
    if (const Resources_Drop* drop = data->resourceDrop.Get(); drop && drop->IsBossPiece() && save)
      save->bossPieceInventory.Deliveried(drop->BossPieceData()->uid);
  if (data && data->IsResourceEmpty()) {
    if (data->workers.empty()) {
      if (Resources_Drop* drop = data->resourceDrop.Get()) ReturnToPool(*drop);
      data->CleanUp();
    }
    _pickupData.reset();
  }

  Object_Inventory* stock = ObjectInventory();
  if (stock->currentResources > 0) {
    const CurrencyType currency = stock->currency_Type;
    const int amount = stock->Delivery();
    const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
    const Resources_Data* resource =
        holder && holder->GameDatabase ? holder->GameDatabase->GetResourcesDataByCurrencyType(currency) : nullptr;
    if (resource && !IsChest(_lastDropType) && Unload_Pop_Up::Instance && King::Instance)
      Unload_Pop_Up::Instance->ShowWorldPopUp(King::Instance->transform().Position() + UNLOAD_POP_UP_OFFSET,
                                              "+" + std::to_string(amount),
                                              resource->GetIcon(save ? save->currentWorld : 0, icon_element::IconWeight::icon),
                                              POP_UP_TIMER);
    if (world) {
      world->inventory.FloorStore(amount, currency);
      if (int* counter = PileCounterOf(world->save_Piles, _lastDropType)) *counter += 1;
    }
  }
  if (isClearPickupNodes) {
    // Piles this worker claimed and never reached go back to the registry's unclaimed ones.
    for (const auto& claimed : _pickupDatas)
      if (claimed && claimed->worker.Raw() == this) claimed->worker.Reset();
    _pickupDatas = {};
    _pickupData.reset();
  }
}

void Worker::ReDelivery() {
  WalkToUnloadPosition();
  if (_pickupData && _pickupData->resourceDrop) ShowCarriedOnPlate(*_pickupData);
}

void Worker::RepeatCurrentWork() {}

void Worker::TryToStealOtherPickUpWork(bool isReturnToIdlePositionIfFailedToSteal) {
  Worker_Group* group = DynamicWorkerGroup();
  if (!group) return;
  if (ResourceDropController::DataPtr other = group->StealOtherPickUp(this)) {
    AddPickUpNode(other);
    return;
  }
  if (!isReturnToIdlePositionIfFailedToSteal) return;
  if (Action_Positions* idle = group->IdlePositions())
    ObjectCommand()->Move(idle->transform().Position(), nullptr, PICKUP_STOP_DISTANCE, nullptr,
                          Object_Movement::BypassNavMesh::No, Object_Movement::AgentWarp::Yes);
}

}  // namespace thornveil
