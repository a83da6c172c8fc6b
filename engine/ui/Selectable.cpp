/*
 * Joins the control's own flag and state with the word of its canvas groups.
 */
#include "engine/ui/Selectable.hpp"

#include "engine/ui/CanvasGroup.hpp"

namespace thornveil::engine {

bool Selectable::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && !IsDestroyPending() && CanvasGroup::IsInteractable(gameObject());
}

}  // namespace thornveil::engine
