/*
 * Clears the push debuff of a worker that enters the trigger, provided the controller's static
 * switch is on and the wait started by OnEnable is over.
 */
#include "game/autobattler/Terrain.hpp"

#include "game/autobattler/AutoBattlerController.hpp"
#include "game/units/Object_Buff.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

void Terrain::OnEnable() {
  _isReadyToUse = false;
  // Drops a call still pending from an earlier enabling, which could otherwise end the new wait
  // too soon.
  CancelInvoke("ReadyToUse");
  Invoke("ReadyToUse", DELAY_AFTER_SUMMON, [this] { _isReadyToUse = true; });
}

void Terrain::OnTriggerEnter(engine::Collider& other) {
  if (!AutoBattlerController::isTerrainStopKnockback || !_isReadyToUse) return;
  if (other.Tag() != WORKER_TAG) return;
  const WorkerSense* sense = other.gameObject().GetComponent<WorkerSense>();
  Worker* worker = sense ? sense->_worker.Get() : nullptr;
  if (!worker) return;
  if (Object_Buff* buff = worker->ObjectBuff()) buff->ClearPushDebuff();
}

}  // namespace thornveil
