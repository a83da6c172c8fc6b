/*
 * Finds where an element lies on the screen by climbing the object tree. Resolve asks ParentFrame
 * for the enclosing frame, which calls Resolve on the nearest rect transform above, until a canvas
 * or the bare screen ends the climb. Nothing is cached, so a change to an ancestor shows in the
 * next call.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/ui/Canvas.hpp"

namespace thornveil::engine {

namespace {
// The frame a child is laid out in: the nearest rect transform or canvas above it.
void ParentFrame(const GameObject& self, Rect& rect, float& scale) {
  for (const GameObject* o = self.Parent(); o; o = o->Parent()) {
    if (auto* rt = o->GetComponent<RectTransform>(); rt && !o->GetComponent<Canvas>()) {
      rt->Resolve(rect, scale);
      return;
    }
    if (auto* c = o->GetComponent<Canvas>()) {
      c->Frame(rect, scale);
      return;
    }
  }
  glm::vec2 screen = Canvas::ScreenSize();
  rect = {0, 0, screen.x, screen.y};
  scale = 1.0f;
}
}  // namespace

RectTransform* RectTransform::Of(GameObject& object) {
  if (auto* rt = object.GetComponent<RectTransform>()) return rt;
  return object.AddComponent<RectTransform>();
}

glm::vec2 RectTransform::Size() const {
  Rect r;
  float s = 1.0f;
  Resolve(r, s);
  return s > 0 ? glm::vec2{r.width, r.height} / s : glm::vec2{0.0f};
}

Rect RectTransform::ScreenRect() const {
  Rect r;
  float s = 1.0f;
  Resolve(r, s);
  return r;
}

void RectTransform::Resolve(Rect& rect, float& scale) const {
  if (auto* c = gameObject().GetComponent<Canvas>()) {
    c->Frame(rect, scale);
    return;
  }
  Rect parent;
  float s = 1.0f;
  ParentFrame(gameObject(), parent, s);
  glm::vec2 pMin = parent.Min(), pSize{parent.width, parent.height};
  glm::vec2 aMin = pMin + anchorMin * pSize;
  glm::vec2 aMax = pMin + anchorMax * pSize;
  // The anchor span is already in pixels, while the delta is in canvas units: a full stretch over
  // 400 pixels at scale 2 with a delta of -20 gives 400 - 40 = 360.
  glm::vec2 size = (aMax - aMin) + sizeDelta * s;
  glm::vec2 pivotPoint = aMin + (aMax - aMin) * pivot + anchoredPosition * s;
  // Applied after the pivot point is fixed, so the element grows and shrinks about its pivot.
  glm::vec3 k = transform().LocalScale();
  size.x *= k.x;
  size.y *= k.y;
  glm::vec2 min = pivotPoint - pivot * size;
  // A negative scale mirrors the element; its rectangle stays the same area.
  if (size.x < 0) {
    // A width of -50 from 100 becomes a width of 50 from 50.
    min.x += size.x;
    size.x = -size.x;
  }
  if (size.y < 0) {
    min.y += size.y;
    size.y = -size.y;
  }
  rect = {min.x, min.y, size.x, size.y};
  scale = s * k.x;
}

}  // namespace thornveil::engine
