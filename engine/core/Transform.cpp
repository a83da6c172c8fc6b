#include "engine/core/Transform.hpp"

#include <cmath>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Object.hpp"

namespace thornveil::engine {

Transform* Transform::Parent() const {
  GameObject* p = owner_->Parent();
  return p ? &p->transform() : nullptr;
}

glm::vec3 Transform::LocalEulerAngles() const { return glm::degrees(glm::eulerAngles(localRotation_)); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(glm::quat(glm::radians(degrees))); }

void Transform::MarkWorldDirty() {
  if (worldDirty_) return;
  worldDirty_ = true;
  for (TransformWatcher* w = watchers_; w; w = w->nextWatcher_) w->OnWorldStale(*this);
  for (GameObject* child : owner_->Children()) child->transform().MarkWorldDirty();
}

void Transform::AddWatcher(TransformWatcher& watcher) {
  watcher.nextWatcher_ = watchers_;
  watchers_ = &watcher;
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
  for (TransformWatcher** at = &watchers_; *at; at = &(*at)->nextWatcher_)
    if (*at == &watcher) {
      *at = watcher.nextWatcher_;
      watcher.nextWatcher_ = nullptr;
      return;
    }
}

namespace {
bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Units lie flat on the ground and never turn, so their local rotation is the identity: their
// local matrix is then their scale and position set in place, bit for bit what the product of
// translation, rotation and scale gives. Each entry of that product is a sum in which at most one
// term is not a zero: that term when there is one, else a zero that is negative only when every
// term is (here, off the diagonal of a column whose scale is negative, unless a negative position
// on that row turns one term positive). A position or scale that is not finite, or a zero scale,
// takes the product itself.
bool UnturnedLocalMatrix(const glm::quat& rotation, const glm::vec3& p, const glm::vec3& s, glm::mat4& m) {
  static const glm::quat IDENTITY{1.0f, 0.0f, 0.0f, 0.0f};
  if (std::memcmp(&rotation, &IDENTITY, sizeof(glm::quat)) != 0) return false;
  if (!Finite(p) || !Finite(s) || s.x == 0.0f || s.y == 0.0f || s.z == 0.0f) return false;
  for (int c = 0; c < 3; ++c) {
    const bool flipped = s[c] < 0.0f;
    for (int r = 0; r < 3; ++r) m[c][r] = r == c ? s[c] : (flipped && !(p[r] < 0.0f) ? -0.0f : 0.0f);
    m[c][3] = flipped ? -0.0f : 0.0f;
  }
  // Adding a zero turns a negative zero positive, as the translation's own sum does.
  m[3] = glm::vec4(p.x + 0.0f, p.y + 0.0f, p.z + 0.0f, 1.0f);
  return true;
}
}  // namespace

void Transform::RebuildWorld() const {
  glm::mat4 m;
  if (!UnturnedLocalMatrix(localRotation_, localPosition_, localScale_, m))
    m = glm::translate(glm::mat4(1.0f), localPosition_) * glm::toMat4(localRotation_) *
        glm::scale(glm::mat4(1.0f), localScale_);
  if (auto* p = Parent()) m = p->LocalToWorld() * m;
  if (m != localToWorld_) {
    localToWorld_ = m;
    ++worldRevision_;
  }
  worldDirty_ = false;
}

const glm::mat4& Transform::WorldToLocal() const {
  const glm::mat4& m = LocalToWorld();
  if (inverseRevision_ != worldRevision_) {
    worldToLocal_ = glm::inverse(m);
    inverseRevision_ = worldRevision_;
  }
  return worldToLocal_;
}

glm::vec3 Transform::Position() const {
  if (auto* p = Parent()) return glm::vec3(p->LocalToWorld() * glm::vec4(localPosition_, 1.0f));
  return localPosition_;
}

void Transform::SetPosition(const glm::vec3& world) {
  const glm::vec3 local = Parent() ? glm::vec3(Parent()->WorldToLocal() * glm::vec4(world, 1.0f)) : world;
  if (SameBits(localPosition_, local)) return;
  localPosition_ = local;
  MarkWorldDirty();
}

glm::quat Transform::Rotation() const {
  if (auto* p = Parent()) return p->Rotation() * localRotation_;
  return localRotation_;
}

void Transform::SetRotation(const glm::quat& world) {
  const glm::quat local = Parent() ? glm::inverse(Parent()->Rotation()) * world : world;
  if (SameBits(localRotation_, local)) return;
  localRotation_ = local;
  MarkWorldDirty();
}

glm::vec3 Transform::EulerAngles() const { return glm::degrees(glm::eulerAngles(Rotation())); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(glm::quat(glm::radians(degrees))); }

glm::vec3 Transform::LossyScale() const {
  if (auto* p = Parent()) return p->LossyScale() * localScale_;
  return localScale_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}

}  // namespace thornveil::engine
