#pragma once
// The cell kinds of the design sheets, read strictly: numbers in the C locale, the whole cell
// consumed apart from leading and trailing spaces, values in range, no NaN or infinities.
// Each reader returns the empty text on success, else the problem for the error message.
#include <string>
#include <string_view>

namespace thornveil {

class SheetValue {
 public:
  // Decimal digits with an optional sign; fits a 32-bit int.
  static std::string Whole(std::string_view cell, int& out);
  // A whole number kept in a float field: a decimal point is refused.
  static std::string WholeAsFloat(std::string_view cell, float& out);
  // Digits with an optional sign, point and exponent; finite and within float range.
  static std::string Decimal(std::string_view cell, float& out);
  // Empty gives 0; otherwise every "%" removed and the rest read as a decimal, unscaled.
  static std::string Percent(std::string_view cell, float& out);
  // "True" or "False", letter case ignored.
  static std::string Boolean(std::string_view cell, bool& out);
  // A number followed by at most one unit letter d, h, m or s; seconds.
  static std::string Duration(std::string_view cell, float& out);

  static std::string_view TrimSpaces(std::string_view text);
  static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
  static bool IsBlank(std::string_view text);
};

}  // namespace thornveil
