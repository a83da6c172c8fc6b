#pragma once
// Run-wide state: values that live for the whole process rather than a scene (flags a scene
// leaves for the next one, counters of the session). Each value registers how it goes back to
// its first state, so one call puts the process back to a fresh launch without a hand-kept list.
// The game itself never calls ResetAll: a launch starts fresh and an account reset clears only
// what it names. Tests call it before every test.
#include <functional>

namespace thornveil::engine {

class RunState {
 public:
  // Adds a reset to the list; a value calls it once, when it is constructed.
  static void OnReset(std::function<void()> reset);
  // Runs every registered reset in the order they were registered.
  static void ResetAll();
};

}  // namespace thornveil::engine
