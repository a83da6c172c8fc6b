#include "game/units/Object_Movement.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Engine.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Game_Clock.hpp"

namespace thornveil {

namespace {
// Units whose controller has no such state keep what they play.
void PlayIfKnown(engine::GameObject& unit, const char* state) {
  auto* animator = unit.GetComponent<engine::Animator>();
  auto graph = animator ? animator->Graph() : nullptr;
  if (graph && graph->FindState(state) && !animator->IsPlaying(state)) animator->Play(state, 0, 0.0f);
}
}  // namespace

void Object_Movement::MoveThrough(std::vector<glm::vec3> points, float speed, bool isUsingWalkAnimation,
                                  std::function<void()> onReach) {
  points_ = std::move(points);
  if (speed > 0.0f) moveSpeed = speed;
  isUsingWalkAnimation_ = isUsingWalkAnimation && !points_.empty();
  onReach_ = std::move(onReach);
  if (isUsingWalkAnimation_) PlayIfKnown(gameObject(), WALK_STATE);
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
    if (isUsingWalkAnimation_) PlayIfKnown(gameObject(), IDLE_STATE);
    isUsingWalkAnimation_ = false;
    if (auto done = std::move(onReach_)) done();
  }
}

}  // namespace thornveil
