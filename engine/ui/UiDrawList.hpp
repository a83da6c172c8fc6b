#pragma once
// The UI flattened into what a window paints, bottom first, in screen pixels.
#include <string>
#include <vector>

#include "engine/ui/Image.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/Text.hpp"

namespace thornveil::engine {

class Engine;

struct UiDrawItem {
  enum class Kind { Image, Text } kind = Kind::Image;
  Rect rect;
  Color color;         // canvas-group alpha already applied
  float scale = 1.0f;  // screen pixels per canvas unit: how big a sliced picture's borders are drawn
  // Inside a scroll view only its viewport shows: the painter draws nothing outside clip. Nested
  // views clip to the part every one of their viewports covers.
  bool clipped = false;
  Rect clip;
  // Images.
  std::string spriteName;   // empty: a plain coloured rectangle
  std::string spriteAtlas;  // the atlas the sprite is packed in; empty for a sprite of its own
  Color spriteColor;        // the placeholder colour of the sprite
  bool filled = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1.0f;
  // Texts.
  std::vector<TextRun> runs;
  float fontSize = 0.0f;     // pixels
  float minFontSize = 0.0f;  // pixels; above 0 the text shrinks toward it to fit its rectangle
  TextAnchor alignment = TextAnchor::MiddleCenter;
};

class UiDrawList {
 public:
  static std::vector<UiDrawItem> Build(const Engine& engine);
  // The screen rectangle the scroll views above an object leave it (false: none clips it).
  static bool ClipOf(const GameObject& object, Rect& clip);
};

}  // namespace thornveil::engine
