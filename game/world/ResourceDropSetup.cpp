/*
 * Sizes a drop's look and shadow by its kind and keeps the kind, from which GetPlateScale later
 * answers the matching scale.
 */
#include "game/world/ResourceDropSetup.hpp"

namespace thornveil {

void ResourceDropSetup::Setup(ResourceDropType resourceDropType) {
  _resourceDropType = resourceDropType;
  // The kind is stored before this return, so a drop set to None reports a plate scale of 0 while
  // its look and shadow keep the sizes they had.
  if (resourceDropType == ResourceDropType::None) return;
  const bool chest = resourceDropType == ResourceDropType::Chest;
  if (engine::GameObject* look = _object.Get()) {
    look->transform().SetLocalPosition({0.0f, chest ? CHEST_HEIGHT : RESOURCE_HEIGHT, 0.0f});
    look->transform().SetLocalScale(glm::vec3(chest ? CHEST_SCALE : RESOURCE_SCALE));
  }
  if (engine::GameObject* shadow = _shadow.Get())
    shadow->transform().SetLocalScale({chest ? CHEST_SHADOW_SCALE_X : RESOURCE_SHADOW_SCALE_X,
                                       chest ? CHEST_SHADOW_SCALE_Y : RESOURCE_SHADOW_SCALE_Y, SHADOW_SCALE_Z});
}

float ResourceDropSetup::GetPlateScale() const {
  switch (_resourceDropType) {
    case ResourceDropType::Resource:
      return RESOURCE_SCALE;
    case ResourceDropType::Chest:
      return CHEST_SCALE;
    default:
      return 0.0f;
  }
}

}  // namespace thornveil
