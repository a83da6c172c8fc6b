#include "game/units/Object_Movement.hpp"

#include "engine/core/Engine.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Game_Clock.hpp"

namespace thornveil {

void Object_Movement::MoveThrough(std::vector<glm::vec3> points, float speed, bool isUsingWalkAnimation,
                                  std::function<void()> onReach) {
  points_ = std::move(points);
  if (speed > 0.0f) moveSpeed = speed;
  isUsingWalkAnimation_ = isUsingWalkAnimation && !points_.empty();
  onReach_ = std::move(onReach);
}

void Object_Movement::StopMoving() {
  points_.clear();
  isUsingWalkAnimation_ = false;
  onReach_ = nullptr;
}

void Object_Movement::Update() {
  if (points_.empty()) return;
  float step = moveSpeed * Game_Clock::Delta();
  glm::vec3 at = transform().Position();
  while (!points_.empty() && step > 0.0f) {
    glm::vec3 goal = points_.front();
    float d = glm::distance(at, goal);
    if (d <= step) {
      at = goal;
      step -= d;
      points_.erase(points_.begin());
    } else {
      at += (goal - at) / d * step;
      step = 0.0f;
    }
  }
  transform().SetPosition(at);
  if (points_.empty()) {
    isUsingWalkAnimation_ = false;
    if (auto done = std::move(onReach_)) done();
  }
}

}  // namespace thornveil
