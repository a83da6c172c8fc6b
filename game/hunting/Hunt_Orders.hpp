#pragma once
// How a hunting job sends its hunters out: the nearest of its marked beasts first, up to the
// first beast's attacker cap each (a lone beast takes every hunter), then each hunter left to
// the living beast nearest to it. A hunter fights through its body; a worker without one
// orders itself.
#include <vector>

#include <glm/glm.hpp>

#include "game/units/Worker_Group.hpp"

namespace thornveil {

class Fight_Target;
class Worker;

class Hunt_Orders {
 public:
  // Gives the worker groups this share-out for their hunting jobs.
  static void Register();
  static void AssignEqualBeast(Worker_Group& group, Worker_Group::BeastList& beasts,
                               const std::vector<Worker*>& workers, bool isForce);
  // The living beast nearest to pos, or null once the group's job has none left.
  static Fight_Target* GetNearestBeast(const Worker_Group& group, const Worker_Group::BeastList& allBeast,
                                       glm::vec3 pos);
};

}  // namespace thornveil
