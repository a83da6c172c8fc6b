#pragma once
// A red badge with a count, or a plain dot when only one thing waits.
#include <string>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"

namespace thornveil {

class Base_Alert : public engine::Component {
 public:
  engine::Handle<engine::GameObject> objAlert;
  engine::Handle<engine::GameObject> _alertAmountObject;
  engine::Handle<engine::GameObject> _alertJustOneObject;
  engine::Handle<engine::Text> _alertCountText;

  // An empty text keeps the previous count.
  void Show(const std::string& text, bool isOneAmount);
  void Hide();

  void Awake() override { Hide(); }
};

}  // namespace thornveil
