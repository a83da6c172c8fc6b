/*
 * Switches between a keyed sprite and one made from a picture, each clearing the other's fields,
 * and measures the ground covered. That rectangle is cached against the transform's world
 * revision; the size and offset setters reset the revision before announcing the change, so the
 * next reader measures again.
 */
#include "engine/render/SpriteRenderer.hpp"

#include <cmath>

namespace thornveil::engine {

void SpriteRenderer::ShowSprite(const Sprite* sprite) {
  bool packed = sprite && !sprite->name.empty();
  spriteKey = sprite ? (packed ? sprite->name : sprite->key) : std::string();
  atlas = packed && sprite->key != sprite->name ? sprite->key : std::string();
  frame = -1;
  textureSprite_.reset();
}

void SpriteRenderer::ShowTextureSprite(TextureSpritePtr sprite) {
  spriteKey.clear();
  atlas.clear();
  frame = -1;
  textureSprite_ = std::move(sprite);
  // A null sprite keeps the previous size; 200 x 100 pixels at 100 per unit become 2 x 1.
  if (textureSprite_)
    SetSize({static_cast<float>(textureSprite_->rect.width) / textureSprite_->pixelsPerUnit,
             static_cast<float>(textureSprite_->rect.height) / textureSprite_->pixelsPerUnit});
}

void SpriteRenderer::SetSize(glm::vec2 size) {
  size_ = size;
  boundsRevision_ = 0;
  BoundsChanged();
}

void SpriteRenderer::SetGroundOffset(glm::vec2 offset) {
  groundOffset_ = offset;
  boundsRevision_ = 0;
  BoundsChanged();
}

glm::vec2 SpriteRenderer::WorldSize() const {
  glm::vec3 s = transform().LossyScale();
  // A mirroring (negative) scale must not reverse the bounds, which would fit no grid cell.
  return {size_.x * std::fabs(s.x), size_.y * std::fabs(s.z)};
}

void SpriteRenderer::GroundBounds(glm::vec2& min, glm::vec2& max) const {
  const std::uint64_t revision = transform().WorldRevision();
  if (revision != boundsRevision_) {
    glm::vec3 p = transform().Position();
    glm::vec2 half = WorldSize() * 0.5f;
    boundsMin_ = {p.x + groundOffset_.x - half.x, p.z + groundOffset_.y - half.y};
    boundsMax_ = {p.x + groundOffset_.x + half.x, p.z + groundOffset_.y + half.y};
    boundsRevision_ = revision;
  }
  min = boundsMin_;
  max = boundsMax_;
}

}  // namespace thornveil::engine
