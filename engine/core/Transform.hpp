#pragma once
// Position, rotation and scale of a scene object. x is right, z is up the screen, y is height.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <cstring>

#include "engine/core/TransformWatcher.hpp"

namespace thornveil::engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  GameObject& gameObject() const { return *owner_; }
  Transform* Parent() const;

  const glm::vec3& LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& p) {
    if (SameBits(localPosition_, p)) return;
    localPosition_ = p;
    MarkWorldDirty();
  }
  const glm::quat& LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& q) {
    if (SameBits(localRotation_, q)) return;
    localRotation_ = q;
    MarkWorldDirty();
  }
  const glm::vec3& LocalScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& s) {
    if (SameBits(localScale_, s)) return;
    localScale_ = s;
    MarkWorldDirty();
  }
  glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  const glm::mat4& LocalToWorld() const {
    if (worldDirty_) RebuildWorld();
    return localToWorld_;
  }
  const glm::mat4& WorldToLocal() const;
  // Changes whenever the world matrix comes out different (a move, turn or scale here or above),
  // so a reader can keep what it derived from the matrix until the number moves. Never 0.
  std::uint64_t WorldRevision() const {
    LocalToWorld();
    return worldRevision_;
  }
  glm::vec3 Position() const;
  void SetPosition(const glm::vec3& world);
  glm::quat Rotation() const;
  void SetRotation(const glm::quat& world);
  glm::vec3 EulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  glm::vec3 LossyScale() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  void Translate(const glm::vec3& delta) { SetPosition(Position() + delta); }

  // This transform's world matrix and those under it are stale: a local value or a parent changed.
  void MarkWorldDirty();
  void AddWatcher(TransformWatcher& watcher);
  void RemoveWatcher(TransformWatcher& watcher);

 private:
  void RebuildWorld() const;
  // Setting what is already there leaves the world matrices and their watchers alone (a unit
  // standing still is placed every frame); bit for bit, so a -0 or a NaN still counts as a change.
  template <class V>
  static bool SameBits(const V& a, const V& b) {
    return std::memcmp(&a, &b, sizeof(V)) == 0;
  }

  GameObject* owner_;
  // Read far more often than written (every collider, obstacle and renderer each frame), so the
  // world matrix is kept and rebuilt only after a change here or above. A dirty transform's whole
  // subtree is dirty, so marking stops at the first one already marked.
  mutable glm::mat4 localToWorld_{1.0f};
  mutable bool worldDirty_ = true;
  mutable std::uint64_t worldRevision_ = 1;
  // Colliders ask for points in the object's space many times a frame: the inverse is kept for the
  // revision it was taken at (the identity belongs to the first).
  mutable glm::mat4 worldToLocal_{1.0f};
  mutable std::uint64_t inverseRevision_ = 1;
  TransformWatcher* watchers_ = nullptr;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
};

}  // namespace thornveil::engine
