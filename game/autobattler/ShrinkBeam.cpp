#include "game/autobattler/ShrinkBeam.hpp"

#include <optional>

#include "game/autobattler/StraightMover.hpp"
#include "game/data/SettingConst.hpp"
#include "game/presentation/effects/Red_Sprite.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/Object_Buff.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerSense.hpp"
#include "game/units/Worker_Hurt.hpp"

namespace thornveil {

namespace {
constexpr float FADE_FROM_BLACK_SECONDS = 1.0f;
}  // namespace

void ShrinkBeam::Fire(Base_Object* owner, glm::vec3 startPosition, glm::vec3 endPosition, float power) {
  if (!gameObject().ActiveInHierarchy()) return;
  _caster = engine::Handle<Base_Object>(owner);
  _heading = StraightMover::Aim(transform(), startPosition, endPosition, 0.0f);
  _power = power;
  _isUsing = true;
}

void ShrinkBeam::Update() {
  if (_isUsing) StraightMover::Advance(transform(), _heading, _power);
}

void ShrinkBeam::OnTriggerEnter(engine::Collider& other) {
  WorkerSense* unit = StraightMover::TaggedSense(other);
  WorkerSense* owner = StraightMover::OwnerOf(_caster);
  if (!owner || !StraightMover::IsTarget(*owner, unit, WorkerSense::TeamTargeting::NotSameTeam)) return;
  const AbilityData::Data* row = StraightMover::Row(autobattler_data::Ability::ShrinkBeam);
  Shrink(*unit, row ? *row : AbilityData::Data{});
  Worker* worker = unit->TheWorker();
  if (Worker_Hurt* hurt = worker ? worker->WorkerHurt() : nullptr)
    if (Red_Sprite* tint = hurt->RedSprite())
      tint->PlayFadeColor(glm::vec4(0.0f, 0.0f, 0.0f, 1.0f), FADE_FROM_BLACK_SECONDS, std::nullopt, false);
}

void ShrinkBeam::Shrink(WorkerSense& unit, const AbilityData::Data& row) {
  Base_Object* body = unit.Body();
  Object_Buff* buffs = body ? body->ObjectBuff() : nullptr;
  if (!buffs) return;
  using B = Object_Buff::BuffType;
  // The drawing's scaler when the body has one, so the shrink leaves the unit's colliders alone.
  engine::GameObject* scaled = body->ScalerTransform() ? body->ScalerTransform() : &body->gameObject();
  // Added by type: the scale record comes first and the damage, defence and pace records only
  // lengthen it; the attack-speed record stands apart each time.
  buffs->AddDebuffReduceScale(B::Shrink, SettingConst::SHRINK_SCALE, row.duration, scaled, false);
  buffs->AddDamageBuff(B::Shrink, row.value, row.duration, false, false);
  buffs->AddAttackSpeedBuff(B::Shrink, row.value, row.duration, false, true, false);
  buffs->AddDefenseBuff(B::Shrink, row.value, row.duration, false);
  buffs->AddMovementSpeedBuff(B::Shrink, row.value, row.duration, false, false, false);
  body->SetEnabled(true);
}

}  // namespace thornveil
