#pragma once
// A visiting recruit: a unit that walks in to a spot near the king with a hire bubble; a tap on
// it or its bubble opens the trade panel with its offer. The merchant stays a limited real time,
// paused while its panel is open.
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/king/NewWorkerPanel.hpp"
#include "game/presentation/input/Tap_Receiver.hpp"
#include "game/units/Base_Object.hpp"

namespace thornveil {

class NewWorker : public Base_Object, public Tap_Receiver {
 public:
  using TradeType = NewWorkerPanel::TradeType;
  static constexpr float TAP_GLIDE_SECONDS = 1.0f;
  static constexpr float SHOW_TIMER = 180.0f;
  static constexpr float COOLDOWN = 600.0f;

  static inline engine::Event<TradeType> onTimeOut;

  engine::Handle<engine::GameObject> _bubbleObject;
  engine::Handle<engine::RectTransform> _bubblePivot;
  engine::Handle<engine::GameObject> _specialBubbleObject;
  engine::Handle<engine::Image> _timerFillAmount;

  engine::GameObject* BubbleObject() const { return _bubbleObject.Get(); }
  engine::RectTransform* BubblePivot() const { return _bubblePivot.Get(); }
  engine::GameObject* SpecialBubbleObject() const { return _specialBubbleObject.Get(); }
  engine::Image* TimerFillAmount() const { return _timerFillAmount.Get(); }
  TradeType GetTradeType() const { return _tradeType; }
  void SetTradeType(TradeType type) { _tradeType = type; }
  float ShowTimer() const { return _showTimer; }

  void Awake() override;
  void OnDestroy() override;
  // The stay countdown; the buffs of ordinary units play no part for a recruit.
  void OnUpdate() override;

  void TapMe() override;
  void SetupTimer();
  void OnNewWorkerPanelClosed();

 private:
  TradeType _tradeType = TradeType::None;
  float _showTimer = 0.0f;
  engine::Subscription panelClosed_;
};

}  // namespace thornveil
