#pragma once
// Upper-casing of UTF-8 text by the Unicode case mapping, for the game's fourteen languages:
// Latin with its accents (Vietnamese's stacked marks included) and Cyrillic change case, and every
// other script (Thai, CJK, Hangul) is left as it is. It needs no system locale.
#include <string>
#include <string_view>

namespace thornveil::engine {

struct TextCase {
  // The text upper-cased, letter for letter (ß stays ß); rich-text tags such as "<size=55%>" and
  // bytes that are not valid UTF-8 are kept as they are.
  static std::string ToUpper(std::string_view utf8);
};

}  // namespace thornveil::engine
