#pragma once
// A scroll view: a content rectangle moved inside a viewport. Normalised positions run from 0
// to 1; vertical 1 is the top of the content, horizontal 0 its left edge.
#include <glm/glm.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"

namespace thornveil::engine {

class RectTransform;

class ScrollRect : public Component {
 public:
  Handle<RectTransform> content;
  Handle<RectTransform> viewport;  // the scroll view's own rectangle when unset
  bool vertical = true;
  bool horizontal = false;
  // Raised with the normalised positions (horizontal, vertical) whenever either changes.
  Event<glm::vec2> onValueChanged;

  float VerticalNormalizedPosition() const { return vertical_; }
  float HorizontalNormalizedPosition() const { return horizontal_; }
  void SetVerticalNormalizedPosition(float v);
  void SetHorizontalNormalizedPosition(float h);
  void LateUpdate() override { Apply(); }
  // Moves the content to the current positions now.
  void Apply();
  // Scrolls down (or up) until the top edge of an element inside the content sits at the top of
  // the viewport, as far as the content reaches; lays the lists out first. False when the element
  // is not inside the content or the view does not scroll vertically.
  bool ScrollTo(const RectTransform& element);

 private:
  float vertical_ = 1.0f;
  float horizontal_ = 0.0f;
};

}  // namespace thornveil::engine
