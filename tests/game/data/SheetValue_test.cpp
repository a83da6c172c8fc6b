/*
 * Checks the parsers that turn one sheet cell into a value, and the decoder that vets a sheet's
 * text before parsing. Each SheetValue call returns a problem text, empty on success, and writes
 * its result through the second argument. SheetText::Decode instead returns a bool and fills
 * separate text and error strings.
 */
#include "game/data/SheetValue.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "game/data/SheetText.hpp"

namespace thornveil {
namespace {

struct NumberCase {
  const char* cell;
  bool ok;
  float value;
};

TEST(SheetValue, WholeNumbers) {
  // Spaces around the number are trimmed but a tab is not. The range is exactly that of int, so
  // 2147483648 fails while -2147483648 passes.
  const NumberCase cases[] = {
      {"42", true, 42},         {" -7 ", true, -7},        {"+3", true, 3},   {"-2147483648", true, -2147483648.0f},
      {"2147483648", false, 0}, {"-2147483649", false, 0}, {"", false, 0},    {"  ", false, 0},
      {"1.0", false, 0},        {"12abc", false, 0},       {"1 2", false, 0}, {"\t5", false, 0},
      {"-", false, 0},          {"0x10", false, 0},        {"1e3", false, 0}, {"99999999999999999999", false, 0},
  };
  for (auto& c : cases) {
    int v = -1;
    auto problem = SheetValue::Whole(c.cell, v);
    EXPECT_EQ(problem.empty(), c.ok) << "'" << c.cell << "': " << problem;
    if (c.ok) {
      // The cast back from float is exact for these cases, since -2147483648 is a power of two and
      // the others are small.
      EXPECT_EQ(v, static_cast<int>(c.value)) << c.cell;
    }
  }
}

TEST(SheetValue, DecimalNumbersInTheCLocale) {
  // A finite float is required: 1e39 would fit a double but exceeds the float range of about
  // 3.4e38. Hexadecimal floats and a decimal comma are refused as well.
  const NumberCase cases[] = {
      {"1.5", true, 1.5f},     {" -0.25 ", true, -0.25f}, {"+2", true, 2.f},   {".5", true, .5f}, {"5.", true, 5.f},
      {"1e3", true, 1000.f},   {"1,5", false, 0},         {"nan", false, 0},   {"NaN", false, 0}, {"inf", false, 0},
      {"-infinity", false, 0}, {"1e39", false, 0},        {"1e999", false, 0}, {"", false, 0},    {"1.5x", false, 0},
      {"e5", false, 0},        {"1e", false, 0},          {"0x1p3", false, 0}, {"--1", false, 0},
  };
  for (auto& c : cases) {
    float v = -1;
    auto problem = SheetValue::Decimal(c.cell, v);
    EXPECT_EQ(problem.empty(), c.ok) << "'" << c.cell << "': " << problem;
    if (c.ok) {
      EXPECT_FLOAT_EQ(v, c.value) << c.cell;
    }
  }
}

TEST(SheetValue, PercentIsUnscaledAndEmptyIsZero) {
  float v = -1;
  // An empty cell is a valid zero here, unlike in Whole and Decimal, but a percent sign without a
  // number is an error.
  EXPECT_EQ(SheetValue::Percent("", v), "");
  EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(SheetValue::Percent("35%", v), "");
  // The number is kept as written, so 35% is 35 and not 0.35; users of the value must divide by
  // 100 themselves.
  EXPECT_EQ(v, 35.0f);
  EXPECT_EQ(SheetValue::Percent("0.25%", v), "");
  EXPECT_FLOAT_EQ(v, 0.25f);
  EXPECT_NE(SheetValue::Percent("%", v), "");
  EXPECT_NE(SheetValue::Percent("ten%", v), "");
}

TEST(SheetValue, WholeAsFloatRefusesAPoint) {
  float v = 0;
  EXPECT_EQ(SheetValue::WholeAsFloat("90", v), "");
  EXPECT_EQ(v, 90.0f);
  // The target is a float, yet the cell must still be a whole number.
  EXPECT_NE(SheetValue::WholeAsFloat("90.5", v), "");
}

TEST(SheetValue, Booleans) {
  bool b = false;
  EXPECT_EQ(SheetValue::Boolean("TRUE", b), "");
  EXPECT_TRUE(b);
  EXPECT_EQ(SheetValue::Boolean("false", b), "");
  EXPECT_FALSE(b);
  EXPECT_NE(SheetValue::Boolean("", b), "");
  EXPECT_NE(SheetValue::Boolean("yes", b), "");
  EXPECT_NE(SheetValue::Boolean("1", b), "");
}

TEST(SheetValue, DurationUnits) {
  // Results are in seconds and a bare number counts as seconds. The unit multiplies a decimal, so
  // 1.5 h is 1.5 × 3600 = 5400. The range is checked after scaling: 1e38 fits a float, but 1e38 ×
  // 86400 does not.
  const NumberCase cases[] = {
      {"2m", true, 120},       {"1h", true, 3600},   {"1d", true, 86400}, {"5s", true, 5},  {"5", true, 5},
      {" 1.5 h ", true, 5400}, {"30 m", true, 1800}, {"", false, 0},      {"m", false, 0},  {"2x", false, 0},
      {"abc m", false, 0},     {"mid", false, 0},    {"2hm", false, 0},   {"h2", false, 0}, {"1e38d", false, 0},
  };
  for (auto& c : cases) {
    float v = -1;
    auto problem = SheetValue::Duration(c.cell, v);
    EXPECT_EQ(problem.empty(), c.ok) << "'" << c.cell << "': " << problem;
    if (c.ok) {
      EXPECT_FLOAT_EQ(v, c.value) << c.cell;
    }
  }
}

TEST(SheetText, StrictUtf8WithBomRemoved) {
  std::string text, error;
  EXPECT_TRUE(SheetText::Decode("\xEF\xBB\xBFk,v\n", text, error));
  EXPECT_EQ(text, "k,v\n");
  EXPECT_TRUE(SheetText::Decode("caf\xC3\xA9 \xE2\x98\x85 \xF0\x9F\x98\x80", text, error));
  // These break UTF-8 in different ways: overlong forms, a surrogate, a value above U+10FFFF, a
  // byte that is never legal, a sequence cut short and a stray continuation byte.
  const char* bad[] = {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF", "a\xC3", "\x80"};
  for (auto b : bad) EXPECT_FALSE(SheetText::Decode(b, text, error)) << error;
  // The lead byte is followed by a bracket instead of a continuation byte, on the second line, and
  // the error must name that line.
  EXPECT_FALSE(SheetText::Decode("k,v\n_start,\xC3(\n", text, error));
  EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

TEST(SheetText, CountsCodePoints) {
  EXPECT_EQ(SheetText::CodePoints(""), 0u);
  // Three characters of three bytes are nine bytes but count as 3.
  EXPECT_EQ(SheetText::CodePoints("\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85"), 3u);
  EXPECT_EQ(SheetText::CodePoints("a\xC3\xA9"), 2u);
}

}  // namespace
}  // namespace thornveil
