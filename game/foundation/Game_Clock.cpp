#include "game/foundation/Game_Clock.hpp"

#include "engine/core/Engine.hpp"
#include "game/foundation/Debugger.hpp"

namespace thornveil {

float Game_Clock::Delta() { return FrameDelta() * Debugger::GameSpeed(); }

float Game_Clock::FrameDelta() {
  auto* e = engine::Engine::CurrentOrNull();
  return e ? static_cast<float>(e->DeltaTime()) : 0.0f;
}

float Game_Clock::RealDelta() {
  auto* e = engine::Engine::CurrentOrNull();
  return e ? static_cast<float>(e->UnscaledDeltaTime()) : 0.0f;
}

}  // namespace thornveil
