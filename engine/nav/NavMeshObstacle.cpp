#include "engine/nav/NavMeshObstacle.hpp"

#include "engine/nav/NavMesh.hpp"

namespace thornveil::engine::nav {

NavMeshObstacle::~NavMeshObstacle() { Uncarve(); }

void NavMeshObstacle::OnEnable() { Carve(); }

void NavMeshObstacle::OnDisable() { Uncarve(); }

// An obstacle enabled before its world was baked, or kept across a new bake, cuts the new mesh.
void NavMeshObstacle::Update() {
  NavMesh* active = NavMesh::Active();
  if (id_ != 0 && active == mesh_ && active->BakeCount() == bake_) return;
  if (!active || !active->IsBaked()) return;
  Carve();
}

void NavMeshObstacle::Refresh() {
  if (IsActiveAndEnabled()) Carve();
}

void NavMeshObstacle::Carve() {
  Uncarve();
  NavMesh* active = NavMesh::Active();
  if (!active || !active->IsBaked()) return;
  const Transform& t = transform();
  NavBox box;
  box.center = t.TransformPoint(center);
  box.halfExtents = glm::abs(size * t.LossyScale()) * 0.5f;
  box.yawDegrees = t.EulerAngles().y;
  mesh_ = active;
  bake_ = active->BakeCount();
  id_ = active->AddObstacle(box);
}

void NavMeshObstacle::Uncarve() {
  // The mesh may be gone, or baked anew (which dropped the cut already).
  if (id_ != 0 && mesh_ && NavMesh::Active() == mesh_ && mesh_->BakeCount() == bake_) mesh_->RemoveObstacle(id_);
  id_ = 0;
  mesh_ = nullptr;
}

}  // namespace thornveil::engine::nav
