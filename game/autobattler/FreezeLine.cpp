/*
 * Sends a line across the field and chills the foes it touches. Fire hands the flight to Launch
 * with no extra angle, and OnTriggerEnter then looks up the owner at each touch, so a line whose
 * owner is gone passes without effect.
 */
#include "game/autobattler/FreezeLine.hpp"

#include "game/autobattler/AbilityEffect.hpp"
#include "game/data/Game_Database.hpp"
#include "game/presentation/effects/ChillParticlePooling.hpp"
#include "game/presentation/flow/Presentation_Database.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/Object_Buff.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

void FreezeLine::Fire(Base_Object* owner, glm::vec3 startPosition, glm::vec3 endPosition, float power) {
  Launch(owner, startPosition, endPosition, power, 0.0f);
}

void FreezeLine::OnTriggerEnter(engine::Collider& other) {
  WorkerSense* unit = AbilityEffect::TaggedSense(other);
  WorkerSense* owner = Owner();
  // The lines below use unit unchecked, so they rely on IsTarget turning down a null one.
  if (!owner || !AbilityEffect::IsTarget(*owner, unit, WorkerSense::TeamTargeting::NotSameTeam)) return;
  const AbilityData::Data* found = AbilityEffect::Row(autobattler_data::Ability::FreezeLineFF);
  // A missing row becomes a default one, so the buffs are still added, with that row's value and
  // duration.
  const AbilityData::Data row = found ? *found : AbilityData::Data{};
  if (Base_Object* body = unit->Body()) {
    // Both merge by type: on a unit not yet chilled the pace entry only lengthens the attack
    // one, so the line slows attacks and leaves the walk alone.
    if (Object_Buff* buffs = body->ObjectBuff()) {
      // The order carries this: the attack entry has to be in place when the pace entry arrives.
      buffs->AddAttackSpeedBuff(Object_Buff::BuffType::Chill, row.value, row.duration, false, false, false);
      buffs->AddMovementSpeedBuff(Object_Buff::BuffType::Chill, row.value, row.duration, false, false, false);
    }
    body->SetEnabled(true);
  }
  if (const Game_Database* database = AbilityEffect::Database())
    unit->ActionSpriteOverlay(Presentation_Database::ToVec(database->waterThrowColor), row.duration);
  if (ChillParticlePooling* particles = ChillParticlePooling::Instance.Get())
    particles->Spawn(unit->transform().Position(), 1.0f);
}

}  // namespace thornveil
