#pragma once
// The game clock: what one frame is worth on each of the three clocks the game counts in, and
// the game speed itself. Every timer and mover reads one of these; nothing else multiplies a
// frame time by the speed, and no game code reads the engine's times directly.
//
// - Game time, Delta(): the engine's frame time × the game speed (Debugger::GameSpeed). Bubble,
//   hint and toast timers, movers and projectiles, the camera's glide to a target, effects,
//   pooled effects that count with the speed, TimerUpdate::Update and UpdateIncrease,
//   effect_time::GameDelta, and the saved timers stepped each frame (god powers and their
//   cool-downs, the review man, the wiseman, bubble snoozes, free gems, the advert cool-down).
// - Frame time, FrameDelta(): the engine's frame time without the game speed. Routine time
//   waits and delayed calls (the engine's own), TimerUpdate's "without speed multiplier" steps,
//   the one-second tick and so the session time, the shop, free-shop and free speed-boost
//   timers, the cut-scene's waits and camera glides, the camera's follow, the backup and day
//   checks, the loading screen and sound waits.
// - Real time, RealDelta(): the engine's unscaled frame time. Panel hides, the tap block and
//   the tap cool-down, camera zooms, auto-scroll, routine real-time waits.
//
// The engine's time scale scales the frame time itself, so it stops or slows game time and
// frame time alike and leaves only real time running: an advert on screen and the social
// sign-in's own screens set it to 0 (every game timer stops), the battle's ending cinematic to
// 0.5 (every game timer runs at half speed, its own waits count frame time). The game speed
// never touches routine waits or delayed calls.
//
// Without a running engine every time reads 0.
#include <cstdint>

namespace thornveil {

class Game_Clock {
 public:
  // Game seconds this frame: frame time × game speed (0 outside a frame loop).
  static float Delta();
  // Game seconds this frame summed in double, for totals that must not drift over an hour.
  static double DeltaPrecise();
  // Frame seconds this frame, scaled by the engine's time scale only.
  static float FrameDelta();
  static double FrameDeltaPrecise();
  // Wall seconds this frame; neither the time scale nor the game speed changes it.
  static float RealDelta();

  // The game speed: 1 normally, more while a boost runs, SLOW_MOTION_SPEED in slow motion.
  // Animators, shown estimates and the run summary read it here.
  static float Speed();
  // Wall seconds (time measured between two dates while playing) as game seconds.
  static float ToGameTime(float seconds);
  // A mover's own rate: the speed plus its bonus less its slow-down, never below minimumShare
  // of the undebuffed rate.
  static float MoverRate(float bonus, float slowDown, float minimumShare);
  // A distance rate at the game speed, the speed taken as at least minimumSpeed.
  static float ScaledRate(float rate, float minimumSpeed);

  // Scaled seconds since the engine started (stamps compared with each other).
  static double SinceStart();
  // Unscaled seconds since the engine started.
  static double UnscaledSinceStart();
  // Wall seconds since the engine started, counting the time the app was away.
  static double RealtimeSinceStartup();
  // Frames run so far.
  static std::uint64_t FrameCount();
};

}  // namespace thornveil
