#pragma once
// What makes a standing node block: its cut in the walkable area and its physics collider,
// sized by the node's level.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

namespace engine {
class Collider;
namespace nav {
class NavMeshObstacle;
}
}  // namespace engine

class Object_Resources_Obstacle : public engine::Component {
 public:
  // Per level from 1: x the obstacle's height, y its scale along x, z its scale along y.
  std::vector<glm::vec3> _heightAndScaleXAndScaleYs;
  engine::Handle<engine::nav::NavMeshObstacle> _navMeshObstacle;
  engine::Handle<engine::Collider> _collider;

  bool IsOn() const { return _isOn; }
  void TurnOnOff(bool isOn);
  // A level outside 1 to the table's length leaves the obstacle as it is.
  void SetSizeByLevel(int level);

 private:
  bool _isOn = false;
};

}  // namespace thornveil
