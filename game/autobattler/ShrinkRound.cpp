/*
 * Fades and shrinks the targets of another team that touch the circle, for as long as its owner
 * can still be found.
 */
#include "game/autobattler/ShrinkRound.hpp"

#include "game/autobattler/AbilityEffect.hpp"
#include "game/units/Base_Object.hpp"

namespace thornveil {

namespace {
constexpr float FADE_SECONDS = 1.0f;
}  // namespace

void ShrinkRound::OnTriggerEntered(engine::Collider& other) {
  WorkerSense* unit = AbilityEffect::TaggedSense(other);
  WorkerSense* owner = Owner();
  // The effects below dereference unit, so this test has to stay ahead of them.
  if (!owner || !AbilityEffect::IsTarget(*owner, unit, WorkerSense::TeamTargeting::NotSameTeam)) return;
  const AbilityData::Data* row = AbilityEffect::Row(autobattler_data::Ability::ShrinkRound);
  AbilityEffect::FadeFromBlack(*unit, FADE_SECONDS);
  AbilityEffect::Shrink(*unit, row ? *row : AbilityData::Data{});
}

}  // namespace thornveil
