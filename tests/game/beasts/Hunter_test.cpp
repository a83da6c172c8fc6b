#include "game/beasts/Hunter.hpp"

#include <gtest/gtest.h>

#include "game/units/Object_Command.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerSense.hpp"
#include "game/units/Worker_Hurt.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class HunterTest : public testing::EngineTest {};

// A hunter fights through its body: the body's fall hurts the worker, and a foe hunter counts as
// dead when its body is.
TEST_F(HunterTest, AFallenBodyHurtsItsWorkerAndDecidesWhetherTheHunterIsDead) {
  auto* o = GameObject::Create("Hunter worker");
  auto* worker = o->AddComponent<Worker>();
  o->AddComponent<Worker_Hurt>();
  auto* bodyObject = GameObject::Create("Body", o);
  auto* body = bodyObject->AddComponent<Hunter>();
  body->worker = worker;
  auto* bodySense = bodyObject->AddComponent<WorkerSense>();
  body->senseHp = 2.0f;  // the body is the unit its sense reads
  worker->worker_Hunter = body;
  worker->senseHp = 0.0f;  // the worker's own values never decide a hunter's fight

  auto* attacker = GameObject::Create("Attacker")->AddComponent<Worker>();
  Object_Command* command = attacker->ObjectCommand();
  command->Foe(worker);
  EXPECT_FALSE(command->IsOpponentDead());
  bodySense->TakeDamage(2.0f, nullptr, false, false);
  EXPECT_TRUE(command->IsOpponentDead());

  EXPECT_FALSE(worker->IsHurt());
  body->OnSetupHpWhenDead();
  EXPECT_TRUE(worker->IsHurt());
}

}  // namespace
}  // namespace thornveil
