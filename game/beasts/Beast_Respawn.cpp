/*
 * Makes a dead creature usable again after a wait. ReadyToRespawn clears the ready flag and starts
 * the countdown, whose end sets the flag. IsReusable checks that flag along with the creature's
 * own state, and RespawnNoTimer clears it, places the creature and initializes it anew.
 */
#include "game/beasts/Beast_Respawn.hpp"

#include "game/beasts/Beast.hpp"
#include "game/foundation/TimerUpdate.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"

namespace thornveil {

Beast* Beast_Respawn::TheBeast() {
  if (!beast) beast = engine::Handle<Beast>(gameObject().GetComponent<Beast>());
  return beast.Get();
}

void Beast_Respawn::ReadyToRespawn() {
  // A second call restarts the wait from the full READY_TIMER instead of leaving two countdowns to
  // set the flag.
  if (_countdown) StopRoutine(_countdown);
  _countdown = {};
  isReadyToRespawn = false;
  // On an inactive object no countdown starts, and the flag stays false until a later call finds
  // the object active.
  if (gameObject().ActiveInHierarchy()) _countdown = StartRoutine(Countdown());
}

engine::Routine Beast_Respawn::Countdown() {
  float left = READY_TIMER;
  for (;;) {
    left = TimerUpdate::Update(left, 1.0f);
    if (left <= 0.0f) break;
    co_await engine::WaitFrame{};
  }
  _countdown = {};
  isReadyToRespawn = true;
}

bool Beast_Respawn::IsReusable(const Beast* beast) {
  if (!beast || beast->gameObject().IsDestroyPending() || !beast->IsDead() || beast->IsMarked() ||
      beast->isUseInCutscene)
    return false;
  const Beast_Respawn* respawn = beast->beast_Respawn.Get();
  return respawn && respawn->IsReadyToRespawn();
}

void Beast_Respawn::RespawnNoTimer(glm::vec3 position, bool isForce) {
  if (!isForce && !isReadyToRespawn) return;
  // Cleared on a forced respawn too, so a finished wait is not used twice.
  isReadyToRespawn = false;
  Beast* b = TheBeast();
  if (!b) return;
  ++respawnCount;
  ++recycledCount;
  b->transform().SetPosition(position);
  b->Initialize(nullptr);
  if (Fog_Of_War_Object_SetActive* fog = b->fog_Of_War_Object_SetActive.Get()) {
    fog->ReviveFromDead();
    // Without a fog on the map every beast stands in the open; under one it shows once a
    // revealed neighbour is beside it.
    if (!Fog_Of_War_Object_SetActive::isFogLaidOut.Get())
      fog->SetRendererActive(true, false);
    else
      fog->DetectNearbyRevealed();
  }
}

}  // namespace thornveil
