/*
 * Checks the registry of healing houses and the healer's visits that it times. Houses enter a
 * ranked list, from which the registry picks one for a tired worker, moves waiting workers to
 * empty beds and counts who is healing. The second fixture builds on the first and holds the
 * registry back, because stamina and saved timers must be in place before it starts. From then on
 * each time-out of "wisemanHealerTimer" may call a healer, depending on the same house lists, and
 * arms the timer again.
 */
#include "game/visitors/Wiseman_Healing_Controller.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/buildings/Building_Upgrade.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Wiseman_Inventory.hpp"
#include "game/king/King_Wiseman_Worker_Holder.hpp"
#include "game/units/Wandering_Worker.hpp"
#include "tests/game/buildings/Healing_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using testing::HealingVillage;

class HealingRegistryTest : public HealingVillage {
 protected:
  // Returns the guests in the order they were added, so indexes below inside are sleepers and the
  // rest wait outside. House limits are not applied, which lets a test overfill a house.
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
    // Users are set against the 2 beds of each house. With 2 and 1, only the far house has a bed
    // left. With 5 and 2 neither has, and the near one wins by rank although its queue is longer.
    // At 26 both count as full, and only isFullReturnable still yields a house.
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
    // Clearing the users is enough, as the rows never put anyone inside.
    near->usingWorkers.clear();
    far->usingWorkers.clear();
    Fill(near, 0, c.nearUsers);
    Fill(far, 0, c.farUsers);
    std::vector<Object_Resources*> held;
    // Houses are held by their Object_Resources node, not by the queue itself.
    if (c.holdNear) held.push_back(near->ObjectResources());
    EXPECT_EQ(registry_->GetAvailableHouse(held, c.isFullReturnable), c.expected);
    // Must agree with the call above, giving the node of the same house, or null when there is
    // none.
    EXPECT_EQ(registry_->GetNearestHouse(held, c.isFullReturnable),
              c.expected ? c.expected->ObjectResources() : nullptr);
  }
}

TEST_F(HealingRegistryTest, ANewHouseSortsTheListAgainAnUpgradeAloneDoesNot) {
  Make();
  // The far house is registered first, so finding the near one in front proves a sort and not the
  // order of arrival.
  House_Queue* far = House("Far", 40.0f, 2);
  House_Queue* near = House("Near", 0.0f, 2);
  EXPECT_EQ(registry_->GetAvailableHouse({}, false), near);
  Object_Resources* node = far->ObjectResources();
  node->building_Upgrade = far->gameObject().AddComponent<Building_Upgrade>();
  node->building_Upgrade->_upgradeCount = 2;  // now ranks ahead of the nearer wooden house
  EXPECT_EQ(registry_->GetAvailableHouse({}, false), near) << "kept in place until the count changes";
  // A third house changes the count, and the sort that follows takes in the upgrade made earlier.
  House("Third", 80.0f, 2);
  EXPECT_EQ(registry_->GetAvailableHouse({}, false), far);
  // Adding a house already on the list must leave it at three.
  registry_->AddHouseToList(far);
  EXPECT_EQ(registry_->HouseQueues().size(), 3u) << "registered once";
}

TEST_F(HealingRegistryTest, FillEmptyHouseMovesAWaitingWorkerFromTheFirstOfTwoEqualQueues) {
  Make();
  House_Queue* first = House("First", 0.0f, 1);
  House_Queue* second = House("Second", 20.0f, 1);
  House_Queue* empty = House("Empty", 40.0f, 1);
  // One sleeper and three waiting in each of the first two houses, so their queues tie at 3 and
  // the order of the list decides.
  const std::vector<Worker*> fromFirst = Fill(first, 1, 3);
  Fill(second, 1, 3);
  // One call moves one worker: the first queue drops from 3 to 2 and the second is left alone.
  registry_->FillEmptyHouse();
  EXPECT_EQ(first->GetCurrentQueuingAmount(), 2);
  EXPECT_EQ(second->GetCurrentQueuingAmount(), 3);
  ASSERT_EQ(empty->UsingWorkers().size(), 1u);
  // Index 0 is the sleeper, so index 1 is the first one waiting.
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
  // Two sleepers and one waiting in A plus one sleeper in B make 4 healing, 3 of them inside.
  EXPECT_EQ(registry_->HealingWorkerAmount(), 4);
  EXPECT_EQ(registry_->HealingInHouseWorkerAmount(), 3);
  EXPECT_TRUE(registry_->IsHadHouse());
  Destroy(&b->gameObject());
  StepFrames(1);
  EXPECT_EQ(registry_->HouseQueues().size(), 1u) << "a house that goes leaves the registry";
  // The worker was not destroyed with the house; he just stops counting as assigned once it leaves
  // the list.
  EXPECT_FALSE(registry_->IsWorkerAssignedToHouse(inB[0]));
}

