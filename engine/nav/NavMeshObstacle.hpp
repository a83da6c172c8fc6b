#pragma once
// A box that carves the active mesh while the component is enabled and its object active.
// Switching it off removes the cut.
#include <glm/glm.hpp>

#include "engine/core/Object.hpp"

namespace thornveil::engine::nav {

class NavMesh;

class NavMeshObstacle : public Component {
 public:
  NavMeshObstacle() = default;
  NavMeshObstacle(glm::vec3 boxCenter, glm::vec3 boxSize) : center(boxCenter), size(boxSize) {}
  ~NavMeshObstacle() override;

  // In the object's space.
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};

  bool IsCarving() const { return id_ != 0; }
  // Cuts again where the object and box stand now.
  void Refresh();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Carve();
  void Uncarve();

  NavMesh* mesh_ = nullptr;
  int bake_ = 0;
  int id_ = 0;
};

}  // namespace thornveil::engine::nav
