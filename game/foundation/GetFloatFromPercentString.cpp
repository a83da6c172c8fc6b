/*
 * Reads percent text into a number and writes a fraction as whole-percent text. The two are not
 * inverses: "15%" reads as 15, while 0.15 is written as "15%".
 */
#include "game/foundation/GetFloatFromPercentString.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace thornveil {

float GetFloatFromPercentString::Convert(std::string_view text) {
  if (text.empty()) return 0.0f;
  std::string digits;
  for (char c : text)
    if (c != '%') digits.push_back(c);
  // Surrounding spaces are tolerated; anything else that does not read as a number gives 0.
  std::size_t b = digits.find_first_not_of(" \t"), e = digits.find_last_not_of(" \t");
  if (b == std::string::npos) return 0.0f;
  digits = digits.substr(b, e - b + 1);
  // std::from_chars rejects a leading plus, so one is dropped first: "+5%" gives 5.
  if (!digits.empty() && digits[0] == '+') digits.erase(0, 1);
  float value = 0.0f;
  auto r = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole text must be consumed, so "12x" gives 0 and not 12.
  if (r.ec != std::errc() || r.ptr != digits.data() + digits.size()) return 0.0f;
  return value;
}

std::string GetFloatFromPercentString::Get100PercentString(float percent) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f%%", static_cast<double>(percent) * 100.0);
  return buf;
}

}  // namespace thornveil
