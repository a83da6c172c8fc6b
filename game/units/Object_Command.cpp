#include "game/units/Object_Command.hpp"

#include "engine/core/Handle.hpp"
#include "game/units/Worker.hpp"

namespace thornveil {

void Object_Command::Move(glm::vec3 position, OnArrive onArrive, float stopDistance, Worker* worker,
                          Object_Movement::BypassNavMesh bypassNavMesh, Object_Movement::AgentWarp agentWarp) {
  auto* movement = gameObject().GetComponent<Object_Movement>();
  if (!movement) movement = gameObject().AddComponent<Object_Movement>();
  Worker* arriving = worker ? worker : gameObject().GetComponent<Worker>();
  if (Worker* own = gameObject().GetComponent<Worker>()) own->OnOrderMove();
  movement->Move(position, std::move(onArrive), stopDistance, arriving, bypassNavMesh, agentWarp);
}

}  // namespace thornveil
