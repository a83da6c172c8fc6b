#include "game/units/Object_Animation.hpp"

#include "game/world/BaseCulling.hpp"

namespace thornveil {

bool Object_Animation::HasController() const { return animator && animator->runtimeAnimatorController != nullptr; }

void Object_Animation::SetKeyParameter(int key, bool /*isFromMovementAnimation*/, bool /*isFromCasting*/) {
  EnableAnimator(true, key);
  if (!HasController() || key == key_) return;
  key_ = key;
  animator->SetInteger(KEY_PARAMETER, key);
  if (!animator->CurrentState().empty()) animator->Play(animator->CurrentState(), 0, 0.0f);
}

void Object_Animation::EnableAnimator(bool isEnable, int key) {
  if (!animator) return;
  if (!culling) {
    animator->SetEnabled(isEnable);
    return;
  }
  bool isActionKey = key == KEY_ACTION || key == KEY_ACTION_NEWCOMER;
  if (isEnable && isActionKey) {
    animator->SetEnabled(true);
    return;
  }
  // The culling puts the state machine back when the unit comes into view.
  if (isEnable && culling->IsInvisible()) return;
  animator->SetEnabled(isEnable);
  if (culling->IsInvisibleFromMainCamera()) culling->InvisibleNow();
}

bool Object_Animation::IsActionAnimationPlayingNow(bool /*isFromCasting*/) const {
  return HasController() && (key_ == KEY_ACTION || key_ == KEY_ACTION_NEWCOMER);
}

}  // namespace thornveil
