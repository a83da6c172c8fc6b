#include "game/units/Worker_Group.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/Game_Database.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/king/King.hpp"
#include "game/units/ComplicateWorkHelper.hpp"
#include "game/units/Object_Command.hpp"
#include "game/units/Object_Inventory.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Object_State.hpp"
#include "game/units/Work.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group_Work_Holder.hpp"
#include "game/units/Worker_Hurt.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Action_Position.hpp"
#include "game/world/Object_Resources_Templates.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Classes = worker_group::Classes;
using State = Object_State::State;

// Orders that only note their target: an order on a node takes one of its work spots and keeps
// the worker busy until the test finishes it; an order on nothing calls back at once, as a
// worker's own command does.
class RecordingCommand : public Object_Command {
 public:
  std::vector<Object_Resources*> orders;
  int stops = 0;
  void OrderToAction(Object_Resources* resource, Callback callback, bool isSkipMoving) override {
    orders.push_back(resource);
    Callback given = callback;
    Object_Command::OrderToAction(resource, std::move(callback), isSkipMoving);
    auto* worker = gameObject().GetComponent<Worker>();
    if (!resource) {
      if (given) given();
      return;
    }
    worker->ObjectState()->CurrentState(State::Action);
    if (auto* spots = resource->object_Resources_Action_Position.Get())
      if (auto spot = spots->GetUnusedPosition()) {
        CurrentActionPositions(spots);
        CurrentMovePosition(*spot);
      }
  }
  void StopAllWork() override { ++stops; }
};

// A world-0 game with a king at the origin and a gather value of 3 per woodcutter; groups,
// workers and nodes are made by hand and the workers' orders recorded.
class JobCycleTest : public testing::PlayScene {
 protected:
  JobCycleTest() {
    db_ = std::make_shared<Game_Database>();
    Costs::Data woodcutter;
    woodcutter.classes = Classes::Woodcutter;
    woodcutter.resourcePerWorker = 3;
    db_->costs.datas.push_back(woodcutter);
    holder_->GameDatabase = db_;
    holder_->SetSave(RunningGame(0));
    row_.level = 0;
    marbleRow_.level = 0;
    marbleRow_.buildingsType = Object_Resources_Data::BuildingsType::Copper;
    king_ = GameObject::Create("King")->AddComponent<King>();
  }

  Worker_Group* Group(int members, Classes c = Classes::Woodcutter, glm::vec3 at = {0, 0, 0}) {
    auto* o = GameObject::Create("Group " + std::to_string(++groups_));
    auto* g = o->AddComponent<Worker_Group>();
    g->_work = o->AddComponent<Work>();
    g->_workerGroupWorkHolder = o->AddComponent<Worker_Group_Work_Holder>();
    g->Initialize(c, worker_group::SubClasses::None, false, false);
    for (int i = 0; i < members; ++i) {
      auto* w = GameObject::Create("W" + std::to_string(i + 1))->AddComponent<Worker>();
      w->transform().SetPosition(at);
      w->gameObject().AddComponent<Object_Movement>()->moveSpeed = 2.0f;
      w->gameObject().AddComponent<RecordingCommand>();
      w->classes = c;
      Save_Workers::Data record;
      record.uid = "WORKER_" + std::to_string(++workers_);
      w->SaveData(record);
      w->workerGroup = Handle<Worker_Group>(g);
      g->AddWorkerToGroup(w);
    }
    return g;
  }

  Object_Resources* Node(glm::vec3 at, Classes c = Classes::Woodcutter, bool registered = true,
                         Object_Resources_Data* row = nullptr) {
    auto* o = GameObject::Create("Node", nullptr, false);
    o->transform().SetPosition(at);
    Object_Resources_Templates::BuildNode(*o, c, "tree");
    auto* node = o->GetComponent<Object_Resources>();
    o->SetActive(true);
    node->_uid = "RES_" + std::to_string(++nodes_);
    node->_maxHp = 10.0f;
    node->object_Resources_Data = row ? row : &row_;
    if (registered) king_->_cutterResources.emplace_back(node);
    return node;
  }
  static void Kill(Object_Resources* node) { node->_damage = node->_maxHp; }

