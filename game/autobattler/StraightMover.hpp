#pragma once
// What the battle's straight travelling effects share (beams, the freeze line, the beasts' lines):
// the launch on the ground toward an end point, the flight that keeps its heading and its pace
// whatever the game speed, and the owner behind it. Contacts are judged as by every ability
// effect (AbilityEffect).
#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Base_Object;
class WorkerSense;

class StraightMover {
 public:
  // Puts the object on the ground below the start and turns it toward the end, seen from there,
  // then further by turnDegrees (from +x toward +z). An end at or straight above the start gives
  // no direction: the object leaves along +x. Returns the flight direction.
  static glm::vec3 Aim(engine::Transform& transform, glm::vec3 startPosition, glm::vec3 endPosition, float turnDegrees);
  // One frame of flight at power world units a second.
  static void Advance(engine::Transform& transform, glm::vec3 heading, float power);

  // The owner's sense while the owner is still there.
  static WorkerSense* OwnerOf(const engine::Handle<Base_Object>& owner);
};

}  // namespace thornveil
