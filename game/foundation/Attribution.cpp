/*
 * Appends events to one list in memory and logs their names without the values.
 */
#include "game/foundation/Attribution.hpp"

#include <algorithm>

#include "engine/log/Log.hpp"

namespace thornveil {

namespace {
std::vector<Attribution::SentEvent>& Events() {
  static std::vector<Attribution::SentEvent> events;
  return events;
}
}  // namespace

void Attribution::SendEvent(const std::string& eventName, const std::map<std::string, std::string>& values) {
  Events().push_back({eventName, values});
  engine::Log::Info("Attribution event " + eventName);
}

// Returns the live list, so a later SendEvent can invalidate iterators into it.
const std::vector<Attribution::SentEvent>& Attribution::SentEvents() { return Events(); }

// Needs an exact name match and scans the whole list.
int Attribution::Count(const std::string& eventName) {
  const auto& e = Events();
  return static_cast<int>(std::count_if(e.begin(), e.end(), [&](const SentEvent& s) { return s.name == eventName; }));
}

void Attribution::Reset() { Events().clear(); }

}  // namespace thornveil
