#pragma once
// Turns the bytes of a sheet file into text: strict UTF-8, a leading byte-order mark removed.
#include <cstddef>
#include <string>
#include <string_view>

namespace thornveil {

class SheetText {
 public:
  // False for bytes that are not well-formed UTF-8 (overlong forms, surrogates and code points
  // above U+10FFFF included); error then names the line and byte offset of the fault.
  static bool Decode(std::string_view bytes, std::string& text, std::string& error);
  // Number of code points of a well-formed UTF-8 text.
  static std::size_t CodePoints(std::string_view text);
};

}  // namespace thornveil
