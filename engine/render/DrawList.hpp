#pragma once
// What the window draws of the world under the UI, worked out without the window so tests can
// read it: the sprites the camera sees, in drawing order (sorting order, then the farther first,
// then the higher up the screen first, then object id), placed in screen pixels. A sprite under a
// sorting group draws with the group's order.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace thornveil::engine {

class Camera;
class Engine;
class SpriteRenderer;
class ParticleSystem;

struct DrawItem {
  // One of the two is set: a sprite, or a playing particle system drawn as one sprite.
  const SpriteRenderer* renderer = nullptr;
  const ParticleSystem* particle = nullptr;
  std::string spriteKey;
  // The sprite's atlas (empty when the key names the picture alone) and its animation frame
  // (-1 when it shows none).
  std::string atlas;
  int frame = -1;
  std::string label;
  // Centre and size in screen pixels from the top-left corner.
  glm::vec2 center{0.0f};
  glm::vec2 size{0.0f};
  glm::vec4 color{1.0f};
  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;
  float depth = 0.0f;
  std::uint64_t objectId = 0;
};

class DrawList {
 public:
  static std::vector<DrawItem> Build(const Engine& engine, const Camera& camera);
};

}  // namespace thornveil::engine