  static Worker* Member(Worker_Group* g, int i) { return g->Workers()[static_cast<std::size_t>(i)].Get(); }
  static RecordingCommand* Command(Worker* w) { return w->gameObject().GetComponent<RecordingCommand>(); }
  static Object_Resources* LastOrder(Worker* w) {
    const auto& o = Command(w)->orders;
    return o.empty() ? nullptr : o.back();
  }
  // The worker's step ends: it is free again and tells its group.
  static void Finish(Worker* w) {
    w->ObjectState()->CurrentState(State::Idle);
    Command(w)->TryReturnPositionToPool();
    Command(w)->CurrentActionPositions(nullptr);
    if (auto callback = Command(w)->OrderCallback()) callback();
  }
  static void Order(Worker_Group* g, const std::vector<Object_Resources*>& nodes, Classes c = Classes::Woodcutter,
                    float eta = 42.0f) {
    Worker_Group::NodeList list;
    for (auto* n : nodes) list.emplace_back(n);
    g->AddQueueList(c, list, false, false, -1, -1, false, false, eta, false);
  }
  Save_Work_Lists& WorkList() { return Loaded().GetWorldData(0)->save_Work_Lists; }

  std::shared_ptr<Game_Database> db_;
  Object_Resources_Data row_;
  Object_Resources_Data marbleRow_;
  King* king_ = nullptr;
  int groups_ = 0, workers_ = 0, nodes_ = 0;
};

TEST_F(JobCycleTest, TheFirstShareOutGivesTheNodesNearestTheOriginToTheLastMembersFirst) {
  Worker_Group* g = Group(3);
  // Handed over in no order; the job goes by distance from the world origin.
  Object_Resources* n5 = Node({5, 0, 0});
  Object_Resources* n1 = Node({0, 0, 1});
  Object_Resources* n4 = Node({-4, 0, 0});
  Object_Resources* n2 = Node({2, 0, 0});
  Object_Resources* n3 = Node({0, 0, -3});
  Order(g, {n5, n1, n4, n2, n3});
  EXPECT_EQ(LastOrder(Member(g, 2)), n1);
  EXPECT_EQ(LastOrder(Member(g, 1)), n2);
  EXPECT_EQ(LastOrder(Member(g, 0)), n3);
  // Nodes four and five wait for a member to come back: the first back takes the nearer.
  Kill(n3);
  Finish(Member(g, 0));
  EXPECT_EQ(LastOrder(Member(g, 0)), n4);
  EXPECT_EQ(Command(Member(g, 1))->orders.size(), 1u) << "a busy member is not sent again";
  EXPECT_EQ(g->Workers().size(), 3u);
}

TEST_F(JobCycleTest, MembersLeftOverAfterTheFirstPassGoToTheUnfinishedNodeNearestThem) {
  Worker_Group* g = Group(4);
  Object_Resources* n1 = Node({2, 0, 0});
  Object_Resources* n2 = Node({-4, 0, 0});
  Member(g, 0)->transform().SetPosition({-3, 0, 0});  // nearer node two
  Member(g, 1)->transform().SetPosition({-1, 0, 0});  // as near to both: the earlier node
  Order(g, {n2, n1});
  EXPECT_EQ(LastOrder(Member(g, 3)), n1);
  EXPECT_EQ(LastOrder(Member(g, 2)), n2);
  EXPECT_EQ(LastOrder(Member(g, 0)), n2);
  EXPECT_EQ(LastOrder(Member(g, 1)), n1);
}

