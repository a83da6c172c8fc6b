#pragma once
// What the battle's circles share: a child trigger scaled to the ability's range whose contacts
// come up to the circle, and the fighter the circle stands for. Each circle judges its own
// contacts.
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"

namespace thornveil {

class Base_Object;
class ChildCollider;
class WorkerSense;

class AbilityRound : public engine::Component {
 public:
  // Set in the template: the child scaled to the ability's range, and its trigger's forwarder.
  engine::Handle<engine::GameObject> _scaler;
  engine::Handle<ChildCollider> _childCollider;
  engine::Handle<Base_Object> _attacker;

  void Setup(Base_Object* owner, float scale);
  virtual void OnTriggerEntered(engine::Collider& other) = 0;

  void Awake() override;
  void OnDestroy() override;

 protected:
  // The owner's sense while the owner is still there.
  WorkerSense* Owner() const;

 private:
  engine::Subscription _subscription;
};

}  // namespace thornveil
