#pragma once
// The orders a unit takes. So far the walk to a point with a call on arrival.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Object.hpp"
#include "game/units/Object_Movement.hpp"

namespace thornveil {

class Worker;

class Object_Command : public engine::Component {
 public:
  using OnArrive = std::function<void(Worker*)>;

  // Walks to within stopDistance of the position and then calls back with the worker (the unit's
  // own when none is given). A unit already that close arrives on its next frame.
  void Move(glm::vec3 position, OnArrive onArrive, float stopDistance, Worker* worker = nullptr,
            Object_Movement::BypassNavMesh bypassNavMesh = Object_Movement::BypassNavMesh::No,
            Object_Movement::AgentWarp agentWarp = Object_Movement::AgentWarp::Yes);
};

}  // namespace thornveil
