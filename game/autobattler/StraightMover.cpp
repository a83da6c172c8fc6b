#include "game/autobattler/StraightMover.hpp"

#include <cmath>

#include "game/data/Game_Database.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/LookAtTarget.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/Worker.hpp"

namespace thornveil {

namespace {
constexpr const char* WORKER_TAG = "Worker";
}  // namespace

glm::vec3 StraightMover::Aim(engine::Transform& transform, glm::vec3 startPosition, glm::vec3 endPosition,
                             float turnDegrees) {
  const glm::vec3 at(startPosition.x, 0.0f, startPosition.z);
  transform.SetPosition(at);
  const glm::vec3 toward = endPosition - at;
  const float direct = toward.x == 0.0f && toward.z == 0.0f ? 0.0f : std::atan2(toward.z, toward.x);
  const float angle = direct + glm::radians(std::isfinite(turnDegrees) ? turnDegrees : 0.0f);
  const glm::vec3 heading(std::cos(angle), 0.0f, std::sin(angle));
  transform.SetRotation(LookAtTarget::Look(heading));
  return heading;
}

void StraightMover::Advance(engine::Transform& transform, glm::vec3 heading, float power) {
  transform.SetPosition(transform.Position() + heading * (power * Game_Clock::FrameDelta()));
}

const Game_Database* StraightMover::Database() {
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  return holder ? holder->GameDatabase.get() : nullptr;
}

const AbilityData::Data* StraightMover::Row(autobattler_data::Ability ability) {
  const Game_Database* database = Database();
  return database ? database->abilityData.GetAbilityData(ability) : nullptr;
}

WorkerSense* StraightMover::BodyContact(WorkerSense* unit, const engine::Collider& other) {
  // A fighter shows its body trigger and its small movement probe on one object: only the body
  // counts, or every unit would be struck twice.
  if (!unit || (unit->myCollider && unit->myCollider.Get() != &other)) return nullptr;
  return unit;
}

WorkerSense* StraightMover::WorkerOf(engine::Collider& other) {
  Worker* worker = other.gameObject().GetComponent<Worker>();
  return BodyContact(worker ? worker->GetWorkerSense() : nullptr, other);
}

WorkerSense* StraightMover::TaggedSense(engine::Collider& other) {
  // A unit turned fighter carries the fighters' tag on its sense's object in place of "Worker".
  const engine::GameObject& object = other.gameObject();
  if (!object.CompareTag(WORKER_TAG) && !object.CompareTag(WorkerSense::FIGHTER_TAG)) return nullptr;
  return BodyContact(other.gameObject().GetComponent<WorkerSense>(), other);
}

WorkerSense* StraightMover::OwnerOf(const engine::Handle<Base_Object>& owner) {
  const Base_Object* body = owner.Get();
  return body ? body->GetWorkerSense() : nullptr;
}

bool StraightMover::IsTarget(const WorkerSense& owner, const WorkerSense* unit, WorkerSense::TeamTargeting team) {
  return unit && owner.IsAutoBattlerTargetCompatable(WorkerSense::BypassDecorationCheck::NotBypass, unit, team,
                                                     WorkerSense::SkipTerrainCheck::NotSkip, false,
                                                     WorkerSense::SelfTarget::NotAble);
}

}  // namespace thornveil
