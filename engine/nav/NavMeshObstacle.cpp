#include "engine/nav/NavMeshObstacle.hpp"

#include <cmath>

#include "engine/nav/NavMesh.hpp"

namespace thornveil::engine::nav {

NavMeshObstacle::~NavMeshObstacle() { Uncarve(); }

void NavMeshObstacle::OnEnable() { Carve(); }

void NavMeshObstacle::OnDisable() { Uncarve(); }

// An obstacle enabled before its world was baked, or kept across a new bake, cuts the new mesh;
// one that was moved cuts again where it stands.
void NavMeshObstacle::Update() {
  NavMesh* active = NavMesh::Active();
  if (!active || !active->IsBaked()) return;
  if (active == mesh_ && active->BakeCount() == bake_) {
    if (id_ == 0) return;  // refused for want of room: tried again on a refresh
    Placement now = Current();
    float turn = std::abs(std::remainder(now.yaw - carved_.yaw, 360.0f));
    if (glm::length(now.center - carved_.center) <= MOVE_THRESHOLD &&
        glm::length(now.halfExtents - carved_.halfExtents) <= MOVE_THRESHOLD && turn <= 1.0f)
      return;
  }
  Carve();
}

void NavMeshObstacle::Refresh() {
  if (IsActiveAndEnabled()) Carve();
}

NavMeshObstacle::Placement NavMeshObstacle::Current() const {
  const Transform& t = transform();
  return {t.TransformPoint(center), glm::abs(size * t.LossyScale()) * 0.5f, t.EulerAngles().y};
}

void NavMeshObstacle::Carve() {
  Uncarve();
  NavMesh* active = NavMesh::Active();
  if (!active || !active->IsBaked()) return;
  carved_ = Current();
  mesh_ = active;
  bake_ = active->BakeCount();
  id_ = active->AddObstacle(NavBox{carved_.center, carved_.halfExtents, carved_.yaw});
}

void NavMeshObstacle::Uncarve() {
  // The mesh may be gone, or baked anew (which dropped the cut already).
  if (id_ != 0 && mesh_ && NavMesh::Active() == mesh_ && mesh_->BakeCount() == bake_) mesh_->RemoveObstacle(id_);
  id_ = 0;
  mesh_ = nullptr;
}

}  // namespace thornveil::engine::nav
