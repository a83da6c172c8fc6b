/*
 * Exercises House_Queue from the walk to the house to the return of healed workers. Add takes
 * workers in, sends the first to the door and the others to the ring, and an arrival at the door
 * starts a batch that heals those inside under one timer. usingWorkers holds the users of a house
 * and workersInHouse the ones inside, so several tests fill the two lists by hand and call
 * OnReachHouse to start a batch without any walking. Other tests cover forced heals, the ranking
 * of houses, destroyed workers and moves between houses.
 */
#include "game/buildings/House_Queue.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/buildings/Building_Upgrade.hpp"
#include "game/buildings/Hotspring.hpp"
#include "game/buildings/House_Healing_Upgrade.hpp"
#include "game/buildings/House_Queue_Position.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "tests/game/buildings/Healing_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using testing::HealingVillage;

class HouseQueueTest : public HealingVillage {
 protected:
  static glm::vec3 Heading(Worker* w) { return w->ObjectMovement()->GetCurrentMovePosition(false); }
  static glm::vec3 Door(House_Queue* q) { return q->_infrontOfBuilding->transform().Position(); }
  // Bare workers that only a queue's counts see.
  std::vector<Worker*> Crowd(int n, const std::string& prefix) {
    std::vector<Worker*> out;
    for (int i = 0; i < n; ++i) {
      GameObject* o = GameObject::Create(prefix + std::to_string(i));
      auto* w = o->AddComponent<Worker>();
      w->worker_Hurt = o->AddComponent<Worker_Hurt>();
      // Being tired is what a heal takes away, so tests read isTire turning false as the sign that
      // a worker was healed.
      w->SaveData()->isTire = true;
      out.push_back(w);
    }
    return out;
  }
  // Counts how often a worker is listed, which IsUser cannot tell: a worker queued twice gives 2
  // here.
  static int Count(const std::vector<Handle<Worker>>& list, const Worker* w) {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [&](const Handle<Worker>& h) { return h.Raw() == w; }));
  }
};

TEST_F(HouseQueueTest, TheFirstWalksToTheDoorTheOthersToTheRingWithHealTimesThatCountTheWaitingAhead) {
  Make();
  House_Queue* house = House("House", 0.0f, 2);
  Worker_Group* g = Group("Woodcutters", 5);
  std::vector<Worker*> sick = Sick(g);
  sick[1]->SaveData()->healTimer = 7.0f;  // a saved timer is kept
  house->Add(sick);
  const float T = TIRED_SECONDS;
  // A worker's heal time is its place in line times T, so the fifth gets 5 * T although the house
  // has two beds. The second keeps its saved 7 seconds, yet still counts as one ahead: the third
  // gets 3 * T and not 2 * T.
  const std::vector<float> expected{T, 7.0f, 3 * T, 4 * T, 5 * T};
  for (std::size_t i = 0; i < sick.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(sick[i]->SaveData()->healTimer, expected[i]);
    EXPECT_TRUE(house->IsUser(sick[i]));
  }
  EXPECT_EQ(Heading(sick[0]), Door(house));
  const auto& ring = house->_houseQueuePosition->UsedPositions();
  for (std::size_t i = 1; i < sick.size(); ++i)
    EXPECT_NE(std::find(ring.begin(), ring.end(), Heading(sick[i])), ring.end()) << i << " waits on a spot of the ring";
  EXPECT_EQ(house->GetCurrentQueuingAmount(), 5);
}

