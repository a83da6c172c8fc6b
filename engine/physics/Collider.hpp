#pragma once
// Colliders for queries: taps, overlaps and triggers. The tag and layer are those of the object.
// Shapes follow the object's position, rotation and scale.
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/ListenerList.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/TransformWatcher.hpp"
#include "engine/render/Camera.hpp"

namespace thornveil::engine {

class TriggerContacts;
class TriggerListener;

class Collider : public Component, public TransformWatcher {
 public:
  ~Collider() override;

  // The setters tell the trigger pass, which measures again only the colliders it was told of.
  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  const glm::vec3& Center() const { return center_; }
  void SetCenter(const glm::vec3& center);

  const std::string& Tag() const { return gameObject().Tag(); }
  int Layer() const { return gameObject().Layer(); }

  // Distance along the ray to where it enters the shape; false when it misses.
  virtual bool Raycast(const Ray& ray, float& distance) const = 0;
  // Shortest distance from the segment a-b to the shape (0 when they touch or cross).
  virtual float SegmentDistance(const glm::vec3& a, const glm::vec3& b) const = 0;
  // Shortest distance between two colliders (0 when they overlap).
  float DistanceTo(const Collider& other) const;
  // A shape's core segment and radius in the world, as measured at one moment; has is false for a box.
  struct CoreShape {
    glm::vec3 a{0.0f}, b{0.0f};
    float radius = 0.0f;
    bool has = false;
  };
  // The same distance from cores measured earlier (of the current transforms): the trigger pass
  // keeps each collider's core until it moves, so a pair asked again costs no walk up the parents.
  float DistanceTo(const CoreShape& mine, const Collider& other, const CoreShape& theirs) const;
  // World box around the shape, measured at each call: the trigger pass keeps each collider's box
  // until it moves or changes, and leaving the copy out keeps a collider's fields in fewer cache
  // lines for the pass's walk over every resting one.
  void WorldBounds(glm::vec3& min, glm::vec3& max) const { MeasureWorldBounds(min, max); }

 protected:
  // Spheres and capsules answer a core segment and radius; boxes answer false.
  virtual bool Core(glm::vec3& a, glm::vec3& b, float& radius) const = 0;
  virtual void MeasureWorldBounds(glm::vec3& min, glm::vec3& max) const = 0;
  // The shape's own fields besides the center, as far as they shape the bounds.
  virtual glm::vec4 Shape() const = 0;
  // Tells the trigger pass that this collider may have changed.
  void Changed();
  // Sets a field, telling the pass only of a value that compares as changed (it would find an
  // equal one unchanged); the new bits are kept either way.
  template <class T>
  void Assign(T& field, const T& value) {
    const bool same = field == value;
    field = value;
    if (!same) Changed();
  }

  void OnEnable() override;
  void OnDisable() override { Changed(); }
  void OnObjectChanged() override { Changed(); }

 private:
  friend class Physics;
  friend class TriggerContacts;
  bool isTrigger_ = false;
  glm::vec3 center_{0.0f};
  // The pass that keeps this collider or was told of it; it clears this when it lets go.
  TriggerContacts* contacts_ = nullptr;
  int queueSlot_ = -1;  // in its pass's queue, when it was told and has not looked yet
  std::vector<Handle<Collider>> touching_;
  // Where the trigger pass keeps this collider between frames.
  int proxy_ = -1;
  std::uint32_t proxyOwner_ = 0;
  // A change of the transform (here or above) is told to the pass like any other.
  void OnWorldStale(Transform& transform) override;
  bool watched_ = false;
  // The trigger listeners beside it, told of its contacts.
  ListenerList<TriggerListener> listeners_;
};

class SphereCollider : public Collider {
 public:
  SphereCollider() = default;
  explicit SphereCollider(float r) : radius_(r) {}
  float Radius() const { return radius_; }
  void SetRadius(float radius);

  glm::vec3 WorldCenter() const;
  float WorldRadius() const;
  bool Raycast(const Ray& ray, float& distance) const override;
  float SegmentDistance(const glm::vec3& a, const glm::vec3& b) const override;

 protected:
  bool Core(glm::vec3& a, glm::vec3& b, float& radius) const override;
  void MeasureWorldBounds(glm::vec3& min, glm::vec3& max) const override;
  glm::vec4 Shape() const override { return {radius_, 0.0f, 0.0f, 0.0f}; }

 private:
  float radius_ = 0.5f;
};

class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(glm::vec3 s) : size_(s) {}
  const glm::vec3& Size() const { return size_; }
  void SetSize(const glm::vec3& size);

  bool Raycast(const Ray& ray, float& distance) const override;
  float SegmentDistance(const glm::vec3& a, const glm::vec3& b) const override;
  glm::vec3 ClosestPoint(const glm::vec3& world) const;

 protected:
  bool Core(glm::vec3&, glm::vec3&, float&) const override { return false; }
  void MeasureWorldBounds(glm::vec3& min, glm::vec3& max) const override;
  glm::vec4 Shape() const override { return {size_, 0.0f}; }

 private:
  glm::vec3 size_{1.0f};
};

class CapsuleCollider : public Collider {
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };
  CapsuleCollider() = default;
  CapsuleCollider(float r, float h, Axis axis = Axis::Y) : radius_(r), height_(h), direction_(axis) {}
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  // End to end, caps included.
  float Height() const { return height_; }
  void SetHeight(float height);
  Axis Direction() const { return direction_; }
  void SetDirection(Axis direction);

  void WorldSegment(glm::vec3& a, glm::vec3& b, float& worldRadius) const;
  bool Raycast(const Ray& ray, float& distance) const override;
  float SegmentDistance(const glm::vec3& a, const glm::vec3& b) const override;

 protected:
  bool Core(glm::vec3& a, glm::vec3& b, float& radius) const override;
  void MeasureWorldBounds(glm::vec3& min, glm::vec3& max) const override;
  glm::vec4 Shape() const override { return {radius_, height_, static_cast<float>(direction_), 0.0f}; }

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  Axis direction_ = Axis::Y;
};

// Components on a collider's object that want trigger contacts implement this.
class TriggerListener {
 public:
  virtual ~TriggerListener() = default;
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace thornveil::engine
