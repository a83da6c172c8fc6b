#pragma once
// Sparks that fly from one point to every worker of a class.
#include <vector>

#include "engine/assets/Assets.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "game/presentation/effects/HomingMover.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class Homing : public engine::Component {
 public:
  engine::TemplatePtr homingTemplate;
  engine::Handle<engine::GameObject> startPosition;

  void Fire(worker_group::Classes classes);
  // A free mover placed at the start, or a new one; null when none can be made.
  HomingMover* GetAvailableHoming();
  void ReachEndPosition(HomingMover* homingMover);

  const std::vector<engine::Handle<HomingMover>>& FreeMovers() const { return free_; }
  const std::vector<engine::Handle<HomingMover>>& UsingMovers() const { return using_; }

 private:
  glm::vec3 StartPoint() const;

  std::vector<engine::Handle<HomingMover>> free_;
  std::vector<engine::Handle<HomingMover>> using_;
};

}  // namespace thornveil
