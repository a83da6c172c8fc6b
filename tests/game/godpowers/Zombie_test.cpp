/*
 * Covers the two ways an outbreak finishes: ending it, which raises an event once, and clearing it
 * up, which tells the units and empties the actor list.
 */
#include "game/godpowers/Zombie.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "game/godpowers/SenseController.hpp"
#include "game/units/WorkerSense.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class ZombieTest : public testing::EngineTest {
 protected:
  static WorkerSense* Sense(const char* name) { return GameObject::Create(name)->AddComponent<WorkerSense>(); }
};

TEST_F(ZombieTest, AnOutbreakWithoutActorsNeverEnds) {
  auto* outbreak = GameObject::Create("Zombie")->AddComponent<Zombie>();
  int ends = 0;
  auto sub = Zombie::onZombieEnd.Subscribe([&](bool) { ++ends; });
  outbreak->EndZombie();
  EXPECT_FALSE(outbreak->isEnd);
  // A null actor does not count as one, so the call to end that follows still has no effect.
  outbreak->AddZombieWorkerActor(nullptr);
  outbreak->EndZombie();
  EXPECT_EQ(ends, 0);
  outbreak->AddZombieWorkerActor(Sense("Actor"));
  outbreak->EndZombie();
  // The repeated call must not raise the event again, hence one end counted after two calls.
  outbreak->EndZombie();
  EXPECT_TRUE(outbreak->isEnd);
  EXPECT_EQ(ends, 1);
}

TEST_F(ZombieTest, TheClearUpEndsTheOutbreakForActorsAndReactingUnitsAndForgetsTheActors) {
  auto* outbreak = GameObject::Create("Zombie")->AddComponent<Zombie>();
  auto* reactions = GameObject::Create("Senses")->AddComponent<SenseController>();
  WorkerSense* actor = Sense("Actor");
  WorkerSense* bystander = Sense("Bystander");
  WorkerSense* gone = Sense("Gone");
  outbreak->AddZombieWorkerActor(actor);
  outbreak->AddZombieWorkerActor(gone);
  reactions->excitedWorkers = {Handle<WorkerSense>(bystander), Handle<WorkerSense>(gone)};
  // This unit was entered both as an actor and as a reacting unit, so the clear-up has to get past
  // a destroyed unit in either role and still reach the living ones.
  Destroy(&gone->gameObject());
  StepFrames(1);
  outbreak->ClearZombie();
  EXPECT_EQ(actor->completeZombieCalls, 1);
  EXPECT_EQ(bystander->completeZombieCalls, 1);
  EXPECT_TRUE(outbreak->actors.empty());
}

}  // namespace
}  // namespace thornveil
