#pragma once
// The rectangle of a UI element, placed inside its parent's rectangle by anchors, an anchored
// position and a size delta around a pivot. Anchors and pivot are fractions of the parent with
// (0, 0) at its top left; positions and sizes are in canvas units (reference pixels), y down.
#include <glm/glm.hpp>

#include "engine/core/Object.hpp"
#include "engine/ui/Rect.hpp"

namespace thornveil::engine {

class RectTransform : public Component {
 public:
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f, 100.0f};
  glm::vec2 pivot{0.5f, 0.5f};
  float rotation = 0.0f;  // degrees about the screen normal; drawing and hit tests ignore it

  // Fixed-size element at a point of the parent.
  void Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
  }
  // Stretches over the parent with an inset on every side.
  void Stretch(float inset = 0.0f) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {-2 * inset, -2 * inset};
  }

  // The element's size in its own canvas units (what layout groups work with).
  glm::vec2 Size() const;
  // Where the element lies on the screen now, in screen pixels.
  Rect ScreenRect() const;
  // Screen rectangle and the scale from canvas units to pixels at this element.
  void Resolve(Rect& rect, float& scale) const;

  // Adds a rect transform to an object unless it has one.
  static RectTransform* Of(GameObject& object);
};

}  // namespace thornveil::engine
