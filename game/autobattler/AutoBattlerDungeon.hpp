#pragma once
// A line-up template's root: the presets of its units, in the order they are placed.
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "game/autobattler/AutoBattlerPreset.hpp"

namespace thornveil {

class AutoBattlerDungeon : public engine::Component {
 public:
  std::vector<engine::Handle<AutoBattlerPreset>> _autoBattlerPresets;

  const std::vector<engine::Handle<AutoBattlerPreset>>& AutoBattlerPresets() const { return _autoBattlerPresets; }
  // The presets become those of the direct children, in child order.
  void Fetch();
};

}  // namespace thornveil
