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

class TriggerListener;

class Collider : public Component, public TransformWatcher {
 public:
  ~Collider() override;

  bool isTrigger = false;
  glm::vec3 center{0.0f};

  const std::string& Tag() const { return gameObject().Tag(); }
  int Layer() const { return gameObject().Layer(); }

  // Distance along the ray to where it enters the shape; false when it misses.
  virtual bool Raycast(const Ray& ray, float& distance) const = 0;
  // Shortest distance from the segment a-b to the shape (0 when they touch or cross).
  virtual float SegmentDistance(const glm::vec3& a, const glm::vec3& b) const = 0;
  // Shortest distance between two colliders (0 when they overlap).
  float DistanceTo(const Collider& other) const;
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

 private:
  friend class Physics;
  friend class TriggerContacts;
  std::vector<Handle<Collider>> touching_;
  // Where the trigger pass keeps this collider between frames.
  int proxy_ = -1;
  std::uint32_t proxyOwner_ = 0;
  // Counts the transform's changes (here or above) heard since the trigger pass began to watch:
  // a resting collider's pass then reads this instead of its object's matrix.
  void OnWorldStale(Transform& transform) override;
  std::uint64_t worldChanges_ = 0;
  bool watched_ = false;
  // The trigger listeners beside it, told of its contacts.
  ListenerList<TriggerListener> listeners_;
};

class SphereCollider : public Collider {
 public:
  SphereCollider() = default;
  explicit SphereCollider(float r) : radius(r) {}
  float radius = 0.5f;

  glm::vec3 WorldCenter() const;
  float WorldRadius() const;
  bool Raycast(const Ray& ray, float& distance) const override;
  float SegmentDistance(const glm::vec3& a, const glm::vec3& b) const override;

 protected:
  bool Core(glm::vec3& a, glm::vec3& b, float& radius) const override;
  void MeasureWorldBounds(glm::vec3& min, glm::vec3& max) const override;
  glm::vec4 Shape() const override { return {radius, 0.0f, 0.0f, 0.0f}; }
};

class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(glm::vec3 s) : size(s) {}
  glm::vec3 size{1.0f};

  bool Raycast(const Ray& ray, float& distance) const override;
  float SegmentDistance(const glm::vec3& a, const glm::vec3& b) const override;
  glm::vec3 ClosestPoint(const glm::vec3& world) const;

 protected:
  bool Core(glm::vec3&, glm::vec3&, float&) const override { return false; }
  void MeasureWorldBounds(glm::vec3& min, glm::vec3& max) const override;
  glm::vec4 Shape() const override { return {size, 0.0f}; }
};

class CapsuleCollider : public Collider {
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };
  CapsuleCollider() = default;
  CapsuleCollider(float r, float h, Axis axis = Axis::Y) : radius(r), height(h), direction(axis) {}
  float radius = 0.5f;
  // End to end, caps included.
  float height = 2.0f;
  Axis direction = Axis::Y;

  void WorldSegment(glm::vec3& a, glm::vec3& b, float& worldRadius) const;
  bool Raycast(const Ray& ray, float& distance) const override;
  float SegmentDistance(const glm::vec3& a, const glm::vec3& b) const override;

 protected:
  bool Core(glm::vec3& a, glm::vec3& b, float& radius) const override;
  void MeasureWorldBounds(glm::vec3& min, glm::vec3& max) const override;
  glm::vec4 Shape() const override { return {radius, height, static_cast<float>(direction), 0.0f}; }
};

// Components on a collider's object that want trigger contacts implement this.
class TriggerListener {
 public:
  virtual ~TriggerListener() = default;
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace thornveil::engine
