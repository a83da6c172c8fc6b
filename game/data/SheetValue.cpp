/*
 * Parses cell text into typed values with no dependence on locale. Each parser returns an empty
 * string on success or a problem text, and writes its output only on success. Decimal carries the
 * number rules, and Percent and Duration strip their signs or units before handing over to it.
 */
#include "game/data/SheetValue.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace thornveil {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the decimal grammar [sign] digits [. digits] [e [sign] digits] (at least one mantissa digit).
bool IsDecimalText(std::string_view s) {
  // Digits on both sides of the point are counted together, so "5." and ".5" pass while "." fails.
  // An exponent mark needs at least one digit after it.
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t exp = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++exp;
    if (exp == 0) return false;
  }
  return i == s.size();
}

}  // namespace

// Removes plain spaces only. A tab stays and makes a number cell invalid, although IsBlank counts
// tabs as blank.
std::string_view SheetValue::TrimSpaces(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool SheetValue::IsBlank(std::string_view text) {
  for (char c : text)
    if (c != ' ' && c != '\t') return false;
  return true;
}

bool SheetValue::EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    // Folds ASCII letters only; other bytes must match exactly.
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::string SheetValue::Whole(std::string_view cell, int& out) {
  auto s = TrimSpaces(cell);
  if (s.empty()) return "empty cell, whole number expected";
  std::size_t i = (s[0] == '+' || s[0] == '-') ? 1 : 0;
  // A sign alone has no digits to check, so it is refused before the loop.
  if (i == s.size()) return "not a whole number";
  for (std::size_t k = i; k < s.size(); ++k)
    if (!IsDigit(s[k])) return "not a whole number";
  auto digits = s;
  // std::from_chars accepts a minus sign but not a plus sign.
  if (s[0] == '+') digits.remove_prefix(1);
  long long v = 0;
  auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  // Parsing as long long lets values just past int be seen: 2147483648 parses and then fails the
  // range test. Longer digit strings fail in from_chars itself.
  if (r.ec != std::errc() || r.ptr != digits.data() + digits.size() || v < std::numeric_limits<int>::min() ||
      v > std::numeric_limits<int>::max())
    return "whole number out of range";
  out = static_cast<int>(v);
  return {};
}

std::string SheetValue::WholeAsFloat(std::string_view cell, float& out) {
  int v = 0;
  auto problem = Whole(cell, v);
  if (!problem.empty()) return problem;
  // Floats hold every whole number only up to 2^24: 16777217 becomes 16777216.
  out = static_cast<float>(v);
  return {};
}

std::string SheetValue::Decimal(std::string_view cell, float& out) {
  auto s = TrimSpaces(cell);
  if (s.empty()) return "empty cell, number expected";
  // The grammar check comes first because std::from_chars would also accept "inf" and "nan".
  if (!IsDecimalText(s)) return "not a number";
  if (s[0] == '+') s.remove_prefix(1);
  double v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec == std::errc::result_out_of_range) return "number out of range";
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return "not a number";
  // A value can fit double but not float: "1e39" parses and is refused here.
  if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
    return "number out of range";
  out = static_cast<float>(v);
  return {};
}

std::string SheetValue::Percent(std::string_view cell, float& out) {
  // Only a truly empty cell means 0; a cell holding just "%" or spaces reaches Decimal and is
  // reported as empty.
  if (cell.empty()) {
    out = 0.0f;
    return {};
  }
  std::string rest;
  for (char c : cell)
    if (c != '%') rest.push_back(c);
  // The number is not divided by 100: "50%" gives 50. In "50 %" the space left behind is trimmed
  // by Decimal.
  return Decimal(rest, out);
}

std::string SheetValue::Boolean(std::string_view cell, bool& out) {
  auto s = TrimSpaces(cell);
  if (EqualsIgnoreCase(s, "true")) {
    out = true;
    return {};
  }
  if (EqualsIgnoreCase(s, "false")) {
    out = false;
    return {};
  }
  return s.empty() ? "empty cell, True or False expected" : "not True or False";
}

std::string SheetValue::Duration(std::string_view cell, float& out) {
  auto s = TrimSpaces(cell);
  double scale = 1.0;
  if (!s.empty()) {
    switch (s.back()) {
      case 'd':
        scale = 86400.0;
        break;
      case 'h':
        scale = 3600.0;
        break;
      case 'm':
        scale = 60.0;
        break;
      case 's':
        scale = 1.0;
        break;
      default:
        // 0 marks "no unit letter": the text then stays whole and counts as seconds. So "90" gives
        // 90, "1.5h" gives 1.5 x 3600 = 5400, and "5x" keeps its x and fails as a number.
        scale = 0.0;
        break;
    }
    if (scale != 0.0)
      s.remove_suffix(1);
    else
      scale = 1.0;
  }
  float number = 0.0f;
  auto problem = Decimal(s, number);
  if (!problem.empty()) return problem == "not a number" ? "not a duration (number with d, h, m or s)" : problem;
  // Multiplied in double so that a product too large for float is caught before the conversion.
  double seconds = static_cast<double>(number) * scale;
  if (std::fabs(seconds) > static_cast<double>(std::numeric_limits<float>::max())) return "duration out of range";
  out = static_cast<float>(seconds);
  return {};
}

}  // namespace thornveil
