/*
 * Exercises the line where tired workers wait when no house has room for them. Workers join
 * through AddToWaitForHouseList, and FillNow later moves them into registered houses with a free
 * place. The tests cover joining twice, who gets the last free place, and filling without a
 * registry.
 */
#include "game/buildings/Healing_No_House_Queue.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/units/Object_Command.hpp"
#include "tests/game/buildings/Healing_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using testing::HealingVillage;

class NoHouseLineTest : public HealingVillage {
 protected:
  // Fills a house's beds and its waiting places up to `waiting` with bare tired workers.
  void Crowd(House_Queue* house, int inside, int waiting) {
    // Everyone goes into usingWorkers, and the first `inside` of them also into workersInHouse, so
    // the waiting ones are those found in the first list alone. The workers bypass the house's own
    // entry path and belong to no group.
    for (int i = 0; i < inside + waiting; ++i) {
      auto* w = GameObject::Create("Crowd " + std::to_string(i))->AddComponent<Worker>();
      w->SaveData()->isTire = true;
      house->usingWorkers.emplace_back(w);
      if (i < inside) house->workersInHouse.emplace_back(w);
    }
  }
};

TEST_F(NoHouseLineTest, AddingTwiceKeepsOneEntryAndSendsToSleepOnce) {
  Make();
  Worker_Group* g = Group("Woodcutters", 1);
  g->CheckIsReadyToOrder(false, false, nullptr);
  Worker* w = Sick(g).front();
  line_->AddToWaitForHouseList(w);
  ASSERT_EQ(line_->WaitForHouseWorkers().size(), 1u);
  Object_Command* orders = w->ObjectCommand();
  ASSERT_NE(orders->CurrentActionPositions(), nullptr) << "walks to a spot of its group's idle set";
  const glm::vec3 spot = w->ObjectMovement()->GetCurrentMovePosition(false);
  // Stopping the worker makes a repeated order visible: if the second call sent it to sleep again,
  // it would be moving or have a new target.
  w->ObjectMovement()->ForceStopMoving();
  line_->AddToWaitForHouseList(w);
  EXPECT_EQ(line_->WaitForHouseWorkers().size(), 1u);
  EXPECT_FALSE(w->ObjectMovement()->IsMoving()) << "not sent to sleep a second time";
  EXPECT_EQ(w->ObjectMovement()->GetCurrentMovePosition(false), spot);
  EXPECT_TRUE(line_->IsWorkerWaiting(w));
}

TEST_F(NoHouseLineTest, TheLastAddedTakesTheOnePlaceLeftAndTheOthersKeepWaiting) {
  Make();
  House_Queue* house = House("House", 0.0f, 2);
  // Two in bed and 23 waiting make 25 users, which leaves a single waiting place; one more worker
  // fills the queue.
  Crowd(house, 2, 23);
  Worker_Group* g = Group("Woodcutters", 3);
  std::vector<Worker*> sick = Sick(g);
  for (Worker* w : sick) line_->AddToWaitForHouseList(w);
  line_->FillNow();
  // Index 2 joined last, so the place is given from the back of the line.
  EXPECT_TRUE(house->IsUser(sick[2]));
  EXPECT_FALSE(line_->IsWorkerWaiting(sick[2]));
  for (int i : {0, 1}) {
    EXPECT_TRUE(line_->IsWorkerWaiting(sick[static_cast<std::size_t>(i)])) << i;
    EXPECT_FALSE(house->IsUser(sick[static_cast<std::size_t>(i)])) << i;
  }
  EXPECT_TRUE(house->IsQueuingFull());
}

TEST_F(NoHouseLineTest, WithoutTheRegistryFillNowOnlyDropsTheDestroyed) {
  Make(false, true);
  House_Queue* house = House("House", 0.0f, 2, false);
  Worker_Group* g = Group("Woodcutters", 2);
  std::vector<Worker*> sick = Sick(g);
  for (Worker* w : sick) line_->AddToWaitForHouseList(w);
  Destroy(&sick[0]->gameObject());
  // A frame passes so that the destruction has taken effect before the line is filled.
  StepFrames(1);
  line_->FillNow();
  ASSERT_EQ(line_->WaitForHouseWorkers().size(), 1u);
  EXPECT_EQ(line_->WaitForHouseWorkers().front().Raw(), sick[1]);
  // The house has two free beds but was never registered, so the remaining worker keeps waiting.
  EXPECT_TRUE(house->usingWorkers.empty());
}

}  // namespace
}  // namespace thornveil
