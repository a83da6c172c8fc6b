#pragma once
// A line or block of UTF-8 text. With rich text on, "<color=#RRGGBB>…</color>" and
// "<size=NN%>…</size>" tags change the colour and size of their span; anything else that
// looks like a tag is shown as written.
#include <string>
#include <vector>

#include "engine/ui/Graphic.hpp"

namespace thornveil::engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct TextRun {
  std::string text;
  Color color;
  float sizeScale = 1.0f;
  bool operator==(const TextRun&) const = default;
};

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  float fontSize = 40.0f;  // canvas units
  // Best fit: above 0, a text too big for its box is drawn smaller, down to this size (canvas
  // units), until it fits. A word is never cut to make it fit.
  float minFontSize = 0.0f;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool richText = true;

  const std::string& text() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }

  // The spans to draw, each in its colour (the text's own outside any tag).
  std::vector<TextRun> Runs() const;
  // What the player reads: the text without the tags that rich text understands.
  std::string Shown() const;

  static std::vector<TextRun> ParseRich(const std::string& text, Color base);

 private:
  std::string text_;
};

}  // namespace thornveil::engine
