/*
 * Estimates the seconds a group needs for a list of targets, from walking paths, carried drops and
 * hits. The node and beast entries both turn their lists into plain objects and meet in GetETA,
 * which pairs targets with workers, sums hit points and walking time, and divides the hit points
 * by a damage rate. Drop amounts and hit points are looked up by component, so one loop serves
 * nodes and beasts alike. An estimate that cannot be made comes out as 0.
 */
#include "game/units/WorkETA.hpp"

#include <algorithm>
#include <cmath>

#include "engine/nav/NavMeshAgent.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/Fight_Target.hpp"
#include "game/foundation/Nav_Path_Length.hpp"
#include "game/king/King.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerSense.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

namespace {
float PathLength(glm::vec3 from, glm::vec3 to, const engine::nav::NavMeshAgent* agent) {
  ++WorkETA::pathQueries;
  return Nav_Path_Length::CalculatePathLength(to, from, agent);
}

// A worker's damage per second of action; 0 when it cannot be measured.
float Rate(Worker* worker) {
  const float actionTime = worker->ActionSpeedWithoutPenalty();
  // A hunter hits with its fighting unit's attack.
  float damage = worker->Damage();
  // With no fighting body found, the hunter keeps the worker's own damage.
  if (const WorkerSense::FightingBody* hunter = worker->worker_Hunter ? WorkerSense::FightingBodyOf(*worker) : nullptr)
    damage = hunter->BodyAttackDamage();
  const float rate = actionTime > 0.0f ? damage / actionTime : 0.0f;
  return std::isfinite(rate) ? rate : 0.0f;
}

// NaN, infinity and negative values all become 0, which keeps the estimate a finite number for the
// panel and the saved record.
float NonNegativeFinite(float value) { return std::isfinite(value) && value > 0.0f ? value : 0.0f; }
}  // namespace

float WorkETA::GetWorkerETA(const std::vector<Object_Resources*>& allRes, const std::vector<Worker*>& workers,
                            const engine::nav::NavMeshAgent* agent, float carrySpeed, float dropoffDistance) {
  std::vector<engine::GameObject*> objects;
  objects.reserve(allRes.size());
  // Null entries stay in the list as null, so that target i still meets worker i in GetETA.
  for (Object_Resources* node : allRes) objects.push_back(node ? &node->gameObject() : nullptr);
  return GetETA(objects, workers, agent, carrySpeed, dropoffDistance);
}

float WorkETA::GetHunterETA(const std::vector<Fight_Target*>& allRes, const std::vector<Worker*>& workers,
                            const engine::nav::NavMeshAgent* agent, float carrySpeed, float dropoffDistance) {
  std::vector<engine::GameObject*> objects;
  objects.reserve(allRes.size());
  for (Fight_Target* beast : allRes) objects.push_back(beast ? &beast->FightUnit().gameObject() : nullptr);
  return GetETA(objects, workers, agent, carrySpeed, dropoffDistance);
}

float WorkETA::GetETA(const std::vector<engine::GameObject*>& allRes, const std::vector<Worker*>& workers,
                      const engine::nav::NavMeshAgent* agent, float carrySpeed, float dropoffDistance) {
  std::vector<Worker*> live;
  for (Worker* w : workers)
    if (w) live.push_back(w);
  if (allRes.empty() || live.empty()) return 0.0f;
  // The walk starts at the agent when one is given, else at the first existing worker.
  const glm::vec3 start = agent ? agent->transform().Position() : live.front()->transform().Position();
  const King* king = King::Instance.Get();
  const glm::vec3 kingAt = king ? king->transform().Position() : glm::vec3(0.0f);

  float rate = 0.0f, totalHp = 0.0f, totalTime = 0.0f, lastTime = 0.0f;
  for (std::size_t i = 0; i < allRes.size(); ++i) {
    const engine::GameObject* target = allRes[i];
    // Cleared for each entry, so a list that ends in a null target adds no farmer walk below.
    lastTime = 0.0f;
    if (!target) continue;
    Worker* w = i < live.size() ? live[i] : live.back();
    const Object_Movement* movement = w->ObjectMovement();
    const float speed = movement ? movement->MoveSpeedWithoutPenalty() : 0.0f;
    // Written as a negated test so that NaN is caught too; one worker that cannot move makes the
    // whole estimate 0.
    if (!(speed > 0.0f)) return 0.0f;
    const glm::vec3 at = target->transform().Position();
    const float drops = static_cast<float>(GetDropAmount(target));
    const float haul = std::max(0.0f, PathLength(kingAt, at, agent) - dropoffDistance);
    float t = PathLength(start, at, agent) / speed;
    // Each drop is carried back at the carrying pace and every trip but the last walks out again.
    // Without drops there is nothing to carry and no walk back out; a target closer to the king
    // than the hand-in distance has no haul.
    if (drops >= 1.0f) {
      if (carrySpeed > 0.0f) t += drops * haul / (speed * carrySpeed) - drops * dropoffDistance;
      // With 3 drops, a haul of 10 and a speed of 2, this adds 2 * 10 / 2 = 10 seconds.
      t += (drops - 1.0f) * haul / speed;
    }
    t = NonNegativeFinite(t);
    rate = Rate(w);
    totalHp += GetObjHp(target);
    totalTime += t;
    lastTime = t;
  }
  if (!(rate > 0.0f)) return 0.0f;
  const float n = static_cast<float>(allRes.size());
  // With 80 hit points, a rate of 10 and a last walk of 6, a farm job takes 8 + 12 = 20.
  if (live.front()->Classes() == worker_group::Classes::Farmer) return NonNegativeFinite(totalHp / rate + 2.0f * lastTime);
  // With 2 targets, 80 hit points, a rate of 10 and 10 seconds of walking, this is 8 / 2 + 10 / 2
  // = 9. Null targets count in n as well.
  return NonNegativeFinite((totalHp / rate) / n + totalTime / n);
}

int WorkETA::GetTotalRewardAmount(const std::vector<Fight_Target*>& beasts) {
  int total = 0;
  for (Fight_Target* beast : beasts)
    if (beast) total += GetDropAmount(&beast->FightUnit().gameObject());
  return total;
}

int WorkETA::GetTotalRewardAmount(const std::vector<Object_Resources*>& nodes) {
  int total = 0;
  for (Object_Resources* node : nodes)
    if (node) total += GetDropAmount(&node->gameObject());
  return total;
}

int WorkETA::GetDropAmount(const engine::GameObject* object) {
  if (!object) return 0;
  if (const Fight_Target* beast = object->GetComponent<Fight_Target>())
    return beast->BeastData() ? beast->BeastData()->maxDrop : 0;
  if (const Object_Resources* node = object->GetComponent<Object_Resources>())
    return node->ObjectResourceData() ? node->ObjectResourceData()->MaxDrop() : 0;
  return 0;
}

float WorkETA::GetObjHp(const engine::GameObject* object) {
  if (!object) return 0.0f;
  if (const Fight_Target* beast = object->GetComponent<Fight_Target>()) return beast->Hp();
  if (const Object_Resources* node = object->GetComponent<Object_Resources>()) return node->MaxHp() - node->Damage();
  return 0.0f;
}

}  // namespace thornveil
