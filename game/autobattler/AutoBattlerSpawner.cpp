/*
 * Each contact with a slot becomes one spawn at that slot's position, provided a battle controller
 * exists and no shown worker stands there; a puff marks the spot when its pool is present.
 */
#include "game/autobattler/AutoBattlerSpawner.hpp"

#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerSlot.hpp"
#include "game/autobattler/AutoBattlerUtillities.hpp"
#include "game/presentation/effects/State_Change_Particle_Pooling.hpp"

namespace thornveil {

void AutoBattlerSpawner::OnTriggerEnter(engine::Collider& other) {
  const AutoBattlerSlot* slot = other.gameObject().GetComponent<AutoBattlerSlot>();
  if (!slot) return;
  AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  if (!battle) return;
  const glm::vec3 at = slot->transform().Position();
  if (!AutoBattlerUtillities::IsPositionAvailableToSpawn(at)) return;
  // The cell argument is null: the unit is placed by position alone.
  battle->SpawnUnit(isPlayerSide, nullptr, _character, at, true);
  if (State_Change_Particle_Pooling* puff = State_Change_Particle_Pooling::Instance.Get()) puff->Spawn(at, 1.0f);
}

}  // namespace thornveil
