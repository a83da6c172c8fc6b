/*
 * Returns a copy with its first letter raised and the rest lowered, so "hELLO Bob" becomes "Hello
 * bob".
 */
#include "game/foundation/StringHelper.hpp"

#include <cctype>

namespace thornveil {

std::string StringHelper::UpperCaseFirstLetter(std::string_view text) {
  std::string out(text);
  if (out.empty()) return out;
  // toupper is undefined for negative values, hence the unsigned cast.
  out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  for (std::size_t i = 1; i < out.size(); ++i) out[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[i])));
  return out;
}

}  // namespace thornveil
