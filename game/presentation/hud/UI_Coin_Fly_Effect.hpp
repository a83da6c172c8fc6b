#pragma once
// The flying icons of one currency: fires them, keeps them for reuse and tells the counters when
// the first and the last of them have landed.
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Assets.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/AnimationCurve.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/presentation/hud/UI_Coin_Fly_Move.hpp"

namespace thornveil {

class Resources_Data;
class UI_Coin_Fly_Target;

class UI_Coin_Fly_Effect : public engine::Component {
 public:
  static constexpr int MAXIMUM_FLY_EFFECT_PER_FIRE = 25;
  // amount, isDouble, isDecrease
  using OnFlyEffectArrivedEvent = engine::Event<float, bool, bool>;

  std::shared_ptr<const Resources_Data> currency;
  engine::Handle<engine::GameObject> _endPosition;
  glm::vec2 imageSize{100.0f, 100.0f};
  int particleCount = 5;
  engine::AnimationCurve lerpCurve = engine::AnimationCurve::Linear(0.0f, 0.02f, 1.0f, 1.0f);
  engine::AnimationCurve lerpCurveScale = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  float lerpCurveTimer = 2.0f;
  glm::vec2 lerpTimerUncertainty{0.0f, 2.0f};
  float burstPower = 340.0f;
  float burstTimer = 1.0f;
  engine::Handle<engine::GameObject> _forceEndRectTransform;
  engine::Handle<UI_Coin_Fly_Target> _lastFlyEffect;
  bool _isDouble = false;
  bool _isFirstFlyEffectArrived = false;

  static engine::Event<UI_Coin_Fly_Effect*>& onInit();
  OnFlyEffectArrivedEvent onFirstFlyEffectArrived;
  OnFlyEffectArrivedEvent onLastFlyEffectArrived;

  // Icons a firing launches for an amount (the caller's fixed count wins when 1 or more).
  int IconCount(float amount, bool isDouble, int fixedParticleCount) const;

  void FireParticle(glm::vec3 startPosition, float amount, CurrencyType currencyType, bool isDouble,
                    int fixedParticleCount, engine::GameObject* forceEndTransform, bool isDecrease, bool isScaleDown,
                    engine::SpritePtr sprite, float sizeMultiplier, bool isEndPositionWorldSpace,
                    std::function<void()> callback, bool isBypassForceEndTransform);
  CurrencyType GetCurrencyType() const;
  bool IsCurrencyNull() const { return !currency; }
  // The HUD counter's icon when it shows, else the closed extra-rows mark.
  engine::GameObject* EndRectTransform() const;
  engine::GameObject* ForceEndRectTransform() const { return _forceEndRectTransform.Get(); }
  // Raises onInit with this effect, so counters of its currency link to it.
  void Announce();

  const std::vector<engine::Handle<UI_Coin_Fly_Move>>& FreeIcons() const { return free_; }
  const std::vector<engine::Handle<UI_Coin_Fly_Move>>& FlyingIcons() const { return flying_; }

  void Awake() override;

 private:
  void OnCoinArrived(UI_Coin_Fly_Move* icon);
  UI_Coin_Fly_Move* TakeIcon();

  std::vector<engine::Handle<UI_Coin_Fly_Move>> free_;
  std::vector<engine::Handle<UI_Coin_Fly_Move>> flying_;
  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