TEST_F(HouseQueueTest, ABatchFillsTheBedsHealsUnderOneTimerAndCallsTheNextToTheDoor) {
  Make();
  House_Queue* house = House("House", 0.0f, 2);
  Worker_Group* g = Group("Woodcutters", 3);
  std::vector<Worker*> sick = Sick(g);
  house->Add(sick);
  ASSERT_TRUE(StepUntil([&] { return house->IsUsing(); }));
  EXPECT_TRUE(house->IsInside(sick[0]));
  EXPECT_TRUE(house->IsInside(sick[1]));
  EXPECT_FALSE(house->IsInside(sick[2]));
  // The saved times given by Add are T and 2 * T for the two inside, so the smallest, T, becomes
  // the batch's time.
  EXPECT_FLOAT_EQ(house->HealTimer(), TIRED_SECONDS) << "the smaller of the house's time and the users' saved ones";
  EXPECT_TRUE(house->_actionTimer->gameObject().ActiveSelf());
  EXPECT_TRUE(house->_objZzBox[1]->ActiveSelf());
  EXPECT_FALSE(house->_objZzBox[2]->ActiveSelf());
  EXPECT_TRUE(house->_objZzBoxUsing[1]->ActiveSelf());
  EXPECT_FALSE(house->_objZzBoxUsing[2]->ActiveSelf());
  // The counter is static and shared by all houses, so only the difference is checked.
  const int batches = House_Queue::batchesEnded;
  StepFrames(60);
  EXPECT_LT(house->HealTimer(), TIRED_SECONDS) << "counts down";
  EXPECT_FLOAT_EQ(sick[0]->SaveData()->healTimer, house->HealTimer()) << "the saved timer follows the batch";
  // Time away ends the batch on the next frames.
  house->OnGameFocused(600, true);
  // The time away cuts the timer to a small remainder and not to 0, so the batch still ends in the
  // normal countdown, here within 12 frames.
  EXPECT_FLOAT_EQ(house->HealTimer(), House_Queue::MINIMUM_TIME_PASSED_HEAL_TIMER);
  StepFrames(12);
  EXPECT_EQ(House_Queue::batchesEnded, batches + 1);
  for (int i : {0, 1}) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(sick[i]->SaveData()->isTire);
    EXPECT_FALSE(house->IsUser(sick[i]));
    EXPECT_EQ(sick[i]->DynamicWorkerGroup(), g) << "back in its group";
  }
  EXPECT_TRUE(house->IsUser(sick[2]));
  ASSERT_TRUE(StepUntil([&] { return house->IsUsing(); })) << "the third goes in alone: nobody waits behind it";
  EXPECT_TRUE(house->IsInside(sick[2]));
}

TEST_F(HouseQueueTest, TwentyFourWaitingFillTheQueueAndAddTakesNobody) {
  Make();
  House_Queue* house = House("House", 0.0f, 2);
  // Workers are put straight into the list with nobody inside, so all 24 count as waiting; that
  // matches the 24 places of the ring.
  for (Worker* w : Crowd(24, "Waiting ")) house->usingWorkers.emplace_back(w);
  EXPECT_EQ(house->GetAvailableQueue(), 0);
  EXPECT_TRUE(house->IsQueuingFull());
  Worker_Group* g = Group("Woodcutters", 1);
  house->Add(Sick(g));
  EXPECT_EQ(house->usingWorkers.size(), 24u);
  EXPECT_EQ(g->Workers().front()->SaveData()->healTimer, 0.0f) << "a worker not taken gets no heal time";
}

TEST_F(HouseQueueTest, TheBatchTimeIsTheHurtOrTiredTimeOrASmallerSavedOne) {
  // A single hurt worker is enough to give the whole batch the hurt time. A saved timer counts
  // even when its owner waits outside: the third user's 5 seconds beat the tired time.
  struct Case {
    const char* name;
    bool secondHurt;
    float waitingSaved;  // saved timer of a third user waiting outside; 0 for none
    float expected;
  } cases[] = {
      {"both tired", false, 0.0f, TIRED_SECONDS},
      {"one hurt", true, 0.0f, HURT_SECONDS},
      {"a waiting worker with 5 s", false, 5.0f, 5.0f},
  };
  Make();
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    House_Queue* house = House(std::string("House ") + c.name, x += 20.0f, 2);
    std::vector<Worker*> crowd = Crowd(3, c.name);
    crowd[1]->SaveData()->isHurt = c.secondHurt;
    for (int i = 0; i < 2; ++i) {
      house->usingWorkers.emplace_back(crowd[static_cast<std::size_t>(i)]);
      house->workersInHouse.emplace_back(crowd[static_cast<std::size_t>(i)]);
    }
    if (c.waitingSaved > 0.0f) {
      crowd[2]->SaveData()->healTimer = c.waitingSaved;
      house->usingWorkers.emplace_back(crowd[2]);
    }
    // Both guests are already listed as inside, so this call finds the beds filled and starts the
    // batch at once.
    house->OnReachHouse(crowd[0]);
    EXPECT_TRUE(house->IsUsing());
    EXPECT_FLOAT_EQ(house->HealTimer(), c.expected);
  }
}

