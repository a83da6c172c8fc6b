/*
 * Sends a beam along a straight path and heals the allies it touches. Fire passes the flight to
 * Launch, and each later contact goes to OnTriggerEnter, which needs an owner to tell whose side
 * the unit is on.
 */
#include "game/autobattler/HealBeam.hpp"

#include "game/autobattler/AbilityEffect.hpp"
#include "game/autobattler/AutoBattler.hpp"
#include "game/data/Game_Database.hpp"
#include "game/presentation/flow/Presentation_Database.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

void HealBeam::Fire(Base_Object* owner, glm::vec3 startPosition, glm::vec3 endPosition, float power) {
  Launch(owner, startPosition, endPosition, power, 0.0f);
}

void HealBeam::OnTriggerEnter(engine::Collider& other) {
  WorkerSense* unit = AbilityEffect::WorkerOf(other);
  WorkerSense* owner = Owner();
  if (!owner || !AbilityEffect::IsTarget(*owner, unit, WorkerSense::TeamTargeting::SameTeam)) return;
  const AbilityData::Data* row = AbilityEffect::Row(autobattler_data::Ability::HealingStream);
  // With no row the heal is 0, yet the colour overlay below still plays if there is a database.
  unit->Heal(row ? row->fixedDamage : 0.0f, 0.0f, false);
  if (const Game_Database* database = AbilityEffect::Database())
    unit->ActionSpriteOverlay(Presentation_Database::ToVec(database->healSkinColor),
                              AutoBattler::HEAL_ROUND_HEAL_FADE_TIMER);
}

}  // namespace thornveil
