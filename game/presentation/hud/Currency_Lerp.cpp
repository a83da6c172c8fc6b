/*
 * Animates one currency's number between two sources of truth: landing icons add amounts through
 * Increase, and ForceEndLerp snaps to the stored amount. Awake listens for spending and for a fly
 * effect of the same currency, and Register then ties the counter to that effect's first and last
 * landing. While counting_ is set, Update runs Step each frame until lerpTimer has passed.
 */
#include "game/presentation/hud/Currency_Lerp.hpp"

#include <cmath>
#include <string>

#include "game/foundation/Inventory.hpp"
#include "game/foundation/Save.hpp"
#include "game/presentation/effects/Effect_Time.hpp"
#include "game/presentation/hud/UI_Coin_Fly_Effect.hpp"

namespace thornveil {

void Currency_Lerp::Awake() {
  subscriptions_ += Inventory::onUseResource.Subscribe([this] {
    if (IsLinkedWithCurrency()) ForceEndLerp(Currency_Lerp_Helper::GetLastestCurrency(currencyType));
  });
  subscriptions_ += UI_Coin_Fly_Effect::onInit().Subscribe([this](UI_Coin_Fly_Effect* effect) {
    // The first matching effect is kept; later ones are ignored while _flyEffect is set.
    if (_flyEffect || !effect || effect->IsCurrencyNull() || effect->GetCurrencyType() != currencyType) return;
    _flyEffect = effect;
    Register(effect);
    ForceEndLerp(Currency_Lerp_Helper::GetLastestCurrency(currencyType));
  });
}

const std::string& Currency_Lerp::Shown() const {
  static const std::string none;
  return _currencyText ? _currencyText->text() : none;
}

bool Currency_Lerp::IsLinkedWithCurrency() const { return _flyEffect && !_flyEffect->IsCurrencyNull(); }

void Currency_Lerp::Register(UI_Coin_Fly_Effect* effect) {
  // Both Awake's listener and SetUICoinFlyEffect can get here. A second subscription would add
  // every landing amount twice.
  if (_isRegistered || !effect) return;
  _isRegistered = true;
  effectSubscriptions_ += effect->onFirstFlyEffectArrived.Subscribe([this](float amount, bool isDouble, bool) {
    Increase(isDouble ? 2.0f * amount : amount);
  });
  effectSubscriptions_ += effect->onLastFlyEffectArrived.Subscribe([this](float, bool, bool isDecrease) {
    if (!isDecrease) ForceEndLerp(Currency_Lerp_Helper::GetLastestCurrency(currencyType));
  });
}

void Currency_Lerp::SetUICoinFlyEffect(UI_Coin_Fly_Effect* ucfe, bool isFromInitialize) {
  _flyEffect = ucfe;
  if (!isFromInitialize) Register(ucfe);
}

void Currency_Lerp::Show(float amount) {
  if (!_currencyText) return;
  // Whole numbers, rounded, no group separators.
  _currencyText->SetText(std::to_string(static_cast<long long>(std::llround(amount))));
}

void Currency_Lerp::Increase(float amount) {
  // Finishes a running count first, so the new one starts from the old target: at a target of 50,
  // a gain of 20 counts from 50 to 70.
  ForceEndLerp(_targetAmount);
  _targetAmount += amount;
  if (!gameObject().ActiveInHierarchy()) return;
  _currentLerpTimer = 0.0f;
  counting_ = true;
  Step();
}

void Currency_Lerp::Update() {
  if (counting_) Step();
}

void Currency_Lerp::Step() {
  float t = _currentLerpTimer;
  // Tested before the division below, so a lerpTimer of 0 ends here at once.
  if (t >= lerpTimer) {
    counting_ = false;
    Show(_targetAmount);
    // The summed gains may differ from what is stored, so a linked counter settles on the
    // inventory's amount.
    if (IsLinkedWithCurrency()) ForceEndLerp(Currency_Lerp_Helper::GetLastestCurrency(currencyType));
    return;
  }
  float dt = effect_time::GameDelta();
  _currentLerpTimer += dt;
  // Moves by a share of what is left, so it nears the target without landing on it. From 0 to 100
  // with a lerpTimer of 1, a curve value of 1 and frames of 0.1 s, it shows 10, then 19; the end
  // branch sets the exact target.
  _currentAmount += (_targetAmount - _currentAmount) / lerpTimer * lerpCurve.Evaluate(t / lerpTimer) * dt;
  Show(_currentAmount);
}

void Currency_Lerp::ForceEndLerp(float amount) {
  counting_ = false;
  Save* save = Currency_Lerp_Helper::CurrentSave();
  // Without a save the currency counts as seen, so an empty amount shows 0 and not the question
  // marks.
  bool seen = !save || save->IsIconSeen(currencyType);
  if (amount <= 0.0f && isQuestionShowable && !seen) {
    if (_currencyText) _currencyText->SetText("??");
  } else {
    Show(amount);
  }
  _currentAmount = _targetAmount = amount;
}

void Currency_Lerp::Decrease(float amount) {
  _targetAmount = amount;
  ForceEndLerp(amount);
}

void Currency_Lerp::ForceEndLerpLatestInInventory() {
  ForceEndLerp(Currency_Lerp_Helper::GetLastestCurrency(currencyType));
}

}  // namespace thornveil
