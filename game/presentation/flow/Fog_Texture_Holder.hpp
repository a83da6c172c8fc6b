#pragma once
// A fog tile as the play-scene controller's save step knows it: something that stores its mask
// into the current world's fog record. The fog tiles of the world implement it.
#include "engine/core/Object.hpp"

namespace thornveil {

class Fog_Texture_Holder : public engine::Component {
 public:
  // Stores the tile's mask, if it has one, into the current world's save.
  virtual void SaveTexture2D() = 0;
};

}  // namespace thornveil
