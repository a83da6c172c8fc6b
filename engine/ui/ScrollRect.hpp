#pragma once
// A scroll view: a content rectangle moved inside a viewport. Normalised positions run from 0
// to 1; vertical 1 is the top of the content, horizontal 0 its left edge. A finger dragged over
// the viewport drags the content with it (the event system feeds the drag, see EventSystem). The
// press must land on a graphic of the view or its content: a viewport that should scroll from the
// gaps between its items needs a backdrop image of its own.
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
  // A disabled view lets go of the finger; the content stays where the drag left it.
  void OnDisable() override { EndDrag(); }
  // Moves the content to the current positions now.
  void Apply();
  // Scrolls down (or up) until the top edge of an element inside the content sits at the top of
  // the viewport, as far as the content reaches; lays the lists out first. False when the element
  // is not inside the content or the view does not scroll vertically.
  bool ScrollTo(const RectTransform& element);

  // A finger drag, in screen pixels. It begins only on an enabled view at a point inside the
  // viewport (as drawn: a view clipped by an outer one is not there beyond it); each later point
  // moves the content by the finger's movement since the one before, along the enabled axes and
  // within the content's range, so a finger pushed past the end pulls back at once.
  bool BeginDrag(glm::vec2 screenPoint);
  void Drag(glm::vec2 screenPoint);
  void EndDrag() { dragging_ = false; }
  bool IsDragging() const { return dragging_; }

 private:
  RectTransform* View() const;
  // Clamps, moves the content and tells the listeners when either position changed.
  void SetNormalizedPositions(float h, float v);

  float vertical_ = 1.0f;
  float horizontal_ = 0.0f;
  bool dragging_ = false;
  glm::vec2 lastPoint_{0.0f};
};

}  // namespace thornveil::engine
