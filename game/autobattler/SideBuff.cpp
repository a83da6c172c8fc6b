/*
 * Gives the caster's teammates an attack speed buff when they touch the patch, then shows the buff
 * on them. Setup keeps the caster as a handle, so contacts after the caster has gone do nothing.
 */
#include "game/autobattler/SideBuff.hpp"

#include "game/autobattler/AbilityEffect.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/Object_Buff.hpp"

namespace thornveil {

void SideBuff::Setup(WorkerSense* caster) { _caster = engine::Handle<WorkerSense>(caster); }

void SideBuff::OnTriggerEnter(engine::Collider& other) {
  WorkerSense* unit = AbilityEffect::WorkerOf(other);
  WorkerSense* caster = _caster.Get();
  if (!caster || !AbilityEffect::IsTarget(*caster, unit, WorkerSense::TeamTargeting::SameTeam)) return;
  const AbilityData::Data* row = AbilityEffect::Row(autobattler_data::Ability::SideBuff);
  // A unit without a body or an Object_Buff gets no speed entry, yet ShowBuff still runs for it.
  Base_Object* body = unit->Body();
  // Each patch adds its own entry: two side patches on one unit stack.
  if (Object_Buff* buffs = body ? body->ObjectBuff() : nullptr)
    buffs->AddAttackSpeedBuff(Object_Buff::BuffType::BuffCasterSpeed, row ? row->value : 0.0f,
                              row ? row->duration : 0.0f, false, true, false);
  AbilityEffect::ShowBuff(*unit);
}

}  // namespace thornveil
