#pragma once
// One flying currency icon: a random burst from where it starts, then an approach to its end,
// which it follows when the end moves. Positions are screen pixels with a depth.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/AnimationCurve.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace thornveil {

class UI_Coin_Fly_Move : public engine::Component {
 public:
  static constexpr float ARRIVE_DISTANCE = 0.3f;

  engine::Handle<engine::Image> _image;
  engine::Handle<engine::RectTransform> _rectTransform;
  glm::vec3 endPos{0.0f};
  engine::Handle<engine::GameObject> endPosTransform;
  engine::AnimationCurve lerpCurve;
  engine::AnimationCurve lerpCurveScale;
  float burstPower = 0.0f;
  float burstTimer = 0.0f;
  float lerpTimer = 1.0f;
  float currentLerpTimer = 0.0f;

  float amount = 0.0f;
  bool isDecrease = false;
  bool isScaleDown = false;
  bool isEndPosWorldSpace = false;
  std::function<void()> callback;
  std::function<void(UI_Coin_Fly_Move*)> coinArriveCallback;

  void PlayCoinFlyEffectTransform(engine::GameObject* endPosTransform, engine::AnimationCurve lerpCurve,
                                  engine::AnimationCurve lerpCurveScale, float lerpTimer, float burstPower,
                                  float burstTimer, std::function<void(UI_Coin_Fly_Move*)> coinArriveCallback,
                                  glm::vec2 lerpTimerUncertainty, int fireCount, float amount, bool isDecrease,
                                  bool isScaleDown, bool isEndPosWorldSpace, std::function<void()> callback);
  void PlayCoinFlyEffect(glm::vec3 endPos, engine::AnimationCurve lerpCurve, engine::AnimationCurve lerpCurveScale,
                         float lerpTimer, float burstPower, float burstTimer,
                         std::function<void(UI_Coin_Fly_Move*)> coinArriveCallback, glm::vec2 lerpTimerUncertainty,
                         int fireCount, float amount, bool isDecrease, bool isScaleDown, bool isEndPosWorldSpace,
                         std::function<void()> callback);

  // Where the icon is now, in screen pixels.
  glm::vec3 ScreenPosition() const { return position_; }
  void SetScreenPosition(glm::vec3 p);
  bool IsFlying() const { return flying_; }
  // Seconds the current flight has run.
  float FlightTime() const { return flightTime_; }

  // The screen point of an end object: the centre of a UI element, or a world object seen by
  // the game camera.
  static bool EndPointOf(const engine::GameObject& end, bool isWorldSpace, glm::vec3& out);

  void Update() override;

 private:
  void Begin(float lerpTimer, float burstPower, float burstTimer, glm::vec2 uncertainty);
  void Land();

  glm::vec3 position_{0.0f};
  float scale_ = 1.0f;
  bool flying_ = false;
  bool hasEndObject_ = false;
  float flightTime_ = 0.0f;
  float maximumFlightTime_ = 0.0f;
  bool firstFrame_ = true;
  glm::vec3 burstPoint_{0.0f};
  float burstSpeed_ = 1.0f;
};

}  // namespace thornveil
