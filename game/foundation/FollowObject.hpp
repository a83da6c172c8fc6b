#pragma once
// Keeps its object on a target, or on the centre of a group of units; switches itself off
// (forgetting both) when neither is left. Bubbles and floating texts ride on it.
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class FollowObject : public engine::Component {
 public:
  using Members = std::vector<engine::Handle<engine::Component>>;

  engine::GameObject* FollowTarget() const { return _followTarget.Get(); }
  void SetFollowTarget(engine::GameObject* target);
  const Members& FollowBaseObjects() const { return _followBaseObjects; }
  void SetFollowBaseObjects(Members units);
  void SetUpdate(bool isUpdate);

  void Update() override;

 private:
  engine::Handle<engine::GameObject> _followTarget;
  Members _followBaseObjects;
};

}  // namespace thornveil
