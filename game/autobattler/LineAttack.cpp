/*
 * Fires a piercing line and hurts the foes it touches, charging the attacker for each hit when the
 * shot allows it. Fire launches the line and notes whether it charges; OnTriggerEnter reads that
 * note at every touch.
 */
#include "game/autobattler/LineAttack.hpp"

#include "game/autobattler/AbilityEffect.hpp"
#include "game/data/Game_Database.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

void LineAttack::Fire(Base_Object* attacker, glm::vec3 startPosition, glm::vec3 endPosition, float power,
                      bool isSpIncrease, std::optional<float> angle) {
  // A refused launch leaves the flag of the earlier shot in place.
  if (Launch(attacker, startPosition, endPosition, power, angle.value_or(0.0f))) _isSpIncrease = isSpIncrease;
}

void LineAttack::OnTriggerEnter(engine::Collider& other) {
  WorkerSense* unit = AbilityEffect::WorkerOf(other);
  WorkerSense* owner = Owner();
  if (!owner || !AbilityEffect::IsTarget(*owner, unit, WorkerSense::TeamTargeting::NotSameTeam)) return;
  const Game_Database* database = AbilityEffect::Database();
  const float base = owner->GetDamage();
  const float damage = database ? database->abilityData.GetDamage(base, autobattler_data::Ability::None) : base;
  // Copied before the blow, so a change to this line's own _attacker during TakeDamage can't alter
  // who is charged.
  engine::Handle<Base_Object> attacker = _attacker;
  unit->TakeDamage(damage, owner, false, false);
  // The hit may have ended the owner's part in the fight; the charge goes only to one still there.
  if (_isSpIncrease)
    if (Base_Object* body = attacker.Get()) body->IncreaseSp(damage);
}

}  // namespace thornveil
