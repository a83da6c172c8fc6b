#pragma once
// Glides the map camera to a point along an easing curve (x and z only), and carries out the
// cut-scene camera moves: a glide after a delay, and a short glide followed by tracking.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/render/AnimationCurve.hpp"

namespace thornveil {

class Camera_Lerp_To_Target : public engine::Component {
 public:
  static engine::InstanceSlot<Camera_Lerp_To_Target> Instance;
  static constexpr float TRACKING_LERP_TIMER = 0.1f;

  engine::AnimationCurve animationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float lerpTimer = 0.0f;

  void LerpTo(glm::vec3 center, float lerpTimer, std::function<void()> callback = {}, bool isForce = false);
  void OnCutsceneCameraLerp(engine::GameObject* target, glm::vec3 offset, float lerpTimer, float delayTimer);
  void OnCutsceneCameraTrack(engine::GameObject* target, glm::vec3 offset, float lerpTimer, float delayTimer);
  void OnEndCutscene();
  // Stops the world glide, the cut-scene glide and the tracking where they are.
  void StopAll();
  bool IsGliding() const;

  void Awake() override;
  void OnDestroy() override;
  ~Camera_Lerp_To_Target() override { Instance.Release(this); }

 private:
  engine::Routine Glide(std::function<void()> callback);
  engine::Routine CutsceneGlide(float duration, float delay);
  engine::Routine Track(engine::Handle<engine::GameObject> target, glm::vec3 offset, float duration);

  glm::vec3 _target{0.0f};
  float _currentLerpTimer = 0.0f;
  engine::RoutineHandle glide_, cutsceneGlide_, tracking_;
  engine::Subscriptions cutscene_;
};

}  // namespace thornveil
