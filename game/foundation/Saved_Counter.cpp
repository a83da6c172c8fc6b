/*
 * Pulls a counter back to the nearer end of its range and reports it.
 */
#include "game/foundation/Saved_Counter.hpp"

#include <string>

#include "engine/log/Log.hpp"

namespace thornveil::saved_counter {

void Bound(int& counter, int low, int high, std::string_view name) {
  if (counter >= low && counter <= high) return;
  // Kept for the log line, since the counter is overwritten next.
  const int was = counter;
  counter = counter < low ? low : high;
  engine::Log::Warning("save: " + std::string(name) + " " + std::to_string(was) + " is outside " + std::to_string(low) +
                       ".." + std::to_string(high) + ": read as " + std::to_string(counter));
}

}  // namespace thornveil::saved_counter
