#pragma once
// Puts a data record's icon of a chosen size into the image or sprite renderer beside it.
#include <memory>

#include "engine/core/Object.hpp"
#include "game/data/Base_Scriptable_Object.hpp"
#include "game/data/IconWeight.hpp"

namespace thornveil {

class IconElement : public engine::Component {
 public:
  using IconWeight = icon_element::IconWeight;
  enum class SpriteSize { normal = 0, small = 1, medium = 2, large = 3 };

  std::shared_ptr<const Base_Scriptable_Object> data;
  IconWeight iconWeight = IconWeight::icon;
  SpriteSize spriteSize = SpriteSize::normal;
  float scale = 1.2f;

  void UpdateIcon();
};

}  // namespace thornveil
