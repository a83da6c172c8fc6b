#pragma once
// A sprite that cuts out the sprites that ask to be seen inside (or outside) masks. It is not
// drawn itself; the window leaves the cut-out to the art, so only the sprite it shows matters.
#include <string>

#include "engine/core/Object.hpp"
#include "engine/render/Texture2D.hpp"

namespace thornveil::engine {

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteMask : public Component {
 public:
  std::string spriteKey;
  // A sprite made from a picture at run time (a fog tile's mask), else none.
  TextureSpritePtr sprite;
};

}  // namespace thornveil::engine
