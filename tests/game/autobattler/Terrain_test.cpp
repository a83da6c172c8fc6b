/*
 * Checks when a Terrain becomes ready for use, and that touching a ready one ends a worker's push
 * while AutoBattlerController::isTerrainStopKnockback is on. The first test counts frames around
 * the half-second wait, and the second calls OnTriggerEnter directly, so no physics step is
 * needed.
 */
#include "game/autobattler/Terrain.hpp"

#include <gtest/gtest.h>

#include "engine/physics/Collider.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/units/Object_Buff.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerSense.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class TerrainTest : public testing::EngineTest {};

TEST_F(TerrainTest, ATerrainIsReadyHalfASecondAfterEachEnabling) {
  Debugger::SetGameSpeed(2.0f);  // engine time: the game speed does not count
  GameObject* rock = GameObject::Create("Rock");
  auto* terrain = rock->AddComponent<Terrain>();
  EXPECT_FALSE(terrain->IsReadyToUse());
  // At 60 frames a second half a second is 30 frames: 29 fall just short of it and 31 are just
  // past it.
  StepFrames(29);
  EXPECT_FALSE(terrain->IsReadyToUse());
  StepFrames(2);
  EXPECT_TRUE(terrain->IsReadyToUse());

  rock->SetActive(false);
  rock->SetActive(true);
  EXPECT_FALSE(terrain->IsReadyToUse()) << "enabling again starts the wait again";
  StepFrames(20);
  terrain->SetEnabled(false);
  terrain->SetEnabled(true);
  // 40 frames have now passed since the rock was activated but only 20 since the component was
  // enabled again, so a leftover first wait would show here. The 11 frames below bring the second
  // wait to 31.
  StepFrames(20);
  EXPECT_FALSE(terrain->IsReadyToUse()) << "the earlier readiness step was cancelled";
  StepFrames(11);
  EXPECT_TRUE(terrain->IsReadyToUse());
}

// A ready rock and a worker being pushed, tagged "Worker" with its unit brain.
TEST_F(TerrainTest, AReadyTerrainStopsAPushedWorkerOnlyWhileTheSwitchIsOn) {
  auto* terrain = GameObject::Create("Rock")->AddComponent<Terrain>();
  GameObject* body = GameObject::Create("Worker");
  body->SetTag("Worker");
  auto* worker = body->AddComponent<Worker>();
  body->AddComponent<WorkerSense>()->_worker = worker;
  auto* collider = body->AddComponent<BoxCollider>();
  GameObject* stranger = GameObject::Create("Stranger");
  stranger->SetTag("Worker");
  auto* strangerCollider = stranger->AddComponent<BoxCollider>();
  auto push = [&] {
    worker->ObjectBuff()->AddStunAndPushDebuff(Object_Buff::BuffType::System, nullptr, true, 5.0f, 2.0f,
                                               glm::vec3(1, 0, 0), false, true);
    // A failed ASSERT returns from this lambda only, and the test itself goes on.
    ASSERT_TRUE(worker->ObjectBuff()->IsPush());
  };
  struct Case {
    bool switchOn;
    double wait;
    bool stopped;
  } cases[] = {{true, 0.0, false}, {false, 1.0, false}, {true, 1.0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.switchOn << " after " << c.wait);
    AutoBattlerController::isTerrainStopKnockback = c.switchOn;
    // Enabling again restarts the wait, so a wait of 0 meets a terrain that is not ready and a
    // wait of 1 s one that is.
    terrain->SetEnabled(false);
    terrain->SetEnabled(true);
    StepSeconds(c.wait);
    push();
    terrain->OnTriggerEnter(*strangerCollider);  // no unit brain: nothing to stop
    EXPECT_TRUE(worker->ObjectBuff()->IsPush());
    terrain->OnTriggerEnter(*collider);
    EXPECT_EQ(!worker->ObjectBuff()->IsPush(), c.stopped);
    // Two of the three cases leave the worker pushed, and the next one has to start without that
    // push.
    worker->ObjectBuff()->ClearPushDebuff();
  }
}

}  // namespace
}  // namespace thornveil
