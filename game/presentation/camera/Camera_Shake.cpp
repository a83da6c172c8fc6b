/*
 * Moves its own object about a remembered rest position for a given time. Callers go through the
 * static Shake, which hands over to the claimed instance; StartShake then notes the rest position,
 * stops the shake in progress and starts one of two routines. Both routines count time with
 * _fakeDelta, which Update must refresh each frame from the real-time clock.
 */
#include "game/presentation/camera/Camera_Shake.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"

#include "game/foundation/Game_Clock.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<Camera_Shake> Camera_Shake::Instance;

void Camera_Shake::Awake() {
  Instance.Claim(this);
  // Both times start equal, so the first delta spans the time since Awake, not since startup.
  _timeAtCurrentFrame = _timeAtLastFrame = static_cast<float>(Game_Clock::RealtimeSinceStartup());
}
void Camera_Shake::OnDestroy() { Instance.Release(this); }

void Camera_Shake::Update() {
  _timeAtCurrentFrame = static_cast<float>(Game_Clock::RealtimeSinceStartup());
  _fakeDelta = _timeAtCurrentFrame - _timeAtLastFrame;
  _timeAtLastFrame = _timeAtCurrentFrame;
}

void Camera_Shake::Shake(float duration, float amount, int shakeType, float delay, bool isLerping) {
  // Without a claimed instance the request is dropped.
  if (auto* s = Instance.Get()) s->StartShake(duration, amount, shakeType, delay, isLerping);
}

void Camera_Shake::StartShake(float duration, float amount, int shakeType, float delay, bool isLerping) {
  _originalPos = transform().LocalPosition();
  StopAllRoutines();
  if (!gameObject().ActiveInHierarchy()) return;
  if (shakeType == 0)
    StartRoutine(RandomShake(duration, amount, delay, isLerping));
  else if (shakeType == 1)
    StartRoutine(HorizontalShake(duration, amount, delay));
}

Routine Camera_Shake::WaitReal(float seconds) {
  float waited = 0.0f;
  while (waited < seconds) {
    co_await WaitFrame{};
    waited += _fakeDelta;
  }
}

Routine Camera_Shake::RandomShake(float duration, float amount, float delay, bool isLerping) {
  if (delay > 0.0f) co_await WaitReal(delay);
  while (duration > 0.0f) {
    if (!isLerping) {
      glm::vec3 p;
      // Points outside the unit sphere are drawn again, so the offset is never longer than amount:
      // (0.9, 0.9, 0) has squared length 1.62 and is rejected.
      do {
        p = {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
      } while (glm::dot(p, p) > 1.0f);
      transform().SetLocalPosition(_originalPos + p * amount);
    }
    co_await WaitFrame{};
    duration -= _fakeDelta;
  }
  if (!isLerping) transform().SetLocalPosition(_originalPos);
}

Routine Camera_Shake::HorizontalShake(float duration, float amount, float delay) {
  if (delay > 0.0f) co_await WaitReal(delay);
  const glm::vec3 rest = _originalPos;
  const glm::vec3 legs[3][2] = {{rest, rest + glm::vec3(-amount, 0, 0)},
                                {rest, rest + glm::vec3(amount, 0, 0)},
                                {rest + glm::vec3(amount, 0, 0), rest}};
  // A cycle, once begun, always runs to its end.
  while (duration > 0.0f) {
    // At 0.02 s a frame, a leg takes two frames and a cycle 0.12 s, so a duration of 0.2 runs two
    // cycles.
    for (auto& leg : legs) {
      float legTime = 0.0f;
      while (legTime < HORIZONTAL_LEG_TIME) {
        legTime += _fakeDelta;
        duration -= _fakeDelta;
        float f = std::clamp(legTime / HORIZONTAL_LEG_TIME, 0.0f, 1.0f);
        transform().SetLocalPosition(leg[0] + (leg[1] - leg[0]) * f);
        co_await WaitFrame{};
      }
    }
  }
  transform().SetLocalPosition(rest);
}

}  // namespace thornveil
