/*
 * Moves the camera over x and z with three routines, for world glides, cut-scene glides and
 * cut-scene tracking, and leaves its height alone. LerpTo starts the first; events from Cutscene,
 * subscribed in Awake, start the others. The routines share the elapsed timer, and the two glides
 * also share _target, so StopAll runs before a new one starts. OnEndCutscene stops them and puts
 * the camera at a fixed spot.
 */
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/presentation/camera/Camera_Follow_Target.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<Camera_Lerp_To_Target> Camera_Lerp_To_Target::Instance;

void Camera_Lerp_To_Target::Awake() {
  Instance.Claim(this);
  cutscene_ += Cutscene::onCameraLerp().Subscribe(
      [this](GameObject* target, glm::vec3 offset, float lerp, float delay) { OnCutsceneCameraLerp(target, offset, lerp, delay); });
  cutscene_ += Cutscene::onCameraTrack().Subscribe(
      [this](GameObject* target, glm::vec3 offset, float lerp, float delay) { OnCutsceneCameraTrack(target, offset, lerp, delay); });
  cutscene_ += Cutscene::onEndCutscene().Subscribe([this] { OnEndCutscene(); });
}
void Camera_Lerp_To_Target::OnDestroy() {
  cutscene_.Clear();
  Instance.Release(this);
}

void Camera_Lerp_To_Target::StopAll() {
  StopRoutine(glide_);
  StopRoutine(cutsceneGlide_);
  StopRoutine(tracking_);
  glide_ = cutsceneGlide_ = tracking_ = {};
}

bool Camera_Lerp_To_Target::IsGliding() const {
  return IsRunning(glide_) || IsRunning(cutsceneGlide_) || IsRunning(tracking_);
}

void Camera_Lerp_To_Target::LerpTo(glm::vec3 center, float duration, std::function<void()> callback, bool isForce) {
  if (!isForce && Scene_Modes::isWentToAutoBattler) return;
  StopAll();
  // A target still being followed would pull the camera off the glide in its own LateUpdate.
  if (auto* follow = Camera_Follow_Target::Instance.Get()) follow->UnfollowTarget();
  _target = center;
  lerpTimer = duration;
  // On an inactive object no routine starts and the callback is not run.
  if (!gameObject().ActiveInHierarchy()) return;
  glide_ = StartRoutine(Glide(std::move(callback)));
}

Routine Camera_Lerp_To_Target::Glide(std::function<void()> callback) {
  _currentLerpTimer = 0.0f;
  glm::vec3 start = transform().Position();
  // With no curve the camera stays put, but the callback still runs.
  if (animationCurve.Empty()) {
    if (callback) callback();
    co_return;
  }
  _target.y = start.y;
  // A duration of zero or less skips the loop, so nothing is divided by zero and the camera jumps
  // to the target below.
  while (_currentLerpTimer < lerpTimer) {
    _currentLerpTimer += Game_Clock::Delta();
    float f = std::clamp(animationCurve.Evaluate(_currentLerpTimer / lerpTimer), 0.0f, 1.0f);
    glm::vec3 p = transform().Position();
    // Half a second into a two-second glide the curve is read at 0.25; if it gives 0.2, a move
    // from x 10 to 20 stands at 12.
    p.x = start.x + (_target.x - start.x) * f;
    p.z = start.z + (_target.z - start.z) * f;
    transform().SetPosition(p);
    co_await WaitFrame{};
  }
  glm::vec3 p = transform().Position();
  transform().SetPosition({_target.x, p.y, _target.z});
  if (callback) callback();
}

void Camera_Lerp_To_Target::OnCutsceneCameraLerp(GameObject* target, glm::vec3 offset, float duration, float delayTimer) {
  // Without a target the last _target stands; with one, its position is taken now, before the
  // delay, and its later movement is not followed.
  if (target) _target = target->transform().Position() + offset;
  StopAll();
  if (!gameObject().ActiveInHierarchy()) return;
  cutsceneGlide_ = StartRoutine(CutsceneGlide(duration, delayTimer));
}

Routine Camera_Lerp_To_Target::CutsceneGlide(float duration, float delay) {
  if (delay > 0.0f) co_await WaitRealSeconds{delay};
  _currentLerpTimer = 0.0f;
  // Read after the delay, so the glide begins from wherever the camera is by then.
  glm::vec3 start = transform().Position();
  if (animationCurve.Empty()) co_return;
  _target.y = start.y;
  while (_currentLerpTimer < duration) {
    _currentLerpTimer += Game_Clock::FrameDelta();
    float f = std::clamp(animationCurve.Evaluate(_currentLerpTimer / duration), 0.0f, 1.0f);
    glm::vec3 p = transform().Position();
    p.x = start.x + (_target.x - start.x) * f;
    p.z = start.z + (_target.z - start.z) * f;
    transform().SetPosition(p);
    co_await WaitFrame{};
  }
}

void Camera_Lerp_To_Target::OnCutsceneCameraTrack(GameObject* target, glm::vec3 offset, float duration, float) {
  StopAll();
  if (!gameObject().ActiveInHierarchy()) return;
  tracking_ = StartRoutine(Track(Handle<GameObject>(target), offset, duration));
}

Routine Camera_Lerp_To_Target::Track(Handle<GameObject> target, glm::vec3 offset, float duration) {
  _currentLerpTimer = 0.0f;
  glm::vec3 start = transform().Position();
  if (!target) co_return;
  if (!animationCurve.Empty()) {
    // Fixed for the short approach; the tracking loop below picks up any movement since.
    glm::vec3 final = target->transform().Position() + offset;
    while (_currentLerpTimer < TRACKING_LERP_TIMER) {
      _currentLerpTimer += Game_Clock::FrameDelta();
      float f = std::clamp(animationCurve.Evaluate(_currentLerpTimer / TRACKING_LERP_TIMER), 0.0f, 1.0f);
      glm::vec3 p = transform().Position();
      p.x = start.x + (final.x - start.x) * f;
      p.z = start.z + (final.z - start.z) * f;
      transform().SetPosition(p);
      co_await WaitFrame{};
    }
  }
  // The approach does not count towards the duration: a duration of 2 gives about 2.1 seconds in
  // all.
  _currentLerpTimer = 0.0f;
  while (_currentLerpTimer < duration) {
    _currentLerpTimer += Game_Clock::FrameDelta();
    // The target can vanish during a wait, so the handle is tested again each frame.
    if (!target) co_return;
    glm::vec3 t = target->transform().Position();
    glm::vec3 p = transform().Position();
    transform().SetPosition({t.x + offset.x, p.y, t.z + offset.z});
    co_await WaitFrame{};
  }
}

void Camera_Lerp_To_Target::OnEndCutscene() {
  StopAll();
  glm::vec3 p = transform().Position();
  transform().SetPosition({0.0f, p.y, 1.5f});
}

}  // namespace thornveil
