#pragma once
// The game clock: what one frame is worth on each of the three clocks the game counts in.
// Every timer and mover reads one of these; nothing else multiplies a frame time by the speed.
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
namespace thornveil {

class Game_Clock {
 public:
  // Game seconds this frame: frame time × game speed (0 outside a frame loop).
  static float Delta();
  // Frame seconds this frame, scaled by the engine's time scale only.
  static float FrameDelta();
  // Wall seconds this frame; neither the time scale nor the game speed changes it.
  static float RealDelta();
};

}  // namespace thornveil
