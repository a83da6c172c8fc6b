#pragma once
// A beast's piercing line: it runs straight from its attacker across the field, hurting every foe
// it passes, and gives its attacker charge for each hit unless it came from a charged attack.
#include <optional>

#include <glm/glm.hpp>

#include "game/autobattler/StraightMover.hpp"

namespace thornveil {

class Base_Object;

class LineAttack : public StraightMover {
 public:
  bool _isSpIncrease = false;

  // Aims at the end point, then turns by angle degrees (from +x toward +z). Ignored while the
  // line's object is off.
  void Fire(Base_Object* attacker, glm::vec3 startPosition, glm::vec3 endPosition, float power, bool isSpIncrease,
            std::optional<float> angle = std::nullopt);

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace thornveil
