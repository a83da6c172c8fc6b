#include "engine/ui/ScrollRect.hpp"

#include <algorithm>

#include "engine/ui/Canvas.hpp"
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

bool ScrollRect::ScrollTo(const RectTransform& element) {
  if (!content || !vertical) return false;
  bool inside = false;
  for (const GameObject* o = element.gameObject().Parent(); o && !inside; o = o->Parent())
    inside = o == &content->gameObject();
  if (!inside) return false;
  RectTransform* view = viewport ? viewport.Get() : gameObject().GetComponent<RectTransform>();
  if (!view) return false;
  Canvas::ForceUpdateCanvases();
  Apply();
  Rect c, e;
  float cs = 1.0f, es = 1.0f;
  content->Resolve(c, cs);
  element.Resolve(e, es);
  if (cs <= 0.0f) return false;
  const float below = (e.y - c.y) / cs;
  const float overflow = std::max(content->Size().y - view->Size().y, 0.0f);
  SetVerticalNormalizedPosition(overflow > 0.0f ? 1.0f - below / overflow : 1.0f);
  return true;
}

}  // namespace thornveil::engine
