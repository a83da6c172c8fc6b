/*
 * Entry point for resource fly effects, reached through the static Instance slot. The three public
 * Fire calls differ in what they let the caller choose: a currency alone, a sprite of its own, or
 * a callback as well. The private Fire has a parameter for each of those choices, so its list is
 * the union of theirs. OnDestroy hands the slot this component's own pointer when it gives the
 * slot up.
 */
#pragma once
// The one way features show gained (or thrown) resources: currency icons fly from a screen point
// to that currency's counter, an open panel's counter, or the collapsed currency bar.
#include <functional>

#include <glm/glm.hpp>

#include "engine/assets/Assets.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/presentation/hud/UI_Coin_Fly_Effect.hpp"

namespace thornveil {

class FlyEffectController : public engine::Component {
 public:
  static constexpr int DEFAULT_MAXIMUM_PARTICLE_BURST = 5;
  static constexpr int MINIMUM_RESOURCE_FLYING = 3;
  static constexpr int MAXIMUM_RESOURCE_FLYING = 9;
  static constexpr int MAXIMUM_GEM_FLYING = 25;

  // Callers go through this slot, which can be empty when no controller is alive, so test it
  // before use.
  static inline engine::InstanceSlot<FlyEffectController> Instance;
  // Static, so it belongs to no single controller: a value set here stays when a controller goes
  // and applies to the next one too.
  static inline engine::Handle<engine::GameObject> forceEndPosition;

  std::vector<engine::Handle<UI_Coin_Fly_Effect>> _uiCoinFlyEffects;
  engine::Handle<engine::GameObject> _collapseCurrencyBarTarget;
  engine::TemplatePtr iconTemplate;

  // The plain call needs just a place, an amount and a currency. Left at their defaults,
  // fixedParticleCount is 0 and newEndPosition is null.
  void FireParticle(glm::vec3 startPosition, float amount, CurrencyType currencyType, bool isDouble = false,
                    int fixedParticleCount = 0, engine::GameObject* newEndPosition = nullptr, bool isDecrease = false,
                    bool isScaleDown = false, bool isEndPositionWorldSpace = false, bool isBypassNewEndPosition = false);
  void FireSpecificIcon(engine::SpritePtr icon, glm::vec3 startPosition, float amount, CurrencyType currencyType,
                        bool isDouble = false, int fixedParticleCount = 0, engine::GameObject* newEndPosition = nullptr,
                        bool isDecrease = false, bool isScaleDown = false, bool isBypassNewEndPosition = false);
  // The callback stands after the other options without a default, and C++ wants defaults last, so
  // callers must spell out each argument before it.
  void FireParticleWithCallback(glm::vec3 startPosition, float amount, CurrencyType currencyType, bool isDouble,
                                int fixedParticleCount, engine::GameObject* newEndPosition, bool isDecrease,
                                bool isScaleDown, bool isEndPositionWorldSpace, std::function<void()> callback,
                                bool isBypassNewEndPosition = false);

  // Looks the handle up on each call; ask again rather than keep the pointer, since the object can
  // go.
  engine::GameObject* CollapseCurrencyBarTarget() const { return _collapseCurrencyBarTarget.Get(); }
  const engine::TemplatePtr& IconTemplate() const { return iconTemplate; }

  void Awake() override;
  void OnDestroy() override { Instance.Release(this); }

 private:
  void Fire(engine::SpritePtr sprite, glm::vec3 startPosition, float amount, CurrencyType currencyType, bool isDouble,
            int fixedParticleCount, engine::GameObject* newEndPosition, bool isDecrease, bool isScaleDown,
            bool isEndPositionWorldSpace, std::function<void()> callback, bool isBypassNewEndPosition);
};

}  // namespace thornveil
