/*
 * Builds a lasting object for the clock; the first clock to wake claims the slot, and Update
 * returns early in any other, so one frame is taken off once.
 */
#include "game/presentation/input/RapidTapFix_Clock.hpp"

#include "game/foundation/Game_Clock.hpp"
#include "game/presentation/input/RapidTapFix.hpp"

namespace thornveil {

RapidTapFix_Clock* RapidTapFix_Clock::Build() {
  engine::GameObject* o = engine::GameObject::Create("RapidTapFix_Clock");
  engine::DontDestroyOnLoad(o);
  return o->AddComponent<RapidTapFix_Clock>();
}

void RapidTapFix_Clock::Awake() { Instance.ClaimFirst(this); }

void RapidTapFix_Clock::Update() {
  if (Instance.Get() != this) return;
  RapidTapFix::Step(Game_Clock::RealDelta());
}

}  // namespace thornveil
