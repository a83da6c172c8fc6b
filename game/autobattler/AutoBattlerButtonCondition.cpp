/*
 * Deactivates the linked button object once at start; a missing link is skipped.
 */
#include "game/autobattler/AutoBattlerButtonCondition.hpp"

namespace thornveil {

void AutoBattlerButtonCondition::Start() {
  if (engine::GameObject* button = _autoBattlerButtonObject.Get()) button->SetActive(false);
}

}  // namespace thornveil
