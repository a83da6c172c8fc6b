#pragma once
// A small sale label: "<n>% off" in the player's language each time it shows.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"

namespace thornveil {

class PercentOffLocalize : public engine::Component {
 public:
  int _percent = 0;
  engine::Handle<engine::Text> _text;

  void OnEnable() override;
};

}  // namespace thornveil
