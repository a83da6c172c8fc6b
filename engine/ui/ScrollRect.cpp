/*
 * Keeps the scroll position as two fractions and derives the content's place from them. Setters,
 * drags and ScrollTo go through SetNormalizedPositions, which clamps, calls Apply and then tells
 * the listeners. Apply also runs in LateUpdate, so the content follows when its size or the
 * viewport's changes. A drag needs a successful BeginDrag first, and lastPoint_ carries the finger
 * from one call to the next.
 */
#include "engine/ui/ScrollRect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiDrawList.hpp"

namespace thornveil::engine {

void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalizedPositions(horizontal_, v); }
void ScrollRect::SetHorizontalNormalizedPosition(float h) { SetNormalizedPositions(h, vertical_); }

void ScrollRect::SetNormalizedPositions(float h, float v) {
  // A position that is not a number would stick: every later comparison fails.
  h = std::isnan(h) ? horizontal_ : std::clamp(h, 0.0f, 1.0f);
  v = std::isnan(v) ? vertical_ : std::clamp(v, 0.0f, 1.0f);
  const bool changed = h != horizontal_ || v != vertical_;
  horizontal_ = h;
  vertical_ = v;
  Apply();
  // Raised last, so listeners see the content already moved. The comparison uses clamped values,
  // so pushing against an end raises nothing.
  if (changed) onValueChanged.Raise(glm::vec2{horizontal_, vertical_});
}

RectTransform* ScrollRect::View() const {
  return viewport ? viewport.Get() : gameObject().GetComponent<RectTransform>();
}

bool ScrollRect::BeginDrag(glm::vec2 screenPoint) {
  // A refused start also ends any earlier drag.
  dragging_ = false;
  if (!IsActiveAndEnabled() || !content) return false;
  RectTransform* view = View();
  if (!view || !view->ScreenRect().Contains(screenPoint)) return false;
  Rect clip;
  if (UiDrawList::ClipOf(view->gameObject(), clip) && !clip.Contains(screenPoint)) return false;
  dragging_ = true;
  lastPoint_ = screenPoint;
  return true;
}

void ScrollRect::Drag(glm::vec2 screenPoint) {
  if (!dragging_ || !IsActiveAndEnabled()) return;
  RectTransform* view = View();
  if (!content || !view) return;
  Rect rect;
  float scale = 1.0f;
  view->Resolve(rect, scale);
  const glm::vec2 moved = screenPoint - lastPoint_;
  // Updated before the scale check, so movement that cannot be used is dropped rather than saved
  // up for a later jump.
  lastPoint_ = screenPoint;
  if (scale <= 0.0f) return;
  const glm::vec2 step = moved / scale;
  const glm::vec2 overflow = glm::max(content->Size() - view->Size(), glm::vec2{0.0f});
  // The content sits at -overflow * position (x) and -overflow * (1 - position) (y, down the
  // screen); it moves by the finger's step.
  float h = horizontal_, v = vertical_;
  if (horizontal && overflow.x > 0.0f) h -= step.x / overflow.x;
  // With an overflow of 500, a finger moving up 50 units takes v from 1 to 0.9, which puts the
  // content at -500 * 0.1 = -50.
  if (vertical && overflow.y > 0.0f) v += step.y / overflow.y;
  SetNormalizedPositions(h, v);
}

void ScrollRect::Apply() {
  if (!content) return;
  RectTransform* view = View();
  if (!view) return;
  glm::vec2 overflow = glm::max(content->Size() - view->Size(), glm::vec2{0.0f});
  // The content hangs from the viewport's top left; scrolling moves it up and to the left.
  content->anchorMin = content->anchorMax = {0, 0};
  content->pivot = {0, 0};
  // An axis that is switched off keeps the position it has.
  content->anchoredPosition = {horizontal ? -overflow.x * horizontal_ : content->anchoredPosition.x,
                               vertical ? -overflow.y * (1.0f - vertical_) : content->anchoredPosition.y};
}

bool ScrollRect::ScrollTo(const RectTransform& element) {
  if (!content || !vertical) return false;
  bool inside = false;
  // The climb starts at the parent, so the content itself does not count as inside.
  for (const GameObject* o = element.gameObject().Parent(); o && !inside; o = o->Parent())
    inside = o == &content->gameObject();
  if (!inside) return false;
  RectTransform* view = View();
  if (!view) return false;
  // Layout and content must be up to date before the two rectangles are measured, or the distance
  // would be stale.
  Canvas::ForceUpdateCanvases();
  Apply();
  Rect c, e;
  float cs = 1.0f, es = 1.0f;
  content->Resolve(c, cs);
  element.Resolve(e, es);
  if (cs <= 0.0f) return false;
  const float below = (e.y - c.y) / cs;
  const float overflow = std::max(content->Size().y - view->Size().y, 0.0f);
  // An element 300 down with an overflow of 400 gives 0.25, which moves the content up 300. Beyond
  // the overflow the result is negative and clamps to 0, the bottom.
  SetVerticalNormalizedPosition(overflow > 0.0f ? 1.0f - below / overflow : 1.0f);
  return true;
}

}  // namespace thornveil::engine
