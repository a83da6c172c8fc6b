#pragma once
// A panel's own counter that the icons of its currency fly to while the panel is open.
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "game/data/CurrencyType.hpp"

namespace thornveil {

class Currency_Lerp;

class UI_Coin_Fly_Target : public engine::Component {
 public:
  CurrencyType currencyType = CurrencyType::Wood;
  engine::Handle<engine::GameObject> endPos;
  engine::Handle<Currency_Lerp> currencyLerp;
  bool isNotForChangeUIFlyPosition = false;

  // currency, the element to land on (none when the panel closes), the announcing target
  static engine::Event<CurrencyType, engine::GameObject*, UI_Coin_Fly_Target*>& onFlyEffectActive();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace thornveil