TEST_F(HouseQueueTest, ForcedHealsFollowTheHealerCapAndCountWhatTheHealerLetOff) {
  // With 3 inside, an upgrade heals all 7 users at once, more than the 5 given to Make. With 5
  // inside it heals nobody and only cuts the timer. The healer takes 5 of 8, the 2 inside and the
  // first 3 waiting, and only this heal adds to healCount.
  struct Case {
    const char* name;
    bool isFromUpgrade;
    bool isFromWiseman;
    int inside, waiting;
    int healed;
    bool timerCut;
    int healCountAdded;
  } cases[] = {
      {"upgrade, 3 inside 4 waiting", true, false, 3, 4, 7, false, 0},
      {"upgrade, 5 inside", true, false, 5, 4, 0, true, 0},
      {"healer, 2 inside 6 waiting", false, true, 2, 6, 5, false, 5},
  };
  Make(true, true, 5);
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    House_Queue* house = House(std::string("House ") + c.name, x += 20.0f, c.inside);
    std::vector<Worker*> crowd = Crowd(c.inside + c.waiting, c.name);
    for (int i = 0; i < c.inside + c.waiting; ++i) {
      house->usingWorkers.emplace_back(crowd[static_cast<std::size_t>(i)]);
      if (i < c.inside) house->workersInHouse.emplace_back(crowd[static_cast<std::size_t>(i)]);
    }
    house->OnReachHouse(crowd[0]);
    ASSERT_TRUE(house->IsUsing());
    const int before = Wiseman_Healing_Controller::healCount;
    house->ForceHeal(true, c.isFromUpgrade, c.isFromWiseman);
    int healed = 0;
    for (std::size_t i = 0; i < crowd.size(); ++i) {
      const bool isHealed = !crowd[i]->SaveData()->isTire;
      healed += isHealed ? 1 : 0;
      EXPECT_EQ(house->IsUser(crowd[i]), !isHealed) << i;
    }
    EXPECT_EQ(healed, c.healed);
    if (c.healed > 0) {
      for (int i = 0; i < c.healed; ++i)
        EXPECT_FALSE(crowd[static_cast<std::size_t>(i)]->SaveData()->isTire) << "in order";
      EXPECT_TRUE(house->workersInHouse.empty());
    }
    if (c.timerCut) {
      EXPECT_FLOAT_EQ(house->HealTimer(), House_Queue::MINIMUM_TIME_PASSED_HEAL_TIMER);
    }
    EXPECT_EQ(Wiseman_Healing_Controller::healCount - before, c.healCountAdded);
  }
}

TEST_F(HouseQueueTest, AHotspringTakesNobodyUntilBoughtAndRanksFirstThenHousesRankByLevelBedsAndDistance) {
  Make();
  House_Queue* spring = House("Hotspring", 30.0f, 6);
  auto* hot = spring->gameObject().AddComponent<Hotspring>();
  spring->_hotspring = hot;
  const float distance = glm::length(glm::vec3(30, 0, 10));
  // A hotspring takes guests only when it is bought and its animation has ended. Until then it is
  // full and ranks by base plus distance; afterwards its rank is 0, ahead of the houses, since a
  // lower rank comes first.
  struct Step {
    bool isBought, isAnimating;
    bool full;
    float rank;
  } steps[] = {
      {false, false, true, House_Queue::BASE_HOUSE_RARITY + distance},
      {true, true, true, House_Queue::BASE_HOUSE_RARITY + distance},
      {true, false, false, 0.0f},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.isBought) + std::to_string(s.isAnimating));
    // Bought means the world's purchase record holds the hotspring.
    SaveStatic::Save()->iap_Inventory = IAP_Inventory();
    if (s.isBought) SaveStatic::Save()->iap_Inventory.MarkAsBought(SettingConst::HOTSPRING_UID());
    hot->isBoughtAnimationStillUsing = s.isAnimating;
    EXPECT_EQ(spring->IsQueuingFull(), s.full);
    EXPECT_FLOAT_EQ(spring->GetHouseHealRarity(), s.rank);
    std::vector<Worker*> one = Crowd(1, "Bather " + std::to_string(s.isBought) + std::to_string(s.isAnimating));
    spring->Add(one);
    EXPECT_EQ(spring->IsUser(one[0]), !s.full);
  }
  House_Queue* house = House("Stone house", 0.0f, 2);
  Object_Resources* node = house->ObjectResources();
  node->building_Upgrade = house->gameObject().AddComponent<Building_Upgrade>();
  node->building_Upgrade->_upgradeCount = 1;
  node->house_Healing_Upgrade = house->gameObject().AddComponent<House_Healing_Upgrade>();
  node->house_Healing_Upgrade->upgradeCount = 2;
  // The distance is 10 here, and one building level with two bed upgrades takes 102 off together,
  // so a better house can rank ahead of a nearer one.
  EXPECT_FLOAT_EQ(house->GetHouseHealRarity(), House_Queue::BASE_HOUSE_RARITY + 10.0f - 2.0f - 100.0f);
}

