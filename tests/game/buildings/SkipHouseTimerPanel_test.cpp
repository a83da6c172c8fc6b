/*
 * Checks what an ad's result does to a house that is healing tired workers. One panel serves two
 * houses in turn: the first is told the ad was not watched, the second that it was.
 */
#include "game/buildings/SkipHouseTimerPanel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/buildings/Healing_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using testing::HealingVillage;

class SkipHouseTimerPanelTest : public HealingVillage {};

// A watched ad ends the house's batch and heals its queue; an ad not watched leaves both.
TEST_F(SkipHouseTimerPanelTest, AWatchedAdHealsTheHouseAndAFailedOneLeavesIt) {
  Make();
  auto* panel = GameObject::Create("SkipHouseTimerPanel")->AddComponent<SkipHouseTimerPanel>();
  for (bool watched : {false, true}) {
    SCOPED_TRACE(watched);
    House_Queue* house = House(std::string("House ") + (watched ? "a" : "b"), watched ? 0.0f : 20.0f, 2);
    std::vector<Worker*> sick;
    for (int i = 0; i < 3; ++i) {
      GameObject* o = GameObject::Create("Guest " + std::to_string(i) + (watched ? "a" : "b"));
      auto* w = o->AddComponent<Worker>();
      w->worker_Hurt = o->AddComponent<Worker_Hurt>();
      w->SaveData()->isTire = true;
      house->usingWorkers.emplace_back(w);
      // Two of the three workers are inside the house and the third is only in usingWorkers, so
      // the last loop also covers a worker who has not got in.
      if (i < 2) house->workersInHouse.emplace_back(w);
      sick.push_back(w);
    }
    // The house must be in use before the panel gets it, or the later IsUsing check for the
    // watched ad would pass with no batch ended.
    house->OnReachHouse(sick[0]);
    ASSERT_TRUE(house->IsUsing());
    panel->SetupHouse(house);
    panel->OnAdSuccess(watched);
    EXPECT_EQ(house->IsUsing(), !watched);
    for (Worker* w : sick) EXPECT_EQ(w->SaveData()->isTire, !watched) << w->gameObject().Name();
  }
}

}  // namespace
}  // namespace thornveil
