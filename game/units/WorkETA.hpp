#pragma once
// How many seconds a request would take a group: walking to each target, carrying its drops to
// the king and hitting it down. The request panel shows it and the saved work record keeps it,
// so it is always a finite number of at least 0.
#include <vector>

#include "engine/core/Object.hpp"

namespace thornveil {

namespace engine::nav {
class NavMeshAgent;
}

class Fight_Target;
class Object_Resources;
class Worker;

class WorkETA : public engine::Component {
 public:
  static float GetWorkerETA(const std::vector<Object_Resources*>& allRes, const std::vector<Worker*>& workers,
                            const engine::nav::NavMeshAgent* agent, float carrySpeed, float dropoffDistance);
  static float GetHunterETA(const std::vector<Fight_Target*>& allRes, const std::vector<Worker*>& workers,
                            const engine::nav::NavMeshAgent* agent, float carrySpeed, float dropoffDistance);
  // Target i is worked by workers[i], or by the last worker past the end of the list.
  static float GetETA(const std::vector<engine::GameObject*>& allRes, const std::vector<Worker*>& workers,
                      const engine::nav::NavMeshAgent* agent, float carrySpeed, float dropoffDistance);
  static int GetTotalRewardAmount(const std::vector<Fight_Target*>& beasts);
  static int GetTotalRewardAmount(const std::vector<Object_Resources*>& nodes);
  // A beast's most drops, a node's most drops, else 0.
  static int GetDropAmount(const engine::GameObject* object);
  // A beast's present hit points, a node's hit points left, else 0.
  static float GetObjHp(const engine::GameObject* object);

  // Path-length queries made by the estimates so far; the benchmark reads it.
  static inline long pathQueries = 0;
};

}  // namespace thornveil
