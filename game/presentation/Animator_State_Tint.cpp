/*
 * Colours a sprite by its animator's current state. LateUpdate compares that state with the last
 * one shown and writes a new tint only on a change. TintOf derives the colour from the name alone,
 * so a state keeps its colour between runs.
 */
#include "game/presentation/Animator_State_Tint.hpp"

#include <cmath>
#include <cstdint>

namespace thornveil {

glm::vec3 Animator_State_Tint::TintOf(std::string_view state) {
  if (state.empty() || state == "Idle") return glm::vec3(1.0f);
  // A hue from the name, strong enough to read over any placeholder colour.
  std::uint32_t h = 2166136261u;
  for (char c : state) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  // The hue runs from 0 to below 6, one unit per colour segment. A remainder of 90 gives hue 1.5
  // and x 0.5, hence (0.5, 1, 0).
  const float hue = static_cast<float>(h % 360u) / 60.0f;
  const float x = 1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f);
  glm::vec3 rgb = hue < 1 ? glm::vec3(1, x, 0) : hue < 2 ? glm::vec3(x, 1, 0) : hue < 3 ? glm::vec3(0, 1, x)
                : hue < 4 ? glm::vec3(0, x, 1) : hue < 5 ? glm::vec3(x, 0, 1) : glm::vec3(1, 0, x);
  return glm::mix(glm::vec3(0.35f), rgb, 0.85f);
}

void Animator_State_Tint::LateUpdate() {
  engine::SpriteRenderer* sprite = spriteRenderer.Get();
  if (!sprite) return;
  const std::string& state = animator ? animator->CurrentState() : shown_;
  // The applied_ flag lets the first pass write a tint even when the state is empty and so equals
  // the initial shown_.
  if (applied_ && state == shown_) return;
  shown_ = state;
  applied_ = true;
  glm::vec3 tint = TintOf(state);
  sprite->color = {tint.x, tint.y, tint.z, sprite->color.w};
}

}  // namespace thornveil
