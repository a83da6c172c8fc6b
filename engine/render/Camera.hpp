#pragma once
// The orthographic map camera. It looks straight down the world's y axis: world x runs to the
// screen's right, world z up the screen. Screen points are logical pixels from the top-left
// corner, y down, like input and the UI; a screen point's z is its distance in front of the
// camera (negative behind it).
#include <glm/glm.hpp>

#include "engine/core/Object.hpp"
#include "engine/render/Layers.hpp"

namespace thornveil::engine {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, -1.0f, 0.0f};
  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
 public:
  static constexpr int DEFAULT_PIXEL_WIDTH = 1080;
  static constexpr int DEFAULT_PIXEL_HEIGHT = 1920;

  // Half the view's height in world units.
  float orthographicSize = 17.0f;
  LayerMask cullingMask = Layers::EVERYTHING;

  // The camera the game draws with: the first active one tagged "MainCamera", else any active one.
  static Camera* Main();

  void SetPixelSize(int width, int height);
  int PixelWidth() const { return pixelWidth_; }
  int PixelHeight() const { return pixelHeight_; }
  // Width over height of the screen.
  float Aspect() const { return static_cast<float>(pixelWidth_) / static_cast<float>(pixelHeight_); }
  // Half the view's width in world units.
  float HalfWidth() const { return orthographicSize * Aspect(); }

  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  Ray ScreenPointToRay(const glm::vec2& screen) const;
  // World rectangle seen on the ground: x from min.x to max.x, z from min.y to max.y.
  void ViewRect(glm::vec2& min, glm::vec2& max) const;
  bool DrawsLayer(int layer) const { return (cullingMask & Layers::Mask(layer)) != 0; }

 private:
  int pixelWidth_ = DEFAULT_PIXEL_WIDTH;
  int pixelHeight_ = DEFAULT_PIXEL_HEIGHT;
};

}  // namespace thornveil::engine
