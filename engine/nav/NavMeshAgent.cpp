/*
 * Ties an agent to one bake of the active mesh: a warp that finds a mesh point records the mesh
 * and its bake count, and paths are answered only while both still match, so a new bake needs a
 * new warp.
 */
#include "engine/nav/NavMeshAgent.hpp"

namespace thornveil::engine::nav {

void NavMeshAgent::OnEnable() { Warp(transform().Position()); }

bool NavMeshAgent::Warp(glm::vec3 pos) {
  position_ = pos;
  // Dropped before the search, so a failed warp leaves the agent off the mesh.
  mesh_ = nullptr;
  NavMesh* active = NavMesh::Active();
  glm::vec3 hit;
  if (!active || !active->SamplePosition(pos, WARP_SEARCH, AllAreas, hit)) return false;
  position_ = hit;
  mesh_ = active;
  bake_ = active->BakeCount();
  return true;
}

bool NavMeshAgent::isOnNavMesh() const {
  return mesh_ && IsActiveAndEnabled() && NavMesh::Active() == mesh_ && mesh_->BakeCount() == bake_;
}

bool NavMeshAgent::CalculatePath(glm::vec3 target, NavPath& path) const {
  if (!isOnNavMesh()) {
    path.status = PathStatus::Invalid;
    path.corners.clear();
    return false;
  }
  return mesh_->CalculatePath(position_, target, areaMask, path);
}

}  // namespace thornveil::engine::nav
