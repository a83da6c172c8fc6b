#pragma once
// A beast's piercing line: it runs straight from its attacker across the field, hurting every foe
// it passes, and gives its attacker charge for each hit unless it came from a charged attack.
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"

namespace thornveil {

class Base_Object;

class LineAttack : public engine::Component, public engine::TriggerListener {
 public:
  bool _isUsing = false;
  float _power = 0.0f;
  bool _isSpIncrease = false;
  engine::Handle<Base_Object> _attacker;

  // Aims at the end point, then turns by angle degrees (from +x toward +z). Ignored while the
  // line's object is off.
  void Fire(Base_Object* attacker, glm::vec3 startPosition, glm::vec3 endPosition, float power, bool isSpIncrease,
            std::optional<float> angle = std::nullopt);

  glm::vec3 Heading() const { return _heading; }

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  glm::vec3 _heading{1.0f, 0.0f, 0.0f};
};

}  // namespace thornveil
