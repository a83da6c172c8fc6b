/*
 * Measures the shown children along the group's axis, fits the group to them if asked, then writes
 * each child's anchors, pivot and position. Measuring comes first because fitting, centring and
 * end alignment need the total. Each rebuild starts afresh, so a position set by hand on a
 * laid-out child lasts only until the next one.
 */
#include "engine/ui/LayoutGroup.hpp"

#include <algorithm>

#include "engine/ui/RectTransform.hpp"

namespace thornveil::engine {

void LayoutGroup::Rebuild() {
  auto* self = gameObject().GetComponent<RectTransform>();
  if (!self) return;
  glm::vec2 area = self->Size();
  std::vector<RectTransform*> items;
  float total = 0.0f;
  for (auto* child : gameObject().Children()) {
    if (!child->ActiveSelf() || child->IsDestroyPending()) continue;
    auto* rt = child->GetComponent<RectTransform>();
    if (!rt) continue;
    items.push_back(rt);
    // The size delta is a child's length once its anchors are collapsed to a point below; local
    // scale is not counted.
    total += vertical_ ? rt->sizeDelta.y : rt->sizeDelta.x;
  }
  if (reverseArrangement) std::reverse(items.begin(), items.end());
  // The count is unsigned, so size() - 1 would wrap on an empty list. Three children of 100 with
  // spacing 10 make 320.
  if (!items.empty()) total += spacing * static_cast<float>(items.size() - 1);
  preferred_ = total + (vertical_ ? padding.top + padding.bottom : padding.left + padding.right);
  if (fitLength) {
    // Stretched along the axis, the size delta is what the element adds to its parent's span.
    const float span = vertical_ ? self->anchorMax.y - self->anchorMin.y : self->anchorMax.x - self->anchorMin.x;
    float& length = vertical_ ? self->sizeDelta.y : self->sizeDelta.x;
    // In a parent of 500, a delta of -20 gives a length of 480; if 600 is needed, the delta
    // becomes 100 and the length 500 + 100.
    length += preferred_ - (vertical_ ? area.y : area.x);
    if (span == 0.0f) length = preferred_;
    area = self->Size();
  }

  float along = vertical_ ? padding.top : padding.left;
  // When negative, the children start at the padding and run past the end.
  float free = (vertical_ ? area.y : area.x) - preferred_;
  if (free > 0 && childAlignment == ChildAlignment::Center) along += free * 0.5f;
  if (free > 0 && childAlignment == ChildAlignment::End) along += free;
  float crossStart = vertical_ ? padding.left : padding.top;
  float crossSpan = vertical_ ? area.x - padding.left - padding.right : area.y - padding.top - padding.bottom;

  for (auto* rt : items) {
    // With anchors and pivot at the top left, anchoredPosition is simply the offset of the child's
    // corner.
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    if (vertical_) {
      if (controlChildWidth) rt->sizeDelta.x = crossSpan;
      float cross = crossStart;
      if (childAlignment == ChildAlignment::Center) cross += (crossSpan - rt->sizeDelta.x) * 0.5f;
      if (childAlignment == ChildAlignment::End) cross += crossSpan - rt->sizeDelta.x;
      rt->anchoredPosition = {cross, along};
      along += rt->sizeDelta.y + spacing;
    } else {
      if (controlChildHeight) rt->sizeDelta.y = crossSpan;
      float cross = crossStart;
      if (childAlignment == ChildAlignment::Center) cross += (crossSpan - rt->sizeDelta.y) * 0.5f;
      if (childAlignment == ChildAlignment::End) cross += crossSpan - rt->sizeDelta.y;
      rt->anchoredPosition = {along, cross};
      along += rt->sizeDelta.x + spacing;
    }
  }
}

}  // namespace thornveil::engine
