/*
 * Links two shared events to the fly effects of one currency. Throw requests raised on
 * onThrowResources become calls to FlyEffectController, while the last arrival of the matching UI
 * effect is passed on through onAnyLastUIFlyEffectArrived. Awake sets up both directions.
 */
#include "game/presentation/effects/Cut_In_Resources_Fly.hpp"

#include "engine/ui/RectTransform.hpp"
#include "game/presentation/effects/FlyEffectController.hpp"
#include "game/presentation/hud/UI_Coin_Fly_Effect.hpp"

namespace thornveil {

// Built on the first call, so it can be used whatever the order of static initialisation.
engine::Event<>& Cut_In_Resources_Fly::onAnyLastUIFlyEffectArrived() {
  static engine::Event<> event;
  return event;
}

engine::Event<engine::GameObject*, CurrencyType, float, bool, std::function<void()>>&
Cut_In_Resources_Fly::onThrowResources() {
  static engine::Event<engine::GameObject*, CurrencyType, float, bool, std::function<void()>> event;
  return event;
}

void Cut_In_Resources_Fly::Awake() {
  subscriptions_ += onThrowResources().Subscribe(
      [this](engine::GameObject* target, CurrencyType c, float amount, bool worldSpace, std::function<void()> cb) {
        Throw(target, c, amount, worldSpace, std::move(cb));
      });
  subscriptions_ += UI_Coin_Fly_Effect::onInit().Subscribe([this](UI_Coin_Fly_Effect* effect) {
    // Keeps the first effect of this currency; others are passed over while it is held, so one
    // landing is not announced by several effects.
    if (!effect || effect->GetCurrencyType() != currency_Type || uiCoinFlyEffect) return;
    uiCoinFlyEffect = effect;
    effectSubscriptions_ += effect->onLastFlyEffectArrived.Subscribe(
        [](float, bool, bool) { onAnyLastUIFlyEffectArrived().Raise(); });
  });
}

void Cut_In_Resources_Fly::Throw(engine::GameObject* target, CurrencyType currencyType, float amount,
                                 bool isEndPosWorldSpace, std::function<void()> callback) {
  FlyEffectController* controller = FlyEffectController::Instance.Get();
  // Each instance hears every throw, so the currency check picks the one that answers.
  if (currencyType != currency_Type || !controller) return;
  // A hidden or unset start falls back to the controller's collapsed currency bar; if that is null
  // too, the icons start from the zero point.
  engine::GameObject* from = startPos && startPos->ActiveInHierarchy() ? startPos.Get() : controller->CollapseCurrencyBarTarget();
  glm::vec3 start{0.0f};
  if (from) UI_Coin_Fly_Move::EndPointOf(*from, false, start);
  controller->FireParticleWithCallback(start, amount, currencyType, false, 0, target, true, true, isEndPosWorldSpace,
                                       std::move(callback), false);
}

}  // namespace thornveil
