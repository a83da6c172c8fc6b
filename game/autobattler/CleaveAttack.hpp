#pragma once
// A swing laid around a fighter's blow: it hurts every foe it touches while it is out of its pool.
// A melee fighter's swing stands at the fighter, a ranged one's at its target.
#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"

namespace thornveil {

class Base_Object;

class CleaveAttack : public engine::Component, public engine::TriggerListener {
 public:
  // The swinging part, set in the template; a template may have none.
  engine::Handle<engine::GameObject> _rotateObject;
  engine::Handle<Base_Object> _attacker;

  // Turns the swing from the attacker toward the target and scales it to size.
  void Attack(Base_Object* attacker, glm::vec3 startPosition, glm::vec3 endPosition, float size);

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace thornveil
