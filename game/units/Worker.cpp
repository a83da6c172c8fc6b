#include "game/units/Worker.hpp"

#include "game/king/King.hpp"
#include "game/units/Object_Inventory.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Worker_Group.hpp"

namespace thornveil {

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
  ObjectInventory()->Empty(CUTSCENE_CAPACITY);
  _state = 0;
}

void Worker::StopAllWork() {
  if (auto* movement = gameObject().GetComponent<Object_Movement>()) movement->ForceStopMoving();
}

float Worker::GetMovementSpeedStaminaPenaltyValue() const {
  const Worker_Group* group = DynamicWorkerGroup();
  return group && group->_staminaDataPreviously ? group->_staminaDataPreviously->moveSpeedPenalty : 0.0f;
}

float Worker::GetMovementSpeedBuffMultiplier() {
  float sum = 0.0f;
  for (const auto& buff : ObjectBuff().Buffs()) sum += buff.movementSpeedBuff;
  return 1.0f + sum;
}

Object_Inventory* Worker::ObjectInventory() {
  auto* inventory = gameObject().GetComponent<Object_Inventory>();
  return inventory ? inventory : gameObject().AddComponent<Object_Inventory>();
}

}  // namespace thornveil
