/*
 * Shields an ally that enters the circle. The ability's row gives the defense value and its
 * duration, and the same duration times the colour overlay, so both are asked to last equally
 * long.
 */
#include "game/autobattler/ShieldRound.hpp"

#include "game/autobattler/AbilityEffect.hpp"
#include "game/data/Game_Database.hpp"
#include "game/presentation/flow/Presentation_Database.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/Object_Buff.hpp"

namespace thornveil {

void ShieldRound::OnTriggerEntered(engine::Collider& other) {
  WorkerSense* unit = AbilityEffect::TaggedSense(other);
  WorkerSense* owner = Owner();
  if (!owner || !AbilityEffect::IsTarget(*owner, unit, WorkerSense::TeamTargeting::SameTeam)) return;
  const AbilityData::Data* row = AbilityEffect::Row(autobattler_data::Ability::ShieldRound);
  // With no row the buff is still added, with a value and duration of 0.
  const float value = row ? row->value : 0.0f;
  const float duration = row ? row->duration : 0.0f;
  // A second contact finds the Defense entry and only renews its time.
  if (Base_Object* body = unit->Body()) {
    if (Object_Buff* buffs = body->ObjectBuff())
      buffs->AddDefenseBuff(Object_Buff::BuffType::Defense, value, duration, false);
    body->SetEnabled(true);
  }
  // Outside the body check, so the sign and the colour are asked for even on a unit without a
  // body.
  AbilityEffect::ShowBuff(*unit);
  if (const Game_Database* database = AbilityEffect::Database())
    unit->ActionSpriteOverlay(Presentation_Database::ToVec(database->waterThrowColor), duration);
}

}  // namespace thornveil
