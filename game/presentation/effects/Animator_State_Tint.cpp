/*
 * Colours a sprite by the name of its animator's current state. LateUpdate compares that name with
 * the one last shown and, on a change, asks TintOf for a colour derived from the state's place in
 * the graph.
 */
#include "game/presentation/effects/Animator_State_Tint.hpp"

#include <cmath>

namespace thornveil {

glm::vec3 Animator_State_Tint::TintOf(const engine::AnimatorGraph* graph, std::string_view state) {
  if (!graph || state.empty()) return glm::vec3(1.0f);
  const auto& states = graph->States();
  std::size_t index = 0;
  while (index < states.size() && states[index].name != state) ++index;
  if (index == 0 || index == states.size()) return glm::vec3(1.0f);
  // Hues a little over a quarter turn apart, in four shades: two dozen states stay apart.
  constexpr float HUE_STEP = 0.2763932f, HUE_START = 0.05f;
  constexpr float SHADES[] = {1.0f, 0.8f, 0.62f, 0.45f};
  // Index 1 gives hue (0.05 + 0.276) * 6 = 1.96 and x = 0.04, so the second sector yields (0.04,
  // 1, 0); shade 0.8 turns that into about (0.03, 0.8, 0).
  const float hue = std::fmod(HUE_START + static_cast<float>(index) * HUE_STEP, 1.0f) * 6.0f;
  const float x = 1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f);
  glm::vec3 rgb = hue < 1   ? glm::vec3(1, x, 0)
                  : hue < 2 ? glm::vec3(x, 1, 0)
                  : hue < 3 ? glm::vec3(0, 1, x)
                  : hue < 4 ? glm::vec3(0, x, 1)
                  : hue < 5 ? glm::vec3(x, 0, 1)
                            : glm::vec3(1, 0, x);
  return rgb * SHADES[index % 4];
}

void Animator_State_Tint::LateUpdate() {
  engine::SpriteRenderer* sprite = spriteRenderer.Get();
  if (!sprite) return;
  const std::string& state = animator ? animator->CurrentState() : shown_;
  // applied_ lets the first call through even when the state name is empty like shown_.
  if (applied_ && state == shown_) return;
  shown_ = state;
  applied_ = true;
  auto graph = animator ? animator->Graph() : nullptr;
  glm::vec3 tint = TintOf(graph.get(), state);
  sprite->color = {tint.x, tint.y, tint.z, sprite->color.w};
}

}  // namespace thornveil
