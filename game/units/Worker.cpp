#include "game/units/Worker.hpp"

#include "game/king/King.hpp"
#include "game/units/Object_Movement.hpp"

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
  ObjectInventory()->ResetInventory(CUTSCENE_CAPACITY);
  ObjectState()->CurrentState(Object_State::State::Idle);
}

float Worker::GetMovementSpeedBuffMultiplier() const { return 1.0f + ObjectBuff()->GetMovementSpeedBuff(); }
float Worker::GetAttackSpeedBuffMultiplier() const { return 1.0f + ObjectBuff()->GetAttackSpeedBuff(); }
float Worker::GetAttackSpeedDebuffMultiplier() const { return ObjectBuff()->GetAttackSpeedDebuff(); }

void Worker::StopAllWork() {
  if (auto* movement = gameObject().GetComponent<Object_Movement>()) movement->StopMoving();
}

}  // namespace thornveil
