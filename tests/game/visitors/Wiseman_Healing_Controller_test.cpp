#include "game/visitors/Wiseman_Healing_Controller.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/buildings/Building_Upgrade.hpp"
#include "tests/game/buildings/Healing_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using testing::HealingVillage;

class HealingRegistryTest : public HealingVillage {
 protected:
  std::vector<Worker*> Fill(House_Queue* house, int inside, int waiting) {
    std::vector<Worker*> out;
    for (int i = 0; i < inside + waiting; ++i) {
      auto* w = GameObject::Create(house->gameObject().Name() + " guest " + std::to_string(i))->AddComponent<Worker>();
      w->SaveData()->isTire = true;
      house->usingWorkers.emplace_back(w);
      if (i < inside) house->workersInHouse.emplace_back(w);
      out.push_back(w);
    }
    return out;
  }
};

TEST_F(HealingRegistryTest, TheFirstPassWantsABedTheSecondAQueuePlaceAndHeldHousesAreSkipped) {
  Make();
  House_Queue* near = House("Near", 0.0f, 2);  // ranks first
  House_Queue* far = House("Far", 40.0f, 2);
  struct Case {
    const char* name;
    int nearUsers, farUsers;
    bool holdNear, isFullReturnable;
    House_Queue* expected;
  } cases[] = {
      {"both have beds", 0, 0, false, false, near},
      {"the near beds are taken: a bed far away first", 2, 1, false, false, far},
      {"no beds left: the best queue", 5, 2, false, false, near},
      {"the near one held", 0, 0, true, false, far},
      {"every queue full", 26, 26, false, false, nullptr},
      {"every queue full, full returnable", 26, 26, false, true, near},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    near->usingWorkers.clear();
    far->usingWorkers.clear();
    Fill(near, 0, c.nearUsers);
    Fill(far, 0, c.farUsers);
    std::vector<Object_Resources*> held;
    if (c.holdNear) held.push_back(near->ObjectResources());
    EXPECT_EQ(registry_->GetAvailableHouse(held, c.isFullReturnable), c.expected);
    EXPECT_EQ(registry_->GetNearestHouse(held, c.isFullReturnable),
              c.expected ? c.expected->ObjectResources() : nullptr);
  }
}

TEST_F(HealingRegistryTest, ANewHouseSortsTheListAgainAnUpgradeAloneDoesNot) {
  Make();
  House_Queue* far = House("Far", 40.0f, 2);
  House_Queue* near = House("Near", 0.0f, 2);
  EXPECT_EQ(registry_->GetAvailableHouse({}, false), near);
  Object_Resources* node = far->ObjectResources();
  node->building_Upgrade = far->gameObject().AddComponent<Building_Upgrade>();
  node->building_Upgrade->_upgradeCount = 2;  // now ranks ahead of the nearer wooden house
  EXPECT_EQ(registry_->GetAvailableHouse({}, false), near) << "kept in place until the count changes";
  House("Third", 80.0f, 2);
  EXPECT_EQ(registry_->GetAvailableHouse({}, false), far);
  registry_->AddHouseToList(far);
  EXPECT_EQ(registry_->HouseQueues().size(), 3u) << "registered once";
}

TEST_F(HealingRegistryTest, FillEmptyHouseMovesAWaitingWorkerFromTheFirstOfTwoEqualQueues) {
  Make();
  House_Queue* first = House("First", 0.0f, 1);
  House_Queue* second = House("Second", 20.0f, 1);
  House_Queue* empty = House("Empty", 40.0f, 1);
  const std::vector<Worker*> fromFirst = Fill(first, 1, 3);
  Fill(second, 1, 3);
  registry_->FillEmptyHouse();
  EXPECT_EQ(first->GetCurrentQueuingAmount(), 2);
  EXPECT_EQ(second->GetCurrentQueuingAmount(), 3);
  ASSERT_EQ(empty->UsingWorkers().size(), 1u);
  EXPECT_EQ(empty->UsingWorkers().front().Raw(), fromFirst[1]) << "the first idle worker waiting outside";
}

TEST_F(HealingRegistryTest, AssignedMeansAUserAnywhereAndSleepingMeansInside) {
  Make();
  House_Queue* a = House("A", 0.0f, 2);
  House_Queue* b = House("B", 20.0f, 2);
  const std::vector<Worker*> inA = Fill(a, 2, 1);
  const std::vector<Worker*> inB = Fill(b, 1, 0);
  auto* stranger = GameObject::Create("Stranger")->AddComponent<Worker>();
  EXPECT_TRUE(registry_->IsWorkerAssignedToHouse(inA[2]));
  EXPECT_FALSE(registry_->IsWorkerSleepInHouse(inA[2])) << "waiting outside";
  EXPECT_TRUE(registry_->IsWorkerSleepInHouse(inB[0]));
  EXPECT_FALSE(registry_->IsWorkerAssignedToHouse(stranger));
  EXPECT_EQ(registry_->HealingWorkerAmount(), 4);
  EXPECT_EQ(registry_->HealingInHouseWorkerAmount(), 3);
  EXPECT_TRUE(registry_->IsHadHouse());
  Destroy(&b->gameObject());
  StepFrames(1);
  EXPECT_EQ(registry_->HouseQueues().size(), 1u) << "a house that goes leaves the registry";
  EXPECT_FALSE(registry_->IsWorkerAssignedToHouse(inB[0]));
}

}  // namespace
}  // namespace thornveil
