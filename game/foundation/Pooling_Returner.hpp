#pragma once
// Sits on a pooled template so its copies go back to their pool by themselves after a time,
// in game time (scaled by the game speed) unless told to count real time.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Pooling;

class Pooling_Returner : public engine::Component {
 public:
  float returnTimer = 0.0f;

  void SetTimer(float timer, bool isUseSpeedMultiplier, bool isSetIfOverOnly);
  void Initialize(Pooling* pooling, float timer, bool isUseSpeedMultiplier);
  void ForceReturn();
  // What a pool does to a copy it hands out: bind, count in game time, start from returnTimer.
  void Arm(Pooling* pooling);

  void Update() override;

  bool IsUsing() const { return _isUsing; }
  float CurrentTimer() const { return _currentTimer; }
  bool IsUseSpeedMultiplier() const { return _isUseSpeedMultiplier; }
  Pooling* Pool() const { return _pooling.Get(); }

 private:
  // The pool may be unloaded with its scene while a copy kept across loads still counts down.
  engine::Handle<Pooling> _pooling;
  bool _isUsing = false;
  float _currentTimer = 0.0f;
  bool _isUseSpeedMultiplier = true;
};

}  // namespace thornveil
