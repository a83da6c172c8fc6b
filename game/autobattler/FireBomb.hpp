#pragma once
// A bomb thrown at a foe: where it lands it hurts the foes around it and sets them burning.
#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "game/beasts/Beast_Projectile.hpp"

namespace thornveil {

class Base_Object;

class FireBomb : public Beast_Projectile {
 public:
  engine::Handle<Base_Object> _attacker;

  // Arms the bomb at the start (on the ground) before its throw; ignored while inactive.
  void Setup(Base_Object* attacker, glm::vec3 startPosition, bool isRenderShadow);
  void OnReachTarget() override;
};

}  // namespace thornveil
