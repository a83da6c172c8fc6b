#pragma once
// Walks a unit through a list of points on the ground. So far the straight walk that scripted
// scenes ask for; path finding comes with the units.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.hpp"

namespace thornveil {

class Object_Movement : public engine::Component {
 public:
  // Whether an order's walk may leave the walkable ground, and whether the agent may jump onto
  // it first. The straight walk honours neither yet.
  enum class BypassNavMesh : int { No = 0, Yes = 1 };
  enum class AgentWarp : int { No = 0, Yes = 1 };

  // A walk with its animation plays the walk state and ends in the idle state.
  static constexpr const char* WALK_STATE = "Walk";
  static constexpr const char* IDLE_STATE = "Idle";

  float moveSpeed = 2.0f;
  // The unit is tired out and idles asleep.
  bool isNeedSleep = false;
  bool IsNeedSleep() const { return isNeedSleep; }

  // An empty list stops the walk where the unit stands.
  void MoveThrough(std::vector<glm::vec3> points, float speed, bool isUsingWalkAnimation,
                   std::function<void()> onReach = {});
  void StopMoving();
  bool IsMoving() const { return !points_.empty(); }
  bool IsUsingWalkAnimation() const { return isUsingWalkAnimation_; }

  void Update() override;

 private:
  std::vector<glm::vec3> points_;
  std::function<void()> onReach_;
  bool isUsingWalkAnimation_ = false;
};

}  // namespace thornveil
