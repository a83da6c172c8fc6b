#pragma once
// A body's settings for the physics step. The engine moves nothing by forces: every object stays
// where its transform puts it, and triggers meet whatever colliders overlap. A rigid body only
// records how a body would be simulated, so a unit marked kinematic and frozen reads as such.
#include <cstdint>

#include "engine/core/Object.hpp"

namespace thornveil::engine {

class Rigidbody : public Component {
 public:
  enum class CollisionDetectionMode { Discrete, Continuous };
  enum Constraints : std::uint8_t {
    None = 0,
    FreezePositionX = 1 << 0,
    FreezePositionY = 1 << 1,
    FreezePositionZ = 1 << 2,
    FreezeRotationX = 1 << 3,
    FreezeRotationY = 1 << 4,
    FreezeRotationZ = 1 << 5,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
  };

  bool isKinematic = false;
  bool useGravity = true;
  CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
  std::uint8_t constraints = None;
};

}  // namespace thornveil::engine
