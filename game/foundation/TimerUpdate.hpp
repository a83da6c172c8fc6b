#pragma once
// The four one-frame timer steps every feature uses: game time (Game_Clock::Delta) for the two
// with a multiplier, frame time (Game_Clock::FrameDelta) for the two "without speed multiplier".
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
