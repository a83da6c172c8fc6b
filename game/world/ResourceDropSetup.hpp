#pragma once
// The size of a drop's look and shadow: small for resources, a little larger for chests.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class ResourceDropSetup : public engine::Component {
 public:
  enum class ResourceDropType { None = 0, Resource = 1, Chest = 2 };

  static constexpr float RESOURCE_SCALE = 0.3f;
  static constexpr float CHEST_SCALE = 0.4f;
  static constexpr float RESOURCE_HEIGHT = 0.35f;
  static constexpr float CHEST_HEIGHT = 0.45f;
  static constexpr float RESOURCE_SHADOW_SCALE_X = 1.85f;
  static constexpr float RESOURCE_SHADOW_SCALE_Y = 0.9f;
  static constexpr float CHEST_SHADOW_SCALE_X = 2.25f;
  static constexpr float CHEST_SHADOW_SCALE_Y = 1.15f;
  static constexpr float SHADOW_SCALE_Z = 1.0f;

  engine::Handle<engine::GameObject> _object;
  engine::Handle<engine::GameObject> _shadow;

  void Setup(ResourceDropType resourceDropType);
  // The scale of the icon a carrier shows on its plate; 0 before a set-up.
  float GetPlateScale() const;
  ResourceDropType GetResourceDropType() const { return _resourceDropType; }

 private:
  ResourceDropType _resourceDropType = ResourceDropType::None;
};

}  // namespace thornveil
