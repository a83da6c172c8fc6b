#include "game/foundation/Randomize_Pos_In_Collider.hpp"

#include "engine/core/Random.hpp"

namespace thornveil {

glm::vec3 Randomize_Pos_In_Collider::GetRandomPointInsideBoxCollider(const engine::BoxCollider& box) {
  const glm::vec3 half = box.Size() * 0.5f;
  // One draw per axis in x, y, z order, so seeded runs place the same points.
  float x = engine::Random::Range(-half.x, half.x);
  float y = engine::Random::Range(-half.y, half.y);
  float z = engine::Random::Range(-half.z, half.z);
  return box.transform().TransformPoint(box.Center() + glm::vec3(x, y, z));
}

}  // namespace thornveil
