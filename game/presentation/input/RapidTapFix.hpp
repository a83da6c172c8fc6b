#pragma once
// A short run-wide tap block that world taps and some buttons test.
#include "engine/core/RunValue.hpp"

namespace thornveil {

class RapidTapFix {
 public:
  static constexpr float TAP_BLOCK_TIMER = 0.5f;
  static inline engine::RunValue<float> tapBlockTimer = 0.0f;

  // Always the short block: callers that need longer use the tap blocker.
  static void Tap(float timer = 0.5f);
  static bool IsTapBlockingNow() { return tapBlockTimer > 0.0f; }
  // Once a frame, with the real frame time; RapidTapFix_Clock is the one caller.
  static void Step(float unscaledDeltaTime);
};

}  // namespace thornveil
