/*
 * Sends a beam in a straight line and shrinks the foes it touches. Fire only launches it; the
 * effect is applied in OnTriggerEnter, and only while the owner is still there.
 */
#include "game/autobattler/ShrinkBeam.hpp"

#include "game/autobattler/AbilityEffect.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

namespace {
constexpr float FADE_FROM_BLACK_SECONDS = 1.0f;
}  // namespace

void ShrinkBeam::Fire(Base_Object* owner, glm::vec3 startPosition, glm::vec3 endPosition, float power) {
  Launch(owner, startPosition, endPosition, power, 0.0f);
}

void ShrinkBeam::OnTriggerEnter(engine::Collider& other) {
  WorkerSense* unit = AbilityEffect::TaggedSense(other);
  WorkerSense* owner = Owner();
  if (!owner || !AbilityEffect::IsTarget(*owner, unit, WorkerSense::TeamTargeting::NotSameTeam)) return;
  const AbilityData::Data* row = AbilityEffect::Row(autobattler_data::Ability::ShrinkBeam);
  // The row governs the shrink alone; the fade keeps its fixed time, even when a default row
  // stands in.
  AbilityEffect::Shrink(*unit, row ? *row : AbilityData::Data{});
  AbilityEffect::FadeFromBlack(*unit, FADE_FROM_BLACK_SECONDS);
}

}  // namespace thornveil
