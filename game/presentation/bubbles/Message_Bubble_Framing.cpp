#include "game/presentation/bubbles/Message_Bubble_Framing.hpp"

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
  const float top = viewMax.y - margin - size.y / 2.0f, bottom = viewMin.y + margin + size.y / 2.0f;
  const glm::vec2 half = size / 2.0f;
  auto place = [&](int spot) {
    const bool below = spot >= 3;
    const int side = spot % 3;
    float x = side == 1 ? bodyMax.x - half.x : side == 2 ? bodyMin.x + half.x : (bodyMin.x + bodyMax.x) / 2.0f;
    x = left > right ? (viewMin.x + viewMax.x) / 2.0f : std::clamp(x, left, right);
    return glm::vec2(x, below ? bodyMin.y - gapBelow - half.y : bodyMax.y + gap + half.y);
  };
  auto covered = [&](glm::vec2 c, glm::vec2 min, glm::vec2 max) {
    float w = std::min(c.x + half.x, max.x) - std::max(c.x - half.x, min.x);
    float h = std::min(c.y + half.y, max.y) - std::max(c.y - half.y, min.y);
    return w > 0.0f && h > 0.0f ? w * h : 0.0f;
  };
  auto fits = [&](glm::vec2 c) {
    return c.y <= top + 1e-4f && c.y >= bottom - 1e-4f && covered(c, bodyMin, bodyMax) == 0.0f;
  };
  auto crowd = [&](glm::vec2 c) {
    float area = 0.0f;
    for (auto& h : others) {
      SpriteRenderer* other = h.Get();
      if (!other || other == body || !other->IsActiveAndEnabled()) continue;
      glm::vec2 min, max;
      other->GroundBounds(min, max);
      area += covered(c, {min.x, min.y - gapBelow}, max);
    }
    return area;
  };
  if (spot_ < 0 || !fits(place(spot_))) {
    spot_ = -1;
    float best = 0.0f;
    for (int spot = 0; spot < 6; ++spot) {
      glm::vec2 c = place(spot);
      if (!fits(c)) continue;
      float area = crowd(c);
      if (spot_ < 0 || area < best) {
        spot_ = spot;
        best = area;
      }
    }
  }
  // No place fits only when the bubble is taller than the room around the speaker: keep it on
  // screen at the top.
  glm::vec2 c = spot_ >= 0 ? place(spot_) : glm::vec2(place(0).x, top);
  glm::vec3 at = transform().Position();
  transform().SetPosition({c.x, at.y, c.y});
}

}  // namespace thornveil
