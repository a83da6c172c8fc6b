#include "game/autobattler/AutoBattlerDragger.hpp"

namespace thornveil {

void AutoBattlerDragger::OnDragStart(GodModePowerButtonAnimation*, const AutoBattlerData*, int,
                                     const engine::AssetReference*, AutoBattlerHandler*) {
  _isDragging = true;
}

void AutoBattlerDragger::OnDragUpdate() {}

void AutoBattlerDragger::OnDragStop() { _isDragging = false; }

void AutoBattlerDragger::CancelPower() { _isDragging = false; }

bool AutoBattlerDragger::IsHoverOnUI() const { return false; }

}  // namespace thornveil
