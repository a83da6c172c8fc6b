#include "engine/ui/ScrollRect.hpp"

#include <algorithm>

#include "engine/ui/RectTransform.hpp"

namespace thornveil::engine {

void ScrollRect::SetVerticalNormalizedPosition(float v) {
  vertical_ = std::clamp(v, 0.0f, 1.0f);
  Apply();
}
void ScrollRect::SetHorizontalNormalizedPosition(float h) {
  horizontal_ = std::clamp(h, 0.0f, 1.0f);
  Apply();
}

void ScrollRect::Apply() {
  if (!content) return;
  RectTransform* view = viewport ? viewport.Get() : gameObject().GetComponent<RectTransform>();
  if (!view) return;
  glm::vec2 overflow = glm::max(content->Size() - view->Size(), glm::vec2{0.0f});
  // The content hangs from the viewport's top left; scrolling moves it up and to the left.
  content->anchorMin = content->anchorMax = {0, 0};
  content->pivot = {0, 0};
  content->anchoredPosition = {horizontal ? -overflow.x * horizontal_ : content->anchoredPosition.x,
                               vertical ? -overflow.y * (1.0f - vertical_) : content->anchoredPosition.y};
}

}  // namespace thornveil::engine
