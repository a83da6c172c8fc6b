/*
 * Drives the animator through one integer: 0 for idle, 1 for drag, 2 for release. Only release is
 * timed, with a named delayed call that returns to idle after one second.
 */
#include "game/presentation/panels/GodModePowerButtonAnimation.hpp"

namespace thornveil {

void GodModePowerButtonAnimation::Start() { PlayIdle(); }

void GodModePowerButtonAnimation::PlayIdle() { SetKey(POWER_BUTTON_IDLE_KEY); }

void GodModePowerButtonAnimation::PlayDrag() {
  // A new press outlasts the last release's clip.
  CancelInvoke(ON_IDLE);
  SetKey(POWER_BUTTON_DRAG_KEY);
}

void GodModePowerButtonAnimation::PlayRelease() {
  // A second release restarts the full second, so the earlier call cannot cut its clip short.
  CancelInvoke(ON_IDLE);
  SetKey(POWER_BUTTON_RELEASE_KEY);
  Invoke(ON_IDLE, RELEASE_CLIP_LENGTH, [this] { OnIdle(); });
}

void GodModePowerButtonAnimation::OnIdle() { SetKey(POWER_BUTTON_IDLE_KEY); }

void GodModePowerButtonAnimation::SetKey(int key) {
  if (engine::Animator* animator = _animator.Get()) animator->SetInteger(KEY, key);
}

}  // namespace thornveil
