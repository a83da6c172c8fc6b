#pragma once
// A line of frost sent across the field at the start of a fight: every foe it passes attacks more
// slowly for a while; their walk keeps its pace.
#include <glm/glm.hpp>

#include "game/autobattler/StraightMover.hpp"

namespace thornveil {

class Base_Object;

class FreezeLine : public StraightMover {
 public:
  // Ignored while the object is off.
  void Fire(Base_Object* owner, glm::vec3 startPosition, glm::vec3 endPosition, float power);

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace thornveil
