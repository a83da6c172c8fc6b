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
  if (textureSprite_)
    size = {static_cast<float>(textureSprite_->rect.width) / textureSprite_->pixelsPerUnit,
            static_cast<float>(textureSprite_->rect.height) / textureSprite_->pixelsPerUnit};
}

glm::vec2 SpriteRenderer::WorldSize() const {
  glm::vec3 s = transform().LossyScale();
  return {size.x * std::fabs(s.x), size.y * std::fabs(s.z)};
}

void SpriteRenderer::GroundBounds(glm::vec2& min, glm::vec2& max) const {
  const std::uint64_t revision = transform().WorldRevision();
  if (revision != boundsRevision_ || size != boundsSize_ || groundOffset != boundsOffset_) {
    glm::vec3 p = transform().Position();
    glm::vec2 half = WorldSize() * 0.5f;
    boundsMin_ = {p.x + groundOffset.x - half.x, p.z + groundOffset.y - half.y};
    boundsMax_ = {p.x + groundOffset.x + half.x, p.z + groundOffset.y + half.y};
    boundsRevision_ = revision;
    boundsSize_ = size;
    boundsOffset_ = groundOffset;
  }
  min = boundsMin_;
  max = boundsMax_;
}

}  // namespace thornveil::engine
