#pragma once
// A square camera looking down on the ground that draws the sprites of its layers into a render
// texture, each as a round spot filling the sprite's ground rectangle. Alike headless and in the
// window, so what a texture holds never depends on a screen.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/render/Layers.hpp"
#include "engine/render/RenderTexture.hpp"

namespace thornveil::engine {

class SpriteRenderer;

class TextureCamera : public Component {
 public:
  // Half the view's side in world units.
  float orthographicSize = 1.0f;
  LayerMask cullingMask = Layers::EVERYTHING;

  void SetTargetTexture(std::shared_ptr<RenderTexture> texture);
  const std::shared_ptr<RenderTexture>& TargetTexture() const { return target_; }
  // Clears the texture and draws every active, enabled sprite of the drawn layers over the view.
  void Render();

 private:
  std::shared_ptr<RenderTexture> target_;
  // The sprites of the drawn layers, active or not, kept while no component comes or goes, no
  // layer changes and the mask stays: a fog tile renders many times in a frame over a map of
  // thousands of sprites.
  std::vector<SpriteRenderer*> sprites_;
  std::uint64_t spritesComponents_ = 0, spritesLayers_ = 0;
  LayerMask spritesMask_ = 0;
};

}  // namespace thornveil::engine
