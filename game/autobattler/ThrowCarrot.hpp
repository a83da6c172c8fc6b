#pragma once
// A carrot or an egg thrown straight down a fighter's column: it knocks back and hurts every foe
// and every rock it passes, and once it has struck something it flies only a moment longer.
#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "game/autobattler/AbilitySkinData.hpp"
#include "game/autobattler/StraightMover.hpp"

namespace thornveil::engine {
class SpriteRenderer;
class ParticleSystem;
}  // namespace thornveil::engine

namespace thornveil {

class Base_Object;

class ThrowCarrot : public StraightMover {
 public:
  static constexpr float RETURN_TO_POOL_TIMER = 0.15f;

  // The thrown item's picture and its trail, set with the template.
  engine::Handle<engine::SpriteRenderer> _renderer;
  engine::Handle<engine::ParticleSystem> _particleSystem;

  // The two flags are the shots' own and mean nothing to a carrot. Ignored while inactive.
  void Fire(Base_Object* attacker, glm::vec3 startPosition, glm::vec3 endPosition, float power, bool isChargeAttack,
            bool isSpIncrease);
  void ApplySkin(const AbilitySkinData::Data& data);
  // Back to the pool shortly, unless it was due back sooner anyway.
  void SetReturnToPoolTimer();

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace thornveil