TEST_F(JobCycleTest, ANodeWithItsWorkSpotTakenIsLeftToTheSecondPass) {
  Worker_Group* g = Group(2);
  Object_Resources* n1 = Node({1, 0, 0});
  Object_Resources* n2 = Node({3, 0, 0});
  auto* spots = n1->object_Resources_Action_Position.Get();
  ASSERT_NE(spots, nullptr);
  ASSERT_TRUE(spots->GetUnusedPosition().has_value()) << "another worker stands at node one";
  while (spots->GetUnusedPosition()) {
  }
  Member(g, 0)->transform().SetPosition({1, 0, 0});
  Order(g, {n1, n2});
  EXPECT_EQ(LastOrder(Member(g, 1)), n2) << "the last member skips the taken node";
  EXPECT_EQ(LastOrder(Member(g, 0)), n1) << "the second pass may still choose it";
}

TEST_F(JobCycleTest, AFarmTierTakesOnlyFreeWorkersUnlessForcedAndMinusOneStopsAndTakesEveryone) {
  struct Case {
    int farmTier;
    bool isForce;
    std::vector<bool> sent;
    int stops;
  } cases[] = {
      {0, false, {true, false}, 0},
      {2, true, {true, true}, 0},
      {-1, false, {true, true}, 2},
  };
  for (const Case& c : cases) {
    Worker_Group* g = Group(2, Classes::Farmer);
    Worker* busy = Member(g, 1);
    busy->ObjectState()->CurrentState(State::Action);
    Worker_Group::NodeList plots{Handle<Object_Resources>(Node({1, 0, 0}, Classes::Farmer, false)),
                                 Handle<Object_Resources>(Node({2, 0, 0}, Classes::Farmer, false))};
    g->AssignEqualWork(plots, {Member(g, 0), busy}, c.farmTier, c.isForce);
    for (int i = 0; i < 2; ++i)
      EXPECT_EQ(!Command(Member(g, i))->orders.empty(), c.sent[static_cast<std::size_t>(i)])
          << "tier " << c.farmTier << " force " << c.isForce << " member " << i;
    EXPECT_EQ(Command(Member(g, 0))->stops + Command(busy)->stops, c.stops) << "tier " << c.farmTier;
  }
}

TEST_F(JobCycleTest, TwoWoodcuttersGetABudgetOfSixPilesAndTheSavedRecordLastsFromMarkingToTheClose) {
  Worker_Group* g = Group(2);
  Object_Resources* far = Node({6, 0, 0});
  Object_Resources* near = Node({2, 0, 0});
  Order(g, {far, near}, Classes::Woodcutter, 42.0f);
  EXPECT_EQ(g->dropLeft, 6);
  const Save_Work_Lists::WorkData* row = WorkList().GetDataByUID(near->UID());
  ASSERT_NE(row, nullptr) << "keyed by the nearest node, the job's first";
  EXPECT_FLOAT_EQ(row->eta, 42.0f);
  EXPECT_FALSE(row->isAlwaysResume);
  EXPECT_EQ(row->workerUID, Member(g, 0)->SaveData()->uid);

  // Both nodes felled with budget left: the group takes the next nodes by itself, and the
  // record keeps the order's targets.
  Object_Resources* more = Node({9, 0, 0});
  Kill(far);
  Kill(near);
  Finish(Member(g, 0));
  EXPECT_EQ(LastOrder(Member(g, 0)), more);
  EXPECT_TRUE(more->IsMarked());
  ASSERT_NE(WorkList().GetDataByUID(near->UID()), nullptr);
  EXPECT_EQ(WorkList().GetDataByUID(more->UID()), nullptr);

  // The budget runs out: the marks go, and the job closes once no hand holds a unit.
  g->dropLeft = 0;
  Member(g, 1)->ObjectInventory()->currentResources = 1;
  Finish(Member(g, 0));
  EXPECT_FALSE(g->IsJobDone()) << "the second member still carries a unit";
  EXPECT_FALSE(more->IsMarked());
  ASSERT_NE(WorkList().GetDataByUID(near->UID()), nullptr);
  Member(g, 1)->ObjectInventory()->currentResources = 0;
  Finish(Member(g, 1));
  EXPECT_TRUE(g->IsJobDone());
  EXPECT_EQ(WorkList().GetDataByUID(near->UID()), nullptr);
  EXPECT_TRUE(g->WorkerGroupWorkHolder()->Resources().empty());
}

