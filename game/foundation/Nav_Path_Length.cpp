#include "game/foundation/Nav_Path_Length.hpp"

#include "engine/nav/NavMeshAgent.hpp"

namespace thornveil {

float Nav_Path_Length::CalculatePathLength(glm::vec3 targetPosition, glm::vec3 firstPos,
                                           const engine::nav::NavMeshAgent* nav) {
  if (!nav || !nav->isOnNavMesh()) return glm::distance(firstPos, targetPosition);
  engine::nav::NavPath path;
  // The path runs from the agent's own position; a disabled agent asks for none.
  if (nav->Enabled()) nav->CalculatePath(targetPosition, path);
  float length = 0.0f;
  glm::vec3 previous = firstPos;
  for (const glm::vec3& corner : path.corners) {
    length += glm::distance(previous, corner);
    previous = corner;
  }
  return length + glm::distance(previous, targetPosition);
}

}  // namespace thornveil
