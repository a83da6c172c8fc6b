#pragma once
// The base of every unit. So far only its emoji bubble, taken from the emoji pool on first use
// and riding on the unit until it hides.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Emoji_Bubble;

class Base_Object : public engine::Component {
 public:
  // Null when no emoji pool is in the scene.
  Emoji_Bubble* EmojiBubble();
  void OnEmojiHide() { emojiBubble_.Reset(); }

 private:
  engine::Handle<Emoji_Bubble> emojiBubble_;
};

}  // namespace thornveil
