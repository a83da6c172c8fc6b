#pragma once
// A bubble that times itself in game time, showing what is left in a fill gauge.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"

namespace thornveil {

class Base_Bubble : public engine::Component {
 public:
  engine::Handle<engine::GameObject> objBubble;
  engine::Handle<engine::Image> imgFillAmount;

  float Timer() const { return selfTimer; }
  void SetTimer(float t) { selfTimer = t; }
  float TimerMax() const { return _timerMax; }
  void SetTimerMax(float t) { _timerMax = t; }

  virtual void OnTimeOut() {}
  void Update() override;

 protected:
  float selfTimer = 0.0f;
  float _timerMax = 0.0f;
};

}  // namespace thornveil
