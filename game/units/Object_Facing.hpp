#pragma once
// A unit's facing: flips its sprite towards a point and tells who listens.
#include <glm/glm.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace thornveil {

class Object_Facing : public engine::Component {
 public:
  engine::Handle<engine::SpriteRenderer> spriteRenderer;
  // Zombies and units marked so face the other way.
  bool isReverseFacing = false;

  // The sprite faces the other way.
  engine::Event<bool> onFacingUpdate;

  void FacingToDirection(glm::vec2 point);
};

}  // namespace thornveil
