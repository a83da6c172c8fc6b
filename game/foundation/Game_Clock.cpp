/*
 * Reads the engine's times and applies the game speed from Debugger to them. The game-time and
 * frame-time values all come from FrameDeltaPrecise, so its zero without an engine reaches each of
 * them.
 */
#include "game/foundation/Game_Clock.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "game/foundation/Debugger.hpp"

namespace thornveil {

float Game_Clock::Delta() { return FrameDelta() * Speed(); }

// Multiplies in double before any narrowing; Delta works in float.
double Game_Clock::DeltaPrecise() { return FrameDeltaPrecise() * static_cast<double>(Speed()); }

float Game_Clock::FrameDelta() { return static_cast<float>(FrameDeltaPrecise()); }

double Game_Clock::FrameDeltaPrecise() {
  auto* e = engine::Engine::CurrentOrNull();
  return e ? e->DeltaTime() : 0.0;
}

float Game_Clock::RealDelta() {
  auto* e = engine::Engine::CurrentOrNull();
  return e ? static_cast<float>(e->UnscaledDeltaTime()) : 0.0f;
}

float Game_Clock::Speed() { return Debugger::GameSpeed(); }

float Game_Clock::ToGameTime(float seconds) { return Speed() * seconds; }

float Game_Clock::MoverRate(float bonus, float slowDown, float minimumShare) {
  const float full = Speed() + bonus;
  // With speed 1, bonus 0.5, slow-down 1.2 and share 0.5, full is 1.5, so the result is the floor
  // 0.75 rather than 0.3.
  return std::max(full - slowDown, full * minimumShare);
}

// At speed 0.1 with a minimum of 0.5, a rate of 4 gives 2.
float Game_Clock::ScaledRate(float rate, float minimumSpeed) { return rate * std::max(Speed(), minimumSpeed); }

double Game_Clock::SinceStart() {
  auto* e = engine::Engine::CurrentOrNull();
  return e ? e->TimeSinceStart() : 0.0;
}

double Game_Clock::UnscaledSinceStart() {
  auto* e = engine::Engine::CurrentOrNull();
  return e ? e->UnscaledTime() : 0.0;
}

double Game_Clock::RealtimeSinceStartup() {
  auto* e = engine::Engine::CurrentOrNull();
  return e ? e->RealtimeSinceStartup() : 0.0;
}

std::uint64_t Game_Clock::FrameCount() {
  auto* e = engine::Engine::CurrentOrNull();
  return e ? e->FrameCount() : 0;
}

}  // namespace thornveil
