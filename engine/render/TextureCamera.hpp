#pragma once
// A square camera looking down on the ground that draws the sprites of its layers into a render
// texture, each as a round spot filling the sprite's ground rectangle. Alike headless and in the
// window, so what a texture holds never depends on a screen.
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
  std::vector<SpriteRenderer*> sprites_;
};

}  // namespace thornveil::engine
