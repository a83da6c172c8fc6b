#pragma once
// A unit's handle on the active mesh: where it stands on it, its speed and its paths. It never
// moves its object; the unit's own mover walks the corners.
#include <glm/glm.hpp>

#include "engine/core/Object.hpp"
#include "engine/nav/NavMesh.hpp"

namespace thornveil::engine::nav {

class NavMeshAgent : public Component {
 public:
  float speed = 3.5f;
  int areaMask = AllAreas;

  // Places the agent on the mesh point nearest pos; false (and off the mesh) when none is near.
  bool Warp(glm::vec3 pos);
  // Where the agent stands on the mesh (its last warp).
  glm::vec3 Position() const { return position_; }
  bool isOnNavMesh() const;
  // From the agent's own position; an agent off the mesh gets an invalid, empty path.
  bool CalculatePath(glm::vec3 target, NavPath& path) const;

  // How far from a warp point the mesh is looked for.
  static constexpr float WARP_SEARCH = 1.0f;

  void OnEnable() override;

 private:
  glm::vec3 position_{0.0f};
  NavMesh* mesh_ = nullptr;
  int bake_ = 0;
};

}  // namespace thornveil::engine::nav
