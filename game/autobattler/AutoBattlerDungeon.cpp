/*
 * Rebuilds the list of unit presets from the direct children, skipping null children and those
 * without a preset.
 */
#include "game/autobattler/AutoBattlerDungeon.hpp"

namespace thornveil {

void AutoBattlerDungeon::Fetch() {
  _autoBattlerPresets.clear();
  for (engine::GameObject* child : gameObject().Children())
    if (AutoBattlerPreset* preset = child ? child->GetComponent<AutoBattlerPreset>() : nullptr)
      _autoBattlerPresets.emplace_back(preset);
}

}  // namespace thornveil
