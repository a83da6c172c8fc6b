#include "game/world/Resources_Drop.hpp"

#include "game/data/Resources_Drop_Data.hpp"

namespace thornveil {

float Resources_Drop::PlateScale() const { return resourcesDropData ? resourcesDropData->GetPlateScale() : 0.0f; }

void Resources_Drop::RemoveFromMap() {
  if (!gameObject().IsDestroyPending()) engine::Destroy(&gameObject());
}

}  // namespace thornveil
