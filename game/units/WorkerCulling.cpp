/*
 * Lets a worker turn invisible only if it is not so already and no action animation is playing;
 * without a worker or an animation, the first test alone decides.
 */
#include "game/units/WorkerCulling.hpp"

#include "game/units/Object_Animation.hpp"
#include "game/units/Worker.hpp"

namespace thornveil {

bool WorkerCulling::IsAbleToInvisible() const {
  if (IsInvisible()) return false;
  if (!_worker) return true;
  auto* animation = _worker->gameObject().GetComponentInChildren<Object_Animation>(true);
  return !animation || !animation->IsActionAnimationPlayingNow(false);
}

}  // namespace thornveil
