/*
 * Flashes the touched cell, then interrupts a target of another team, fades it and hands it the
 * caster through CheckAutoBattlerOpponent. Setup must have stored a caster that is still there, or
 * only the flash happens.
 */
#include "game/autobattler/TauntFront.hpp"

#include "game/autobattler/AbilityEffect.hpp"
#include "game/autobattler/AutoBattlerSlot.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/Object_Animation.hpp"

namespace thornveil {

namespace {
constexpr float FADE_SECONDS = 1.0f;
}  // namespace

void TauntFront::Setup(WorkerSense* caster) { _caster = engine::Handle<WorkerSense>(caster); }

void TauntFront::OnTriggerEnter(engine::Collider& other) {
  AutoBattlerSlot::FlashTouched(other);
  WorkerSense* unit = AbilityEffect::WorkerOf(other);
  WorkerSense* caster = _caster.Get();
  if (!caster || !AbilityEffect::IsTarget(*caster, unit, WorkerSense::TeamTargeting::NotSameTeam)) return;
  Base_Object* body = unit->Body();
  // A unit without a body or an animation misses only this interruption; the fade and the opponent
  // check still follow.
  if (Object_Animation* animation = body ? body->ObjectAnimation() : nullptr) animation->ForceStopActSmart();
  AbilityEffect::FadeFromBlack(*unit, FADE_SECONDS);
  unit->CheckAutoBattlerOpponent(caster);
}

}  // namespace thornveil
