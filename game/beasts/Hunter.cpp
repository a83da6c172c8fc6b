#include "game/beasts/Hunter.hpp"

#include "game/units/Worker.hpp"
#include "game/units/Worker_Hurt.hpp"

namespace thornveil {

void Hunter::Awake() {
  Worker::isHuntFinished = [](const Hunter& body) { return body.IsFinishHunt(); };
}

void Hunter::OnSetupHpWhenDead() {
  Worker* w = worker.Get();
  if (Worker_Hurt* hurt = w ? w->WorkerHurt() : nullptr) hurt->TakeDamage(nullptr, HURT_DAMAGE, 0);
}

}  // namespace thornveil
