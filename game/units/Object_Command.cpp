#include "game/units/Object_Command.hpp"

#include "engine/core/Handle.hpp"
#include "game/units/Worker.hpp"

namespace thornveil {

void Object_Command::Move(glm::vec3 position, OnArrive onArrive, float stopDistance, Worker* worker,
                          Object_Movement::BypassNavMesh, Object_Movement::AgentWarp) {
  auto* movement = gameObject().GetComponent<Object_Movement>();
  if (!movement) movement = gameObject().AddComponent<Object_Movement>();
  glm::vec3 at = transform().Position();
  float distance = glm::distance(at, position);
  glm::vec3 goal =
      distance > stopDistance && distance > 0.0f ? position + (at - position) / distance * stopDistance : at;
  engine::Handle<Worker> arriving(worker ? worker : gameObject().GetComponent<Worker>());
  movement->MoveThrough({goal}, 0.0f, true, [arriving, onArrive = std::move(onArrive)] {
    if (onArrive) onArrive(arriving.Get());
  });
}

}  // namespace thornveil
