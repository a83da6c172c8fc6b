#pragma once
// Runs the daily reset during a session when the local clock reaches the day's last second.
// Its count-down is off until the first check; the play scene's return and every panel hide
// check again.
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Scriptable_Object_Holder;

class DayCheck : public engine::Component {
 public:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void CheckDay();

  float SecondLeft() const { return _secondLeft; }

 private:
  float _secondLeft = 0.0f;
  engine::Handle<Scriptable_Object_Holder> _holder;
  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
