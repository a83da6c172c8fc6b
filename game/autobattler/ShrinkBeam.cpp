#include "game/autobattler/ShrinkBeam.hpp"

#include "game/autobattler/AbilityEffect.hpp"
#include "game/autobattler/StraightMover.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/WorkerSense.hpp"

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
  WorkerSense* unit = AbilityEffect::TaggedSense(other);
  WorkerSense* owner = StraightMover::OwnerOf(_caster);
  if (!owner || !AbilityEffect::IsTarget(*owner, unit, WorkerSense::TeamTargeting::NotSameTeam)) return;
  const AbilityData::Data* row = AbilityEffect::Row(autobattler_data::Ability::ShrinkBeam);
  AbilityEffect::Shrink(*unit, row ? *row : AbilityData::Data{});
  AbilityEffect::FadeFromBlack(*unit, FADE_FROM_BLACK_SECONDS);
}

}  // namespace thornveil
