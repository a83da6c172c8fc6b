/*
 * Validates a whole sheet as UTF-8 before any of it is handed on, stepping through the bytes one
 * sequence at a time. SequenceLength decides whether a sequence is well formed, and Decode keeps
 * the position for the error message.
 */
#include "game/data/SheetText.hpp"

namespace thornveil {

namespace {

// Length of the well-formed sequence starting at s[i], or 0.
std::size_t SequenceLength(std::string_view s, std::size_t i) {
  auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
  // The bounds test comes first, so a sequence cut off at the end of the text is rejected without
  // reading past it.
  auto cont = [&](std::size_t k) { return i + k < s.size() && (b(k) & 0xC0) == 0x80; };
  unsigned char c = b(0);
  if (c < 0x80) return 1;
  // 0xC0 and 0xC1 are left out because they could only start overlong forms. Stray continuation
  // bytes, 0x80 to 0xBF, match no branch and end at the final 0.
  if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    if (!cont(1) || !cont(2)) return 0;
    if (c == 0xE0 && b(1) < 0xA0) return 0;   // overlong
    if (c == 0xED && b(1) >= 0xA0) return 0;  // surrogate
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (!cont(1) || !cont(2) || !cont(3)) return 0;
    if (c == 0xF0 && b(1) < 0x90) return 0;   // overlong
    if (c == 0xF4 && b(1) >= 0x90) return 0;  // above U+10FFFF
    return 4;
  }
  return 0;
}

}  // namespace

bool SheetText::Decode(std::string_view bytes, std::string& text, std::string& error) {
  // Offsets in errors are counted from 0 after this removal, so the mark is not included.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  int line = 1;
  for (std::size_t i = 0; i < bytes.size();) {
    std::size_t n = SequenceLength(bytes, i);
    if (n == 0) {
      error = "line " + std::to_string(line) + ": not valid UTF-8 at byte " + std::to_string(i);
      return false;
    }
    if (bytes[i] == '\n') ++line;
    i += n;
  }
  // Assigned only after the full check, so text is unchanged on failure.
  text.assign(bytes);
  return true;
}

std::size_t SheetText::CodePoints(std::string_view text) {
  std::size_t n = 0;
  // Counts the bytes that start a code point: "é" is C3 A9, and only C3 counts.
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace thornveil
