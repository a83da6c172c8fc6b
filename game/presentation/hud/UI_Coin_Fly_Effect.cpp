/*
 * Launches the icons of one currency and moves them between two lists, free_ for idle ones and
 * flying_ for those in the air. FireParticle settles the end, the picture and the number, then
 * starts each icon, which reports back to OnCoinArrived when it lands. Overlapping firings share
 * flying_ and the first-arrival flag: a new firing resets the flag, and the last-arrival event
 * waits until the icons of all firings are down.
 */
#include "game/presentation/hud/UI_Coin_Fly_Effect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/assets/TemplateLibrary.hpp"
#include "game/data/Resources_Data.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/presentation/hud/Currency_Lerp.hpp"
#include "game/presentation/hud/Currency_Lerp_Helper.hpp"
#include "game/presentation/effects/FlyEffectController.hpp"
#include "game/presentation/hud/UI_Coin_Fly_Target.hpp"

namespace thornveil {

engine::Event<UI_Coin_Fly_Effect*>& UI_Coin_Fly_Effect::onInit() {
  // A local static is built on first use, so subscribers do not depend on the order in which other
  // statics are set up.
  static engine::Event<UI_Coin_Fly_Effect*> event;
  return event;
}

void UI_Coin_Fly_Effect::Awake() {
  subscriptions_ += UI_Coin_Fly_Target::onFlyEffectActive().Subscribe(
      [this](CurrencyType c, engine::GameObject* end, UI_Coin_Fly_Target* target) {
        // The event reaches the effects of all currencies, so each keeps just the end meant for
        // its own. That end then outranks the others in FireParticle.
        if (c != GetCurrencyType()) return;
        _forceEndRectTransform = end;
        _lastFlyEffect = target;
      });
  subscriptions_ += Scene_Events::onWorldInit.Subscribe([this] { Announce(); });
  subscriptions_ += Scene_Events::onAutoBattlerInit.Subscribe([this] { Announce(); });
  subscriptions_ += Scene_Events::onMuseumEnter.Subscribe([this] { Announce(); });
}

void UI_Coin_Fly_Effect::Announce() { onInit().Raise(this); }

CurrencyType UI_Coin_Fly_Effect::GetCurrencyType() const {
  return currency ? currency->currency_Type : CurrencyType::None;
}

engine::GameObject* UI_Coin_Fly_Effect::EndRectTransform() const {
  // A counter that is hidden, itself or through a parent, cannot serve as an end, so the collapsed
  // bar's target takes over. Without a controller the result is null.
  if (_endPosition && _endPosition->ActiveInHierarchy()) return _endPosition.Get();
  if (FlyEffectController::Instance) return FlyEffectController::Instance->CollapseCurrencyBarTarget();
  return nullptr;
}

int UI_Coin_Fly_Effect::IconCount(float amount, bool isDouble, int fixedParticleCount) const {
  int count = particleCount;
  if (fixedParticleCount >= 1) {
    count = fixedParticleCount;
  } else {
    float whole = std::floor(amount);
    // With particleCount 5, an amount of 3.7 gives 3 icons, while 12 and 0.4 both give 5. Doubling
    // comes next and the cap last, so a fixed count of 20 doubled to 40 ends as 25.
    if (whole >= 1.0f && whole < static_cast<float>(particleCount)) count = static_cast<int>(whole);
  }
  if (isDouble) count *= 2;
  return std::min(count, MAXIMUM_FLY_EFFECT_PER_FIRE);
}

UI_Coin_Fly_Move* UI_Coin_Fly_Effect::TakeIcon() {
  // Icons destroyed while idle leave empty handles, which must go before the front one is taken.
  // The icon returned is in neither list, so the caller has to record it.
  std::erase_if(free_, [](auto& h) { return !h; });
  if (!free_.empty()) {
    UI_Coin_Fly_Move* icon = free_.front().Get();
    free_.erase(free_.begin());
    return icon;
  }
  FlyEffectController* controller = FlyEffectController::Instance.Get();
  if (!controller) return nullptr;
  engine::GameObject* copy = engine::TemplateLibrary::Instantiate(controller->IconTemplate().get(), &gameObject(), false);
  if (!copy) return nullptr;
  auto* icon = copy->GetComponent<UI_Coin_Fly_Move>();
  // A template may lack the mover or its links, so whatever is missing is filled in from the copy.
  if (!icon) icon = copy->AddComponent<UI_Coin_Fly_Move>();
  if (!icon->_rectTransform) icon->_rectTransform = engine::RectTransform::Of(*copy);
  if (!icon->_image) icon->_image = copy->GetComponent<engine::Image>();
  return icon;
}

void UI_Coin_Fly_Effect::FireParticle(glm::vec3 startPosition, float amount, CurrencyType currencyType, bool isDouble,
                                      int fixedParticleCount, engine::GameObject* forceEndTransform, bool isDecrease,
                                      bool isScaleDown, engine::SpritePtr sprite, float sizeMultiplier,
                                      bool isEndPositionWorldSpace, std::function<void()> callback,
                                      bool isBypassForceEndTransform) {
  // The null test also protects the use of currency further down, where its icon is fetched.
  if (IsCurrencyNull() || currencyType != GetCurrencyType()) return;
  _isDouble = isDouble;
  _isFirstFlyEffectArrived = false;

  engine::GameObject* end = nullptr;
  // Ends are tried in order: the one announced by a fly target, the controller's static one, the
  // caller's, then the default. The bypass flag skips the first alone, so the static end still
  // beats the caller's.
  if (_forceEndRectTransform && !isBypassForceEndTransform) {
    end = _forceEndRectTransform.Get();
    if (_lastFlyEffect && _lastFlyEffect->currencyLerp) _lastFlyEffect->currencyLerp->SetUICoinFlyEffect(this, false);
  } else if (FlyEffectController::forceEndPosition) {
    end = FlyEffectController::forceEndPosition.Get();
  } else if (forceEndTransform) {
    end = forceEndTransform;
  } else {
    end = EndRectTransform();
  }

  engine::SpritePtr icon = sprite;
  if (!icon) {
    Save* save = Currency_Lerp_Helper::CurrentSave();
    icon = currency->GetIcon(save ? save->currentWorld : 0, icon_element::IconWeight::icon_30px);
  }
  int count = IconCount(amount, isDouble, fixedParticleCount);
  for (int i = 0; i < count; ++i) {
    UI_Coin_Fly_Move* move = TakeIcon();
    // Running out of icons ends the firing early; those already launched fly on.
    if (!move) return;
    // Recorded before the flight starts, because OnCoinArrived stops early for an icon it cannot
    // find here.
    flying_.emplace_back(move);
    move->gameObject().SetActive(true);
    move->SetScreenPosition(startPosition);
    if (move->_image) move->_image->sprite = icon;
    if (move->_rectTransform) move->_rectTransform->sizeDelta = imageSize * sizeMultiplier;
    move->PlayCoinFlyEffectTransform(end, lerpCurve, lerpCurveScale, lerpCurveTimer, burstPower, burstTimer,
                                     [this](UI_Coin_Fly_Move* m) { OnCoinArrived(m); }, lerpTimerUncertainty, i,
                                     amount, isDecrease, isScaleDown, isEndPositionWorldSpace, callback);
  }
}

void UI_Coin_Fly_Effect::OnCoinArrived(UI_Coin_Fly_Move* icon) {
  // The first landing uses up the flag even for a decrease, which raises no first-arrival event.
  if (!_isFirstFlyEffectArrived) {
    _isFirstFlyEffectArrived = true;
    if (!icon->isDecrease) onFirstFlyEffectArrived.Raise(icon->amount, _isDouble, false);
  }
  auto it = std::find_if(flying_.begin(), flying_.end(), [&](auto& h) { return h.Raw() == icon; });
  if (it == flying_.end()) return;
  flying_.erase(it);
  // Each icon carries the whole amount of its firing, not a share: five icons for 100 report 100
  // here, not 20.
  if (flying_.empty()) onLastFlyEffectArrived.Raise(icon->amount, _isDouble, icon->isDecrease);
  // The icon is not yet back in free_, so a callback that fires again gets a different one.
  if (auto landed = icon->callback) landed();
  bool idle = std::any_of(free_.begin(), free_.end(), [&](auto& h) { return h.Raw() == icon; });
  if (!idle) free_.emplace_back(icon);
}

}  // namespace thornveil
