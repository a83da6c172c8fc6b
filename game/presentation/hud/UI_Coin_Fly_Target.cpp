/*
 * Raises one shared event when a target is enabled or disabled, unless isNotForChangeUIFlyPosition
 * keeps it silent.
 */
#include "game/presentation/hud/UI_Coin_Fly_Target.hpp"

namespace thornveil {

engine::Event<CurrencyType, engine::GameObject*, UI_Coin_Fly_Target*>& UI_Coin_Fly_Target::onFlyEffectActive() {
  // Built on the first call, so it exists for whoever subscribes or raises first.
  static engine::Event<CurrencyType, engine::GameObject*, UI_Coin_Fly_Target*> event;
  return event;
}

void UI_Coin_Fly_Target::OnEnable() {
  if (isNotForChangeUIFlyPosition) return;
  onFlyEffectActive().Raise(currencyType, endPos.Get(), this);
}

void UI_Coin_Fly_Target::OnDisable() {
  if (isNotForChangeUIFlyPosition) return;
  onFlyEffectActive().Raise(currencyType, nullptr, this);
}

}  // namespace thornveil
