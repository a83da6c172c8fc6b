#pragma once
// A bomb lobbed onto the weakest ally: where it lands it heals the thrower's side around it.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "game/beasts/Beast_Projectile.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

class Base_Object;

class HealBomb : public Beast_Projectile {
 public:
  engine::Handle<Base_Object> _attacker;

  // Arms the bomb at the start (on the ground) before its throw; ignored while inactive.
  void Setup(Base_Object* attacker, glm::vec3 startPosition, bool isRenderShadow);
  void OnReachTarget() override;

  // The units within range of the point, each once, that the owner may act on (the bombs' area).
  static std::vector<WorkerSense*> UnitsWithin(const WorkerSense& owner, glm::vec3 centre, float range,
                                               WorkerSense::TeamTargeting team, WorkerSense::SelfTarget self);
};

}  // namespace thornveil
