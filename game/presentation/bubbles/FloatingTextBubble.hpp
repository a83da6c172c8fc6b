#pragma once
// A text bubble that follows a unit; the unit's reaction component writes into it.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"

namespace thornveil {

class FloatingTextBubble : public engine::Component {
 public:
  engine::Handle<engine::Text> _text;

  engine::Text* Text() const { return _text.Get(); }
  void Hide();
};

}  // namespace thornveil
