#pragma once
// Throws icons from a HUD counter into the world (beans to a statue) and tells the resource bar
// when the last of them has landed.
#include <functional>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "game/data/CurrencyType.hpp"

namespace thornveil {

class UI_Coin_Fly_Effect;

class Cut_In_Resources_Fly : public engine::Component {
 public:
  engine::Handle<engine::GameObject> startPos;
  CurrencyType currency_Type = CurrencyType::Bean;
  engine::Handle<UI_Coin_Fly_Effect> uiCoinFlyEffect;

  static engine::Event<>& onAnyLastUIFlyEffectArrived();
  // What statues raise: target, currency, amount, isEndPosWorldSpace, per-icon callback.
  static engine::Event<engine::GameObject*, CurrencyType, float, bool, std::function<void()>>& onThrowResources();

  void Awake() override;

 private:
  void Throw(engine::GameObject* target, CurrencyType currencyType, float amount, bool isEndPosWorldSpace,
             std::function<void()> callback);

  engine::Subscriptions subscriptions_;
  engine::Subscriptions effectSubscriptions_;
};

}  // namespace thornveil
