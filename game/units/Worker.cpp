#include "game/units/Worker.hpp"

#include "game/king/King.hpp"
#include "game/presentation/Emoji_Bubble.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/world/ResourceDropSpawner.hpp"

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
  if (!ResourceDropSpawner::onMainDropLaid)
    ResourceDropSpawner::onMainDropLaid = [](Worker* w, int piles) { w->OnMainDropLaid(piles); };
  if (!ResourceDropSpawner::onBonusDropLaid)
    ResourceDropSpawner::onBonusDropLaid = [](Worker* w) {
      if (Emoji_Bubble* bubble = w->EmojiBubble())
        bubble->ShowEmoji(Emoji_Bubble::EmojiType::Happy, nullptr, 2.0f, nullptr, 10, 0.0f, 1.2f, 1.0f);
    };
}

glm::vec3 Worker::GetUnloadPosition() const {
  glm::vec3 at = transform().Position();
  King* king = King::Instance.Get();
  if (!king) return at;
  glm::vec3 throne = king->transform().Position();
  glm::vec3 away = at - throne;
  float distance = glm::length(away);
  if (distance <= UNLOAD_DISTANCE_FROM_KING) return at;
  return throne + away / distance * UNLOAD_DISTANCE_FROM_KING;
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
  if (auto* movement = gameObject().GetComponent<Object_Movement>()) movement->ForceStopMoving();
}

float Worker::GetMovementSpeedStaminaPenaltyValue() const {
  const Worker_Group* group = DynamicWorkerGroup();
  return group && group->_staminaDataPreviously ? group->_staminaDataPreviously->moveSpeedPenalty : 0.0f;
}

void Worker::OnResourceDropped(Object_Resources* objectResource, bool) {
  ResourceDropController* controller = ResourceDropController::Instance.Get();
  if (!controller) return;
  if (_pickupDatas.empty()) StopAllWork();
  // The registry's unclaimed piles of the node, in order, read in place: a stage drop lays
  // up to seven piles and tells the worker of each.
  for (const auto& data : controller->Datas())
    if (!data->worker && objectResource && data->objectResource.Raw() == objectResource && data->objectResource) {
      data->worker = this;
      AddPickUpNode(data);
    }
}

void Worker::OnMainDropLaid(int piles) {
  // A gathering job may make only so many piles; a last stage may take it below 0.
  const bool isGathering = classes == worker_group::Classes::Miner || classes == worker_group::Classes::Woodcutter ||
                           classes == worker_group::Classes::Harvester;
  if (Worker_Group* group = DynamicWorkerGroup(); group && isGathering) group->dropLeft -= piles;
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
}

void Worker::AddPickUpNode(const ResourceDropController::DataPtr& data) {
  if (!data) return;
  _pickupDatas.push_back(data);
}

void Worker::CheckPickUpStatus() {
  for (std::size_t i = _pickupDatas.size(); i-- > 0;) {
    const auto& data = _pickupDatas[i];
    if (!data || (data->IsResourceEmpty() && data->workers.empty())) _pickupDatas.erase(_pickupDatas.begin() + i);
  }
}

}  // namespace thornveil
