#include "game/beasts/ReflectShield.hpp"

#include "game/foundation/Pooling_Returner.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

void ReflectShield::OnReachTarget() {
  Beast_Projectile::OnReachTarget();
  // An attacker gone meanwhile takes nothing; the shot still goes back.
  engine::GameObject* target = Target();
  if (WorkerSense* sense = target ? target->GetComponent<WorkerSense>() : nullptr)
    sense->TakeDamage(_damage, nullptr, true, IsDeadShot());
  if (auto* returner = gameObject().GetComponent<Pooling_Returner>())
    returner->SetTimer(RETURN_TO_POOL_TIMER, true, true);
}

}  // namespace thornveil
