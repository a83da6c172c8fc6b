#pragma once
// What the battle's straight travelling effects share (beams, the freeze line, the beasts' lines):
// the launch on the ground toward an end point, the flight that keeps its heading and its pace
// whatever the game speed, and how a contact names the units it reached and their owner.
#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"
#include "game/autobattler/AbilityData.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

class Base_Object;
struct Game_Database;

class StraightMover {
 public:
  // Puts the object on the ground below the start and turns it toward the end, seen from there,
  // then further by turnDegrees (from +x toward +z). An end at or straight above the start gives
  // no direction: the object leaves along +x. Returns the flight direction.
  static glm::vec3 Aim(engine::Transform& transform, glm::vec3 startPosition, glm::vec3 endPosition, float turnDegrees);
  // One frame of flight at power world units a second.
  static void Advance(engine::Transform& transform, glm::vec3 heading, float power);

  static const Game_Database* Database();
  // The ability's row; none without the database or the row.
  static const AbilityData::Data* Row(autobattler_data::Ability ability);
  // The unit behind a contact with its body: the one whose worker carries the collider, or the
  // sense of an object tagged "Worker" (or as a fighter). A fighter's movement probe is no contact.
  static WorkerSense* WorkerOf(engine::Collider& other);
  static WorkerSense* TaggedSense(engine::Collider& other);
  static WorkerSense* BodyContact(WorkerSense* unit, const engine::Collider& other);
  // The owner's sense while the owner is still there.
  static WorkerSense* OwnerOf(const engine::Handle<Base_Object>& owner);
  // Allies or foes of the owner, never the owner itself, decoration units only for a terrain
  // killer.
  static bool IsTarget(const WorkerSense& owner, const WorkerSense* unit, WorkerSense::TeamTargeting team);
};

}  // namespace thornveil
