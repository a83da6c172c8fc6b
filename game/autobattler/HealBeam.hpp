#pragma once
// A beam of healing sent straight at the weakest ally: every ally it passes on the way is healed
// by the stream's amount.
#include <glm/glm.hpp>

#include "game/autobattler/StraightMover.hpp"

namespace thornveil {

class Base_Object;

class HealBeam : public StraightMover {
 public:
  // Ignored while the object is off.
  void Fire(Base_Object* owner, glm::vec3 startPosition, glm::vec3 endPosition, float power);

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace thornveil
