#pragma once
// A clip of the legacy clip player: a named stretch of animation with a length. What it moves
// is art; the game only needs its name, its length and whether it loops.
#include <memory>
#include <string>

namespace thornveil::engine {

struct AnimationClip {
  std::string name;
  float length = 1.0f;
  bool loop = false;
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

}  // namespace thornveil::engine
