#pragma once
// A box that carves the active mesh while the component is enabled and its object active.
// Switching it off removes the cut.
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/TransformWatcher.hpp"

namespace thornveil::engine::nav {

class NavMesh;

class NavMeshObstacle : public Component, public TransformWatcher {
 public:
  NavMeshObstacle() = default;
  NavMeshObstacle(glm::vec3 boxCenter, glm::vec3 boxSize) : center(boxCenter), size(boxSize) {}
  ~NavMeshObstacle() override;

  // In the object's space.
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};

  bool IsCarving() const { return id_ != 0; }
  // Cuts again where the object and box stand now (nothing to do when that is where it is cut).
  // Its update does so by itself once the object (or a parent) has moved past a small threshold,
  // turned or been scaled, or the box changed.
  void Refresh();

  static constexpr float MOVE_THRESHOLD = 0.1f;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void OnWorldStale(Transform& transform) override;

 private:
  struct Placement {
    glm::vec3 center{0.0f};
    glm::vec3 halfExtents{0.0f};
    float yaw = 0.0f;
  };
  Placement Current() const;
  void Carve();
  void Uncarve();

  bool MovedSinceCarved();

  // Where it was cut: the box fields then and the object's world matrix (last: the frame's check
  // reads only the fields before it).
  glm::vec3 carvedCenter_{0.0f};
  glm::vec3 carvedSize_{0.0f};
  NavMesh* mesh_ = nullptr;
  int bake_ = 0;
  int id_ = 0;
  // Told by the transform: its world matrix may have changed since it was last measured. Until
  // then a resting obstacle does not look at its transform at all.
  bool stale_ = false;
  bool watching_ = false;
  // The transform's revision when last found unmoved: until it changes nothing needs measuring.
  mutable std::uint64_t checkedRevision_ = 0;
  glm::mat4 carvedMatrix_{1.0f};
};

}  // namespace thornveil::engine::nav
