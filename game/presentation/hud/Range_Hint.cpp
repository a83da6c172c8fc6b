/*
 * Places and sizes a ring, switches it on and lets a routine switch it off when its time runs out.
 * OnHintArea also sends the camera there first.
 */
#include "game/presentation/hud/Range_Hint.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<Range_Hint> Range_Hint::Instance;

void Range_Hint::Awake() {
  Instance.Claim(this);
  if (objMain) objMain->SetActive(false);
}
void Range_Hint::OnDestroy() { Instance.Release(this); }

void Range_Hint::OnHintArea(glm::vec3 center, float range, float lerpTimer) {
  if (auto* lerp = Camera_Lerp_To_Target::Instance.Get()) lerp->LerpTo(center, lerpTimer, {}, false);
  // The ring's time starts now, not when the camera arrives.
  SetRingByRange(center, range, DEFAULT_TIMER);
}

void Range_Hint::SetRingByRange(glm::vec3 center, float range, float timer) {
  transform().SetPosition(center);
  // Flatter in height than in width: a range of 10 gives 9, 8, 9.
  if (obj) obj->transform().SetLocalScale({range * 0.9f, range * 0.8f, range * 0.9f});
  // An older countdown left running would switch the new ring off too early.
  StopRoutine(show_);
  if (objMain) objMain->SetActive(true);
  if (!gameObject().ActiveInHierarchy()) return;
  show_ = StartRoutine(Show(timer));
}

Routine Range_Hint::Show(float timer) {
  while (timer > 0.0f) {
    co_await WaitFrame{};
    // Counts game time, so the ring lasts as long as that clock needs to use up the timer.
    timer = std::max(0.0f, timer - Game_Clock::Delta());
  }
  if (objMain) objMain->SetActive(false);
}

}  // namespace thornveil
