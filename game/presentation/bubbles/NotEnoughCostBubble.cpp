/*
 * Swaps a main bubble for a marker with the missing amount, and swaps back once the inventory can
 * pay. SetupBubble stores the main bubble, the cost and the owner's callback; store and spend
 * events then run OnResourceChanged, which checks the cost against the inventory and calls the
 * owner when the marker no longer matches. HideBubble ends this and restores the main bubble.
 * ShowXBubble is a separate path that shows a cross, which Update counts down.
 */
#include "game/presentation/bubbles/NotEnoughCostBubble.hpp"

#include <string>

#include "game/foundation/Inventory.hpp"
#include "game/presentation/hud/Currency_Lerp_Helper.hpp"
#include "game/presentation/effects/Effect_Time.hpp"

namespace thornveil {

void NotEnoughCostBubble::Awake() {
  if (objNotEnoughCostBubble) objNotEnoughCostBubble->SetActive(false);
  subscriptions_.Add(Inventory::onStoreResourceInStorage.Subscribe([this] { OnResourceChanged(); }));
  subscriptions_.Add(Inventory::onUseResource.Subscribe([this] { OnResourceChanged(); }));
  isCounting_ = false;
}

void NotEnoughCostBubble::SetMainCanvas(bool on) {
  if (_mainBubbleCanvas) _mainBubbleCanvas->SetEnabled(on);
}

void NotEnoughCostBubble::SetMainScale(float s) {
  if (_mainBubbleObject) _mainBubbleObject->transform().SetLocalScale(glm::vec3(s));
}

void NotEnoughCostBubble::PlayPop() {
  if (animController) animController->Run();
}

void NotEnoughCostBubble::SetupBubble(engine::GameObject* mainBubbleObject, engine::GameObject* parentTo,
                                      engine::SpritePtr costSprite, int costAmount, CurrencyType currencyType,
                                      std::function<void()> costChangeCallback, bool isScale) {
  _isScale = isScale;
  // The first main bubble is kept through repeated set-ups until HideBubble clears the handle.
  if (!_mainBubbleObject && mainBubbleObject) {
    _mainBubbleObject = mainBubbleObject;
    _mainBubbleCanvas = mainBubbleObject->GetComponent<engine::Canvas>();
  }
  _currencyType = currencyType;
  _costChangeCallback = std::move(costChangeCallback);
  if (parentTo) gameObject().SetParent(parentTo, false);
  transform().SetLocalPosition(glm::vec3(0.0f));
  if (imgCosts) imgCosts->sprite = std::move(costSprite);
  Inventory* inventory = Currency_Lerp_Helper::CurrentInventory();
  int stored = inventory ? inventory->GetStorageAmount(currencyType) : 0;
  // A cost of 50 with 30 stored shows 20; without an inventory the stored amount counts as 0.
  if (_amountNeededText) _amountNeededText->SetText(std::to_string(costAmount - stored));
  _costAmount = costAmount;
  if (objNotEnoughCostBubble) objNotEnoughCostBubble->SetActive(true);
  // Only the canvas is switched off, because OnResourceChanged takes an inactive main object as a
  // reason to hide the marker.
  SetMainCanvas(false);
  if (_isScale) SetMainScale(0.0f);
  if (objAmountBubble) objAmountBubble->SetActive(true);
  if (objXBubble) objXBubble->SetActive(false);
  // Repeated set-ups while the cost stays unpaid do not replay the pop; the flag clears once it
  // can be paid, or in HideBubble.
  if (!_isAlreadyShowPopUpAnimation) {
    _isAlreadyShowPopUpAnimation = true;
    PlayPop();
  }
}

void NotEnoughCostBubble::OnResourceChanged() {
  if (_isPreventResourceUpdate || !objNotEnoughCostBubble) return;
  if (!_mainBubbleObject || !_mainBubbleObject->ActiveInHierarchy() || !_costChangeCallback) {
    objNotEnoughCostBubble->SetActive(false);
    return;
  }
  Inventory* inventory = Currency_Lerp_Helper::CurrentInventory();
  bool enough = inventory && inventory->CanSpend(_costAmount, _currencyType);
  bool shown = objNotEnoughCostBubble->ActiveSelf();
  if (enough && shown) {
    SetMainCanvas(true);
    SetMainScale(1.0f);
    PlayPop();
    _isAlreadyShowPopUpAnimation = false;
    // Copied first: the owner usually answers with a fresh set-up or HideBubble.
    auto callback = _costChangeCallback;
    callback();
  } else if (!enough && shown) {
    int stored = inventory ? inventory->GetStorageAmount(_currencyType) : 0;
    if (_amountNeededText) _amountNeededText->SetText(std::to_string(_costAmount - stored));
  } else if (!enough && !shown) {
    // The marker is hidden although the cost cannot be paid, so the main bubble is hidden and the
    // owner is called, which can set the marker up again.
    SetMainCanvas(false);
    if (_isScale) SetMainScale(0.0f);
    auto callback = _costChangeCallback;
    callback();
  }
}

void NotEnoughCostBubble::HideBubble() {
  // Restoring comes before the handles are reset, since both setters work through them.
  SetMainCanvas(true);
  SetMainScale(1.0f);
  if (objNotEnoughCostBubble) objNotEnoughCostBubble->SetActive(false);
  _mainBubbleObject.Reset();
  _mainBubbleCanvas.Reset();
  _costChangeCallback = nullptr;
  _isAlreadyShowPopUpAnimation = false;
}

void NotEnoughCostBubble::ShowXBubble(engine::GameObject* parentTo, float showTimer) {
  _showTimer = showTimer;
  if (parentTo) gameObject().SetParent(parentTo, false);
  transform().SetLocalPosition(glm::vec3(0.0f));
  if (objNotEnoughCostBubble) objNotEnoughCostBubble->SetActive(true);
  if (objXBubble) objXBubble->SetActive(true);
  if (objAmountBubble) objAmountBubble->SetActive(false);
  PlayPop();
  isCounting_ = true;
}

void NotEnoughCostBubble::Update() {
  if (!isCounting_) return;
  // The test comes before the subtraction, so the cross goes away one Update after the timer has
  // run out.
  if (_showTimer > 0.0f) {
    _showTimer -= effect_time::GameDelta();
    return;
  }
  isCounting_ = false;
  if (objXBubble) objXBubble->SetActive(false);
}

}  // namespace thornveil
