/*
 * Flies one icon in two phases, a burst towards a random point and then an approach to the end.
 * The Play methods store the settings and call Begin, Update moves the icon frame by frame, and
 * Land hides it and tells the owner. The start point is not among those settings, so
 * SetScreenPosition has to be called before the first Update. The callback field is merely carried
 * here for the owner to run.
 */
#include "game/presentation/hud/UI_Coin_Fly_Move.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/render/Camera.hpp"
#include "game/presentation/effects/Effect_Time.hpp"

namespace thornveil {

void UI_Coin_Fly_Move::SetScreenPosition(glm::vec3 p) {
  // Stored in full, depth included, even when there is no rectangle to move, so the flight reckons
  // from this value rather than from the layout.
  position_ = p;
  if (!_rectTransform) return;
  engine::GameObject* parent = gameObject().Parent();
  engine::Rect parentRect;
  float s = 1.0f;
  if (parent)
    if (auto* prt = parent->GetComponent<engine::RectTransform>()) prt->Resolve(parentRect, s);
  if (s <= 0.0f) s = 1.0f;
  // Pinned to the parent's top-left corner so the anchored position is the screen point itself.
  _rectTransform->anchorMin = _rectTransform->anchorMax = {0.0f, 0.0f};
  // With the parent's corner at (100, 50) and a scale of 2, the screen point (300, 250) becomes
  // (100, 100).
  _rectTransform->anchoredPosition = (glm::vec2(p) - parentRect.Min()) / s;
}

bool UI_Coin_Fly_Move::EndPointOf(const engine::GameObject& end, bool isWorldSpace, glm::vec3& out) {
  if (isWorldSpace) {
    engine::Camera* cam = engine::Camera::Main();
    if (!cam) return false;
    out = cam->WorldToScreenPoint(end.transform().Position());
    return true;
  }
  // Without a rectangle, the object's plain position is taken as screen pixels. The world-space
  // case above is the one that can fail, and Update then lands the icon.
  if (auto* rt = end.GetComponent<engine::RectTransform>()) {
    glm::vec2 c = rt->ScreenRect().Center();
    out = {c.x, c.y, 0.0f};
    return true;
  }
  out = end.transform().Position();
  return true;
}

void UI_Coin_Fly_Move::Begin(float timer, float power, float burst, glm::vec2 uncertainty) {
  lerpTimer = timer;
  // Reads isDecrease, so the caller must set that first. A decrease has no burst and goes straight
  // to the approach.
  burstPower = isDecrease ? 0.0f : power;
  burstTimer = isDecrease ? 0.0f : burst + engine::Random::Range(uncertainty.x, uncertainty.y);
  currentLerpTimer = 0.0f;
  flightTime_ = 0.0f;
  // However the curves are drawn, an icon lands within this time, so the counters settle.
  maximumFlightTime_ = 3.0f * burstTimer + lerpTimer * lerpTimer;
  // The time limit above uses the burst time after its random part is added: a burst of 3 and a
  // timer of 2 allow 3 * 3 + 2 * 2 = 13 seconds.
  firstFrame_ = true;
  gameObject().SetActive(true);
  flying_ = true;
  SetEnabled(true);
}

void UI_Coin_Fly_Move::PlayCoinFlyEffectTransform(engine::GameObject* end, engine::AnimationCurve curve,
                                                  engine::AnimationCurve curveScale, float timer, float power,
                                                  float burst, std::function<void(UI_Coin_Fly_Move*)> arrive,
                                                  glm::vec2 uncertainty, int /*fireCount*/, float flyAmount,
                                                  bool decrease, bool scaleDown, bool worldSpace,
                                                  std::function<void()> landed) {
  endPosTransform = end;
  // Kept apart from the handle, because an empty handle alone could not tell an end that was never
  // given from one that has since gone.
  hasEndObject_ = end != nullptr;
  lerpCurve = std::move(curve);
  lerpCurveScale = std::move(curveScale);
  coinArriveCallback = std::move(arrive);
  amount = flyAmount;
  isDecrease = decrease;
  isScaleDown = scaleDown;
  isEndPosWorldSpace = worldSpace;
  callback = std::move(landed);
  Begin(timer, power, burst, uncertainty);
}

void UI_Coin_Fly_Move::PlayCoinFlyEffect(glm::vec3 end, engine::AnimationCurve curve, engine::AnimationCurve curveScale,
                                         float timer, float power, float burst,
                                         std::function<void(UI_Coin_Fly_Move*)> arrive, glm::vec2 uncertainty,
                                         int fireCount, float flyAmount, bool decrease, bool scaleDown,
                                         bool worldSpace, std::function<void()> landed) {
  // Passing no object makes Update use endPos, which can be set afterwards since Begin does not
  // read it.
  PlayCoinFlyEffectTransform(nullptr, std::move(curve), std::move(curveScale), timer, power, burst, std::move(arrive),
                             uncertainty, fireCount, flyAmount, decrease, scaleDown, worldSpace, std::move(landed));
  endPos = end;
}

void UI_Coin_Fly_Move::Update() {
  if (!flying_) return;
  glm::vec3 target = endPos;
  if (hasEndObject_) {
    // An end that has gone cannot be reached: land now rather than fly forever.
    if (!endPosTransform || !EndPointOf(*endPosTransform, isEndPosWorldSpace, target)) {
      Land();
      return;
    }
  }
  // Matching the depth leaves the distance test to compare screen positions alone.
  target.z = position_.z;
  if (firstFrame_) {
    firstFrame_ = false;
    // Picked on the first update, when the start position is known. As y grows downwards, a power
    // of 340 reaches up to 340 above the start but 170 below it.
    burstPoint_ = position_ + glm::vec3(engine::Random::Range(-burstPower, burstPower),
                                        engine::Random::Range(-burstPower, 0.5f * burstPower), 0.0f);
    burstSpeed_ = static_cast<float>(engine::Random::Range(1, 4));
    scale_ = 1.0f;
  }
  // Tested before moving, so an icon that reaches its end is drawn there and lands on the next
  // update.
  if (glm::distance(position_, target) <= ARRIVE_DISTANCE || flightTime_ >= maximumFlightTime_) {
    Land();
    return;
  }
  float dt = effect_time::GameDelta();
  flightTime_ += dt;
  glm::vec3 p = position_;
  if (burstTimer > 0.0f) {
    burstTimer = std::max(0.0f, burstTimer - dt);
    // The clamp stops a long frame from overshooting: a speed of 3 and a step of 0.5 seconds would
    // otherwise go 1.5 times the distance.
    p += (burstPoint_ - p) * std::clamp(burstSpeed_ * dt, 0.0f, 1.0f);
  }
  // Tested anew rather than as an else, so the approach begins in the same frame in which the
  // burst runs out.
  if (burstTimer <= 0.0f) {
    if (lerpTimer > 0.0f) {
      // The timer divides twice, here and for t, so t reaches 1 after its square: a timer of 2
      // takes 4 seconds.
      currentLerpTimer += dt / lerpTimer;
      float t = currentLerpTimer / lerpTimer;
      // The curve gives a share of the distance still left, not a place on the path: at 0.25 with
      // 400 pixels to go, the icon moves 100, and the next step starts from 300.
      p += (target - p) * std::clamp(lerpCurve.Evaluate(t), 0.0f, 1.0f);
      if (isScaleDown) scale_ += (0.0f - scale_) * std::clamp(lerpCurveScale.Evaluate(t), 0.0f, 1.0f);
    } else {
      p = target;
    }
  }
  SetScreenPosition(p);
  transform().SetLocalScale(glm::vec3(scale_));
}

void UI_Coin_Fly_Move::Land() {
  // The flight is ended and the object hidden before the callback, which may hand the icon on for
  // reuse; doing it afterwards could cancel a new flight.
  flying_ = false;
  gameObject().SetActive(false);
  if (coinArriveCallback) coinArriveCallback(this);
}

}  // namespace thornveil
