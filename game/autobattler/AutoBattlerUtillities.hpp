#pragma once
// Questions about the battlefield that need no controller: whether a shown worker stands at a
// point.
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Collider.hpp"

namespace thornveil {

class Worker;

class AutoBattlerUtillities {
 public:
  static constexpr float SPAWN_CHECK_RADIUS = 0.01f;

  // No shown worker's collider on the battle units' layer touches the point.
  static bool IsPositionAvailableToSpawn(glm::vec3 position);
  static bool IsPositionAvailableToSpawn(const std::vector<engine::Collider*>& colliders);
  // The worker exists and its body is drawn (its hurt look's renderer object is shown).
  static bool IsWorkerRender(const Worker* worker);
};

}  // namespace thornveil
