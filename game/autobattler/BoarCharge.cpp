/*
 * A charge is armed by Setup with its attacker, then waits for trigger contacts. The first unit
 * that passes the target check takes damage and a knock back, and the object returns to a pool.
 * Contacts that fail the check leave it armed, so it can still strike something further on.
 */
#include "game/autobattler/BoarCharge.hpp"

#include "game/autobattler/AbilityData.hpp"
#include "game/autobattler/BoarChargePooling.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/DirectionNormalize.hpp"
#include "game/foundation/Pooling_Returner.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/KnockBack.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

using autobattler_data::Ability;

// Needed at each use: a pooled object comes back with isTriggered still set from its last strike
// and would hit nothing.
void BoarCharge::Setup(Base_Object* attacker) {
  isTriggered = false;
  _caster = engine::Handle<Base_Object>(attacker);
}

void BoarCharge::OnTriggerEnter(engine::Collider& other) {
  if (isTriggered) return;
  Worker* worker = other.gameObject().GetComponent<Worker>();
  WorkerSense* unit = worker ? worker->GetWorkerSense() : nullptr;
  // The caster is held by handle; once it is gone there is no side to compare or damage to read,
  // so the contact is ignored.
  Base_Object* owner = _caster.Get();
  WorkerSense* sense = owner ? owner->GetWorkerSense() : nullptr;
  // Rocks and other obstacles stop a charge whichever side they stand for.
  if (!unit || !sense ||
      !sense->IsAutoBattlerTargetCompatable(
          WorkerSense::BypassDecorationCheck::NotBypass, unit, WorkerSense::TeamTargeting::NotSameTeam,
          WorkerSense::SkipTerrainCheck::Skip, false, WorkerSense::SelfTarget::NotAble))
    return;
  // Set before the damage and knock back, so a further contact raised while they run cannot strike
  // a second unit.
  isTriggered = true;
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  // Without the ability data the strike still deals the attacker's plain damage, but its knock
  // back has zero strength and duration.
  const AbilityData* abilities = holder && holder->GameDatabase ? &holder->GameDatabase->abilityData : nullptr;
  unit->TakeDamage(abilities ? abilities->GetDamage(sense->GetDamage(), Ability::ChargeForward) : sense->GetDamage(),
                   sense, false, false);
  // Straight back down the column: the sideways part is dropped, not spread over the rest.
  KnockBack::Strike(
      *unit, Object_Buff::BuffType::Meteor,
      DirectionNormalize::OnlyVertical(KnockBack::Away(transform().Position(), unit->transform().Position())),
      abilities ? abilities->GetValue(Ability::ChargeForward) : 0.0f,
      abilities ? abilities->GetDuration(Ability::ChargeForward) : 0.0f);
  // The object's own returner is preferred, but only when it has a pool; otherwise the shared
  // charge pool takes the object.
  if (auto* returner = gameObject().GetComponent<Pooling_Returner>(); returner && returner->Pool())
    returner->ForceReturn();
  else if (BoarChargePooling* pool = BoarChargePooling::Instance.Get())
    pool->Return(&gameObject());
}

}  // namespace thornveil
