/*
 * Keeps the state of one marker with two displays, an amount and a cross. SetupBubble shows the
 * amount and switches the cross off, and ShowXBubble does the reverse. The main bubble, cost and
 * callback are held between calls so that later resource events can be judged against them.
 */
#pragma once
// Stands in for a request or offer bubble while the storage cannot pay it, showing what is
// missing; hands the bubble back as soon as the storage can. Also a short red-cross variant.
#include <functional>

#include <glm/glm.hpp>

#include "engine/assets/Assets.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/presentation/effects/Animator_Controller.hpp"

namespace thornveil {

class NotEnoughCostBubble : public engine::Component {
 public:
  engine::Handle<engine::GameObject> objNotEnoughCostBubble;
  engine::Handle<engine::GameObject> objAmountBubble;
  engine::Handle<engine::GameObject> objXBubble;
  engine::Handle<Animator_Controller> animController;
  engine::Handle<engine::Image> imgCosts;
  engine::Handle<engine::Text> _amountNeededText;

  engine::Handle<engine::GameObject> _mainBubbleObject;
  engine::Handle<engine::Canvas> _mainBubbleCanvas;
  int _costAmount = 0;
  CurrencyType _currencyType = CurrencyType::None;
  // Called when the cost becomes payable while the marker shows, and when it is not payable while
  // the marker is hidden; HideBubble clears it.
  std::function<void()> _costChangeCallback;
  // When set, the hidden main bubble is also scaled to zero.
  bool _isScale = false;
  bool _isAlreadyShowPopUpAnimation = false;
  float _showTimer = 0.0f;
  // While true, resource events are ignored and the shown amount stays as it was.
  bool _isPreventResourceUpdate = false;

  bool IsNotEnoughCostAmountBubbleActived() const { return objAmountBubble && objAmountBubble->ActiveSelf(); }

  void SetupBubble(engine::GameObject* mainBubbleObject, engine::GameObject* parentTo, engine::SpritePtr costSprite,
                   int costAmount, CurrencyType currencyType, std::function<void()> costChangeCallback, bool isScale);
  void HideBubble();
  void ShowXBubble(engine::GameObject* parentTo, float showTimer);
  void SetPositionVector3(glm::vec3 position) { transform().SetPosition(position); }

  void Awake() override;
  void Update() override;

 private:
  void OnResourceChanged();
  void SetMainCanvas(bool on);
  void SetMainScale(float s);
  void PlayPop();

  engine::Subscriptions subscriptions_;
  bool isCounting_ = false;
};

}  // namespace thornveil
