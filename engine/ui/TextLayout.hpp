#pragma once
// A text broken into lines for its box. Lines break at spaces and forced line breaks; in scripts
// written without spaces (Chinese, Japanese, Thai) between the characters the script lets a line
// break between. A word is never cut: one wider than the box overflows it, and the layout says
// the text does not fit. With a smaller size allowed the text shrinks a pixel at a time until it
// fits or reaches that size.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Text.hpp"

namespace thornveil::engine {

class TextMeasurer;

class TextLayout {
 public:
  struct Piece {
    std::size_t run = 0;  // which span it belongs to
    std::string text;
    float width = 0.0f;
  };
  struct Line {
    std::vector<Piece> pieces;
    float width = 0.0f;
    float height = 0.0f;  // the tallest face on it
    float skip = 0.0f;    // to the next line's top
  };

  std::vector<Line> lines;
  float fontSize = 0.0f;  // in pixels, the size the spans are drawn at (each scaled by its own size)
  float width = 0.0f, height = 0.0f;
  bool fits = true;

  // Lays the spans out at one size in a box.
  static TextLayout Lay(const std::vector<TextRun>& runs, float boxWidth, float boxHeight, float fontSize,
                        TextMeasurer& measurer);
  // The whole pixel size a span is drawn at.
  static int PixelsOf(const TextRun& run, float fontSize);
  // As Lay at the font size; with a minimum size under it, the largest size down to the minimum
  // at which the text fits (the minimum when none does).
  static TextLayout Fit(const std::vector<TextRun>& runs, float boxWidth, float boxHeight, float fontSize,
                        float minFontSize, TextMeasurer& measurer);

  // True when a line may break between two characters that no space separates.
  static bool BreakBetween(char32_t before, char32_t after);
};

}  // namespace thornveil::engine
