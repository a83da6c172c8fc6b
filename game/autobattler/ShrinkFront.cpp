/*
 * A contact first flashes the touched cell, whoever it is, and a target from another team than the
 * caster's then fades and shrinks. Setup has to supply the caster beforehand, because without a
 * live one a contact does no more than flash.
 */
#include "game/autobattler/ShrinkFront.hpp"

#include "game/autobattler/AbilityEffect.hpp"
#include "game/autobattler/AutoBattlerSlot.hpp"

namespace thornveil {

void ShrinkFront::Setup(WorkerSense* caster) { _caster = engine::Handle<WorkerSense>(caster); }

void ShrinkFront::OnTriggerEnter(engine::Collider& other) {
  AutoBattlerSlot::FlashTouched(other);
  WorkerSense* unit = AbilityEffect::SenseOf(other);
  WorkerSense* caster = _caster.Get();
  if (!caster || !AbilityEffect::IsTarget(*caster, unit, WorkerSense::TeamTargeting::NotSameTeam)) return;
  const AbilityData::Data* row = AbilityEffect::Row(autobattler_data::Ability::ShrinkFront);
  // With no row, a default Data feeds both the fade and the shrink, so their lengths still agree.
  const AbilityData::Data shrink = row ? *row : AbilityData::Data{};
  // The patch's fade lasts as long as its shrink.
  AbilityEffect::FadeFromBlack(*unit, shrink.duration);
  AbilityEffect::Shrink(*unit, shrink);
}

}  // namespace thornveil