TEST_F(JobCycleTest, ABuildersRecordIsAlwaysResumed) {
  Worker_Group* g = Group(1, Classes::Builder);
  Object_Resources* site = Node({3, 0, 0}, Classes::Builder, false);
  Order(g, {site}, Classes::Builder, 5.0f);
  const Save_Work_Lists::WorkData* row = WorkList().GetDataByUID(site->UID());
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->isAlwaysResume);
  EXPECT_EQ(g->dropLeft, 0) << "only gathering jobs have a drop budget";
}

TEST_F(JobCycleTest, WhenEveryMemberIsHurtTheJobClosesOnceAllAreIdleAndItsRecordGoes) {
  Worker_Group* g = Group(2);
  Object_Resources* n = Node({2, 0, 0});
  Order(g, {n});
  ASSERT_NE(WorkList().GetDataByUID(n->UID()), nullptr);
  for (int i = 0; i < 2; ++i) Member(g, i)->isHurt = true;
  Member(g, 1)->ObjectState()->CurrentState(State::Action);
  g->OnWorkersJobDone();
  EXPECT_FALSE(g->IsJobDone()) << "a hurt member still on its way";
  for (int i = 0; i < 2; ++i) Member(g, i)->ObjectState()->CurrentState(State::Idle);
  g->OnWorkersJobDone();
  EXPECT_TRUE(g->IsJobDone());
  EXPECT_EQ(WorkList().GetDataByUID(n->UID()), nullptr);
  EXPECT_FALSE(n->IsMarked()) << "marks are lifted though the node stands";
}

TEST_F(JobCycleTest, ATwoStageJobWhoseSecondNodesAreDeadClosesWithoutASecondJob) {
  Worker_Group* g = Group(1, Classes::Harvester);
  Object_Resources* stump = Node({2, 0, 0}, Classes::Harvester);
  Object_Resources* after = Node({4, 0, 0}, Classes::Harvester);
  Worker_Group::NodeList list{Handle<Object_Resources>(stump)};
  g->AddQueueList(Classes::Harvester, list, false, true, -1, -1, false, false, 3.0f, false);
  ComplicateWorkData record;
  record.worker_Group = Handle<Worker_Group>(g);
  record.object_Resources = list;
  record.resAfterClean = {Handle<Object_Resources>(after)};
  g->SetComplicateWorkData(record);
  Kill(stump);
  stump->IsCleaned(true);
  Kill(after);
  Finish(Member(g, 0));
  EXPECT_TRUE(g->IsJobDone());
  EXPECT_TRUE(g->_complicateWorkData.resAfterClean.empty());
  EXPECT_TRUE(g->GetWork()->_workData.resources.empty());
  EXPECT_EQ(WorkList().GetDataByUID(after->UID()), nullptr);
}

TEST_F(JobCycleTest, ATwoStageJobGoesOnToTheNodesBehindOnceCleaningEnds) {
  Worker_Group* g = Group(1, Classes::Harvester);
  Object_Resources* stump = Node({2, 0, 0}, Classes::Harvester);
  Object_Resources* after = Node({4, 0, 0}, Classes::Harvester);
  Worker_Group::NodeList list{Handle<Object_Resources>(stump)};
  g->AddQueueList(Classes::Harvester, list, false, true, -1, -1, false, false, 3.0f, false);
  ComplicateWorkData record;
  record.worker_Group = Handle<Worker_Group>(g);
  record.object_Resources = list;
  record.resAfterClean = {Handle<Object_Resources>(after)};
  g->SetComplicateWorkData(record);
  Kill(stump);
  stump->IsCleaned(true);
  // The cleaning ended without a callback: the watcher nudges the group on after 5 s.
  StepSeconds(4.0f);
  EXPECT_TRUE(Command(Member(g, 0))->orders.back() == stump);
  Member(g, 0)->ObjectState()->CurrentState(State::Idle);
  StepSeconds(1.5f);
  EXPECT_EQ(LastOrder(Member(g, 0)), after);
  EXPECT_FALSE(g->IsJobDone());
  EXPECT_NE(WorkList().GetDataByUID(after->UID()), nullptr) << "the second stage is recorded";
}

