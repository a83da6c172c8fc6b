#include "engine/loc/TextCase.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace thornveil::engine {

namespace {

// Lower-case letters that change, as runs: every `step`-th code point from `first` to `last`
// moves by `delta`. Pairs of upper then lower letters (most of Latin Extended, Vietnamese's
// letters, Cyrillic's extensions) are runs of step 2. Sorted by `first`, no overlaps.
// Simple mappings only, one letter to one letter: ß keeps its form (its upper case is "SS", two
// letters), so an upper-cased text keeps its count of letters and never grows in bytes (ı and ſ
// even shrink), and a text that fitted its box before still measures the same way.
struct CaseRun {
  char32_t first;
  char32_t last;
  std::uint8_t step;
  std::int32_t delta;
};

constexpr CaseRun UPPER_RUNS[] = {
    {0x0061, 0x007A, 1, -32},              // a-z
    {0x00E0, 0x00F6, 1, -32},              // à..ö
    {0x00F8, 0x00FE, 1, -32},              // ø..þ
    {0x00FF, 0x00FF, 1, 0x0178 - 0x00FF},  // ÿ
    {0x0101, 0x012F, 2, -1},               // ā..į
    {0x0131, 0x0131, 1, 0x0049 - 0x0131},  // dotless ı
    {0x0133, 0x0137, 2, -1},               // ĳ..ķ
    {0x013A, 0x0148, 2, -1},               // ĺ..ň
    {0x014B, 0x0177, 2, -1},               // ŋ..ŷ
    {0x017A, 0x017E, 2, -1},               // ź..ž
    {0x017F, 0x017F, 1, 0x0053 - 0x017F},  // long s
    {0x0180, 0x0180, 1, 0x0243 - 0x0180},  // ƀ
    {0x01A1, 0x01A5, 2, -1},               // ơ..ƥ
    {0x01B0, 0x01B0, 1, -1},               // ư
    {0x01C5, 0x01C5, 1, -1},               // Dž
    {0x01C6, 0x01C6, 1, -2},               // dž
    {0x01C8, 0x01C8, 1, -1},               // Lj
    {0x01C9, 0x01C9, 1, -2},               // lj
    {0x01CB, 0x01CB, 1, -1},               // Nj
    {0x01CC, 0x01CC, 1, -2},               // nj
    {0x01CE, 0x01DC, 2, -1},               // ǎ..ǜ (pinyin tones)
    {0x01DD, 0x01DD, 1, 0x018E - 0x01DD},  // ǝ
    {0x01DF, 0x01EF, 2, -1},               // ǟ..ǯ
    {0x01F2, 0x01F2, 1, -1},               // Dz
    {0x01F3, 0x01F3, 1, -2},               // dz
    {0x01F5, 0x01F5, 1, -1},               // ǵ
    {0x01F9, 0x021F, 2, -1},               // ǹ..ȟ (ș, ț among them)
    {0x0223, 0x0233, 2, -1},               // ȣ..ȳ
    {0x0430, 0x044F, 1, -32},              // а..я
    {0x0450, 0x045F, 1, -80},              // ѐ..џ (ё among them)
    {0x0461, 0x0481, 2, -1},               // ѡ..ҁ
    {0x048B, 0x04BF, 2, -1},               // ҋ..ҿ
    {0x04C2, 0x04CE, 2, -1},               // ӂ..ӎ
    {0x04CF, 0x04CF, 1, 0x04C0 - 0x04CF},  // ӏ
    {0x04D1, 0x052F, 2, -1},               // ӑ..ԯ
    {0x1E01, 0x1E95, 2, -1},               // ḁ..ẕ
    {0x1EA1, 0x1EFF, 2, -1},               // ạ..ỿ (Vietnamese)
    {0xFF41, 0xFF5A, 1, -32},              // fullwidth ａ..ｚ
};

constexpr bool SortedWithoutOverlaps() {
  for (std::size_t i = 1; i < std::size(UPPER_RUNS); ++i)
    if (UPPER_RUNS[i].first <= UPPER_RUNS[i - 1].last) return false;
  return true;
}
static_assert(SortedWithoutOverlaps(), "the runs are searched by halving");

char32_t UpperOf(char32_t c) {
  auto it = std::lower_bound(std::begin(UPPER_RUNS), std::end(UPPER_RUNS), c,
                             [](const CaseRun& r, char32_t v) { return r.last < v; });
  if (it == std::end(UPPER_RUNS) || c < it->first || (c - it->first) % it->step != 0) return c;
  return static_cast<char32_t>(static_cast<std::int32_t>(c) + it->delta);
}

bool Continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The code point of a well-formed UTF-8 sequence at the start of `s` and its length in bytes;
// length 0 for a byte that starts none (overlong forms, surrogates and values past U+10FFFF
// included).
std::size_t Decode(std::string_view s, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(s[0]);
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  std::size_t len = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2;
    cp = b0 & 0x1Fu;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    cp = b0 & 0x0Fu;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    cp = b0 & 0x07u;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  if (s.size() < len) return 0;
  const auto b1 = static_cast<unsigned char>(s[1]);
  if (b1 < lo || b1 > hi) return 0;
  for (std::size_t i = 1; i < len; ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (!Continuation(b)) return 0;
    cp = (cp << 6) | (b & 0x3Fu);
  }
  return len;
}

void Encode(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

std::string TextCase::ToUpper(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    // A rich-text tag ("<size=55%>", "<color=#fff>") is markup, not text: kept as written.
    if (utf8[i] == '<') {
      const std::size_t close = utf8.find('>', i + 1);
      if (close != std::string_view::npos) {
        out.append(utf8.substr(i, close + 1 - i));
        i = close + 1;
        continue;
      }
    }
    char32_t cp = 0;
    const std::size_t len = Decode(utf8.substr(i), cp);
    if (len == 0) {
      out.push_back(utf8[i++]);
      continue;
    }
    const char32_t upper = UpperOf(cp);
    if (upper == cp)
      out.append(utf8.substr(i, len));
    else
      Encode(upper, out);
    i += len;
  }
  return out;
}

}  // namespace thornveil::engine
