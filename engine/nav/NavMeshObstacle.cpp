#include "engine/nav/NavMeshObstacle.hpp"

#include "engine/nav/NavMesh.hpp"

namespace thornveil::engine::nav {

NavMeshObstacle::~NavMeshObstacle() {
  Uncarve();
  if (watching_) transform().RemoveWatcher(*this);
}

// While its object is still whole: a component dropped on its own outlives it until the sweep.
void NavMeshObstacle::OnDestroy() {
  if (watching_) transform().RemoveWatcher(*this);
  watching_ = false;
}

void NavMeshObstacle::OnWorldStale(Transform& /*transform*/) { stale_ = true; }

void NavMeshObstacle::OnEnable() { Carve(); }

void NavMeshObstacle::OnDisable() { Uncarve(); }

// An obstacle enabled before its world was baked, or kept across a new bake, cuts the new mesh;
// one that was moved cuts again where it stands.
void NavMeshObstacle::Update() {
  NavMesh* active = NavMesh::Active();
  if (!active || !active->IsBaked()) return;
  if (active == mesh_ && active->BakeCount() == bake_) {
    if (id_ == 0) return;  // refused for want of room: tried again on a refresh
    if (!MovedSinceCarved()) return;
  }
  Carve();
}

// One matrix per frame: a move, turn or scale of the object or any parent shows in it.
bool NavMeshObstacle::MovedSinceCarved() {
  if (center != carvedCenter_ || size != carvedSize_) return true;
  if (!stale_) return false;
  // Measuring brings the matrix up to date, so the transform tells of the next change too.
  stale_ = false;
  const std::uint64_t revision = transform().WorldRevision();
  if (revision == checkedRevision_) return false;
  const glm::mat4& m = transform().LocalToWorld();
  if (glm::length(glm::vec3(m[3]) - glm::vec3(carvedMatrix_[3])) > MOVE_THRESHOLD) return true;
  for (int c = 0; c < 3; ++c)
    if (glm::length(glm::vec3(m[c]) - glm::vec3(carvedMatrix_[c])) > 0.01f) return true;
  checkedRevision_ = revision;
  return false;
}

void NavMeshObstacle::Refresh() {
  if (!IsActiveAndEnabled()) return;
  // Cut again exactly where it is cut already, it would only rebuild the same tiles.
  NavMesh* active = NavMesh::Active();
  if (id_ != 0 && active == mesh_ && active && active->BakeCount() == bake_ && center == carvedCenter_ &&
      size == carvedSize_ && transform().LocalToWorld() == carvedMatrix_)
    return;
  Carve();
}

NavMeshObstacle::Placement NavMeshObstacle::Current() const {
  const Transform& t = transform();
  return {t.TransformPoint(center), glm::abs(size * t.LossyScale()) * 0.5f, t.EulerAngles().y};
}

void NavMeshObstacle::Carve() {
  Uncarve();
  NavMesh* active = NavMesh::Active();
  if (!active || !active->IsBaked()) return;
  const Placement at = Current();
  carvedMatrix_ = transform().LocalToWorld();
  checkedRevision_ = transform().WorldRevision();
  if (!watching_) {
    transform().AddWatcher(*this);
    watching_ = true;
  }
  stale_ = false;
  carvedCenter_ = center;
  carvedSize_ = size;
  mesh_ = active;
  bake_ = active->BakeCount();
  id_ = active->AddObstacle(NavBox{at.center, at.halfExtents, at.yaw});
}

void NavMeshObstacle::Uncarve() {
  // The mesh may be gone, or baked anew (which dropped the cut already).
  if (id_ != 0 && mesh_ && NavMesh::Active() == mesh_ && mesh_->BakeCount() == bake_) mesh_->RemoveObstacle(id_);
  id_ = 0;
  mesh_ = nullptr;
}

}  // namespace thornveil::engine::nav
