#pragma once
#include <string>
#include <string_view>

namespace thornveil {

class StringHelper {
 public:
  // "gOLD" gives "Gold"; one character is upper-cased; empty stays empty.
  static std::string UpperCaseFirstLetter(std::string_view text);
};

}  // namespace thornveil
