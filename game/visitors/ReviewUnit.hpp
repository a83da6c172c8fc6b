#pragma once
// The review visitor: walks in to the king, waits there a minute of real time with a bubble,
// paused while the player has him tapped, and says when his stay is over.
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Image.hpp"
#include "game/presentation/input/Tap_Receiver.hpp"
#include "game/units/Base_Object.hpp"

namespace thornveil {

class ReviewUnit : public Base_Object, public Tap_Receiver {
 public:
  static constexpr float TAP_GLIDE_SECONDS = 1.0f;
  // The pause before the next special newcomer once a stay has run out untapped.
  static constexpr float SPECIAL_UNIT_COOLDOWN = 600.0f;

  static inline engine::Event<> onTimeOut;

  engine::Handle<engine::GameObject> _bubbleObject;
  engine::Handle<engine::Image> _timerFillAmount;
  float _showTimer = 0.0f;
  float _showTimerMax = 0.0f;

  engine::GameObject* BubbleObject() const { return _bubbleObject.Get(); }
  void SetBubble(bool shown);

  void Awake() override;
  void OnDestroy() override;
  void OnUpdate() override;

  void TapMe() override;
  void SetupTimer(float showTimer);
  void OnNewWorkerPanelClosed();

 private:
  engine::Subscription panelClosed_;
};

}  // namespace thornveil
