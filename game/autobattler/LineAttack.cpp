#include "game/autobattler/LineAttack.hpp"

#include "game/autobattler/AbilityEffect.hpp"
#include "game/autobattler/StraightMover.hpp"
#include "game/data/Game_Database.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

void LineAttack::Fire(Base_Object* attacker, glm::vec3 startPosition, glm::vec3 endPosition, float power,
                      bool isSpIncrease, std::optional<float> angle) {
  if (!gameObject().ActiveInHierarchy()) return;
  _attacker = engine::Handle<Base_Object>(attacker);
  _heading = StraightMover::Aim(transform(), startPosition, endPosition, angle.value_or(0.0f));
  _power = power;
  _isSpIncrease = isSpIncrease;
  _isUsing = true;
}

void LineAttack::Update() {
  if (_isUsing) StraightMover::Advance(transform(), _heading, _power);
}

void LineAttack::OnTriggerEnter(engine::Collider& other) {
  WorkerSense* unit = AbilityEffect::WorkerOf(other);
  WorkerSense* owner = StraightMover::OwnerOf(_attacker);
  if (!owner || !AbilityEffect::IsTarget(*owner, unit, WorkerSense::TeamTargeting::NotSameTeam)) return;
  const Game_Database* database = AbilityEffect::Database();
  const float base = owner->GetDamage();
  const float damage = database ? database->abilityData.GetDamage(base, autobattler_data::Ability::None) : base;
  engine::Handle<Base_Object> attacker = _attacker;
  unit->TakeDamage(damage, owner, false, false);
  // The hit may have ended the owner's part in the fight; the charge goes only to one still there.
  if (_isSpIncrease)
    if (Base_Object* body = attacker.Get()) body->IncreaseSp(damage);
}

}  // namespace thornveil
