#include "game/autobattler/AutoBattlerHandler.hpp"

namespace thornveil {

void AutoBattlerHandler::OnPointerDown(const engine::PointerEventData& eventData) {
  _startTapPosition = eventData.position;
}

void AutoBattlerHandler::CheckScrollDistance() {}

void AutoBattlerHandler::Tap(bool isFromWorld, const engine::AssetReference*) { isTapFromWorld = isFromWorld; }

}  // namespace thornveil
