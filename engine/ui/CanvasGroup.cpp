/*
 * Each query walks from the object up to its root, combining the enabled groups it meets: alphas
 * multiply, while a single refusing group settles a yes-or-no answer.
 */
#include "engine/ui/CanvasGroup.hpp"

namespace thornveil::engine {

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  // Without groups the result stays 1; two nested alphas of 0.5 give 0.25.
  float a = 1.0f;
  for (const GameObject* o = &object; o; o = o->Parent())
    if (auto* g = o->GetComponent<CanvasGroup>(); g && g->Enabled()) a *= g->alpha;
  return a;
}

bool CanvasGroup::IsInteractable(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->Parent())
    if (auto* g = o->GetComponent<CanvasGroup>(); g && g->Enabled() && !g->interactable) return false;
  return true;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->Parent())
    if (auto* g = o->GetComponent<CanvasGroup>(); g && g->Enabled() && !g->blocksRaycasts) return false;
  return true;
}

}  // namespace thornveil::engine
