/*
 * Appends states and finds the first by exact name; a reference from AddState may go stale at the
 * next AddState, which can move them.
 */
#include "engine/anim/AnimatorController.hpp"

namespace thornveil::engine {

AnimatorState& AnimatorController::AddState(std::string name, float clipLength, bool loop) {
  states_.push_back(AnimatorState{std::move(name), clipLength, loop, {}});
  return states_.back();
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
  for (auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

}  // namespace thornveil::engine
