#pragma once
// The game speed and the cheat panel's run-wide flags. Game time (frame time × GameSpeed) is read
// from Game_Clock.
#include "engine/core/Event.hpp"
#include "engine/core/RunValue.hpp"

namespace thornveil {

class Debugger {
 public:
  static constexpr float SLOW_MOTION_SPEED = 0.1f;

  static inline engine::RunValue<float> realSpeedChange = 1.0f;
  static inline engine::RunValue<float> speedMultiplier = 0.0f;
  static inline engine::RunValue<bool> isSlowMotion = false;
  static inline engine::RunValue<bool> isReloadingScene = false;
  static inline engine::RunValue<bool> isCheatFastKillingResource = false;
  // The developer panel raises every site at once: completions skip their show.
  static inline engine::RunValue<bool> isCheatBuildAllInProgress = false;

  using OnSpeedChange = void(float speed);
  static engine::Event<float>& onSpeedChange();
  // The cheat panel's automatic-order toggle: every group switches its automatic orders on or off.
  static engine::Event<bool>& onAutoOrder();
  // The developer panel's fog reset: every fog tile, object and revealer starts over.
  static engine::Event<>& onResetFog();
  // The developer panel's offline-income cheat: the income panel counts an hour away.
  static engine::Event<>& onOpenPassiveIncomePanel();

  static float GameSpeed() { return isSlowMotion ? SLOW_MOTION_SPEED : realSpeedChange + speedMultiplier; }
  static void SetGameSpeed(float speed) { realSpeedChange = speed; }
  static void SetSpeedMultiplier(float multiplier);
  static void SetSlowMotion(bool on);
};

}  // namespace thornveil
