/*
 * Picks the camera to draw with and converts between world and screen points. Both conversions
 * scale offsets from the view's centre by its half extents, so they undo each other.
 */
#include "engine/render/Camera.hpp"

#include "engine/core/Engine.hpp"

namespace thornveil::engine {

Camera* Camera::Main() {
  Engine* e = Engine::CurrentOrNull();
  if (!e) return nullptr;
  // Asked many times a frame: the list is kept rather than made each time.
  thread_local std::vector<Camera*> all;
  e->FindObjectsOfType<Camera>(all, false);
  Camera* any = nullptr;
  for (auto* c : all) {
    // The first usable camera is remembered only as a fallback; a tagged one later in the list
    // still wins.
    if (!c->IsActiveAndEnabled()) continue;
    if (c->gameObject().CompareTag("MainCamera")) return c;
    if (!any) any = c;
  }
  return any;
}

void Camera::SetPixelSize(int width, int height) {
  // Sizes of zero or less are ignored, each side on its own, which keeps Aspect from dividing by
  // zero.
  if (width > 0) pixelWidth_ = width;
  if (height > 0) pixelHeight_ = height;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  glm::vec3 c = transform().Position();
  float halfW = HalfWidth(), halfH = orthographicSize;
  float sx = pixelWidth_ * 0.5f + (world.x - c.x) / halfW * pixelWidth_ * 0.5f;
  // Subtracted because screen y runs down: with size 17 and height 1920, a point 8.5 units up the
  // map lands at 960 - 480 = 480.
  float sy = pixelHeight_ * 0.5f - (world.z - c.z) / halfH * pixelHeight_ * 0.5f;
  return {sx, sy, c.y - world.y};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  glm::vec3 c = transform().Position();
  float wx = c.x + (screen.x - pixelWidth_ * 0.5f) / (pixelWidth_ * 0.5f) * HalfWidth();
  float wz = c.z - (screen.y - pixelHeight_ * 0.5f) / (pixelHeight_ * 0.5f) * orthographicSize;
  return {wx, c.y - screen.z, wz};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  Ray r;
  r.origin = ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  r.direction = {0.0f, -1.0f, 0.0f};
  return r;
}

void Camera::ViewRect(glm::vec2& min, glm::vec2& max) const {
  glm::vec3 c = transform().Position();
  min = {c.x - HalfWidth(), c.z - orthographicSize};
  max = {c.x + HalfWidth(), c.z + orthographicSize};
}

}  // namespace thornveil::engine
