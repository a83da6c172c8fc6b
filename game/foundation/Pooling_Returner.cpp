/*
 * Counts a pooled copy's remaining time down and gives the copy back at zero. Arm, Initialize and
 * SetTimer start the count, Update runs it, and ForceReturn ends it early or on time.
 */
#include "game/foundation/Pooling_Returner.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/Pooling.hpp"

namespace thornveil {

void Pooling_Returner::SetTimer(float timer, bool isUseSpeedMultiplier, bool isSetIfOverOnly) {
  _isUseSpeedMultiplier = isUseSpeedMultiplier;
  // With isSetIfOverOnly the timer can only get shorter: 5 left and a timer of 3 gives 3, but 2
  // left stays 2.
  if (!isSetIfOverOnly || _currentTimer > timer) _currentTimer = timer;
  if (_currentTimer > 0.0f) {
    _isUsing = true;
    SetEnabled(true);
  }
}

void Pooling_Returner::Initialize(Pooling* pooling, float timer, bool isUseSpeedMultiplier) {
  _pooling = pooling;
  _isUseSpeedMultiplier = isUseSpeedMultiplier;
  // A timer of 0 or less falls back to returnTimer.
  _currentTimer = timer > 0.0f ? timer : returnTimer;
  if (_currentTimer > 0.0f) {
    _isUsing = true;
    SetEnabled(true);
  }
}

void Pooling_Returner::Arm(Pooling* pooling) {
  _pooling = pooling;
  _isUseSpeedMultiplier = true;
  _currentTimer = returnTimer;
  if (returnTimer > 0.0f) {
    _isUsing = true;
    SetEnabled(true);
  }
}

void Pooling_Returner::ForceReturn() {
  _isUsing = false;
  // Counting stops even when the pool is gone.
  SetEnabled(false);
  if (_pooling) _pooling->Return(&gameObject());
}

void Pooling_Returner::Update() {
  if (!_isUsing) return;
  const float step = _isUseSpeedMultiplier ? Game_Clock::Delta() : Game_Clock::FrameDelta();
  _currentTimer = std::max(0.0f, _currentTimer - step);
  if (_currentTimer <= 0.0f) ForceReturn();
}

}  // namespace thornveil
