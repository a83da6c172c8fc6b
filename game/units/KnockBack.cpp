/*
 * Turns two points into a push direction, and a direction, power and duration into a stun-and-push
 * debuff. A unit without a body is left alone.
 */
#include "game/units/KnockBack.hpp"

#include "game/units/Base_Object.hpp"
#include "game/units/Object_Animation.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

glm::vec3 KnockBack::Away(glm::vec3 from, glm::vec3 at) {
  const glm::vec3 direction = at - from;
  // Normalizing a zero-length vector divides by zero, so nearly equal points give no direction
  // instead.
  return glm::length(direction) > 0.00001f ? glm::normalize(direction) : glm::vec3(0.0f);
}

void KnockBack::Strike(WorkerSense& unit, Object_Buff::BuffType buffType, glm::vec3 direction, float power,
                       float duration) {
  Base_Object* body = unit.Body();
  if (!body) return;
  if (Object_Buff* buffs = body->ObjectBuff())
    buffs->AddStunAndPushDebuff(buffType, &unit.transform().gameObject(), false, power, duration, direction, false,
                                true);
  // Waking and bouncing do not depend on the debuff, so a body without buffs still shows the blow.
  body->SetEnabled(true);
  if (Object_Animation* animation = body->ObjectAnimation()) {
    animation->PlayPanic(false);
    animation->PlayBounceFromStun(false);
  }
}

}  // namespace thornveil
