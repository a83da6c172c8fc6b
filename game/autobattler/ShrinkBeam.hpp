#pragma once
// A beam that shrinks the foes it passes: smaller, and changed in damage, attack speed, defence
// and pace for a while.
#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"

namespace thornveil {

class Base_Object;
class WorkerSense;

class ShrinkBeam : public engine::Component, public engine::TriggerListener {
 public:
  bool _isUsing = false;
  float _power = 0.0f;
  engine::Handle<Base_Object> _caster;

  // Ignored while the object is off.
  void Fire(Base_Object* owner, glm::vec3 startPosition, glm::vec3 endPosition, float power);
  glm::vec3 Heading() const { return _heading; }

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  glm::vec3 _heading{1.0f, 0.0f, 0.0f};
};

}  // namespace thornveil
