/*
 * Takes numbers from the pool and colours them by side, and gives the worker sense a static hook
 * to do the same. Start claims the instance slot and sets the hook; OnDestroy undoes both if this
 * controller still holds the slot.
 */
#include "game/beasts/DamageNumberController.hpp"

#include "game/beasts/DamageNumber.hpp"
#include "game/beasts/DamageNumberPooling.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

void DamageNumberController::Start() {
  Instance.Claim(this);
  // The sense stands earlier than the numbers: it asks through its hook.
  WorkerSense::showDamageNumber = [](float damage, glm::vec3 position, int textColor) {
    // The lambda captures nothing and looks the controller up at each call, so it holds no pointer
    // to a destroyed one.
    if (DamageNumberController* numbers = Instance.Get())
      numbers->ShowDamageNumberInWorld(damage, position, static_cast<TextColor>(textColor));
  };
}

void DamageNumberController::OnDestroy() {
  // Another controller may have taken the slot; clearing the hook then would cut off its numbers.
  if (Instance.Get() != this) return;
  Instance.Release(this);
  WorkerSense::showDamageNumber = nullptr;
}

DamageNumber* DamageNumberController::ShowDamageNumberInWorld(float damage, glm::vec3 worldPosition,
                                                              TextColor textColor, std::optional<engine::Color> color) {
  DamageNumberPooling* pool = DamageNumberPooling::Instance.Get();
  engine::GameObject* object = pool ? pool->SpawnAndReturnObject(worldPosition, 1.0f) : nullptr;
  DamageNumber* number = object ? object->GetComponent<DamageNumber>() : nullptr;
  // No pool, no spawned object or no component all end here, so callers must expect null.
  if (!number) return nullptr;
  switch (textColor) {
    case TextColor::Player:
      color = _playerDamageColor;
      break;
    case TextColor::Enemy:
      color = _enemyDamageColor;
      break;
    case TextColor::Heal:
      color = _healColor;
      break;
    case TextColor::None:
      break;
  }
  number->ChangeText(damage, color, 100, false);
  return number;
}

}  // namespace thornveil
