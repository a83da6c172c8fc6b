/*
 * Links a fighting body to its worker in both directions: workers and their senses reach the body
 * through static hooks, and the body hurts its worker when it falls. The bar calls pass to a
 * Beast_HUD on the same object and return false when there is none, which tells the caller nothing
 * was done. PreInitialize fills the body only for a worker in a fitting group.
 */
#include "game/beasts/Hunter.hpp"

#include "game/beasts/Beast_HUD.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Explorer.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Hurt.hpp"

namespace thornveil {

void Hunter::Awake() {
  // The hooks are static and capture nothing, so each body that wakes writes the same ones again
  // without effect.
  Worker::isHuntFinished = [](const Hunter& body) { return body.IsFinishHunt(); };
  WorkerSense::fightingBodyOf = [](const Worker& w) -> WorkerSense::FightingBody* { return w.worker_Hunter.Get(); };
}

bool Hunter::ShowBodyHPBar(float hp, float maxHp, engine::Color color, bool isHero, int layer, float sp, float maxSp,
                           float cooldownValue, float offset) {
  Beast_HUD* bar = gameObject().GetComponent<Beast_HUD>();
  if (!bar) return false;
  bar->ShowHPBar(hp, maxHp, color, isHero, layer, sp, maxSp, cooldownValue, offset);
  return true;
}

bool Hunter::HideBodyHPBar() {
  Beast_HUD* bar = gameObject().GetComponent<Beast_HUD>();
  if (!bar) return false;
  bar->Hide();
  return true;
}

bool Hunter::BodyHUDSetActive(bool isSpActive) {
  Beast_HUD* bar = gameObject().GetComponent<Beast_HUD>();
  if (!bar) return false;
  bar->HUDSetActive(isSpActive);
  return true;
}

void Hunter::OnSetupHpWhenDead() {
  Worker* w = worker.Get();
  if (Worker_Hurt* hurt = w ? w->WorkerHurt() : nullptr) hurt->TakeDamage(nullptr, HURT_DAMAGE, 0);
}

void Hunter::PreInitialize(const Beast_Data* beastData) {
  Worker* w = worker.Get();
  if (!w) return;
  if (const Worker_Explorer* explorer = w->worker_Explorer.Get(); explorer && explorer->IsUsing()) return;
  const Worker_Group* group = w->DynamicWorkerGroup();
  if (!group) return;
  const worker_group::Classes classes = group->GetClasses();
  if (classes != worker_group::Classes::Hunter && classes != worker_group::Classes::DinoFighter) return;
  // A body's record is a worker's: it is never listed among the map's beasts.
  Initialize(beastData);
}

}  // namespace thornveil