TEST_F(HouseQueueTest, TheRingHasTheTwentyFourTablePointsScaledAroundTheHouse) {
  // The points come in pairs mirrored left and right. The x table goes to the world's x and the y
  // table to its z; with the multiplier 2 and the centre at 5, the first point (-1, -0.8) lands at
  // (3, 0, 3.4).
  const float x[] = {-1.0f, 1.0f, -1.75f, 1.75f, -2.3f,  2.3f,  -2.7f, 2.7f, -2.95f, 2.95f, -2.8f, 2.8f,
                     -2.6f, 2.6f, -2.35f, 2.35f, -2.05f, 2.05f, -1.5f, 1.5f, -1.0f,  1.0f,  -0.5f, 0.5f};
  const float y[] = {-0.8f, -0.8f, -0.65f, -0.65f, -0.35f, -0.35f, 0.0f,  0.0f,  0.6f,  0.6f,  1.25f, 1.25f,
                     1.75f, 1.75f, 2.25f,  2.25f,  2.75f,  2.75f,  3.25f, 3.25f, 3.65f, 3.65f, 3.9f,  3.9f};
  auto* o = GameObject::Create("Ring");
  o->transform().SetPosition({5, 0, 5});
  auto* ring = o->AddComponent<House_Queue_Position>();
  ring->_offsetMultiplier = 2.0f;
  std::vector<glm::vec3> taken;
  while (auto p = ring->GetUnusedPosition()) taken.push_back(*p);
  // The loop above ends only when the ring has no free place and returns nothing. The points are
  // then searched for in any order; as the 24 table points all differ, finding each one among 24
  // taken means that none was handed out twice.
  ASSERT_EQ(taken.size(), 24u);
  for (int i = 0; i < 24; ++i) {
    const glm::vec3 want{5 + 2 * x[i], 0, 5 + 2 * y[i]};
    EXPECT_NE(
        std::find_if(taken.begin(), taken.end(), [&](const glm::vec3& p) { return glm::distance(p, want) < 1e-4f; }),
        taken.end())
        << i;
  }
}

TEST_F(HouseQueueTest, ADestroyedWorkerIsDroppedByEveryScan) {
  Make();
  // Each scan gets its own house with a dead worker in both lists, so it must drop the entry
  // itself and cannot rely on an earlier scan.
  struct Scan {
    const char* name;
    void (*run)(House_Queue*, Worker*);
  } scans[] = {
      {"BringMoreQueue", [](House_Queue* q, Worker*) { q->BringMoreQueue(); }},
      {"OnReachHouse", [](House_Queue* q, Worker* w) { q->OnReachHouse(w); }},
      {"GetLowestHealTimer", [](House_Queue* q, Worker*) { q->GetLowestHealTimer(false); }},
  };
  float x = 0.0f;
  for (const Scan& s : scans) {
    SCOPED_TRACE(s.name);
    House_Queue* house = House(std::string("House ") + s.name, x += 20.0f, 2);
    std::vector<Worker*> crowd = Crowd(2, s.name);
    for (Worker* w : crowd) house->usingWorkers.emplace_back(w);
    house->workersInHouse.emplace_back(crowd[0]);
    house->workersInHouse.emplace_back(crowd[1]);
    Destroy(&crowd[0]->gameObject());
    // One frame lets the destruction take effect before the scan runs.
    StepFrames(1);
    s.run(house, crowd[1]);
    EXPECT_EQ(house->usingWorkers.size(), 1u);
    EXPECT_EQ(house->usingWorkers.front().Raw(), crowd[1]);
  }
}

