#include "engine/render/TextureCamera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace thornveil::engine {

void TextureCamera::SetTargetTexture(std::shared_ptr<RenderTexture> texture) {
  if (target_ && target_->camera_ == this) target_->camera_.Reset();
  target_ = std::move(texture);
  if (target_) target_->camera_ = Handle<TextureCamera>(this);
}

void TextureCamera::Render() {
  if (!target_) return;
  RenderTexture& t = *target_;
  std::fill(t.alpha_.begin(), t.alpha_.end(), std::uint8_t{0});
  const int w = t.width_, h = t.height_;
  if (w <= 0 || h <= 0 || orthographicSize <= 0.0f) return;
  const glm::vec3 p = transform().Position();
  const float left = p.x - orthographicSize, bottom = p.z - orthographicSize;
  const float pxW = 2.0f * orthographicSize / static_cast<float>(w);
  const float pxH = 2.0f * orthographicSize / static_cast<float>(h);
  const Engine& engine = Owner();
  if (spritesComponents_ != engine.ComponentsRevision() || spritesLayers_ != GameObject::LayerRevision() ||
      spritesMask_ != cullingMask) {
    engine.FindObjectsOfType<SpriteRenderer>(sprites_, true);
    std::erase_if(sprites_,
                  [this](SpriteRenderer* s) { return (cullingMask & Layers::Mask(s->gameObject().Layer())) == 0; });
    spritesComponents_ = engine.ComponentsRevision();
    spritesLayers_ = GameObject::LayerRevision();
    spritesMask_ = cullingMask;
  }
  // Each spot only raises texels, so the order of the sprites does not matter.
  for (SpriteRenderer* s : sprites_) {
    const GameObject& o = s->gameObject();
    if (!s->Enabled() || o.IsDestroyPending() || !o.ActiveInHierarchy()) continue;
    glm::vec2 mn, mx;
    s->GroundBounds(mn, mx);
    if (mx.x <= left || mn.x >= p.x + orthographicSize || mx.y <= bottom || mn.y >= p.z + orthographicSize) continue;
    const float cx = (mn.x + mx.x) * 0.5f, cz = (mn.y + mx.y) * 0.5f;
    const float rx = (mx.x - mn.x) * 0.5f, rz = (mx.y - mn.y) * 0.5f;
    if (rx <= 0.0f || rz <= 0.0f) continue;
    const auto value = static_cast<std::uint8_t>(std::lround(std::clamp(s->color.w, 0.0f, 1.0f) * 255.0f));
    if (value == 0) continue;
    const int x0 = std::max(0, static_cast<int>(std::floor((mn.x - left) / pxW)));
    const int x1 = std::min(w - 1, static_cast<int>(std::floor((mx.x - left) / pxW)));
    const int y0 = std::max(0, static_cast<int>(std::floor((mn.y - bottom) / pxH)));
    const int y1 = std::min(h - 1, static_cast<int>(std::floor((mx.y - bottom) / pxH)));
    for (int y = y0; y <= y1; ++y) {
      const float dz = (bottom + (static_cast<float>(y) + 0.5f) * pxH - cz) / rz;
      std::uint8_t* row = t.alpha_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
      for (int x = x0; x <= x1; ++x) {
        const float dx = (left + (static_cast<float>(x) + 0.5f) * pxW - cx) / rx;
        if (dx * dx + dz * dz <= 1.0f) row[x] = std::max(row[x], value);
      }
    }
  }
}

}  // namespace thornveil::engine