class HealerVisitTest : public HealingRegistryTest {
 protected:
  // FIRST and LATER differ so that a timer's value tells which of the two cooldowns armed it.
  static constexpr float FIRST = 300.0f;
  static constexpr float LATER = 900.0f;

  // The village without its registry yet, stamina unlocked or not.
  void Start(bool staminaUnlocked) {
    Make(false);
    Game_Database& db = *holder_->GameDatabase;
    db.stamina_List.wisemanHealerTimerToSpawn1stTime = FIRST;
    db.stamina_List.wisemanHealerTimerToSpawn = LATER;
    Unlock_List::Data row;
    row.unlockFeature = "STAMINA";
    db.unlock_List.datas = {row};
    SetUnlocked(staminaUnlocked);
  }
  void SetUnlocked(bool unlocked) {
    // Cleared first, so each call replaces the state and unlocking twice leaves one entry.
    holder_->Save().unlockedFeatures.clear();
    if (unlocked) holder_->Save().unlockedFeatures.push_back("STAMINA");
  }
  void MakeRegistry() {
    registry_ = GameObject::Create("Wiseman_Healing_Controller")->AddComponent<Wiseman_Healing_Controller>();
  }
  Base_Timer_Inventory& Timers() { return holder_->Save().GetWorldData(-1)->wiseman_Inventory; }
  const Base_Timer_Inventory::Data* HealerTimer() { return Timers().GetData("wisemanHealerTimer"); }
};

// A missing timer gets 300, a saved one keeps its 42, and with stamina locked none is made.
TEST_F(HealerVisitTest, AWorldStartedWithStaminaUnlockedGetsTheHealerTimerUnlessItHasOne) {
  struct Case {
    bool unlocked;
    float saved;     // < 0: no record
    float expected;  // < 0: none
  } cases[] = {{true, -1.0f, FIRST}, {true, 42.0f, 42.0f}, {false, -1.0f, -1.0f}};
  Start(false);
  for (const Case& c : cases) {
    SetUnlocked(c.unlocked);
    // Without this the locked row would find the 42 second record of the row before.
    Timers().datas.clear();
    if (c.saved >= 0.0f) Timers().AddTimeOut("wisemanHealerTimer", c.saved, true, false, false);
    // Made only after the row's save is ready, because the timer is decided as the registry
    // starts; it is read right after, with no frame stepped.
    MakeRegistry();
    if (c.expected < 0.0f) {
      EXPECT_EQ(HealerTimer(), nullptr);
    } else {
      ASSERT_NE(HealerTimer(), nullptr);
      EXPECT_FLOAT_EQ(HealerTimer()->timeLeft, c.expected) << c.saved;
    }
    // Each row needs a registry that starts anew, and the frame lets the old one go first.
    engine::Destroy(&registry_->gameObject());
    StepFrames(1);
  }
}

TEST_F(HealerVisitTest, AtEachTimeOutTheHealerComesOnlyWhileSomeoneHealsAndNoHealerIsHereAndTheTimerIsArmedAgain) {
  Start(true);
  MakeRegistry();
  House_Queue* house = House("House", 0.0f, 2);
  std::vector<std::string> codes;
  // Declared after codes and so destroyed before it, which keeps the listener from outliving the
  // vector it writes to.
  Subscriptions sub;
  sub += Wandering_Worker::onWisemanReady.Subscribe(
      [&](Deck_Data::Step step, bool, worker_group::Classes) { codes.push_back(step.actionCode); });
  // The second pass of 0.6 takes the one second timer past zero. The new time must be the later
  // cooldown of 900 whether or not a healer came.
  auto timeOut = [&] {
    Timers().AddTimeOut("wisemanHealerTimer", 1.0f, true, false, false);
    Timers().OnTimePass(0.6f);
    Timers().OnTimePass(0.6f);
    // An assertion that fails here leaves only the lambda; the test itself goes on.
    ASSERT_NE(HealerTimer(), nullptr);
    EXPECT_FALSE(HealerTimer()->isTimeOut);
    EXPECT_FLOAT_EQ(HealerTimer()->timeLeft, LATER);
  };
  timeOut();
  EXPECT_TRUE(codes.empty()) << "nobody rests";
  Fill(house, 1, 1);
  timeOut();
  EXPECT_EQ(codes, std::vector<std::string>{"heal"});
  auto* holder = GameObject::Create("Wisemen", &king_->gameObject())->AddComponent<King_Wiseman_Worker_Holder>();
  king_->king_Wiseman_Worker_Holder = holder;
  // Any worker in this list counts as a healer present, so a guest of the house will do. Guests
  // are still healing, which leaves this as the only reason to refuse.
  holder->_wisemanHealers.emplace_back(house->usingWorkers[0].Get());
  timeOut();
  EXPECT_EQ(codes.size(), 1u) << "one healer at a time";
}

}  // namespace
}  // namespace thornveil
