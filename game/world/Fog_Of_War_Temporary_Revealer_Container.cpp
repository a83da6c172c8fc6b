/*
 * Forwards start and stop, with the settings kept on the actor, to whichever revealer the handle
 * holds. An empty handle, or an object without the revealer component, makes both calls do
 * nothing.
 */
#include "game/world/Fog_Of_War_Temporary_Revealer_Container.hpp"

#include "game/world/Fog_Of_War_Temporary_Revealer.hpp"
#include "game/world/Fog_Of_War_Temporary_Revealer_Pooling.hpp"

namespace thornveil {

void Fog_Of_War_Temporary_Revealer_Container::TemporaryReveal(engine::GameObject* followObj,
                                                              bool isNotTurnOffObjsRevealer) {
  engine::GameObject* o = TemporaryFogRevealer.Get();
  if (auto* revealer = o ? o->GetComponent<Fog_Of_War_Temporary_Revealer>() : nullptr)
    revealer->TemporaryReveal(followObj, scale, isStayStill, revealPerSec, isRevealTree, isNotTurnOffObjsRevealer);
}

void Fog_Of_War_Temporary_Revealer_Container::TurnOff() {
  engine::GameObject* o = TemporaryFogRevealer.Get();
  if (auto* revealer = o ? o->GetComponent<Fog_Of_War_Temporary_Revealer>() : nullptr) revealer->TurnOff();
}

void Fog_Of_War_Temporary_Revealer_Container::ReturnToPool() {
  // This must come before the handle is cleared, since TurnOff finds the revealer through it.
  // Otherwise the fog objects it had shown would stay visible after the revealer left the actor.
  TurnOff();
  engine::GameObject* revealer = TemporaryFogRevealer.Get();
  TemporaryFogRevealer = nullptr;
  if (!revealer) return;
  if (auto* pool = Fog_Of_War_Temporary_Revealer_Pooling::Instance.Get()) {
    pool->Return(revealer);
  } else {
    revealer->SetActive(false);
  }
}

}  // namespace thornveil
