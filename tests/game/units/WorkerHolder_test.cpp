/*
 * Checks a roster that files each worker under its class and answers random picks from those
 * lists. The fixture seeds the random generator and makes one empty holder; a helper creates a
 * worker, sets its class and lists it. The tests then vary who is housed, waiting or destroyed,
 * and look at the picks, the live count and the list contents. House state comes from static hooks
 * on Worker_Group, which one test replaces with lookups in local sets.
 */
#include "game/units/WorkerHolder.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Random.hpp"
#include "game/units/Worker_Group.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Classes = worker_group::Classes;

class WorkerHolderTest : public testing::EngineTest {
 protected:
  WorkerHolderTest() {
    holder_ = GameObject::Create("WorkerHolder")->AddComponent<WorkerHolder>();
    Random::InitState(1234);
  }
  Worker* Listed(Classes c) {
    auto* w = GameObject::Create("Worker")->AddComponent<Worker>();
    w->classes = c;
    holder_->AddWorker(c, w);
    return w;
  }
  WorkerHolder* holder_ = nullptr;
};

TEST_F(WorkerHolderTest, EachListedClassGoesToItsOwnListAndOtherClassesToNone) {
  struct Case {
    Classes classes;
    const WorkerHolder::List& (WorkerHolder::*list)() const;
  } cases[] = {
      {Classes::Miner, &WorkerHolder::Miners},
      {Classes::Woodcutter, &WorkerHolder::Woodcutters},
      {Classes::Harvester, &WorkerHolder::Harvesters},
      {Classes::Builder, &WorkerHolder::Builders},
      {Classes::Farmer, &WorkerHolder::Farmers},
      {Classes::Hunter, &WorkerHolder::Hunters},
      {Classes::BuffCaster, &WorkerHolder::BuffCasters},
      {Classes::Pet, &WorkerHolder::Pets},
      {Classes::DinoHarvester, &WorkerHolder::DinoHarvesters},
      {Classes::DinoGatherer, &WorkerHolder::DinoGatherer},
      {Classes::DinoFighter, &WorkerHolder::DinoFighter},
  };
  int listed = 0;
  for (const Case& c : cases) {
    Worker* w = Listed(c.classes);
    // Listed has already added this worker, so this is a duplicate. It must be ignored: the list
    // keeps one entry and the live count rises by one per row, not two.
    holder_->AddWorker(c.classes, w);
    ++listed;
    const auto& list = (holder_->*c.list)();
    ASSERT_EQ(list.size(), 1u) << static_cast<int>(c.classes) << " is listed once, in its own list";
    EXPECT_EQ(list[0].Get(), w);
    EXPECT_EQ(holder_->LiveCount(), listed);
  }
  // These four classes have no list, so the count must stay at the eleven of the table.
  for (Classes other : {Classes::King, Classes::Explorer, Classes::Commander, Classes::God}) Listed(other);
  EXPECT_EQ(holder_->LiveCount(), listed) << "other classes are not listed";
}

// A pick never answers a worker sent to a house or waiting for one unless healing is included,
// and never a buff caster.
TEST_F(WorkerHolderTest, APickSkipsHousedWaitingAndCasterWorkers) {
  std::set<const Worker*> housed, waiting;
  Worker_Group::isWorkerAssignedToHouse = [&](const Worker* w) { return housed.count(w) > 0; };
  Worker_Group::isWorkerWaitingForHouse = [&](const Worker* w) { return waiting.count(w) > 0; };
  Worker* inHouse = Listed(Classes::Miner);
  Worker* inLine = Listed(Classes::Hunter);
  Listed(Classes::BuffCaster);
  housed.insert(inHouse);
  waiting.insert(inLine);
  EXPECT_EQ(holder_->GetRandomWorker(false), nullptr) << "only unacceptable workers: none after 30 attempts";
  std::set<Worker*> included;
  // Set equality needs both workers to turn up at least once, hence many picks.
  for (int i = 0; i < 200; ++i) included.insert(holder_->GetRandomWorker(true));
  EXPECT_EQ(included, (std::set<Worker*>{inHouse, inLine})) << "healing included, never the caster";

  Worker* free = Listed(Classes::Woodcutter);
  for (int i = 0; i < 200; ++i) ASSERT_EQ(holder_->GetRandomWorker(false), free);
}

TEST_F(WorkerHolderTest, DestroyedWorkersAreNeverPickedAndLeaveTheirLists) {
  std::vector<Worker*> alive;
  for (int i = 0; i < 20; ++i) {
    // Indexes 0, 3, 6, 9, 12, 15 and 18 are destroyed: four miners and three farmers, which leaves
    // 13 alive and holes in both lists.
    Worker* w = Listed(i % 2 ? Classes::Farmer : Classes::Miner);
    if (i % 3 == 0)
      Destroy(&w->gameObject());
    else
      alive.push_back(w);
  }
  // The only pet is destroyed, so its list has to end up empty.
  Destroy(&Listed(Classes::Pet)->gameObject());
  for (int pick = 0; pick < 1000; ++pick) {
    Worker* w = holder_->GetRandomWorker(true);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(std::find(alive.begin(), alive.end(), w), alive.end()) << "pick " << pick;
    // Picks 0 to 10 run before any frame has passed since the Destroy calls, the later ones after
    // it; both phases must skip the destroyed workers.
    if (pick == 10) StepFrames(1);  // the destroyed ones are gone for good from here on
  }
  EXPECT_EQ(holder_->LiveCount(), static_cast<int>(alive.size()));
  EXPECT_TRUE(holder_->Pets().empty()) << "a pick prunes every list";
}

TEST_F(WorkerHolderTest, AnEmptyRosterAnswersNone) { EXPECT_EQ(holder_->GetRandomWorker(true), nullptr); }

}  // namespace
}  // namespace thornveil