TEST_F(HouseQueueTest, TheNoHouseListMovingInWhileABatchStartsQueuesNobodyTwice) {
  Make();
  House_Queue* house = House("House", 0.0f, 2);
  Worker_Group* g = Group("Woodcutters", 2);
  Worker_Group* other = Group("Miners", 2, worker_group::Classes::Miner);
  std::vector<Worker*> late = Sick(other);
  // These two wait in the list for any house, not in this house's queue, so they can come in only
  // by the list's own fill while the batch starts.
  for (Worker* w : late) line_->AddToWaitForHouseList(w);
  house->Add(Sick(g));
  // The batch's start offers the list the free waiting places, from inside the arrivals.
  ASSERT_TRUE(StepUntil([&] { return house->IsUsing(); }));
  for (Worker* w : late) {
    SCOPED_TRACE(w->gameObject().Name());
    EXPECT_EQ(Count(house->usingWorkers, w), 1);
    EXPECT_FALSE(line_->IsWorkerWaiting(w));
  }
  // Both roads into the queue are tried again; the total stays at 4, two from each group.
  line_->FillNow();
  house->Add(late);
  for (Worker* w : late) EXPECT_EQ(Count(house->usingWorkers, w), 1);
  EXPECT_EQ(house->usingWorkers.size(), 4u);
}

// One idle waiting worker moves to the other house per call; a house that cannot take it
// leaves it where it waits.
TEST_F(HouseQueueTest, SplitWorkersMovesOneIdleWaitingWorkerAndLosesNobodyToAFullHouse) {
  Make();
  House_Queue* from = House("From", 0.0f, 1);
  House_Queue* to = House("To", 20.0f, 2);
  House_Queue* closed = House("Closed spring", 40.0f, 2);
  // A hotspring that was never marked as bought reports itself full, which makes this house refuse
  // the worker.
  closed->_hotspring = closed->gameObject().AddComponent<Hotspring>();
  std::vector<Worker*> crowd = Crowd(3, "Guest ");
  for (Worker* w : crowd) from->usingWorkers.emplace_back(w);
  from->workersInHouse.emplace_back(crowd[0]);
  from->SplitWorkers(closed->ObjectResources());
  EXPECT_EQ(from->usingWorkers.size(), 3u) << "nobody lost to a hotspring not bought";
  from->SplitWorkers(to->ObjectResources());
  // The one inside is passed over, so the second in line is the first that may move, and a single
  // call leaves the third in place.
  EXPECT_FALSE(from->IsUser(crowd[1]));
  EXPECT_TRUE(to->IsUser(crowd[1]));
  EXPECT_TRUE(from->IsUser(crowd[2]));
  EXPECT_TRUE(from->IsUser(crowd[0])) << "the one inside stays";
}

// The whole road of a rest order: the group splits into one tired group per member, they go
// in together, and when the batch ends each is handed back to the group it came from.
TEST_F(HouseQueueTest, ARestedGroupComesOutOfItsSplitGroupsBackWhole) {
  Make();
  House_Queue* house = House("House", 0.0f, 2);
  Worker_Group* g = Group("Woodcutters", 2);
  g->CheckIsReadyToOrder(false, false, nullptr);
  std::vector<Worker*> sick = Sick(g);
  g->SeperateRestWorker({house->ObjectResources()});
  ASSERT_EQ(g->temporaryGroups.size(), 2u);
  for (Worker* w : sick) EXPECT_TRUE(house->IsUser(w));
  ASSERT_TRUE(StepUntil([&] { return house->IsUsing(); }));
  house->OnGameFocused(600, true);
  StepFrames(12);
  EXPECT_FALSE(house->IsUsing());
  EXPECT_TRUE(g->temporaryGroups.empty());
  for (Worker* w : sick) {
    SCOPED_TRACE(w->gameObject().Name());
    EXPECT_FALSE(w->SaveData()->isTire);
    // The link is checked from both ends, the worker's group and the group's own list, since one
    // could be restored without the other.
    EXPECT_EQ(w->DynamicWorkerGroup(), g);
    EXPECT_TRUE(Holds(g->Workers(), w));
    EXPECT_FALSE(house->IsUser(w));
  }
}

}  // namespace
}  // namespace thornveil
