/*
 * Holds the debug events, each built on first use, and the two speed setters that announce a
 * change.
 */
#include "game/foundation/Debugger.hpp"

namespace thornveil {

engine::Event<float>& Debugger::onSpeedChange() {
  static engine::Event<float> e;
  return e;
}

engine::Event<bool>& Debugger::onAutoOrder() {
  static engine::Event<bool> e;
  return e;
}

engine::Event<>& Debugger::onResetFog() {
  static engine::Event<> e;
  return e;
}

engine::Event<>& Debugger::onOpenPassiveIncomePanel() {
  static engine::Event<> e;
  return e;
}

void Debugger::SetSpeedMultiplier(float multiplier) {
  speedMultiplier = multiplier;
  // Listeners get the resulting speed, not the multiplier: in slow motion that is 0.1 whatever was
  // set.
  onSpeedChange().Raise(GameSpeed());
}

void Debugger::SetSlowMotion(bool on) {
  isSlowMotion = on;
  onSpeedChange().Raise(GameSpeed());
}

}  // namespace thornveil
