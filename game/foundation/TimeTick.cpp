/*
 * Turns a saved date text into elapsed whole seconds by normalizing its separators, parsing it as
 * UTC and subtracting it from the clock.
 */
#include "game/foundation/TimeTick.hpp"

#include <algorithm>
#include <chrono>
#include <limits>

#include "game/foundation/Save_Time_Inventory.hpp"

namespace thornveil {

int TimeTick::GetTimePass(const std::string& dateTime) {
  if (dateTime.empty()) return 0;
  std::string text = dateTime;
  // For example, 2024-01-05 10_30_00 reaches the parser as 2024/01/05 10:30:00.
  std::replace(text.begin(), text.end(), '_', ':');
  std::replace(text.begin(), text.end(), '-', '/');
  auto then = Save_Time_Inventory::ParseUtc(text);
  if (!then) return 0;
  using std::chrono::duration_cast;
  using std::chrono::seconds;
  long long now = duration_cast<seconds>(engine::Clock::UtcNow().time_since_epoch()).count();
  long long at = duration_cast<seconds>(then->time_since_epoch()).count();
  // The difference is taken in 64 bits and clamped before the cast, so a very old stamp gives the
  // largest int instead of overflowing.
  return static_cast<int>(std::clamp<long long>(now - at, 0, std::numeric_limits<int>::max()));
}

}  // namespace thornveil
