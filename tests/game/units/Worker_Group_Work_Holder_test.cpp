/*
 * Builds small work sites by hand and checks how a group's work list marks, counts and releases
 * its targets, how long WorkETA expects the work to take, and which dropped pile a pet gets from
 * the registered groups. Targets go in through the holder's add calls, which mark them; the counts
 * then follow each target's present state, so destroying one lowers them. The estimate combines
 * the nodes' hit points, drops and positions with the workers' speed and damage.
 */
#include "game/units/Worker_Group_Work_Holder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/beasts/Beast.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/buildings/Building_Upgrade.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/data/Resources_State_Data.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/hunting/Hunter.hpp"
#include "game/king/King.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/WorkETA.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerGroupHadDrop.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Templates.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Classes = worker_group::Classes;

// A world-0 game with its save loaded; nodes, beasts and workers are made by hand.
class WorkHolderTest : public testing::PlayScene {
 protected:
  WorkHolderTest() {
    db_ = std::make_shared<Game_Database>();
    // db_ is kept as well as handed over so that a test can change its tables later, as the
    // estimate test does with the damage rates. holder_ comes from the scene fixture and is not
    // the group's holderObject_.
    holder_->GameDatabase = db_;
    holder_->SetSave(RunningGame(0));
    holderObject_ = GameObject::Create("Group")->AddComponent<Worker_Group_Work_Holder>();
  }

  Object_Resources* Node(const std::string& uid, float maxHp, float damage, glm::vec3 at = {4, 0, 0},
                         Classes c = Classes::Woodcutter) {
    auto* o = GameObject::Create("Node", nullptr, false);
    o->transform().SetPosition(at);
    Object_Resources_Templates::BuildNode(*o, c, "tree");
    auto* node = o->GetComponent<Object_Resources>();
    o->SetActive(true);
    // Written after activation, so these values replace anything set while the node wakes up.
    // Damage counts upward: a maximum of 10 with 4 damage leaves 6 hit points, and 10 with 10 is a
    // dead node.
    node->_uid = uid;
    node->_maxHp = maxHp;
    node->_damage = damage;
    return node;
  }

  Save_Damaged_Resources& Damaged() { return Loaded().GetWorldData(0)->save_Damaged_Resources; }

  std::shared_ptr<Game_Database> db_;
  Worker_Group_Work_Holder* holderObject_ = nullptr;
};

TEST_F(WorkHolderTest, MarkingTakesTheLastCallsFlagsAndSavesAnUntouchedNodesDamageAtOnce) {
  Object_Resources* fresh = Node("TREE_A", 10, 3);
  Object_Resources* known = Node("TREE_B", 10, 0);
  // The saved row says 7 while the node itself carries 0, so a mark that wrote the node's damage
  // over the row would show up below as 0.
  Damaged().StoreDamagedResources("TREE_B", 7, 0, false);
  holderObject_->IsHealing(true);
  holderObject_->AddAndMarkObjectResource(fresh, true, false, false, 0, 1);
  holderObject_->AddAndMarkObjectResource(known, true, false, true, 1, 2);
  EXPECT_TRUE(fresh->GetIsMarked());
  EXPECT_TRUE(known->GetIsMarked());
  EXPECT_FALSE(holderObject_->IsHealing());
  EXPECT_TRUE(holderObject_->IsCleaning()) << "the last node decides the flags";
  EXPECT_EQ(holderObject_->UpgradeToTier(), 2);
  EXPECT_EQ(holderObject_->FarmTier(), 2);
  ASSERT_NE(Damaged().GetData("TREE_A"), nullptr) << "the taken node keeps its progress in the save";
  EXPECT_EQ(Damaged().GetData("TREE_A")->damage, 3);
  EXPECT_EQ(Damaged().GetData("TREE_B")->damage, 7) << "a saved row is left as it is";

  holderObject_->CleanUp();
  EXPECT_FALSE(fresh->GetIsMarked());
  EXPECT_FALSE(known->GetIsMarked());
  EXPECT_TRUE(holderObject_->Resources().empty());
}

