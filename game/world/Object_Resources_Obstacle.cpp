#include "game/world/Object_Resources_Obstacle.hpp"

#include "engine/physics/Collider.hpp"

namespace thornveil {

void Object_Resources_Obstacle::TurnOnOff(bool isOn) {
  _isOn = isOn;
  if (_collider) _collider->SetEnabled(isOn);
}

void Object_Resources_Obstacle::SetSizeByLevel(int level) {
  if (!_obstacleObject || level < 1 || static_cast<std::size_t>(level) > _heightAndScaleXAndScaleYs.size()) return;
  const glm::vec3 e = _heightAndScaleXAndScaleYs[static_cast<std::size_t>(level - 1)];
  _obstacleObject->transform().SetLocalPosition({0.0f, e.x, 0.0f});
  _obstacleObject->transform().SetLocalScale({e.y, e.z, 1.0f});
}

}  // namespace thornveil
