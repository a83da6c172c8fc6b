/*
 * Moves the camera towards a followed object a little in each LateUpdate. Follow decides from the
 * settings, the save and the scene mode whether to accept a target, and LateUpdate then damps x
 * and z towards it until UnfollowTarget clears the handle. Velocity is kept between frames, so
 * each step depends on the ones before it. BringIntoView tries Follow first and, under automatic
 * orders, hands the move to Camera_Lerp_To_Target, which in turn drops the target held here.
 */
#include "game/presentation/camera/Camera_Follow_Target.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "game/data/GameSettingData.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/flow/Presentation_Database.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<Camera_Follow_Target> Camera_Follow_Target::Instance;

namespace {

// Critically damped spring towards the goal, the usual "smooth damp".
float SmoothDamp(float current, float goal, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  // With a smoothTime of 0.3 and a dt of 0.15, x is 1 and e about 0.368; from rest at 0 with the
  // goal at 10, the result is about 2.63.
  float x = omega * dt;
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - goal;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = goal + (change + temp) * e;
  // Never overshoot the goal.
  if ((goal - current > 0.0f) == (out > goal)) {
    out = goal;
    // The position now equals the goal, so this sets the velocity to zero; the dt test avoids
    // dividing by zero.
    velocity = dt > 0.0f ? (out - goal) / dt : 0.0f;
  }
  return out;
}

}  // namespace

const GameSettingData& Camera_Follow_Target::Settings() const {
  // Static because a reference to it is returned.
  static const GameSettingData defaults;
  if (settingData) return *settingData;
  const GameSettingData* loaded = Presentation_Database::Settings();
  return loaded ? *loaded : defaults;
}

void Camera_Follow_Target::Awake() {
  Instance.Claim(this);
  // Read once here; afterwards TickReduction lowers it, stopping at zero.
  _followWorkerAfterOrderCount = Settings().automaticFollowAfterRequestAcceptedCount;
}

void Camera_Follow_Target::OnDestroy() { Instance.Release(this); }

void Camera_Follow_Target::Follow(GameObject* target, bool isFromRequestAccepted, bool isForce,
                                  std::optional<glm::vec3> offset) {
  const GameSettingData& s = Settings();
  // This refusal and the next one hold even when isForce is set.
  if (s.isAutomaticOrder) return;
  if (Save* save = SaveStatic::Save(); save && !save->dailyman_Text_Inventory.datas.empty()) return;
  if (!isForce) {
    if (Scene_Modes::isWentToAutoBattler) return;
    if (isFromRequestAccepted) {
      if (!(_followWorkerAfterOrderCount > 0 || s.isCameraFollowOnRequestAccepted)) return;
    } else if (!s.isCameraFollowable) {
      return;
    }
  }
  _target = Handle<GameObject>(target);
  _offset = offset.value_or(glm::vec3(0.0f));
}

void Camera_Follow_Target::UnfollowTarget() { _target.Reset(); }

void Camera_Follow_Target::BringIntoView(GameObject* target) {
  if (!target) return;
  Follow(target, false, false);
  // Follow can refuse without saying so, so the stored target tells whether it took.
  if (_target.Get() == target || !Settings().isAutomaticOrder) return;
  if (Camera_Lerp_To_Target* glide = Camera_Lerp_To_Target::Instance.Get())
    glide->LerpTo(target->transform().Position() + glm::vec3(0.0f, 0.0f, HEIGHT_OFFSET), BRING_INTO_VIEW_SECONDS);
}

void Camera_Follow_Target::TickReduction() {
  _followWorkerAfterOrderCount = std::max(0, _followWorkerAfterOrderCount - 1);
}

void Camera_Follow_Target::LateUpdate() {
  if (!_target) return;
  glm::vec3 p = transform().Position();
  glm::vec3 t = _target->transform().Position();
  glm::vec3 goal{t.x + _offset.x, p.y, t.z + _offset.z + HEIGHT_OFFSET};
  float dt = Game_Clock::FrameDelta();
  p.x = SmoothDamp(p.x, goal.x, _velocity.x, _smoothTimer, dt);
  p.z = SmoothDamp(p.z, goal.z, _velocity.z, _smoothTimer, dt);
  transform().SetPosition(p);
}

}  // namespace thornveil
