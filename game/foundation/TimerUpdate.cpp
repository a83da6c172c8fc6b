#include "game/foundation/TimerUpdate.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.hpp"
#include "game/foundation/Debugger.hpp"

namespace thornveil {

namespace {
float FrameTime() {
  auto* e = engine::Engine::CurrentOrNull();
  return e ? static_cast<float>(e->DeltaTime()) : 0.0f;
}
}  // namespace

float TimerUpdate::Step(float timer, float delta) {
  float r = timer + delta;
  if (std::isnan(r)) return 0.0f;
  return std::clamp(r, 0.0f, std::numeric_limits<float>::max());
}

float TimerUpdate::Update(float timer, float multiplier) {
  return Step(timer, -FrameTime() * multiplier * Debugger::GameSpeed());
}
float TimerUpdate::UpdateIncrease(float timer, float multiplier) {
  return Step(timer, FrameTime() * multiplier * Debugger::GameSpeed());
}
float TimerUpdate::UpdateWithoutSpeedMultiplier(float timer) { return Step(timer, -FrameTime()); }
float TimerUpdate::UpdateIncreaseWithoutSpeedMultiplier(float timer) { return Step(timer, FrameTime()); }

}  // namespace thornveil
