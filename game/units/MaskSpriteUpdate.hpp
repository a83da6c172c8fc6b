#pragma once
// A sprite mask that keeps the shape of a unit's current sprite and turns with the unit.
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/SpriteMask.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/units/Object_Facing.hpp"

namespace thornveil {

class MaskSpriteUpdate : public engine::Component {
 public:
  engine::Handle<engine::SpriteMask> spriteMask;
  engine::Handle<engine::SpriteRenderer> spriteRenderer;
  engine::Handle<Object_Facing> _facing;

  void Setup(engine::SpriteRenderer* targetSpriteRenderer, Object_Facing* facing);
  void OnFacingUpdate(bool isReverseFacing);
  void ResetFacing() { transform().SetLocalScale(glm::vec3(1.0f)); }

  void Update() override;

 private:
  engine::Subscription facingSubscription_;
};

}  // namespace thornveil