TEST_F(WorkHolderTest, UnfinishedCountsFollowTheJobKindAndDestroyedTargetsAreFinished) {
  struct Case {
    const char* what;
    bool cleaning, healing;
    bool dead, cleaned;
    int unfinished;
  };
  // A plain job counts a target until it is dead. A cleaning job counts a dead one until it is
  // cleaned, and a healing job leaves this count at 0 although the node still has 8 of 10 hit
  // points.
  const Case cases[] = {
      {"a standing tree", false, false, false, false, 1},
      {"a felled tree", false, false, true, false, 0},
      {"cleaning: a dead stump not yet cleaned", true, false, true, false, 1},
      {"cleaning: a cleaned stump", true, false, true, true, 0},
      {"healing: a house", false, true, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Object_Resources* node = Node("N", 10, c.dead ? 10.0f : 2.0f);
    node->IsCleaned(c.cleaned);
    holderObject_->AddAndMarkObjectResource(node, true, false, c.cleaning, 0, 0);
    // Set after marking, because marking clears the healing flag.
    holderObject_->IsHealing(c.healing);
    EXPECT_EQ(holderObject_->GetObjectResourcesUnfinishedCount(), c.unfinished);
    EXPECT_EQ(holderObject_->GetCurrentWorkCount(), c.unfinished);
    // The cases share one holder, so a node left in its list would be counted again in the next
    // case.
    holderObject_->JustClearResource();
  }

  Object_Resources* gone = Node("GONE", 10, 0);
  Object_Resources* standing = Node("STANDING", 10, 0);
  holderObject_->AddAndMarkObjectResource(gone, true, false, false, 0, 0);
  holderObject_->AddAndMarkObjectResource(standing, true, false, false, 0, 0);
  auto data = std::make_unique<Beast_Data>();
  data->hp = 5;
  auto* beast = GameObject::Create("Beast")->AddComponent<Beast>();
  beast->Initialize(data.get());
  holderObject_->AddBeast(beast);
  EXPECT_TRUE(beast->IsMarked());
  EXPECT_EQ(holderObject_->GetCurrentWorkCount(), 3);
  Destroy(&gone->gameObject());
  Destroy(&beast->gameObject());
  // Destruction takes effect within the frame. Nothing tells the holder to drop the two targets,
  // so it has to notice that they are gone: the count falls from 3 to 1, the standing node.
  StepFrames(1);
  EXPECT_EQ(holderObject_->GetObjectResourcesUnfinishedCount(), 1);
  EXPECT_EQ(holderObject_->GetBeastsUnfinishedCount(), 0);
  EXPECT_EQ(holderObject_->GetCurrentWorkCount(), 1);
  holderObject_->CleanUp();  // lifting the marks of destroyed targets must be safe
  EXPECT_FALSE(standing->GetIsMarked());
}

TEST_F(WorkHolderTest, AnUpgradeJobOfTierTwoCountsBuildingsBelowUpgradeCountThree) {
  // The job is marked with tier 2, and counts 1 and 2 are still to do while 3 is done, so the
  // limit is one above the tier passed in.
  for (auto [count, unfinished] : {std::pair{1, 1}, {2, 1}, {3, 0}}) {
    SCOPED_TRACE(count);
    Object_Resources* house = Node("HOUSE", 10, 10, {4, 0, 0}, Classes::Builder);
    house->building_Upgrade = Handle<Building_Upgrade>(house->gameObject().AddComponent<Building_Upgrade>());
    house->building_Upgrade->_upgradeCount = count;
    holderObject_->AddAndMarkObjectResource(house, true, true, false, 2, 0);
    EXPECT_EQ(holderObject_->GetUpgradingObjectResourcesCount(), unfinished);
    holderObject_->JustClearResource();
  }
}

// ---------------------------------------------------------------------------------------------
// The work time estimate

class WorkEtaTest : public WorkHolderTest {
 protected:
  Worker* MakeWorker(glm::vec3 at, float speed, Classes c = Classes::Woodcutter) {
    auto* o = GameObject::Create("Worker");
    o->transform().SetPosition(at);
    o->AddComponent<Object_Movement>()->moveSpeed = speed;
    auto* w = o->AddComponent<Worker>();
    w->classes = c;
    return w;
  }
  // A node with drops: one state row dropping `drops`.
  Object_Resources* NodeWithDrops(const std::string& uid, float maxHp, float damage, int drops, glm::vec3 at) {
    auto& states = states_.emplace_back(std::make_unique<Resources_State_Data>());
    Resource_State_Data s;
    s.hitCount = 1;
    s.dropQuantity = drops;
    states->resource_State_Datas.push_back(s);
    auto& data = datas_.emplace_back(std::make_unique<Object_Resources_Data>());
    data->resources_State_Data.Link(states.get());
    Object_Resources* node = Node(uid, maxHp, damage, at);
    node->ObjectResourceData(data.get());
    return node;
  }
  // The nodes are given these by plain pointer, so the fixture owns them. Each sits behind its own
  // unique_ptr, so a growing vector does not move the data.
  std::vector<std::unique_ptr<Resources_State_Data>> states_;
  std::vector<std::unique_ptr<Object_Resources_Data>> datas_;
};

TEST_F(WorkEtaTest, OneWorkerOnTwoNodesIsTheMeanWalkAndCarryPlusTheSummedHitPointsOverRateAndCount) {
  GameObject::Create("King")->AddComponent<King>()->transform().SetPosition({0, 0, 0});
  Worker* w = MakeWorker({0, 0, 0}, 2.0f);
  // Damage over the time of one action gives hit points per second. The expected values divide by
  // it, hence the check that it is above zero.
  const float rate = w->Damage() / w->ActionSpeedWithoutPenalty();
  ASSERT_GT(rate, 0.0f);
  Object_Resources* a = NodeWithDrops("A", 10, 4, 3, {10, 0, 0});  // 6 hit points left
  Object_Resources* b = NodeWithDrops("B", 8, 0, 2, {0, 0, 6});    // 8 left
  const float carry = 0.5f, dropoff = 1.0f;
  // t = walk + drops × haul / (v × carry) − drops × dropoff + (drops − 1) × haul / v
  const float ta = 10.0f / 2 + 3 * 9.0f / (2 * carry) - 3 * dropoff + 2 * 9.0f / 2;
  // Worker and King both stand at the origin, so the walks are 10 and 6 and the hauls one unit
  // shorter, 9 and 5. That makes ta 5 + 27 - 3 + 9 = 38 and tb 3 + 10 - 2 + 2.5 = 13.5.
  const float tb = 6.0f / 2 + 2 * 5.0f / (2 * carry) - 2 * dropoff + 1 * 5.0f / 2;
  const float eta = WorkETA::GetWorkerETA({a, b}, {w}, nullptr, carry, dropoff);
  // The travel mean is 25.75, and the 6 + 8 hit points add 14 / rate, halved for the two nodes.
  EXPECT_NEAR(eta, (ta + tb) / 2 + (14.0f / rate) / 2, 1e-3f);

  Worker* farmer = MakeWorker({0, 0, 0}, 2.0f, Classes::Farmer);
  // Order matters for a farmer: b is last in the list, so its 13.5 counts twice and a's travel not
  // at all, giving 14 / rate + 27.
  EXPECT_NEAR(WorkETA::GetWorkerETA({a, b}, {farmer}, nullptr, carry, dropoff), 14.0f / rate + 2 * tb, 1e-3f)
      << "a farmer: all hit points over the rate plus twice the last plot's walk and carry";
}

TEST_F(WorkEtaTest, TheEstimateIsAlwaysFiniteAndNeverNegative) {
  GameObject::Create("King")->AddComponent<King>()->transform().SetPosition({0, 0, 0});
  Worker* w = MakeWorker({0, 0, 0}, 2.0f);
  Worker* still = MakeWorker({0, 0, 0}, 0.0f);
  const float rate = w->Damage() / w->ActionSpeedWithoutPenalty();
  Object_Resources* far = NodeWithDrops("FAR", 10, 0, 3, {10, 0, 0});
  Object_Resources* bare = NodeWithDrops("BARE", 10, 0, 0, {0.2f, 0, 0});   // nothing to carry
  // With the drop-off value of 3 used below, four drops take 12 off the travel time, far more than
  // the short walk adds. Unless that part is held at zero, it would pull the estimate below the
  // hitting time.
  Object_Resources* close = NodeWithDrops("NEAR", 10, 0, 4, {0.5f, 0, 0});  // within the hand-in distance
  struct Case {
    const char* what;
    std::vector<Object_Resources*> nodes;
    std::vector<Worker*> workers;
    bool zero;
  };
  const Case cases[] = {
      {"no target", {}, {w}, true},
      {"no worker", {far}, {}, true},
      {"a worker that cannot walk", {far}, {still}, true},
      {"a target without drops", {bare}, {w}, false},
      {"targets inside the hand-in distance", {close, bare}, {w}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const float eta = WorkETA::GetWorkerETA(c.nodes, c.workers, nullptr, 0.5f, 3.0f);
    EXPECT_TRUE(std::isfinite(eta));
    EXPECT_GE(eta, 0.0f);
    // Each node has 10 hit points, so the mean hitting time is 10 / rate for one node and (20 /
    // rate) / 2 for two.
    if (c.zero)
      EXPECT_EQ(eta, 0.0f);
    else
      EXPECT_GE(eta, 10.0f / rate) << "at least the mean hitting time";
  }
  // A hunter's rate is its fighting unit's attack over the action time.
  Beast_Data fighterData;
  fighterData.atkDmg = 4.0f;
  auto* hunter = GameObject::Create("Hunter body")->AddComponent<Hunter>();
  hunter->beast_Data = &fighterData;
  Worker* archer = MakeWorker({0, 0, 0}, 2.0f, Classes::Hunter);
  archer->worker_Hunter = Handle<Hunter>(hunter);
  // Node, position and speed are the same for both workers, so the travel part cancels in the
  // difference and only the two hitting times remain.
  const float plain = WorkETA::GetWorkerETA({bare}, {w}, nullptr, 0.5f, 3.0f);
  const float hunting = WorkETA::GetWorkerETA({bare}, {archer}, nullptr, 0.5f, 3.0f);
  EXPECT_NEAR(plain - hunting, 10.0f / rate - 10.0f / (4.0f / archer->ActionSpeedWithoutPenalty()), 1e-3f);

  // A world whose damage rate takes every hit away: a rate of 0.
  db_->mapDamageRates = {1.0f};
  // This worker deals no damage, and dividing hit points by a zero rate would give infinity; the
  // estimate has to answer 0 instead.
  Worker* harmless = MakeWorker({0, 0, 0}, 2.0f);
  ASSERT_EQ(harmless->Damage(), 0.0f);
  EXPECT_EQ(WorkETA::GetWorkerETA({far}, {harmless}, nullptr, 0.5f, 3.0f), 0.0f);
}

// ---------------------------------------------------------------------------------------------
// The drop registry

TEST_F(WorkHolderTest, StealDropNowTakesFromTheGroupWithASparePileAndDropsTheOthers) {
  // Register is passed only the group, so the registry component has to exist before the first
  // call.
  auto* registry = GameObject::Create("Drops")->AddComponent<WorkerGroupHadDrop>();
  auto pile = [](int quantity) {
    auto d = std::make_shared<ResourceDropController::Data>();
    d->quantity = quantity;
    return d;
  };
  auto group = [&](const char* name, std::vector<ResourceDropController::DataPtr> piles) {
    auto* g = GameObject::Create(name)->AddComponent<Worker_Group>();
    auto* w = GameObject::Create(std::string(name) + " worker")->AddComponent<Worker>();
    for (auto& p : piles) w->AddPickUpNode(p);
    g->AddWorkerToGroup(w);
    return g;
  };
  const ResourceDropController::DataPtr spare = pile(3);
  Worker_Group* first = group("First", {pile(1), spare});
  Worker_Group* second = group("Second", {pile(1)});  // a single unit: its own to carry
  Worker_Group* third = group("Third", {});
  for (Worker_Group* g : {first, second, third}) WorkerGroupHadDrop::Register(g);
  WorkerGroupHadDrop::Register(first);
  ASSERT_EQ(registry->WorkerGroups().size(), 3u) << "a group is listed once";

  auto* pet = GameObject::Create("Pet")->AddComponent<Worker>();
  // The comparison is by pointer: the pet must get the very pile of 3, not the single unit listed
  // before it. The same call strikes Second and Third from the registry, as neither has a pile
  // above one unit, while First stays listed.
  EXPECT_EQ(registry->StealDropNow(pet), spare);
  ASSERT_EQ(registry->WorkerGroups().size(), 1u);
  EXPECT_EQ(registry->WorkerGroups().front().Get(), first);
}

}  // namespace
}  // namespace thornveil
