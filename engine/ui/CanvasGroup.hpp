#pragma once
// Fades and gates a whole branch of UI: alphas multiply down the hierarchy, and a group that
// is not interactable or does not block raycasts switches that off for everything below it.
#include "engine/core/Object.hpp"

namespace thornveil::engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;

  // Product of the alphas of every enabled group from the object up to its root.
  static float EffectiveAlpha(const GameObject& object);
  static bool IsInteractable(const GameObject& object);
  static bool BlocksRaycasts(const GameObject& object);
};

}  // namespace thornveil::engine
