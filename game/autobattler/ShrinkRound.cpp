#include "game/autobattler/ShrinkRound.hpp"

#include "game/autobattler/AbilityEffect.hpp"
#include "game/autobattler/ChildCollider.hpp"
#include "game/units/Base_Object.hpp"

namespace thornveil {

namespace {
constexpr float FADE_SECONDS = 1.0f;
}  // namespace

void ShrinkRound::Awake() {
  if (!_childCollider) return;
  engine::Handle<ShrinkRound> self(this);
  _subscription = _childCollider->onTriggerEntered.Subscribe([self](engine::Collider& other) {
    if (self) self->OnTriggerEntered(other);
  });
}

void ShrinkRound::OnDestroy() { _subscription.Reset(); }

void ShrinkRound::Setup(Base_Object* owner, float scale) {
  _caster = engine::Handle<Base_Object>(owner);
  if (engine::GameObject* scaler = _scaler.Get()) scaler->transform().SetLocalScale(glm::vec3(scale));
}

void ShrinkRound::OnTriggerEntered(engine::Collider& other) {
  WorkerSense* unit = AbilityEffect::TaggedSense(other);
  WorkerSense* owner = _caster ? _caster->GetWorkerSense() : nullptr;
  if (!owner || !AbilityEffect::IsTarget(*owner, unit, WorkerSense::TeamTargeting::NotSameTeam)) return;
  const AbilityData::Data* row = AbilityEffect::Row(autobattler_data::Ability::ShrinkRound);
  AbilityEffect::FadeFromBlack(*unit, FADE_SECONDS);
  AbilityEffect::Shrink(*unit, row ? *row : AbilityData::Data{});
}

}  // namespace thornveil
