/*
 * Heals an ally that enters the circle, provided the circle still has an owner to compare sides
 * with.
 */
#include "game/autobattler/HealRound.hpp"

#include "game/autobattler/AbilityEffect.hpp"
#include "game/units/Base_Object.hpp"

namespace thornveil {

void HealRound::OnTriggerEntered(engine::Collider& other) {
  WorkerSense* unit = AbilityEffect::TaggedSense(other);
  WorkerSense* owner = Owner();
  if (!owner || !AbilityEffect::IsTarget(*owner, unit, WorkerSense::TeamTargeting::SameTeam)) return;
  const AbilityData::Data* row = AbilityEffect::Row(autobattler_data::Ability::CircleHeal);
  // A missing row makes this a heal of 0.
  AbilityEffect::Heal(*unit, row ? row->fixedDamage : 0.0f);
}

}  // namespace thornveil
