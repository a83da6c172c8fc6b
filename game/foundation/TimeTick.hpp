#pragma once
// Seconds since a saved date text.
#include <string>

namespace thornveil {

class TimeTick {
 public:
  // Whole seconds from the saved UTC stamp to now; 0 for an empty, unreadable or future stamp.
  static int GetTimePass(const std::string& dateTime);
};

}  // namespace thornveil
