#include "game/world/Object_Resources_Obstacle.hpp"

#include "engine/nav/NavMeshObstacle.hpp"
#include "engine/physics/Collider.hpp"

namespace thornveil {

void Object_Resources_Obstacle::TurnOnOff(bool isOn) {
  _isOn = isOn;
  if (_navMeshObstacle) _navMeshObstacle->SetEnabled(isOn);
  if (_collider) _collider->SetEnabled(isOn);
}

void Object_Resources_Obstacle::SetSizeByLevel(int level) {
  if (!_navMeshObstacle || level < 1 || static_cast<std::size_t>(level) > _heightAndScaleXAndScaleYs.size()) return;
  const glm::vec3 e = _heightAndScaleXAndScaleYs[static_cast<std::size_t>(level - 1)];
  // The table's two scales span the ground, which is x and z here (y is height).
  engine::Transform& t = _navMeshObstacle->transform();
  t.SetLocalPosition({0.0f, e.x, 0.0f});
  t.SetLocalScale({e.y, 1.0f, e.z});
  _navMeshObstacle->Refresh();
}

}  // namespace thornveil
