/*
 * Gives the base zone its effect kinds and strengths, and sorts what touches the trigger. A
 * collider that leads to no worker is ignored, and an ordinary worker goes on to the base class's
 * enter and exit handling. An invader never gets that far: one from another group only has its
 * non-stop move count set on entry and zeroed on exit.
 */
#include "game/beasts/InvaderDebuff.hpp"

#include "game/beasts/Invader.hpp"
#include "game/units/WorkerCollider.hpp"

namespace thornveil {

std::shared_ptr<std::vector<BossDebuffType>> InvaderDebuff::GetBossDebuffType() const {
  return std::make_shared<std::vector<BossDebuffType>>(std::vector<BossDebuffType>{
      BossDebuffType::moveSpeedReduction, BossDebuffType::attackSpeedReduction, BossDebuffType::damageReduction});
}

std::shared_ptr<std::vector<float>> InvaderDebuff::GetBossDebuffValue() const {
  return std::make_shared<std::vector<float>>(
      std::vector<float>{MOVE_SPEED_REDUCTION, ATTACK_SPEED_REDUCTION, DAMAGE_REDUCTION});
}

namespace {
Worker* ColliderWorker(engine::Collider& other) {
  const WorkerCollider* link = other.gameObject().GetComponent<WorkerCollider>();
  return link ? link->GetWorker() : nullptr;
}
}  // namespace

// The aura's parent object stands for the leader: an invader belongs if it is that object or if
// its _leader points to it.
bool InvaderDebuff::IsOwnGroup(const Invader& invader) const {
  const engine::GameObject* owner = gameObject().Parent();
  return owner && (&invader.gameObject() == owner || invader._leader.Get() == owner);
}

void InvaderDebuff::OnTriggerEnter(engine::Collider& other) {
  Worker* worker = ColliderWorker(other);
  if (!worker) return;
  if (auto* invader = dynamic_cast<Invader*>(worker)) {
    // Its own group stands inside it at every stop; only other auras hurry an invader on.
    if (IsOwnGroup(*invader)) return;
    invader->nonStopMovingCount = Invader::NON_STOP_MOVES_IN_AURA;
    return;
  }
  OnWorkerEnter(worker);
}

void InvaderDebuff::OnTriggerExit(engine::Collider& other) {
  Worker* worker = ColliderWorker(other);
  if (!worker) return;
  if (auto* invader = dynamic_cast<Invader*>(worker)) {
    if (!IsOwnGroup(*invader)) invader->nonStopMovingCount = 0;
    return;
  }
  OnWorkerExit(worker);
}

}  // namespace thornveil
