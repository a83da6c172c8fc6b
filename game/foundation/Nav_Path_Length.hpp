#pragma once
// The walking length from a start point to a target along the agent's path; the straight
// distance when the agent is off the mesh.
#include <glm/glm.hpp>

namespace thornveil {

namespace engine::nav {
class NavMeshAgent;
}

class Nav_Path_Length {
 public:
  static float CalculatePathLength(glm::vec3 targetPosition, glm::vec3 firstPos, const engine::nav::NavMeshAgent* nav);
};

}  // namespace thornveil
