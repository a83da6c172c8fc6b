/*
 * Routes requests for flying icons to the UI effect of the matching currency. The public calls
 * differ in whether they take a sprite, a callback or a world-space end; they fill in the rest and
 * meet in Fire, which applies the forced end position and chooses the effect. A currency without
 * an effect in the list fires nothing, and its callback is not passed on.
 */
#include "game/presentation/effects/FlyEffectController.hpp"

namespace thornveil {

void FlyEffectController::Awake() {
  Instance.Claim(this);
  // Starts with no forced target, so callers' own end positions count until one is set.
  forceEndPosition.Reset();
}

void FlyEffectController::Fire(engine::SpritePtr sprite, glm::vec3 startPosition, float amount,
                               CurrencyType currencyType, bool isDouble, int fixedParticleCount,
                               engine::GameObject* newEndPosition, bool isDecrease, bool isScaleDown,
                               bool isEndPositionWorldSpace, std::function<void()> callback,
                               bool isBypassNewEndPosition) {
  // A forced target replaces the caller's for every currency, even when the caller gave none;
  // isBypassNewEndPosition does not prevent this and is only handed on.
  if (forceEndPosition) newEndPosition = forceEndPosition.Get();
  for (auto& effect : _uiCoinFlyEffects) {
    if (!effect || effect->GetCurrencyType() != currencyType) continue;
    // Sprite and callback are moved out here, which works because the loop returns right after: a
    // second match would receive them emptied.
    effect->FireParticle(startPosition, amount, currencyType, isDouble, fixedParticleCount, newEndPosition, isDecrease,
                         isScaleDown, std::move(sprite), 1.0f, isEndPositionWorldSpace, std::move(callback),
                         isBypassNewEndPosition);
    // One effect per request, so an amount is not flown twice when two entries share a currency.
    return;
  }
}

void FlyEffectController::FireParticle(glm::vec3 startPosition, float amount, CurrencyType currencyType,
                                       bool isDouble, int fixedParticleCount, engine::GameObject* newEndPosition,
                                       bool isDecrease, bool isScaleDown, bool isEndPositionWorldSpace,
                                       bool isBypassNewEndPosition) {
  Fire(nullptr, startPosition, amount, currencyType, isDouble, fixedParticleCount, newEndPosition, isDecrease,
       isScaleDown, isEndPositionWorldSpace, nullptr, isBypassNewEndPosition);
}

void FlyEffectController::FireSpecificIcon(engine::SpritePtr icon, glm::vec3 startPosition, float amount,
                                           CurrencyType currencyType, bool isDouble, int fixedParticleCount,
                                           engine::GameObject* newEndPosition, bool isDecrease, bool isScaleDown,
                                           bool isBypassNewEndPosition) {
  // The end position is fixed as not world space here; a caller that needs a world target has to
  // use one of the other two calls.
  Fire(std::move(icon), startPosition, amount, currencyType, isDouble, fixedParticleCount, newEndPosition, isDecrease,
       isScaleDown, false, nullptr, isBypassNewEndPosition);
}

void FlyEffectController::FireParticleWithCallback(glm::vec3 startPosition, float amount, CurrencyType currencyType,
                                                   bool isDouble, int fixedParticleCount,
                                                   engine::GameObject* newEndPosition, bool isDecrease,
                                                   bool isScaleDown, bool isEndPositionWorldSpace,
                                                   std::function<void()> callback, bool isBypassNewEndPosition) {
  // The callback is passed along by move, through Fire to the chosen effect.
  Fire(nullptr, startPosition, amount, currencyType, isDouble, fixedParticleCount, newEndPosition, isDecrease,
       isScaleDown, isEndPositionWorldSpace, std::move(callback), isBypassNewEndPosition);
}

}  // namespace thornveil
