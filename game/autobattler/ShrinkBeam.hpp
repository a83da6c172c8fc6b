#pragma once
// A beam that shrinks the foes it passes: smaller, and changed in damage, attack speed, defence
// and pace for a while.
#include <glm/glm.hpp>

#include "game/autobattler/StraightMover.hpp"

namespace thornveil {

class Base_Object;

class ShrinkBeam : public StraightMover {
 public:
  // Ignored while the object is off.
  void Fire(Base_Object* owner, glm::vec3 startPosition, glm::vec3 endPosition, float power);

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace thornveil
