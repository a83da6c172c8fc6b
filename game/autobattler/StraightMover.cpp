/*
 * Moves an object along a fixed ground heading. The longer Launch places and turns it through Aim,
 * then the shorter one stores owner, heading and power, and Update calls Advance while _isUsing is
 * set. No method here clears that flag.
 */
#include "game/autobattler/StraightMover.hpp"

#include <cmath>

#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/LookAtTarget.hpp"
#include "game/units/Base_Object.hpp"

namespace thornveil {

glm::vec3 StraightMover::Aim(engine::Transform& transform, glm::vec3 startPosition, glm::vec3 endPosition,
                             float turnDegrees) {
  const glm::vec3 at(startPosition.x, 0.0f, startPosition.z);
  transform.SetPosition(at);
  const glm::vec3 toward = endPosition - at;
  // Height plays no part: from (2, 5, 1) to (2, 0, 4) the offset is 0 in x and 3 in z, so the
  // angle is 90 degrees and the object leaves along +z. A turnDegrees of 90 would make it -x.
  const float direct = toward.x == 0.0f && toward.z == 0.0f ? 0.0f : std::atan2(toward.z, toward.x);
  // A turn that is NaN or infinite counts as 0, so it cannot spoil the heading.
  const float angle = direct + glm::radians(std::isfinite(turnDegrees) ? turnDegrees : 0.0f);
  const glm::vec3 heading(std::cos(angle), 0.0f, std::sin(angle));
  transform.SetRotation(LookAtTarget::Look(heading));
  return heading;
}

void StraightMover::Advance(engine::Transform& transform, glm::vec3 heading, float power) {
  // The heading must have length 1 for power to be a speed: 10 over a 0.02 second frame moves 0.2
  // units.
  transform.SetPosition(transform.Position() + heading * (power * Game_Clock::FrameDelta()));
}

WorkerSense* StraightMover::OwnerOf(const engine::Handle<Base_Object>& owner) {
  const Base_Object* body = owner.Get();
  return body ? body->GetWorkerSense() : nullptr;
}

bool StraightMover::Launch(Base_Object* owner, glm::vec3 startPosition, glm::vec3 endPosition, float power,
                           float turnDegrees) {
  if (!gameObject().ActiveInHierarchy()) return false;
  Launch(owner, Aim(transform(), startPosition, endPosition, turnDegrees), power);
  return true;
}

void StraightMover::Launch(Base_Object* owner, glm::vec3 heading, float power) {
  _attacker = engine::Handle<Base_Object>(owner);
  _heading = heading;
  _power = power;
  _isUsing = true;
}

void StraightMover::Update() {
  if (_isUsing) Advance(transform(), _heading, _power);
}

}  // namespace thornveil
