#pragma once
// A circle around a fighter that has just killed: the foes it reaches shrink.
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"

namespace thornveil {

class Base_Object;
class ChildCollider;

class ShrinkRound : public engine::Component {
 public:
  // Set in the template: the child scaled to the ability's range, and its trigger's forwarder.
  engine::Handle<engine::GameObject> _scaler;
  engine::Handle<ChildCollider> _childCollider;
  engine::Handle<Base_Object> _caster;

  void Setup(Base_Object* owner, float scale);
  void OnTriggerEntered(engine::Collider& other);

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Subscription _subscription;
};

}  // namespace thornveil
