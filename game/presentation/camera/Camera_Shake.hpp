#pragma once
// Shakes the object that holds the camera, counting real time so game speed never slows it.
#include <glm/glm.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class Camera_Shake : public engine::Component {
 public:
  static engine::InstanceSlot<Camera_Shake> Instance;
  static constexpr float HORIZONTAL_LEG_TIME = 0.04f;

  // shakeType 0: random, 1: horizontal; any other starts nothing.
  static void Shake(float duration, float amount, int shakeType, float delay = 0.0f, bool isLerping = false);

  glm::vec3 OriginalPos() const { return _originalPos; }

  void Awake() override;
  void OnDestroy() override;
  ~Camera_Shake() override { Instance.Release(this); }
  void Update() override;

 private:
  void StartShake(float duration, float amount, int shakeType, float delay, bool isLerping);
  engine::Routine RandomShake(float duration, float amount, float delay, bool isLerping);
  engine::Routine HorizontalShake(float duration, float amount, float delay);
  engine::Routine WaitReal(float seconds);

  glm::vec3 _originalPos{0.0f};
  float _timeAtCurrentFrame = 0.0f;
  float _timeAtLastFrame = 0.0f;
  float _fakeDelta = 0.0f;
};

}  // namespace thornveil
