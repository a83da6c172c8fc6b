/*
 * Keeps the outbreak's actors as handles, settles who won and later sends the units home. Awake
 * lends the senses a hook that reaches EndZombie through the instance slot. EndZombie raises the
 * result while the actors are still listed; ClearZombie is a separate, later step that empties the
 * list.
 */
#include "game/godpowers/Zombie.hpp"

#include <algorithm>

#include "game/godpowers/SenseController.hpp"
#include "game/godpowers/ZombieHunterPooling.hpp"
#include "game/godpowers/ZombieWorkerPooling.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

void Zombie::Awake() {
  if (!Instance.ClaimFirst(this)) return;
  WorkerSense::endZombie = [] {
    if (Zombie* outbreak = Instance.Get()) outbreak->EndZombie();
  };
}

void Zombie::AddZombieWorkerActor(WorkerSense* sense) {
  if (!sense) return;
  if (std::any_of(actors.begin(), actors.end(), [&](const auto& a) { return a.Get() == sense; })) return;
  actors.emplace_back(sense);
}

void Zombie::EndZombie() {
  if (isEnd || actors.empty()) return;
  // Set before the event is raised, so a listener that calls back in returns at the guard above.
  isEnd = true;
  // With both sides all down this is false: a human win needs at least one human still standing.
  isHumanWin = WorkerSense::IsAllZombieDead() && !WorkerSense::IsAllHumanDead();
  if (ZombieWorkerPooling* pool = ZombieWorkerPooling::Instance.Get()) pool->TemporaryObjects().clear();
  if (ZombieHunterPooling* pool = ZombieHunterPooling::Instance.Get()) pool->TemporaryObjects().clear();
  onZombieEnd.Raise(isHumanWin);
}

void Zombie::ClearZombie() {
  // A unit's clean-up may touch these lists: walk copies.
  const std::vector<engine::Handle<WorkerSense>> done = actors;
  for (const auto& actor : done)
    if (WorkerSense* sense = actor.Get()) sense->OnCompleteZombie();
  if (SenseController* controller = SenseController::Instance.Get()) {
    const std::vector<engine::Handle<WorkerSense>> excited = controller->excitedWorkers;
    for (const auto& unit : excited)
      if (WorkerSense* sense = unit.Get()) sense->OnCompleteZombie();
  }
  actors.clear();
}

}  // namespace thornveil
