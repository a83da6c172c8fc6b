#include "game/presentation/Message_Bubble_Framing.hpp"

#include <algorithm>

#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

namespace thornveil {

using namespace engine;

namespace {
// How far a span [lo, hi] must move to lie inside [min, max]; a span too long for it is
// aligned on its high end, where the bubble is.
float ShiftInto(float lo, float hi, float min, float max) {
  if (hi - lo > max - min) return max - hi;
  if (lo < min) return min - lo;
  if (hi > max) return max - hi;
  return 0.0f;
}
}  // namespace

void Message_Bubble_Framing::LateUpdate() {
  Camera* cam = Camera::Main();
  SpriteRenderer* body = speaker.Get();
  auto* canvas = gameObject().GetComponent<Canvas>();
  auto* rect = RectTransform::Of(gameObject());
  if (!cam || !body || !canvas || !rect || cam->orthographicSize <= 0.0f) return;
  // Everything below is in world units on the ground: x across the screen, z up it.
  const float perUnit = Canvas::ScreenSize().y / (2.0f * cam->orthographicSize);
  const float margin = MARGIN_PIXELS / perUnit, gap = GAP_PIXELS / perUnit, gapBelow = GAP_BELOW_PIXELS / perUnit;
  const glm::vec2 size = rect->sizeDelta * canvas->worldUnitsPerCanvasUnit;
  glm::vec2 bodyMin, bodyMax;
  body->GroundBounds(bodyMin, bodyMax);

  if (isKeepingSpeakerInView) {
    glm::vec2 viewMin, viewMax;
    cam->ViewRect(viewMin, viewMax);
    float dx = ShiftInto(bodyMin.x, bodyMax.x, viewMin.x + margin, viewMax.x - margin);
    float dz = ShiftInto(bodyMin.y - gapBelow, bodyMax.y + gap + size.y, viewMin.y + margin, viewMax.y - margin);
    if (dx != 0.0f || dz != 0.0f) {
      glm::vec3 at = cam->transform().Position();
      cam->transform().SetPosition({at.x - dx, at.y, at.z - dz});
    }
  }

  glm::vec2 viewMin, viewMax;
  cam->ViewRect(viewMin, viewMax);
  const float left = viewMin.x + margin + size.x / 2.0f, right = viewMax.x - margin - size.x / 2.0f;
  const float x =
      left > right ? (viewMin.x + viewMax.x) / 2.0f : std::clamp((bodyMin.x + bodyMax.x) / 2.0f, left, right);
  const float top = viewMax.y - margin - size.y / 2.0f, bottom = viewMin.y + margin + size.y / 2.0f;
  float z = bodyMax.y + gap + size.y / 2.0f;
  if (z > top) z = bodyMin.y - gapBelow - size.y / 2.0f;
  if (z < bottom) z = top;
  glm::vec3 at = transform().Position();
  transform().SetPosition({x, at.y, z});
}

}  // namespace thornveil
