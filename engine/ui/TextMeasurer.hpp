#pragma once
// How big a piece of text is when drawn: what the text layout asks of the fonts. A piece is
// measured in the face its whole span is drawn in, so a Latin word inside a Japanese sentence
// is as wide as it will be drawn.
#include <string_view>

#include "engine/ui/Text.hpp"

namespace thornveil::engine {

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // The width in pixels of part of a span, drawn on one line at a size in pixels.
  virtual float Width(const TextRun& run, std::string_view piece, int pixels) = 0;
  // The height of one line of the span's face, and the distance from one line's top to the next.
  virtual float LineHeight(const TextRun& run, int pixels) = 0;
  virtual float LineSkip(const TextRun& run, int pixels) = 0;
};

}  // namespace thornveil::engine