TEST_F(JobCycleTest, AJobWhoseNodeIsDestroyedGoesOnToMoreTargetsOrClosesWithTheStackBounded) {
  for (bool isAnotherFree : {true, false}) {
    Worker_Group* g = Group(2);
    Object_Resources* n = Node({2, 0, 0});
    Object_Resources* other = isAnotherFree ? Node({7, 0, 0}) : nullptr;
    Order(g, {n});
    Destroy(&n->gameObject());
    StepFrames(1);
    // The walk ends on nothing: the order calls back at once, and so on.
    for (int i = 0; i < 2; ++i) Finish(Member(g, i));
    StepFrames(3);
    if (isAnotherFree) {
      EXPECT_EQ(LastOrder(Member(g, 0)), other);
      EXPECT_FALSE(g->IsJobDone());
    } else {
      EXPECT_TRUE(g->IsJobDone());
    }
    EXPECT_LE(g->onWorkersJobDoneRuns, 6) << "another free: " << isAnotherFree;
    if (other) Destroy(&other->gameObject());
    StepFrames(1);
  }
}

TEST_F(JobCycleTest, CountsThatPromiseWorkNoTargetAnswersRunTheCycleOnceAFrame) {
  // An upgrade job counts a node whose saved tier is another as done, while the holder still
  // counts it: every dispatch finds nothing and calls back at once.
  Worker_Group* g = Group(2, Classes::Builder);
  Object_Resources* site = Node({3, 0, 0}, Classes::Builder, false);
  Worker_Group::NodeList list{Handle<Object_Resources>(site)};
  g->AddQueueList(Classes::Builder, list, true, false, 0, -1, false, false, 1.0f, false);
  ASSERT_NE(site->DamagedData(), nullptr);
  site->DamagedData()->tier = 5;
  const int before = g->onWorkersJobDoneRuns;
  Finish(Member(g, 0));
  EXPECT_LE(g->onWorkersJobDoneRuns - before, 2);
  StepFrames(10);
  EXPECT_LE(g->onWorkersJobDoneRuns - before, 12) << "at most once a frame";
}

TEST_F(JobCycleTest, FindMoreTargetTakesOneFreeNodeAMemberOfTheOldMarbleness) {
  Worker_Group* g = Group(3, Classes::Miner);
  Object_Resources* old = Node({1, 0, 0}, Classes::Miner, true, &marbleRow_);
  Object_Resources* stone = Node({2, 0, 0}, Classes::Miner);
  Object_Resources* marble1 = Node({5, 0, 0}, Classes::Miner, true, &marbleRow_);
  Object_Resources* marble2 = Node({3, 0, 0}, Classes::Miner, true, &marbleRow_);
  Order(g, {old}, Classes::Miner);
  g->FindMoreTarget();
  std::vector<Object_Resources*> got;
  for (const auto& h : g->WorkerGroupWorkHolder()->Resources()) got.push_back(h.Get());
  EXPECT_EQ(got, (std::vector<Object_Resources*>{marble2, marble1}));
  EXPECT_FALSE(old->IsMarked());
  EXPECT_FALSE(stone->IsMarked());
  EXPECT_TRUE(marble1->IsMarked() && marble2->IsMarked());
}

}  // namespace
}  // namespace thornveil
