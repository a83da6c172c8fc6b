/*
 * The point test collects the colliders around a position and hands them to the list test, which
 * refuses the spot at the first shown worker.
 */
#include "game/autobattler/AutoBattlerUtillities.hpp"

#include "engine/physics/Physics.hpp"
#include "game/data/SettingConst.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Hurt.hpp"

namespace thornveil {

bool AutoBattlerUtillities::IsPositionAvailableToSpawn(glm::vec3 position) {
  return IsPositionAvailableToSpawn(
      engine::Physics::OverlapSphere(position, SPAWN_CHECK_RADIUS, engine::LayerMask(SettingConst::LAYERMASK_DETECT)));
}

bool AutoBattlerUtillities::IsPositionAvailableToSpawn(const std::vector<engine::Collider*>& colliders) {
  // Null entries and colliders without a Worker do not block, so an empty list means the spot is
  // free.
  for (const engine::Collider* collider : colliders)
    if (collider && IsWorkerRender(collider->gameObject().GetComponent<Worker>())) return false;
  return true;
}

bool AutoBattlerUtillities::IsWorkerRender(const Worker* worker) {
  if (!worker) return false;
  const Worker_Hurt* hurt = worker->worker_Hurt.Get();
  const engine::GameObject* renderer = hurt ? hurt->_objRenderer.Get() : nullptr;
  // A worker with no hurt look or renderer, or one hidden through a parent object, counts as not
  // shown.
  return renderer && renderer->ActiveInHierarchy();
}

}  // namespace thornveil
