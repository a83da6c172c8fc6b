#pragma once
// The four one-frame timer steps every feature uses. Game time is the engine's frame time ×
// Debugger::GameSpeed; the two "without speed multiplier" steps use the frame time alone.
namespace thornveil {

class TimerUpdate {
 public:
  static float Update(float timer, float multiplier);
  static float UpdateIncrease(float timer, float multiplier);
  static float UpdateWithoutSpeedMultiplier(float timer);
  static float UpdateIncreaseWithoutSpeedMultiplier(float timer);
  // The same steps over a given frame time (what the four above pass in).
  static float Step(float timer, float frameTime);
};

}  // namespace thornveil
