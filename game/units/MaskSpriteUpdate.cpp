/*
 * Copies the unit's current sprite key into the mask on each Update, and mirrors the mask on x
 * when the facing event reports a reversed unit.
 */
#include "game/units/MaskSpriteUpdate.hpp"

namespace thornveil {

void MaskSpriteUpdate::Setup(engine::SpriteRenderer* targetSpriteRenderer, Object_Facing* facing) {
  spriteMask = gameObject().GetComponent<engine::SpriteMask>();
  spriteRenderer = targetSpriteRenderer;
  _facing = facing;
  // Drops the earlier subscription even when the new facing is null, so an old unit cannot keep
  // turning the mask.
  facingSubscription_ = {};
  if (facing) facingSubscription_ = facing->onFacingUpdate.Subscribe([this](bool reverse) { OnFacingUpdate(reverse); });
}

void MaskSpriteUpdate::OnFacingUpdate(bool isReverseFacing) {
  transform().SetLocalScale(isReverseFacing ? glm::vec3(-1.0f, 1.0f, 1.0f) : glm::vec3(1.0f));
}

void MaskSpriteUpdate::Update() {
  if (spriteMask && spriteRenderer) spriteMask->spriteKey = spriteRenderer->spriteKey;
}

}  // namespace thornveil
