#include "engine/ui/TextLayout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/TextMeasurer.hpp"

namespace thornveil::engine {
namespace {

// Every character is as wide as the size it is drawn at; a line is as tall as the size, and the
// next one starts a fifth lower again.
class EvenMeasurer : public TextMeasurer {
 public:
  float Width(const TextRun&, std::string_view piece, int pixels) override {
    float n = 0;
    for (unsigned char c : piece)
      if ((c & 0xC0) != 0x80) ++n;
    return n * static_cast<float>(pixels);
  }
  float LineHeight(const TextRun&, int pixels) override { return static_cast<float>(pixels); }
  float LineSkip(const TextRun&, int pixels) override { return pixels * 1.2f; }
};

std::vector<TextRun> Plain(const std::string& s) { return {{s, Color::White(), 1.0f}}; }

std::vector<std::string> LinesOf(const TextLayout& layout) {
  std::vector<std::string> out;
  for (const auto& line : layout.lines) {
    std::string s;
    for (const auto& p : line.pieces) s += p.text;
    out.push_back(s);
  }
  return out;
}

struct BreakCase {
  const char* text;
  float width;
  std::vector<std::string> lines;
  bool fits;
};

class TextLayoutBreakTest : public testing::TestWithParam<BreakCase> {};

// At 1 px a character, a box width is a count of characters.
TEST_P(TextLayoutBreakTest, LinesBreakWhereTheScriptAllowsAndNeverInsideAWord) {
  const BreakCase& c = GetParam();
  EvenMeasurer m;
  TextLayout layout = TextLayout::Lay(Plain(c.text), c.width, 100.0f, 1.0f, m);
  EXPECT_EQ(LinesOf(layout), c.lines) << c.text;
  EXPECT_EQ(layout.fits, c.fits) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Cases, TextLayoutBreakTest,
                         testing::Values(BreakCase{"Skip", 10, {"Skip"}, true},
                                         BreakCase{"one two three", 7, {"one two", "three"}, true},
                                         // A word wider than the box stays whole and overflows it.
                                         BreakCase{"Überspringen", 8, {"Überspringen"}, false},
                                         BreakCase{"a Überspringen b", 8, {"a", "Überspringen", "b"}, false},
                                         BreakCase{"one\ntwo", 20, {"one", "two"}, true},
                                         BreakCase{"one\n\ntwo", 20, {"one", "", "two"}, true},
                                         // Han and kana break between characters, but a closing mark stays with what it
                                         // closes and an opening one with what it opens.
                                         BreakCase{"新しいゲーム。", 3, {"新しい", "ゲー", "ム。"}, true},
                                         BreakCase{"開始「新遊戲」", 2, {"開始", "「新", "遊", "戲」"}, true},
                                         // A Latin word inside a Chinese text stays whole.
                                         BreakCase{"按Skip鍵", 4, {"按", "Skip", "鍵"}, true},
                                         // Thai breaks between syllables: never before a mark or a following vowel,
                                         // never after a leading vowel.
                                         BreakCase{"เกมใหม่", 3, {"เกม", "ให", "ม่"}, true},
                                         BreakCase{"กำ", 1, {"กำ"}, false}));

TEST(TextLayoutTest, LinesTheBoxCannotHoldDoNotFit) {
  EvenMeasurer m;
  // Two lines of 10 px: 12 to the second's top, 22 in all.
  TextLayout two = TextLayout::Lay(Plain("one two"), 30, 22, 10.0f, m);
  EXPECT_EQ(two.lines.size(), 2u);
  EXPECT_FLOAT_EQ(two.height, 22.0f);
  EXPECT_TRUE(two.fits);
  EXPECT_FALSE(TextLayout::Lay(Plain("one two three"), 30, 22, 10.0f, m).fits);
}

TEST(TextLayoutTest, BestFitShrinksToTheLargestSizeThatFitsAndNoFurtherThanTheMinimum) {
  EvenMeasurer m;
  // "Überspringen" is 12 characters: at 10 px it needs 120, the box holds 100.
  TextLayout fit = TextLayout::Fit(Plain("Überspringen"), 100, 40, 10.0f, 6.0f, m);
  EXPECT_TRUE(fit.fits);
  EXPECT_FLOAT_EQ(fit.fontSize, 8.0f);
  ASSERT_EQ(fit.lines.size(), 1u);
  EXPECT_FLOAT_EQ(fit.lines[0].width, 96.0f);
  // Down to the minimum, and told it still does not fit.
  TextLayout tooLong = TextLayout::Fit(Plain("Überspringen"), 50, 40, 10.0f, 6.0f, m);
  EXPECT_FALSE(tooLong.fits);
  EXPECT_FLOAT_EQ(tooLong.fontSize, 6.0f);
  // Without a minimum the size stays.
  EXPECT_FLOAT_EQ(TextLayout::Fit(Plain("Überspringen"), 100, 40, 10.0f, 0.0f, m).fontSize, 10.0f);
}

TEST(TextLayoutTest, SpansKeepTheirSizesAndBreakTogether) {
  EvenMeasurer m;
  std::vector<TextRun> runs{{"big ", Color::White(), 2.0f}, {"small words", Color::White(), 1.0f}};
  // "big" at 20 px is 60 wide; " small" at 10 px fits beside it in 130, "words" goes below.
  TextLayout layout = TextLayout::Lay(runs, 130, 100, 10.0f, m);
  ASSERT_EQ(LinesOf(layout), (std::vector<std::string>{"big small", "words"}));
  ASSERT_EQ(layout.lines[0].pieces.size(), 2u);
  EXPECT_EQ(layout.lines[0].pieces[0].run, 0u);
  EXPECT_FLOAT_EQ(layout.lines[0].width, 60 + 10 + 50);
  EXPECT_FLOAT_EQ(layout.lines[0].height, 20.0f);
  EXPECT_EQ(layout.lines[1].pieces[0].run, 1u);
}

}  // namespace
}  // namespace thornveil::engine
