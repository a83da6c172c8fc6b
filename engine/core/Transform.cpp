#include "engine/core/Transform.hpp"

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

void Transform::RebuildWorld() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_) * glm::toMat4(localRotation_) *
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
