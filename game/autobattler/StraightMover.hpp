#pragma once
// What the battle's straight travelling effects share (beams, the freeze line, the beasts' lines,
// thrown items): the launch on the ground toward an end point, the flight that keeps its heading
// and its pace whatever the game speed, and the owner behind it. Each effect judges its own
// contacts (as every ability effect does, through AbilityEffect).
#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"

namespace thornveil {

class Base_Object;
class WorkerSense;

class StraightMover : public engine::Component, public engine::TriggerListener {
 public:
  // Puts the object on the ground below the start and turns it toward the end, seen from there,
  // then further by turnDegrees (from +x toward +z). An end at or straight above the start gives
  // no direction: the object leaves along +x. Returns the flight direction.
  static glm::vec3 Aim(engine::Transform& transform, glm::vec3 startPosition, glm::vec3 endPosition, float turnDegrees);
  // One frame of flight at power world units a second.
  static void Advance(engine::Transform& transform, glm::vec3 heading, float power);

  // The owner's sense while the owner is still there.
  static WorkerSense* OwnerOf(const engine::Handle<Base_Object>& owner);

  bool _isUsing = false;
  float _power = 0.0f;
  engine::Handle<Base_Object> _attacker;

  // The flight direction on the ground.
  glm::vec3 Heading() const { return _heading; }

  void Update() override;

 protected:
  // Aims and starts the flight; false (and nothing changes) while the object is off.
  bool Launch(Base_Object* owner, glm::vec3 startPosition, glm::vec3 endPosition, float power, float turnDegrees);
  // Starts the flight along a heading the effect found itself, the object already placed.
  void Launch(Base_Object* owner, glm::vec3 heading, float power);
  // The owner's sense while the owner is still there.
  WorkerSense* Owner() const { return OwnerOf(_attacker); }

 private:
  glm::vec3 _heading{1.0f, 0.0f, 0.0f};
};

}  // namespace thornveil
