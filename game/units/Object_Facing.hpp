#pragma once
// A unit's facing: flips its body sprite toward a point, mirrors its plate and tells who listens
// (the sprite masks follow it).
#include <glm/glm.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/presentation/cutscenes/Cutscene_Facing.hpp"

namespace thornveil {

class Base_Object;

class Object_Facing : public engine::Component, public Cutscene_Facing {
 public:
  engine::Handle<engine::SpriteRenderer> spriteRenderer;
  // The body sprite is drawn facing left.
  bool isReverseFacing = false;

  using OnFacingUpdate = void(bool isReverseFacing);
  // Raised with the sprite's new flip state.
  engine::Event<bool> onFacingUpdate;

  // Only the point's x matters. A zombie always turns as a sprite drawn facing right does.
  void FacingToDirection(glm::vec2 pos) override;
  bool IsFlipX() const { return spriteRenderer && spriteRenderer->flipX; }
  void IsReverseFacing(bool isReverse) { isReverseFacing = isReverse; }
  bool IsZombie();
  Base_Object* BaseObject();

 private:
  engine::Handle<Base_Object> _baseObject;
};

}  // namespace thornveil
