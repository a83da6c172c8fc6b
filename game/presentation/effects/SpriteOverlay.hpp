#pragma once
// An extra sprite over a unit that mirrors the unit's current sprite, for a while or until hidden.
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace thornveil {

class SpriteOverlay : public engine::Component {
 public:
  engine::Handle<engine::SpriteRenderer> _mySpriteRenderer;
  engine::Handle<engine::SpriteRenderer> _targetSpriteRenderer;
  float _timer = 0.0f;
  bool _isUsingTimer = false;

  void Setup(int sortOrder, engine::SpriteRenderer* targetSpriteRenderer, bool isOn,
             std::optional<glm::vec4> color = std::nullopt, float timer = 0.0f);
  void Show(bool isShow);

  void Update() override;
};

}  // namespace thornveil
