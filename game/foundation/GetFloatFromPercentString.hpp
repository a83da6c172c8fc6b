#pragma once
// Percent texts of the design sheets and of the panels.
#include <string>
#include <string_view>

namespace thornveil {

class GetFloatFromPercentString {
 public:
  // 0 for an empty text; otherwise the text without "%" as a decimal ("12.5%" gives 12.5).
  static float Convert(std::string_view text);
  // A fraction as a whole percent: 0.15 gives "15%".
  static std::string Get100PercentString(float percent);
};

}  // namespace thornveil
