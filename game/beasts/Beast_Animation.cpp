/*
 * Answers two questions for the animation base class from live state, the worker's wandering flag
 * and the body's inventory; a missing link counts as no.
 */
#include "game/beasts/Beast_Animation.hpp"

#include "game/units/Base_Object.hpp"
#include "game/units/Worker.hpp"

namespace thornveil {

bool Beast_Animation::IsNewcomer() const {
  const Worker* w = worker.Get();
  return w && w->isWanderingWorker;
}

bool Beast_Animation::IsCarry() const {
  const Base_Object* unit = gameObject().GetComponent<Base_Object>();
  const Object_Inventory* inventory = unit ? unit->ObjectInventory() : nullptr;
  return inventory && inventory->currentResources > 0;
}

}  // namespace thornveil
