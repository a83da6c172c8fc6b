/*
 * Marks an object with the pool it came from, and later uses that mark to choose between returning
 * and destroying it.
 */
#include "game/presentation/effects/Pool_Origin.hpp"

namespace thornveil {

void Pool_Origin::Stamp(engine::GameObject* object, Pooling* from) {
  if (!object) return;
  auto* origin = object->GetComponent<Pool_Origin>();
  // Stamping again reuses the component, so an object carries one origin, the latest.
  if (!origin) origin = object->AddComponent<Pool_Origin>();
  origin->pool = from;
}

void Pool_Origin::ReturnOrDestroy(engine::GameObject& object) {
  auto* origin = object.GetComponent<Pool_Origin>();
  // A pool already waiting for destruction must not take objects back.
  if (origin && origin->pool && !origin->pool->IsDestroyPending()) {
    origin->pool->Return(&object);
    return;
  }
  engine::Destroy(&object);
}

}  // namespace thornveil
