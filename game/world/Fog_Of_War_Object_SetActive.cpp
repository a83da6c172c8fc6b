#include "game/world/Fog_Of_War_Object_SetActive.hpp"

namespace thornveil {

void Fog_Of_War_Object_SetActive::SetRendererActive(bool isActive, bool isOneTimeReveal) {
  if (isForceHidden || isRevealed) return;
  for (auto& r : spriteRenderers)
    if (r) r->SetEnabled(isActive);
  if (isActive && isOneTimeReveal) {
    isTurnOnOneTimeReveal = true;
    isRevealed = true;
    onShow.Raise();
  }
}

}  // namespace thornveil
