#pragma once
// A HUD (or panel) counter of one currency. It shows the storage amount; gains show only as the
// flying icons land (counting up from the first, jumping to the true amount at the last), and
// spending shows at once.
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/AnimationCurve.hpp"
#include "engine/ui/Text.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/presentation/hud/Currency_Lerp_Helper.hpp"

namespace thornveil {

class UI_Coin_Fly_Effect;

class Currency_Lerp : public engine::Component {
 public:
  CurrencyType currencyType = CurrencyType::Wood;
  engine::Handle<Currency_Lerp_Helper> currency_Lerp_Helper;
  engine::Handle<engine::Text> _currencyText;
  float lerpTimer = 1.0f;
  engine::AnimationCurve lerpCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
  bool isQuestionShowable = false;
  float _currentLerpTimer = 0.0f;
  float _currentAmount = 0.0f;
  float _targetAmount = 0.0f;
  bool _isRegistered = false;

  void Increase(float amount);
  void Decrease(float amount);
  void ForceEndLerp(float amount);
  void ForceEndLerpLatestInInventory();
  void SetUICoinFlyEffect(UI_Coin_Fly_Effect* ucfe, bool isFromInitialize);
  UI_Coin_Fly_Effect* FlyEffect() const { return _flyEffect.Get(); }
  bool IsCounting() const { return counting_; }
  const std::string& Shown() const;

  void Awake() override;
  void Update() override;

 private:
  void Register(UI_Coin_Fly_Effect* effect);
  void Step();
  bool IsLinkedWithCurrency() const;
  void Show(float amount);

  engine::Handle<UI_Coin_Fly_Effect> _flyEffect;
  engine::Subscriptions subscriptions_;
  engine::Subscriptions effectSubscriptions_;
  bool counting_ = false;
};

}  // namespace thornveil
