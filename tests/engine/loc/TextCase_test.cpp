/*
 * Checks the upper-casing of UTF-8 text in three ways: phrases in many scripts, a sweep over the
 * basic plane, and chosen pairs of letters. The phrases also pin down what must pass through
 * unchanged, such as tags in angle brackets and bytes that are not valid UTF-8. The sweep and the
 * pairs build their input from code points with a small encoder.
 */
#include "engine/loc/TextCase.hpp"

#include <gtest/gtest.h>

#include <string>

namespace thornveil::engine {
namespace {

// Encodes one code point in one to three bytes, which is enough below 0x10000. For example 0x1EA1
// gives E1 BA A1: its top 4 bits, the middle 6 and the low 6.
std::string Utf8(char32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    // Two bytes carry 5 and 6 bits, so 0x0451 becomes D1 91.
    s.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    s.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
  return s;
}

struct UpperCase {
  const char* name;
  std::string text;
  std::string expected;
};

TEST(TextCaseTest, UpperCasesEachLanguagesLettersAndKeepsTheRest) {
  // The strings with raw bytes are written in pieces because a hex escape takes in every hex digit
  // that follows: without the break, the letter c after \xFF would become part of the escape.
  const UpperCase cases[] = {
      {"English", "3 workers, 1 hero!", "3 WORKERS, 1 HERO!"},
      {"French", "À la forêt, ça brûle : œuvre naïve", "À LA FORÊT, ÇA BRÛLE : ŒUVRE NAÏVE"},
      {"Spanish", "niño, ¿qué tal?", "NIÑO, ¿QUÉ TAL?"},
      {"German keeps sharp s", "Straße über Flüsse", "STRAßE ÜBER FLÜSSE"},
      {"Latin-1 end", "ÿ þ ø ÷ ×", "Ÿ Þ Ø ÷ ×"},
      {"Vietnamese", "đánh bại quái vật, chiến thắng! ử ơ ư", "ĐÁNH BẠI QUÁI VẬT, CHIẾN THẮNG! Ử Ơ Ư"},
      {"Vietnamese stacked", "người lính mạnh mẽ", "NGƯỜI LÍNH MẠNH MẼ"},
      {"Vietnamese combining marks", "a\xCC\x81 o\xCC\x9B\xCC\x80", "A\xCC\x81 O\xCC\x9B\xCC\x80"},
      {"Russian", "ёлка, щит и подъём", "ЁЛКА, ЩИТ И ПОДЪЁМ"},
      {"Russian already upper", "ВОИНЫ 12", "ВОИНЫ 12"},
      {"Japanese", "ゆうしゃ カード 勇者ｘ３ a", "ゆうしゃ カード 勇者Ｘ３ A"},
      {"Chinese", "英雄 x3", "英雄 X3"},
      {"Korean", "영웅 3명", "영웅 3명"},
      {"Thai", "ทหาร 3 คน", "ทหาร 3 คน"},
      {"tags kept", "<size=55%>hero</size> <color=#ffcc00>gold</color>",
       "<size=55%>HERO</size> <color=#ffcc00>GOLD</color>"},
      {"unclosed angle is text", "a < b", "A < B"},
      {"invalid bytes kept",
       "ab\xFF"
       "c\xC3"
       "d\xE0\x80\xAF"
       "e\xED\xA0\x80"
       "f\xC3\xA9",
       "AB\xFF"
       "C\xC3"
       "D\xE0\x80\xAF"
       "E\xED\xA0\x80"
       "F\xC3\x89"},
      {"truncated at the end", "é\xE1\xBA", "É\xE1\xBA"},
      {"empty", "", ""},
  };
  for (const UpperCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TextCase::ToUpper(c.text), c.expected);
  }
}

// Every letter of the basic plane upper-cases to a letter that stays as it is (a run with the
// wrong parity or offset would land on another lower-case letter) and takes no more bytes.
TEST(TextCaseTest, UpperCasingTwiceChangesNothingMore) {
  for (char32_t cp = 1; cp < 0x10000; ++cp) {
    // Surrogates have no valid UTF-8 form, so they are no letters to test.
    if (cp >= 0xD800 && cp < 0xE000) continue;
    // Angle brackets can open and close tags; the phrases above cover them.
    if (cp == '<' || cp == '>') continue;
    const std::string once = TextCase::ToUpper(Utf8(cp));
    ASSERT_LE(once.size(), Utf8(cp).size()) << std::hex << static_cast<unsigned>(cp);
    ASSERT_EQ(TextCase::ToUpper(once), once) << std::hex << static_cast<unsigned>(cp);
  }
}

// Pairs of Latin Extended Additional and Cyrillic: the lower form's upper is its partner.
TEST(TextCaseTest, LowerPartnersMapOntoTheirCapitals) {
  struct Pair {
    char32_t lower, upper;
  };
  // The distance to the capital differs between runs: 0x0430 lies 0x20 above its capital, 0x0451
  // lies 0x50 above, and 0x1EA1 just 1. Among the neighbours the capital may be even (0x0110) or
  // odd (0x0147), so one parity rule cannot serve them all.
  const Pair pairs[] = {{0x1EA1, 0x1EA0}, {0x1EBF, 0x1EBE}, {0x1EED, 0x1EEC}, {0x1EF9, 0x1EF8},
                        {0x0111, 0x0110}, {0x01A1, 0x01A0}, {0x01B0, 0x01AF}, {0x0451, 0x0401},
                        {0x044F, 0x042F}, {0x0430, 0x0410}, {0x045F, 0x040F}, {0x0148, 0x0147},
                        {0x017E, 0x017D}, {0x0131, 'I'},    {0x01CE, 0x01CD}, {0x0219, 0x0218}};
  for (const Pair& p : pairs) {
    SCOPED_TRACE(static_cast<unsigned>(p.lower));
    EXPECT_EQ(TextCase::ToUpper(Utf8(p.lower)), Utf8(p.upper));
    EXPECT_EQ(TextCase::ToUpper(Utf8(p.upper)), Utf8(p.upper));
  }
  // Scripts without case and the marks that stack on letters pass through untouched.
  const char32_t untouched[][2] = {{0x0300, 0x036F}, {0x0E00, 0x0E7F}, {0x3040, 0x30FF},
                                   {0x4E00, 0x9FFF}, {0xAC00, 0xD7A3}, {0xFF10, 0xFF19}};
  // Both ends of a range belong to it, hence the <= in the inner loop.
  for (const auto& range : untouched)
    for (char32_t cp = range[0]; cp <= range[1]; ++cp)
      ASSERT_EQ(TextCase::ToUpper(Utf8(cp)), Utf8(cp)) << std::hex << static_cast<unsigned>(cp);
}

}  // namespace
}  // namespace thornveil::engine
