#include "engine/ui/TextLayout.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/TextMeasurer.hpp"

namespace thornveil::engine {

namespace {

// A rounding error of the measured widths is not an overflow.
constexpr float SLACK = 0.5f;

// One code point at i and its length in bytes; a broken sequence reads as one byte of U+FFFD.
char32_t Decode(std::string_view s, std::size_t i, std::size_t& length) {
  const auto c = static_cast<unsigned char>(s[i]);
  const std::size_t len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
  char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
  bool ok = len > 0 && i + len <= s.size();
  for (std::size_t k = 1; ok && k < len; ++k) {
    const auto next = static_cast<unsigned char>(s[i + k]);
    ok = (next & 0xC0) == 0x80;
    cp = (cp << 6) | (next & 0x3F);
  }
  length = ok ? len : 1;
  return ok ? cp : 0xFFFD;
}

bool IsThai(char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }

// Han, kana and the full-width forms: a line may break between any two of them.
bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3000 && c <= 0x30FF) || (c >= 0x31C0 && c <= 0x31FF) ||
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || c >= 0x20000;
}

// Closing marks, small kana and the length mark belong to the character before them.
bool NeverStartsALine(char32_t c) {
  static constexpr std::u32string_view MARKS =
      U"、。，．：；！？）」』】〕〉》〗〙〟ー々ゝゞぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ・"
      U"）］｝，．：；！？％\uFF60\uFF63)]},.:;!?%";
  return MARKS.find(c) != std::u32string_view::npos;
}

// Opening marks belong to the character after them.
bool NeverEndsALine(char32_t c) {
  static constexpr std::u32string_view MARKS = U"（「『【〔〈《〖〘〝［｛\uFF5F\uFF62([{";
  return MARKS.find(c) != std::u32string_view::npos;
}

// Thai vowel and tone marks sit on their consonant; these vowels follow it in the same syllable.
bool JoinsThePrevious(char32_t c) {
  return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E) || c == 0x0E30 || c == 0x0E32 ||
         c == 0x0E33 || c == 0x0E45;
}
// Thai vowels written before the consonant they are spoken after.
bool LeadsTheNext(char32_t c) { return c >= 0x0E40 && c <= 0x0E44; }

// What may not be split: a word between spaces, or one character of a script without spaces,
// each part in its span. The spaces before it go when a line breaks there.
struct Chunk {
  std::string space;
  int breaksBefore = 0;  // forced line breaks before it
  std::vector<TextLayout::Piece> parts;
};

std::vector<Chunk> Chunks(const std::vector<TextRun>& runs) {
  std::vector<Chunk> chunks;
  std::string space;
  int breaks = 0;
  bool opening = false;  // a zero-width space: a break with nothing to draw
  char32_t previous = 0;
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const std::string& s = runs[r].text;
    for (std::size_t i = 0; i < s.size();) {
      std::size_t length = 1;
      const char32_t cp = Decode(s, i, length);
      const std::string_view bytes(s.data() + i, length);
      i += length;
      if (cp == '\n') {
        ++breaks;
        space.clear();
        previous = 0;
        continue;
      }
      if (cp == ' ' || cp == '\t') {
        space += bytes;
        continue;
      }
      if (cp == 0x200B) {
        opening = true;
        continue;
      }
      if (chunks.empty() || breaks > 0 || opening || !space.empty() ||
          (previous != 0 && TextLayout::BreakBetween(previous, cp)))
        chunks.push_back({space, breaks, {}});
      Chunk& c = chunks.back();
      if (c.parts.empty() || c.parts.back().run != r) c.parts.push_back({r, "", 0.0f});
      c.parts.back().text += bytes;
      space.clear();
      breaks = 0;
      opening = false;
      previous = cp;
    }
  }
  return chunks;
}

// Adds pieces to a line, a piece of the same span as the line's last one joining it.
void Append(std::vector<TextLayout::Piece>& line, std::size_t run, std::string_view text) {
  if (text.empty()) return;
  if (line.empty() || line.back().run != run) line.push_back({run, "", 0.0f});
  line.back().text += text;
}

}  // namespace

int TextLayout::PixelsOf(const TextRun& run, float fontSize) {
  return std::max(1, static_cast<int>(std::lround(fontSize * run.sizeScale)));
}

bool TextLayout::BreakBetween(char32_t before, char32_t after) {
  if (NeverStartsALine(after) || NeverEndsALine(before)) return false;
  if (IsThai(before) && IsThai(after)) return !JoinsThePrevious(after) && !LeadsTheNext(before);
  return IsCjk(before) || IsCjk(after);
}

TextLayout TextLayout::Lay(const std::vector<TextRun>& runs, float boxWidth, float boxHeight, float fontSize,
                           TextMeasurer& measurer) {
  TextLayout out;
  out.fontSize = fontSize;
  if (runs.empty()) return out;
  auto widthOf = [&](std::vector<Piece>& pieces) {
    float w = 0.0f;
    for (Piece& p : pieces) {
      p.width = measurer.Width(runs[p.run], p.text, PixelsOf(runs[p.run], fontSize));
      w += p.width;
    }
    return w;
  };
  std::vector<std::vector<Piece>> lines;
  std::vector<Piece> current;
  bool started = false;
  for (const Chunk& chunk : Chunks(runs)) {
    for (int k = 0; k < chunk.breaksBefore; ++k) {
      lines.push_back(std::move(current));
      current.clear();
    }
    started = true;
    if (!current.empty()) {
      std::vector<Piece> longer = current;
      Append(longer, chunk.parts.front().run, chunk.space);
      for (const Piece& p : chunk.parts) Append(longer, p.run, p.text);
      if (widthOf(longer) <= boxWidth + SLACK) {
        current = std::move(longer);
        continue;
      }
      lines.push_back(std::move(current));
      current.clear();
    }
    for (const Piece& p : chunk.parts) Append(current, p.run, p.text);
  }
  if (started) lines.push_back(std::move(current));
  for (auto& pieces : lines) {
    Line line;
    line.width = widthOf(pieces);
    line.pieces = std::move(pieces);
    // An empty line is as tall as the text's first span.
    if (line.pieces.empty()) line.pieces.push_back({0, "", 0.0f});
    for (const Piece& p : line.pieces) {
      const int px = PixelsOf(runs[p.run], fontSize);
      line.height = std::max(line.height, measurer.LineHeight(runs[p.run], px));
      line.skip = std::max(line.skip, measurer.LineSkip(runs[p.run], px));
    }
    if (line.pieces.size() == 1 && line.pieces.front().text.empty()) line.pieces.clear();
    out.width = std::max(out.width, line.width);
    out.lines.push_back(std::move(line));
  }
  for (std::size_t i = 0; i < out.lines.size(); ++i)
    out.height += i + 1 < out.lines.size() ? out.lines[i].skip : out.lines[i].height;
  out.fits = out.width <= boxWidth + SLACK && out.height <= boxHeight + SLACK;
  return out;
}

TextLayout TextLayout::Fit(const std::vector<TextRun>& runs, float boxWidth, float boxHeight, float fontSize,
                           float minFontSize, TextMeasurer& measurer) {
  TextLayout layout = Lay(runs, boxWidth, boxHeight, fontSize, measurer);
  for (float size = fontSize - 1.0f; !layout.fits && minFontSize > 0.0f && size >= minFontSize - 1e-3f; size -= 1.0f)
    layout = Lay(runs, boxWidth, boxHeight, size, measurer);
  return layout;
}

}  // namespace thornveil::engine
