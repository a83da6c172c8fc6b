#include "game/autobattler/HealRound.hpp"

#include "game/autobattler/AbilityEffect.hpp"
#include "game/autobattler/ChildCollider.hpp"
#include "game/units/Base_Object.hpp"

namespace thornveil {

void HealRound::Awake() {
  if (!_childCollider) return;
  engine::Handle<HealRound> self(this);
  _subscription = _childCollider->onTriggerEntered.Subscribe([self](engine::Collider& other) {
    if (self) self->OnTriggerEntered(other);
  });
}

void HealRound::OnDestroy() { _subscription.Reset(); }

void HealRound::Setup(Base_Object* owner, float scale) {
  _attacker = engine::Handle<Base_Object>(owner);
  if (engine::GameObject* scaler = _scaler.Get()) scaler->transform().SetLocalScale(glm::vec3(scale));
}

void HealRound::OnTriggerEntered(engine::Collider& other) {
  WorkerSense* unit = AbilityEffect::TaggedSense(other);
  WorkerSense* owner = _attacker ? _attacker->GetWorkerSense() : nullptr;
  if (!owner || !AbilityEffect::IsTarget(*owner, unit, WorkerSense::TeamTargeting::SameTeam)) return;
  const AbilityData::Data* row = AbilityEffect::Row(autobattler_data::Ability::CircleHeal);
  AbilityEffect::Heal(*unit, row ? row->fixedDamage : 0.0f);
}

}  // namespace thornveil
