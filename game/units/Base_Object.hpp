#pragma once
// The base of every unit. So far its emoji bubble, taken from the emoji pool on first use and
// riding on the unit until it hides, and its command component.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "game/units/Object_Buff.hpp"

namespace thornveil {

class Emoji_Bubble;
class Object_Command;

class Base_Object : public engine::Component {
 public:
  // Null when no emoji pool is in the scene.
  Emoji_Bubble* EmojiBubble();
  void OnEmojiHide() { emojiBubble_.Reset(); }
  // The unit's command component, added on first use.
  Object_Command* ObjectCommand();

  Object_Buff& ObjectBuff() { return _objectBuff; }
  // The reaction brain owns the unit's walk (its sense move); the path to its target was not found.
  bool isSenseUsing = false, isPathNotFound = false;

 private:
  engine::Handle<Emoji_Bubble> emojiBubble_;
  Object_Buff _objectBuff;
};

}  // namespace thornveil
