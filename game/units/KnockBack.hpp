#pragma once
// A blow that knocks a unit back: the push along a direction, the wake-up of a body culled
// asleep, and the panic bounce that shows it was struck.
#include <glm/glm.hpp>

#include "game/units/Object_Buff.hpp"

namespace thornveil {

class WorkerSense;

class KnockBack {
 public:
  // The unit's way out from the point a blow came from; none when it stands right on it.
  static glm::vec3 Away(glm::vec3 from, glm::vec3 at);
  // Pushes even a unit already being pushed: the newest blow takes the direction.
  static void Strike(WorkerSense& unit, Object_Buff::BuffType buffType, glm::vec3 direction, float power,
                     float duration);
};

}  // namespace thornveil
