#pragma once
// Saved counters the game raises by one: a raise stops at the largest int instead of wrapping
// (a save edited, or played for ever, must not turn a count negative), and a count read from a
// save outside its range is brought back into it with a log line naming the field.
#include <limits>
#include <string_view>

namespace thornveil::saved_counter {

inline void Raise(int& counter) {
  if (counter < std::numeric_limits<int>::max()) ++counter;
}

// Clamps `counter` into [low, high]; logs `name` when it had to.
void Bound(int& counter, int low, int high, std::string_view name);

}  // namespace thornveil::saved_counter
