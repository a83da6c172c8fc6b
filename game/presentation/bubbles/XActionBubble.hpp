#pragma once
// A bubble with a currency icon and a progress text, filled in by piles.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace thornveil {

class XActionBubble : public engine::Component {
 public:
  engine::Handle<engine::Image> _imgCostType;
  engine::Handle<engine::Text> _progressionText;

  engine::Image* ImgCostType() const { return _imgCostType.Get(); }
  engine::Text* ProgressionText() const { return _progressionText.Get(); }
};

}  // namespace thornveil
