/*
 * Passes contacts from a scaled child trigger up to the circle and finds the owner's sense through
 * a handle.
 */
#include "game/autobattler/AbilityRound.hpp"

#include "game/autobattler/ChildCollider.hpp"
#include "game/units/Base_Object.hpp"

namespace thornveil {

void AbilityRound::Awake() {
  if (!_childCollider) return;
  engine::Handle<AbilityRound> self(this);
  // The handle is captured rather than this, so a contact after the circle's end does nothing.
  _subscription = _childCollider->onTriggerEntered.Subscribe([self](engine::Collider& other) {
    if (self) self->OnTriggerEntered(other);
  });
}

void AbilityRound::OnDestroy() { _subscription.Reset(); }

void AbilityRound::Setup(Base_Object* owner, float scale) {
  _attacker = engine::Handle<Base_Object>(owner);
  if (engine::GameObject* scaler = _scaler.Get()) scaler->transform().SetLocalScale(glm::vec3(scale));
}

WorkerSense* AbilityRound::Owner() const { return _attacker ? _attacker->GetWorkerSense() : nullptr; }

}  // namespace thornveil
