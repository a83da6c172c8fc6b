#pragma once
// A ghost image left behind by a moving unit, fading from one colour to another.
#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace thornveil {

class TrailSprite : public engine::Component {
 public:
  static constexpr float TRAIL_LIFETIME = 0.45f;

  engine::Handle<engine::SpriteRenderer> targetSpriteRenderer;
  engine::Handle<engine::SpriteRenderer> mySpriteRenderer;
  glm::vec4 colorA{1.0f, 1.0f, 1.0f, 0.0f};
  glm::vec4 colorB{1.0f};
  float _timer = TRAIL_LIFETIME;

  void Emit();

  void Awake() override;
  void Update() override;
};

}  // namespace thornveil
