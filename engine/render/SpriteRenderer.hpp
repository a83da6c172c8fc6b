#pragma once
// A flat picture on the ground plane, named by its sprite key. Until art exists the window draws
// it as a coloured placeholder with its label, if it has one; a key is never shown as text. The
// sprite's width runs along world x and its height along world z, each times the object's scale
// on that axis.
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "engine/assets/Assets.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteMask.hpp"
#include "engine/render/Texture2D.hpp"

namespace thornveil::engine {

class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string key, glm::vec2 worldSize = {1.0f, 1.0f})
      : spriteKey(std::move(key)), size_(worldSize) {}

  std::string spriteKey;
  // The atlas the sprite was loaded from ("nodes_w2" for a world-2 skin), so pictures of the same
  // name in two atlases stay apart; empty when spriteKey names the picture on its own.
  std::string atlas;
  // The animation frame shown (its index in the playing state's frames); -1 when the sprite is
  // not an animation frame.
  int frame = -1;
  // A name the player may read on the placeholder (already translated); empty shows none.
  std::string label;
  // Tint; alpha is color.w.
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
  bool flipX = false;
  bool flipY = false;
  // Higher orders draw over lower ones; within one order the farther sprite draws first.
  int sortingOrder = 0;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

  // Shows a loaded sprite (nothing for null): its name inside its atlas, or its key alone.
  void ShowSprite(const Sprite* sprite);
  // Shows a sprite made from a picture: no key, sized by its rectangle over its pixels per unit.
  void ShowTextureSprite(TextureSpritePtr sprite);
  const TextureSpritePtr& ShownTextureSprite() const { return textureSprite_; }

  // World units at scale 1.
  const glm::vec2& Size() const { return size_; }
  void SetSize(glm::vec2 size);
  // Drawn this far from its object on the ground (world x, z): a nudge of the picture alone, so
  // the object and the scene's positions stay where they are.
  const glm::vec2& GroundOffset() const { return groundOffset_; }
  void SetGroundOffset(glm::vec2 offset);

  glm::vec2 WorldSize() const;
  // Kept until the object, a parent, the size or the offset changes.
  void GroundBounds(glm::vec2& min, glm::vec2& max) const override;

 private:
  glm::vec2 size_{1.0f, 1.0f};
  glm::vec2 groundOffset_{0.0f};
  TextureSpritePtr textureSprite_;
  mutable std::uint64_t boundsRevision_ = 0;  // 0: to be measured
  mutable glm::vec2 boundsMin_{0.0f}, boundsMax_{0.0f};
};

}  // namespace thornveil::engine
