#include "game/beasts/Hunter.hpp"

#include "game/units/Worker.hpp"
#include "game/units/Worker_Explorer.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Hurt.hpp"

namespace thornveil {

void Hunter::Awake() {
  Worker::isHuntFinished = [](const Hunter& body) { return body.IsFinishHunt(); };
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
