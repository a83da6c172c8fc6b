#pragma once
// What the battle's lobbed bombs share: armed on the ground at the thrower, they act on the units
// around where they land, each once, and then go back to their pool. Each bomb decides what its
// landing does.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "game/beasts/Beast_Projectile.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

class Base_Object;

class AbilityBomb : public Beast_Projectile {
 public:
  engine::Handle<Base_Object> _attacker;

  // Arms the bomb at the start (on the ground) before its throw; ignored while inactive.
  void Setup(Base_Object* attacker, glm::vec3 startPosition, bool isRenderShadow);

  // The units within range of the point, each once, that the owner may act on (the bombs' area).
  static std::vector<WorkerSense*> UnitsWithin(const WorkerSense& owner, glm::vec3 centre, float range,
                                               WorkerSense::TeamTargeting team, WorkerSense::SelfTarget self);

 protected:
  // The thrower's sense while the thrower is still there.
  WorkerSense* Owner() const;
  void ReturnToPool();
};

}  // namespace thornveil
