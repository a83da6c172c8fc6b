#pragma once
// A stored picture placement that a panel applies to an image: a sprite (held or by
// reference), an anchored position, a size and a scale.
// thornveil:record
#include <glm/glm.hpp>

#include "engine/assets/Assets.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"

namespace thornveil {

struct PanelIllustrationData {
  engine::SpritePtr sprite;
  engine::AssetReference spriteAA;
  glm::vec2 position{0.0f};
  glm::vec2 widthHeight{0.0f};
  glm::vec3 scale{1.0f};
  engine::Handle<engine::GameObject> targetToCopy;

  void ParseValue(engine::GameObject* target) const;
  void Parse(engine::Image* image) const;
  // Edit time: takes the placement from targetToCopy.
  void CopyFromTarget();
};

}  // namespace thornveil
