/*
 * Checks a worker group's life in scenes built in code: sharing out and closing jobs, idling at
 * home, splitting off hurt or tired members, spending stamina, and hunting and healing share-outs.
 * In JobCycleTest a recording command stands in for each worker's real one, so a test drives the
 * job by hand: Order hands nodes over, Finish frees a member and runs its stored callback, and the
 * newest recorded order shows what the group chose. GroupIdleTest instead lets members walk, steps
 * the clock until they arrive, and reads the requests collected in asked_. GroupStaminaTest adds a
 * stamina table to that village, while GroupShareOutTest puts beasts and hunters into the healing
 * village. In these later fixtures Make, or MakeStamina which calls it, has to run before a group
 * is made, because it builds the scene the group lives in.
 */
#include "game/units/Worker_Group.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TemplateLibrary.hpp"
#include "game/buildings/Healing_No_House_Queue.hpp"
#include "game/buildings/House_Queue.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/hunting/Hunter.hpp"
#include "game/king/Deck_Step_Runner.hpp"
#include "game/king/King.hpp"
#include "game/king/Stamina.hpp"
#include "game/king/Worker_Group_Templates.hpp"
#include "game/units/ComplicateWorkHelper.hpp"
#include "game/units/Object_Command.hpp"
#include "game/units/Object_Inventory.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Object_State.hpp"
#include "game/units/Work.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "game/units/Worker_Group_Work_Holder.hpp"
#include "game/units/Worker_Hurt.hpp"
#include "game/units/Worker_Temporary_Group.hpp"
#include "game/visitors/Wiseman_Healing_Controller.hpp"
#include "game/world/Action_Positions.hpp"
#include "game/world/King_Idle_Positions.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Action_Position.hpp"
#include "game/world/Object_Resources_Templates.hpp"
#include "tests/game/buildings/Healing_Fixture.hpp"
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
  // Each target in the order given, null orders included, so the last entry is the newest choice
  // and the size tells whether a busy member was sent again.
  std::vector<Object_Resources*> orders;
  int stops = 0;
  void OrderToAction(Object_Resources* resource, Callback callback, bool isSkipMoving) override {
    orders.push_back(resource);
    // Copied first because the call below moves callback away, and the null branch still has to
    // run it.
    Callback given = callback;
    Object_Command::OrderToAction(resource, std::move(callback), isSkipMoving);
    auto* worker = gameObject().GetComponent<Worker>();
    if (!resource) {
      // The callback runs inside this very call, so a group that answers it with another empty
      // order nests one level deeper each time. The tests that limit onWorkersJobDoneRuns rely on
      // that.
      if (given) given();
      return;
    }
    worker->ObjectState()->CurrentState(State::Action);
    // A node without a free spot still receives the order and still makes the worker busy; there
    // is then just no new spot to note.
    if (auto* spots = resource->object_Resources_Action_Position.Get())
      if (auto spot = spots->GetUnusedPosition()) {
        // Finish gives the spot back and clears the set, so both have to be noted on the command
        // here.
        CurrentActionPositions(spots);
        CurrentMovePosition(*spot);
      }
  }
  // Counts without calling the base, so a stop leaves the worker's state and its recorded orders
  // as they were.
  void StopAllWork() override { ++stops; }
};

// A world-0 game with a king at the origin and a gather value of 3 per woodcutter; groups,
// workers and nodes are made by hand and the workers' orders recorded.
class JobCycleTest : public testing::PlayScene {
 protected:
  JobCycleTest() {
    db_ = std::make_shared<Game_Database>();
    // The one cost row of the database: two woodcutters get a drop budget of 2 * 3 = 6, while no
    // other class has a row here.
    Costs::Data woodcutter;
    woodcutter.classes = Classes::Woodcutter;
    woodcutter.resourcePerWorker = 3;
    db_->costs.datas.push_back(woodcutter);
    holder_->GameDatabase = db_;
    holder_->SetSave(RunningGame(0));
    row_.level = 0;
    marbleRow_.level = 0;
    // The building type is what sets marbleRow_ apart from row_; FindMoreTarget is expected to
    // stay with nodes of the old target's kind.
    marbleRow_.buildingsType = Object_Resources_Data::BuildingsType::Copper;
    king_ = GameObject::Create("King")->AddComponent<King>();
  }

  // All members start at the same point, so unless a test moves one, distance cannot tell them
  // apart and only their place in the list decides who goes where.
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
      // The group's orders reach the worker through this component, which is how Command and
      // LastOrder can read them back.
      w->gameObject().AddComponent<RecordingCommand>();
      w->classes = c;
      Save_Workers::Data record;
      // The counter runs on across groups, so ids stay unique within a test even though the object
      // names W1, W2 and so on repeat in each group.
      record.uid = "WORKER_" + std::to_string(++workers_);
      w->SaveData(record);
      // The link has to be made in both directions: the worker points to its group here, and the
      // next line puts it in the group's own list.
      w->workerGroup = Handle<Worker_Group>(g);
      g->AddWorkerToGroup(w);
    }
    return g;
  }

  // With registered set, the node also enters the king's _cutterResources; the tests in which a
  // group finds further work by itself use such nodes. A null row means the plain row_.
  Object_Resources* Node(glm::vec3 at, Classes c = Classes::Woodcutter, bool registered = true,
                         Object_Resources_Data* row = nullptr) {
    // Created inactive so that the template can put its parts on the object first; SetActive then
    // wakes them together.
    auto* o = GameObject::Create("Node", nullptr, false);
    o->transform().SetPosition(at);
    Object_Resources_Templates::BuildNode(*o, c, "tree");
    auto* node = o->GetComponent<Object_Resources>();
    o->SetActive(true);
    // Saved work records are looked up by this id, so each node needs one of its own.
    node->_uid = "RES_" + std::to_string(++nodes_);
    node->_maxHp = 10.0f;
    node->object_Resources_Data = row ? row : &row_;
    if (registered) king_->_cutterResources.emplace_back(node);
    return node;
  }
  // Raises the damage to full health but leaves the object standing. A felled node can therefore
  // still be asked for its id and its mark, unlike a destroyed one.
  static void Kill(Object_Resources* node) { node->_damage = node->_maxHp; }

  static Worker* Member(Worker_Group* g, int i) { return g->Workers()[static_cast<std::size_t>(i)].Get(); }
  static RecordingCommand* Command(Worker* w) { return w->gameObject().GetComponent<RecordingCommand>(); }
  static Object_Resources* LastOrder(Worker* w) {
    const auto& o = Command(w)->orders;
    return o.empty() ? nullptr : o.back();
  }
  // The worker's step ends: it is free again and tells its group.
  static void Finish(Worker* w) {
    // State and spot are given up before the callback runs, because the group shares out new work
    // inside it and has to find this worker free and its old spot unused.
    w->ObjectState()->CurrentState(State::Idle);
    Command(w)->TryReturnPositionToPool();
    Command(w)->CurrentActionPositions(nullptr);
    if (auto callback = Command(w)->OrderCallback()) callback();
  }
  // The list keeps the order it was given, so a test can hand nodes over unsorted and check the
  // group's own sorting. The eta ends up in the job's saved record.
  static void Order(Worker_Group* g, const std::vector<Object_Resources*>& nodes, Classes c = Classes::Woodcutter,
                    float eta = 42.0f) {
    Worker_Group::NodeList list;
    for (auto* n : nodes) list.emplace_back(n);
    g->AddQueueList(c, list, false, false, -1, -1, false, false, eta, false);
  }
  Save_Work_Lists& WorkList() { return Loaded().GetWorldData(0)->save_Work_Lists; }

  std::shared_ptr<Game_Database> db_;
  // Nodes keep a bare pointer to one of these two rows, so the rows are fields of the fixture and
  // not locals of Node.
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
  // By distance from the origin the nodes run n1 (1), n2 (2), n3 (3), n4 (4), n5 (5). Free members
  // are taken from the end of the list, so member 2 gets n1, member 1 gets n2 and member 0 gets
  // n3.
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
  // The first pass sends member 3 to n1 (distance 2) and member 2 to n2 (distance 4). Of those
  // left, member 0 at x = -3 is 5 from n1 and 1 from n2. Member 1 at x = -1 is 3 from both, and
  // the tie goes to the first in sorted order, not in the order handed over.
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
  // This check uses up a spot itself, since GetUnusedPosition takes what it returns; the loop
  // below takes whatever is left.
  ASSERT_TRUE(spots->GetUnusedPosition().has_value()) << "another worker stands at node one";
  while (spots->GetUnusedPosition()) {
  }
  // Standing on node one, the member is 0 away from it and 2 from node two, so the nearest-node
  // pass picks node one if it does not ask for a free spot.
  Member(g, 0)->transform().SetPosition({1, 0, 0});
  Order(g, {n1, n2});
  EXPECT_EQ(LastOrder(Member(g, 1)), n2) << "the last member skips the taken node";
  EXPECT_EQ(LastOrder(Member(g, 0)), n1) << "the second pass may still choose it";
}

TEST_F(JobCycleTest, AFarmTierTakesOnlyFreeWorkersUnlessForcedAndMinusOneStopsAndTakesEveryone) {
  struct Case {
    int farmTier;
    bool isForce;
    // One entry per member, the free one first and the busy one second; stops is the sum over
    // both, so 2 stands for one stop each.
    std::vector<bool> sent;
    int stops;
  } cases[] = {
      {0, false, {true, false}, 0},
      {2, true, {true, true}, 0},
      {-1, false, {true, true}, 2},
  };
  // Each case gets a group of its own, because orders and stops pile up in the members' commands.
  for (const Case& c : cases) {
    Worker_Group* g = Group(2, Classes::Farmer);
    Worker* busy = Member(g, 1);
    busy->ObjectState()->CurrentState(State::Action);
    Worker_Group::NodeList plots{Handle<Object_Resources>(Node({1, 0, 0}, Classes::Farmer, false)),
                                 Handle<Object_Resources>(Node({2, 0, 0}, Classes::Farmer, false))};
    // The share-out is called directly with a list of members, so no job is queued and only the
    // choice of who may be sent is under test.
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
  // The record names the group's first member, although the share-out begins with the last.
  EXPECT_EQ(row->workerUID, Member(g, 0)->SaveData()->uid);

  // Both nodes felled with budget left: the group takes the next nodes by itself, and the
  // record keeps the order's targets.
  Object_Resources* more = Node({9, 0, 0});
  Kill(far);
  Kill(near);
  // One member reporting back is enough: both ordered nodes are dead and the budget is above 0, so
  // the group looks further and finds `more`, the only live node. Member 1 stays busy throughout.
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
  // Marks and record end at different moments: the marks go as soon as the budget is spent, while
  // the record has to outlast the unit still being carried so that the open job stays saved.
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
  // Not registered with the king, so the group knows this site only through the order.
  Object_Resources* site = Node({3, 0, 0}, Classes::Builder, false);
  Order(g, {site}, Classes::Builder, 5.0f);
  const Save_Work_Lists::WorkData* row = WorkList().GetDataByUID(site->UID());
  ASSERT_NE(row, nullptr);
  // Order passed the same flags for the woodcutters, whose record had false here, so the value
  // follows the class of the job and not the arguments.
  EXPECT_TRUE(row->isAlwaysResume);
  EXPECT_EQ(g->dropLeft, 0) << "only gathering jobs have a drop budget";
}

TEST_F(JobCycleTest, WhenEveryMemberIsHurtTheJobClosesOnceAllAreIdleAndItsRecordGoes) {
  Worker_Group* g = Group(2);
  Object_Resources* n = Node({2, 0, 0});
  Order(g, {n});
  ASSERT_NE(WorkList().GetDataByUID(n->UID()), nullptr);
  // Set on the workers directly, with no split, so both remain in Workers() and the group is left
  // with a job that nobody in it can do.
  for (int i = 0; i < 2; ++i) Member(g, i)->isHurt = true;
  Member(g, 1)->ObjectState()->CurrentState(State::Action);
  // Called directly and not through Finish, so that no member's state changes on the way; being
  // hurt is not enough to close while one member is in Action.
  g->OnWorkersJobDone();
  EXPECT_FALSE(g->IsJobDone()) << "a hurt member still on its way";
  for (int i = 0; i < 2; ++i) Member(g, i)->ObjectState()->CurrentState(State::Idle);
  g->OnWorkersJobDone();
  EXPECT_TRUE(g->IsJobDone());
  EXPECT_EQ(WorkList().GetDataByUID(n->UID()), nullptr);
  EXPECT_FALSE(n->IsMarked()) << "marks are lifted though the node stands";
}

// A harvester group told to clean `stump`, then to work `after` once cleaning ends.
void StartTwoStageJob(Worker_Group* g, Object_Resources* stump, Object_Resources* after) {
  Worker_Group::NodeList list{Handle<Object_Resources>(stump)};
  // The cleaning job starts before the record below is attached. `after` is no target of this
  // first job and appears only in resAfterClean, so an order to it proves that the second stage
  // began.
  g->AddQueueList(Classes::Harvester, list, false, true, -1, -1, false, false, 3.0f, false);
  ComplicateWorkData record;
  record.worker_Group = Handle<Worker_Group>(g);
  record.object_Resources = list;
  record.resAfterClean = {Handle<Object_Resources>(after)};
  g->SetComplicateWorkData(record);
}

TEST_F(JobCycleTest, ATwoStageJobWhoseSecondNodesAreDeadClosesWithoutASecondJob) {
  Worker_Group* g = Group(1, Classes::Harvester);
  Object_Resources* stump = Node({2, 0, 0}, Classes::Harvester);
  Object_Resources* after = Node({4, 0, 0}, Classes::Harvester);
  StartTwoStageJob(g, stump, after);
  Kill(stump);
  // Both signs of a finished cleaning are set before Finish, since its callback is what moves the
  // group on to the second stage.
  stump->IsCleaned(true);
  Kill(after);
  Finish(Member(g, 0));
  EXPECT_TRUE(g->IsJobDone());
  // With `after` dead, the second stage has no live target. The waiting list is emptied and no job
  // opened, so neither the work data nor the save may hold anything of it.
  EXPECT_TRUE(g->_complicateWorkData.resAfterClean.empty());
  EXPECT_TRUE(g->GetWork()->_workData.resources.empty());
  EXPECT_EQ(WorkList().GetDataByUID(after->UID()), nullptr);
}

TEST_F(JobCycleTest, ATwoStageJobGoesOnToTheNodesBehindOnceCleaningEnds) {
  Worker_Group* g = Group(1, Classes::Harvester);
  Object_Resources* stump = Node({2, 0, 0}, Classes::Harvester);
  Object_Resources* after = Node({4, 0, 0}, Classes::Harvester);
  StartTwoStageJob(g, stump, after);
  Kill(stump);
  stump->IsCleaned(true);
  // The cleaning ended without a callback: the watcher nudges the group on after 5 s.
  StepSeconds(4.0f);
  EXPECT_TRUE(Command(Member(g, 0))->orders.back() == stump);
  // Made idle without Finish, which would run the callback and move the group on by itself, hiding
  // whether the watcher works.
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
    // Unlike Kill, this leaves the job with a handle to nothing, so there is no dead node to
    // inspect. The frame after it lets the destruction take effect before the members report back.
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
    // An empty order calls back at once, so a group that kept retrying within the call would push
    // this count far up. Two reports and three frames have to stay within 6.
    EXPECT_LE(g->onWorkersJobDoneRuns, 6) << "another free: " << isAnotherFree;
    // Left standing, this node would be found by the group of the next case, which expects that
    // nothing is free.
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
  // Changed after the order was given, so the saved tier no longer agrees with the job's; this
  // mismatch is what makes the two counts differ.
  site->DamagedData()->tier = 5;
  // Noted after the order, whose own runs are not part of the limits below.
  const int before = g->onWorkersJobDoneRuns;
  Finish(Member(g, 0));
  EXPECT_LE(g->onWorkersJobDoneRuns - before, 2);
  StepFrames(10);
  // At most 2 runs from the Finish above and one for each of the 10 frames give 12; retries within
  // a frame would go beyond that.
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
  // Two free marble nodes for three members, so the list ends at two. marble2 at distance 3 comes
  // before marble1 at 5, and the plain stone is left out although it is nearer at 2.
  EXPECT_EQ(got, (std::vector<Object_Resources*>{marble2, marble1}));
  // The old node still stands, yet it loses its mark and its place in the holder: the new targets
  // replace the list and are not added to it.
  EXPECT_FALSE(old->IsMarked());
  EXPECT_FALSE(stone->IsMarked());
  EXPECT_TRUE(marble1->IsMarked() && marble2->IsMarked());
}

}  // namespace
}  // namespace thornveil

namespace thornveil {
namespace {

using namespace engine;
using Classes = worker_group::Classes;

// A village of world 0 with the king, the step runner, the healing wiseman, the no-house list
// and an idle area of `centres` sets (each of five points) and `queueSpots` queue spots; groups
// are made from the ready-made group object, their members by hand.
class GroupIdleTest : public testing::PlayScene {
 protected:
  // Tests that loop call this once per round, after destroying the last round's group and idle
  // area. Clearing asked_ keeps a request of one round from counting in the next.
  void Make(int centres, int queueSpots, int maxWorkerPerGroup = 4) {
    holder_->SetSave(RunningGame(0));
    holder_->GameSetting->gameSettingData.maxWorkerPerGroup = maxWorkerPerGroup;
    king_ = GameObject::Create("King")->AddComponent<King>();
    runner_ = GameObject::Create("Deck_Step_Runner")->AddComponent<Deck_Step_Runner>();
    asked_.clear();
    // The signal is static and not tied to runner_, so requests of every group arrive here; Asked
    // then looks for the one group it is given.
    askSubscription_ =
        Deck_Step_Runner::onRequestActionOrder.Subscribe([this](Worker_Group* g) { asked_.push_back(g); });
    healing_ = GameObject::Create("Wiseman_Healing_Controller")->AddComponent<Wiseman_Healing_Controller>();
    noHouse_ = GameObject::Create("Healing_No_House_Queue")->AddComponent<Healing_No_House_Queue>();
    GameObject* object = GameObject::Create("IdleArea");
    object->transform().SetPosition({0, 0, 0});
    for (int c = 0; c < centres; ++c) {
      std::vector<glm::vec3> points;
      // Set c lies at x = -6 - 2c with its points one unit apart in z, so set 1 has x = -8 and z
      // from 0 to 4. Five points leave one spare for a full group of the default size 4.
      for (int p = 0; p < 5; ++p) points.push_back({-6.0f - 2.0f * c, 0, 1.0f * p});
      Action_Positions::AddSpotSet(*GameObject::Create("Center_" + std::to_string(c), object), "idle", points);
    }
    std::vector<glm::vec3> queue;
    // The queue starts at x = 1, on the other side of the origin from the centre sets, so a
    // member's heading tells which of the two it was sent to.
    for (int q = 0; q < queueSpots; ++q) queue.push_back({1.0f + q, 0, 0});
    Action_Positions::AddWithPoints<Action_Positions>(*GameObject::Create("Queue", object), queue);
    // Built last, from an object that already has its centre sets and its queue as children.
    area_ = Idle_Position::Build(*object);
  }

  Worker_Group* Group(const std::string& name, int members, Classes c = Classes::Woodcutter) {
    // The template has to be registered before Instantiate asks for it by name, so this runs on
    // each call.
    Worker_Group_Templates::RegisterTemplates();
    const Template prefab{Worker_Group_Templates::WORKER_GROUP_TEMPLATE, nullptr};
    GameObject* o = TemplateLibrary::Instantiate(&prefab);
    o->SetName(name);
    auto* g = o->GetComponent<Worker_Group>();
    g->Initialize(c, worker_group::SubClasses::None, false, false);
    for (int i = 0; i < members; ++i) AddMember(g, name + " " + std::to_string(i), c);
    return g;
  }

  Worker* AddMember(Worker_Group* g, const std::string& name, Classes c) {
    auto* o = GameObject::Create(name, &g->gameObject());
    // Far enough out that each member has to walk. From here to the first centre point is about 21
    // units, a little over 5 s at speed 4, well within the 12 s the tests step.
    o->transform().SetPosition({0, 0, 20});
    o->AddComponent<Object_Movement>()->moveSpeed = 4.0f;
    auto* w = o->AddComponent<Worker>();
    w->classes = c;
    w->worker_Hurt = o->AddComponent<Worker_Hurt>();
    w->worker_Temporary_Group = o->AddComponent<Worker_Temporary_Group>();
    Save_Workers::Data record;
    // The object's name doubles as the save id, so groups that exist side by side need different
    // names.
    record.uid = name;
    w->SaveData(record);
    w->workerGroup = Handle<Worker_Group>(g);
    // These two classes fight through a separate body. It has to be linked before the worker
    // joins, because the group lists the bodies of its members in Hunters().
    if (c == Classes::Hunter || c == Classes::DinoFighter) {
      auto* body = GameObject::Create(name + " body")->AddComponent<Hunter>();
      w->worker_Hunter = Handle<Hunter>(body);
    }
    g->AddWorkerToGroup(w);
    return w;
  }

  static Worker* Member(Worker_Group* g, int i) { return g->Workers()[static_cast<std::size_t>(i)].Get(); }
  static glm::vec3 Heading(Worker* w) { return w->ObjectMovement()->GetCurrentMovePosition(false); }
  // Sets only the flag in the save; that is enough for the group to split the member off when it
  // next checks.
  static void Hurt(Worker* w) { w->SaveData()->isHurt = true; }
  bool Asked(const Worker_Group* g) const { return std::find(asked_.begin(), asked_.end(), g) != asked_.end(); }
  bool InRegistry(const Worker_Group* g) const {
    for (const auto& h : king_->WorkerGroups())
      if (h.Raw() == g) return true;
    return false;
  }
  static int FreePoints(King_Idle_Positions* set) {
    // Counting uses the set up: it takes point after point until none is left and then resets the
    // pool, so the set is not as it was before.
    int free = 0;
    while (set->GetUnusedPosition()) ++free;
    set->ResetPooling();
    return free;
  }

  // A healing or resting job: its houses as the work holder lists them, or nullopt for none.
  static std::optional<std::vector<Object_Resources*>> HealingJob(Worker_Group* g) {
    const Worker_Group_Work_Holder* holder = g->_workerGroupWorkHolder.Get();
    // A closed job counts as none even if the holder still says healing. An empty list means
    // something else: a healing job is open but found no house.
    if (!holder || !holder->IsHealing() || g->IsJobDone()) return std::nullopt;
    std::vector<Object_Resources*> houses;
    for (const auto& h : holder->Resources()) houses.push_back(h.Get());
    return houses;
  }

  King* king_ = nullptr;
  Deck_Step_Runner* runner_ = nullptr;
  Wiseman_Healing_Controller* healing_ = nullptr;
  Healing_No_House_Queue* noHouse_ = nullptr;
  Idle_Position* area_ = nullptr;
  // The groups the runner worked out a request for, in order.
  std::vector<const Worker_Group*> asked_;
  Subscription askSubscription_;
};

TEST_F(GroupIdleTest, AFullGroupWalksEachMemberToItsOwnPointAndASmallerOneWalksToTheSet) {
  for (int members : {4, 3}) {
    SCOPED_TRACE(members);
    Make(1, 0);
    Worker_Group* g = Group("Woodcutters " + std::to_string(members), members);
    g->CheckIsReadyToOrder(false, false, nullptr);
    King_Idle_Positions* set = g->IdlePositions();
    ASSERT_NE(set, nullptr);
    ASSERT_FALSE(set->IsTemporary());
    // Four is the default maxWorkerPerGroup, so this group is full and member i heads for point i
    // by index, leaving all 5 points in the pool. Three members take theirs from the pool instead:
    // 5 - 3 = 2.
    if (members == 4) {
      for (int i = 0; i < 4; ++i) EXPECT_EQ(Heading(Member(g, i)), *set->GetPositionByIndex(i));
      EXPECT_EQ(FreePoints(set), 5) << "indexed points are not taken from the pool";
    } else {
      EXPECT_EQ(FreePoints(set), 2) << "each member took a point of the set";
    }
    StepSeconds(12.0);
    EXPECT_TRUE(Asked(g)) << "every member home: the group asks for its next request";
    // Group and area have to be gone before the next round builds its own, or the new group could
    // meet an idle set that is still held.
    Destroy(&g->gameObject());
    Destroy(&area_->gameObject());
    StepFrames(1);
  }
}

TEST_F(GroupIdleTest, ArrivingHomeAsksOnlyOutsideAWorldSwitchOrReload) {
  struct Case {
    const char* what;
    bool warping, reloading;
    bool asks;
  };
  for (const Case& k : {Case{"plain", false, false, true}, Case{"world switch", true, false, false},
                        Case{"reload", false, true, false}}) {
    SCOPED_TRACE(k.what);
    Make(1, 0);
    Worker_Group* g = Group(std::string("Miners ") + k.what, 2, Classes::Miner);
    g->CheckIsReadyToOrder(false, false, nullptr);
    // The flags are raised only after the members have been sent home, so it is the arrival that
    // is tested and not the sending.
    ScopedRunValue<bool> warping(Scene_Modes::isPortalPanelWarping, k.warping);
    ScopedRunValue<bool> reloading(Debugger::isReloadingScene, k.reloading);
    StepSeconds(12.0);
    EXPECT_EQ(Asked(g), k.asks);
    Destroy(&g->gameObject());
    Destroy(&area_->gameObject());
    StepFrames(1);
  }
}

TEST_F(GroupIdleTest, ASnoozedGroupSleepsAtItsOwnSetAndAForcedAskThereDoesNothing) {
  // With no centre set at all, the group has to make do with a temporary set of its own and lines
  // its two members up at the first queue spots, x = 1 and x = 2.
  Make(0, 6);
  Worker_Group* g = Group("Harvesters", 2, Classes::Harvester);
  g->CheckIsReadyToOrder(false, false, nullptr);
  King_Idle_Positions* own = g->IdlePositions();
  ASSERT_NE(own, nullptr);
  ASSERT_TRUE(own->IsTemporary());
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Heading(Member(g, i)), glm::vec3(1.0f + i, 0, 0)) << "lined up in the queue";

  g->CheckIsReadyToOrder(true, false, nullptr);
  EXPECT_FALSE(Asked(g)) << "forced at a temporary set: nothing";

  // The snooze is stored in the world's save under the group's object name. It has to be there
  // before the next check, which then sends the members from the queue to the group's own set.
  Loaded().GetWorldData(0)->bubbleReductionInventory.Add(g->gameObject().Name(),
                                                         BubbleReductionInventory::ReductionType::Worker, 600);
  g->CheckIsReadyToOrder(false, false, nullptr);
  for (int i = 0; i < 2; ++i)
    EXPECT_LE(glm::distance(Heading(Member(g, i)), own->transform().Position()), 3.0f) << "to its own set";
  StepSeconds(40.0);
  EXPECT_TRUE(Asked(g)) << "a snoozed group asks from where it sleeps";
}

TEST_F(GroupIdleTest, AHurtMemberIsSplitOffIntoARegisteredTemporaryGroupThatTakesItsIdleSetAlongWhenDeleted) {
  Make(1, 0);
  Worker_Group* g = Group("Woodcutters", 2);
  Worker* hurt = Member(g, 1);
  Hurt(hurt);
  g->CheckIsReadyToOrder(false, false, nullptr);
  StepSeconds(12.0);

  ASSERT_EQ(g->Workers().size(), 1u);
  ASSERT_EQ(g->temporaryGroups.size(), 1u);
  Worker_Group* split = g->temporaryGroups.front()->WorkerGroup();
  ASSERT_NE(split, nullptr);
  EXPECT_EQ(split->gameObject().Name(), "Hurted Temporary Group for " + hurt->gameObject().Name());
  EXPECT_TRUE(split->IsTemporaryGroup());
  // The worker now knows two groups: the dynamic one it acts in at present and the main one it
  // will return to.
  EXPECT_EQ(hurt->DynamicWorkerGroup(), split);
  EXPECT_EQ(hurt->worker_Temporary_Group->MainWorkerGroup(), g);
  // One member in Workers() and one split off still count as 2, so nobody new can take the place
  // while the other is away.
  EXPECT_TRUE(g->IsFull(2)) << "the split member keeps its place";
  EXPECT_TRUE(InRegistry(split));
  EXPECT_TRUE(Asked(g)) << "the healthy rest asks after the split";
  EXPECT_FALSE(Asked(split)) << "lined up at its own set it waits for a centre set";
  ASSERT_TRUE(split->_temporaryIdlePosition.has_value()) << "the only centre set is held by the main group";
  // A handle turns empty once its object is destroyed, which a bare pointer could not show. It has
  // to be taken now, while the split group still exists.
  Handle<GameObject> ownSet = split->_temporaryIdlePosition->gameObject;

  // Healed first, so that the member returns to the main group as a healthy one.
  hurt->WorkerHurt()->FinishHealing(false);
  g->DeleteTemporaryGroup(g->temporaryGroups.front());
  StepFrames(1);
  EXPECT_EQ(g->Workers().size(), 2u);
  EXPECT_TRUE(g->WorkersTemporary().empty());
  EXPECT_EQ(hurt->DynamicWorkerGroup(), g);
  EXPECT_FALSE(InRegistry(split));
  EXPECT_FALSE(ownSet) << "its temporary idle position went with it";
}

TEST_F(GroupIdleTest, SplittingOffTheLastMemberEndsTheJobAndDeletesItsSavedRecord) {
  Make(1, 0);
  Worker_Group* g = Group("Miners", 1, Classes::Miner);
  auto* node = GameObject::Create("Rock")->AddComponent<Object_Resources>();
  node->_uid = "RES_Rock_3_0_4";
  // The job is written straight into the work data without a share-out, so it is open and on
  // record although the member was never sent to the rock.
  g->_work->_workData.resources.emplace_back(node);
  g->_work->_workData.isJobDone = false;
  // Noted while the job still holds its node, because the lookup after the close needs the id.
  const std::string uid = g->_work->_workData.GetWorkUID();
  ASSERT_EQ(uid, "RES_Rock_3_0_4");
  Save_Work_Lists& works = Loaded().GetWorldData(0)->save_Work_Lists;
  works.AddWork(g->_work->_workData, *g->_workerGroupWorkHolder, Member(g, 0)->SaveData()->uid, 10.0f, false);
  ASSERT_NE(works.GetDataByUID(uid), nullptr);

  Hurt(Member(g, 0));
  // The group's only member is hurt, so this one call has to move it out and, with nobody left,
  // also end the job, remove its record and give up the idle set.
  g->SeperateWorker(false, nullptr, nullptr);
  EXPECT_TRUE(g->Workers().empty());
  EXPECT_TRUE(g->IsJobDone());
  EXPECT_TRUE(g->_work->_workData.beasts.empty());
  EXPECT_EQ(works.GetDataByUID(uid), nullptr);
  EXPECT_EQ(g->IdlePositions(), nullptr);
}

TEST_F(GroupIdleTest, AFightingUnitGoesWithItsSplitMemberAndComesBack) {
  for (Classes c : {Classes::Hunter, Classes::DinoFighter}) {
    SCOPED_TRACE(static_cast<int>(c));
    Make(2, 0);
    Worker_Group* g = Group("Fighters", 2, c);
    Worker* hurt = Member(g, 0);
    Hunter* body = hurt->worker_Hunter.Get();
    ASSERT_EQ(g->Hunters().size(), 2u);
    Hurt(hurt);
    g->SeperateWorker(false, nullptr, nullptr);
    ASSERT_EQ(g->Hunters().size(), 1u);
    ASSERT_EQ(g->HuntersTemporary().size(), 1u);
    EXPECT_EQ(g->HuntersTemporary().front().Get(), body);
    g->DeleteTemporaryGroup(g->temporaryGroups.front());
    EXPECT_TRUE(g->HuntersTemporary().empty());
    ASSERT_EQ(g->Hunters().size(), 2u);
    // Member 0's body stood at the front before the split and comes back at the end, so the order
    // of Hunters() is not kept across a split.
    EXPECT_EQ(g->Hunters().back().Get(), body);
    Destroy(&g->gameObject());
    Destroy(&area_->gameObject());
    StepFrames(1);
  }
}

TEST_F(GroupIdleTest, AfterALoadAMemberSavedHurtGoesToTheNearestHouseOrWaitsForOne) {
  for (bool withHouse : {true, false}) {
    SCOPED_TRACE(withHouse ? "a house with room" : "no house");
    Make(1, 0);
    // This node stands there in both cases. Without a House_Queue it offers no beds, so the second
    // case shows that a plain node is not taken for a house.
    auto* house = GameObject::Create("House")->AddComponent<Object_Resources>();
    House_Queue* queue = nullptr;
    if (withHouse) {
      queue = house->gameObject().AddComponent<House_Queue>();
      queue->bedAmount = 2;
      // The number of beds is set first, so that Initialize finds it in place.
      queue->Initialize();
    }
    Worker_Group* g = Group(withHouse ? "Builders A" : "Builders B", 2, Classes::Woodcutter);
    Worker* hurt = Member(g, 1);
    hurt->SaveData()->isHurt = true;
    hurt->SaveData()->healTimer = 120.0f;
    // The first argument is true here because the members come from a load: the member was healing
    // when saved, so its 120 s have to run on and not start anew.
    g->SeperateWorker(true, nullptr, nullptr);
    ASSERT_EQ(g->temporaryGroups.size(), 1u);
    Worker_Group* split = g->temporaryGroups.front()->WorkerGroup();
    const auto job = HealingJob(split);
    ASSERT_TRUE(job.has_value());
    EXPECT_FALSE(HealingJob(g).has_value()) << "the healthy rest has no heal timer";
    EXPECT_FALSE(split->_isHealingStamina) << "hurt, not tired: a heal";
    if (withHouse) {
      EXPECT_EQ(*job, std::vector<Object_Resources*>{house});
      EXPECT_FALSE(noHouse_->IsWorkerWaiting(hurt));
      EXPECT_TRUE(queue->IsUser(hurt)) << "queued at the house it was healing in";
      EXPECT_EQ(hurt->SaveData()->healTimer, 120.0f) << "its saved heal time goes on";
    } else {
      EXPECT_TRUE(job->empty()) << "a healing job of no houses";
      EXPECT_TRUE(noHouse_->IsWorkerWaiting(hurt));
      EXPECT_TRUE(split->IsHealingOrResting(false));
      EXPECT_TRUE(g->IsHealingOrResting(true)) << "counted with the split members";
      EXPECT_FALSE(g->IsHealingOrResting(false));
    }
    Destroy(&g->gameObject());
    Destroy(&split->gameObject());
    Destroy(&area_->gameObject());
    StepFrames(1);
  }
}

TEST_F(GroupIdleTest, TheWholeGroupSentToRestSplitsIntoTiredGroupsAndLetsItsSetGo) {
  Make(1, 0);
  Worker_Group* g = Group("Woodcutters", 3);
  g->CheckIsReadyToOrder(false, false, nullptr);
  ASSERT_NE(g->IdlePositions(), nullptr);
  auto* house = GameObject::Create("House")->AddComponent<Object_Resources>();
  g->SeperateRestWorker({house});
  EXPECT_TRUE(g->Workers().empty());
  // Each member gets a tired group of its own, so three members make three groups and the main one
  // is left empty.
  ASSERT_EQ(g->temporaryGroups.size(), 3u);
  for (const auto& tg : g->temporaryGroups) {
    Worker_Group* tired = tg->WorkerGroup();
    ASSERT_NE(tired, nullptr);
    EXPECT_TRUE(tired->_isHealingStamina);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix; a name without it gives npos and not 0.
    EXPECT_EQ(tired->gameObject().Name().rfind("Tired Temporary Group for ", 0), 0u);
    EXPECT_EQ(HealingJob(tired), std::vector<Object_Resources*>{house});
    EXPECT_TRUE(InRegistry(tired));
  }
  EXPECT_EQ(g->IdlePositions(), nullptr);
  // A tired group may already have taken the set that g let go, so the check accepts an occupied
  // place as long as its first holder is not g.
  EXPECT_TRUE(area_->WorkerGroupsInCenterIdlePosition().empty() ||
              area_->WorkerGroupsInCenterIdlePosition().front().Raw() != g);
}

// Stamina bands from the top (full) down to the force-rest row, as the sheet lists them.
class GroupStaminaTest : public GroupIdleTest {
 protected:
  void MakeStamina(int saved) {
    Make(1, 0);
    auto db = std::make_shared<Game_Database>();
    Stamina_List& table = db->stamina_List;
    // A full woodcutter group holds 5 and a request costs 1, so each saved point is worth 0.2 of
    // the fill.
    table.boxDatas.woodcutter = 5;
    table.staminaBoxPerRequest = 1;
    // A fill belongs to the lowest row whose percent is not below it: 2 of 5 is 0.4, above the 0.2
    // row and within the 0.6 row, so band 2. Only row 4 forces rest, and only an empty group
    // reaches it.
    for (auto [id, percent, forceRest] :
         {std::tuple{1, 1.0f, false}, {2, 0.6f, false}, {3, 0.2f, false}, {4, 0.0f, true}})
      table.datas.push_back({id, percent, 0.1f * static_cast<float>(id), 0.0f, false, false, forceRest});
    holder_->GameDatabase = db;
    group_ = Group("Woodcutters", 2);
    // Stamina is saved under the group's object name, so the entry can be added only once the
    // group has been made and named.
    Loaded().GetWorldData(0)->stamina_Inventory.AddData(group_->gameObject().Name(), saved);
    Loaded().unlockedFeatures.push_back(Unlock_List::STAMINA);
  }
  // Needs the entry added by MakeStamina, as the result of the lookup is used without a null
  // check.
  int Saved() { return Loaded().GetWorldData(0)->stamina_Inventory.GetData(group_->gameObject().Name())->stamina; }
  Worker_Group* group_ = nullptr;
};

TEST_F(GroupStaminaTest, AnAcceptedRequestSpendsAFreeRequestFirstThenTheSavedStamina) {
  MakeStamina(4);
  Loaded().GetWorldData(0)->freeStaminaRequest = 1;
  group_->DeplateGroupStamina(false);
  EXPECT_EQ(Loaded().GetWorldData(0)->freeStaminaRequest, 0);
  EXPECT_EQ(Saved(), 4) << "the free request paid";
  group_->DeplateGroupStamina(false);
  EXPECT_EQ(Saved(), 3);
  // Two exceptions are tried one after the other and checked together: a replayed request, passed
  // as true, and then a normal one while the group is resting. Had either been charged, the saved
  // 3 would have dropped.
  group_->DeplateGroupStamina(true);
  group_->_isHealingStamina = true;
  group_->DeplateGroupStamina(false);
  EXPECT_EQ(Saved(), 3) << "a replayed or resting group spends nothing";
}

TEST_F(GroupStaminaTest, TheBandsAreLookedUpWithTheFillKeptWithinZeroToOne) {
  struct Case {
    int saved;
    // The penalty band is looked up one request higher than the fill. A saved 1 is 0.2, band 3,
    // and one higher is 0.4, band 2. A saved 0 is band 4, and one higher is 0.2, band 3. At 5 both
    // stop at 1.0, band 1.
    int band, penaltyBand;
  };
  // 4.5 of 5 is 0.9: the penalty band is the one for 1.0, never past the top into force rest;
  // a new day's 9999 is a full group.
  for (const Case& k : {Case{9999, 1, 1}, Case{5, 1, 1}, Case{2, 2, 2}, Case{1, 3, 2}, Case{0, 4, 3}}) {
    SCOPED_TRACE(k.saved);
    MakeStamina(k.saved);
    group_->RefreshStaminaData();
    ASSERT_NE(group_->_staminaData, nullptr);
    EXPECT_EQ(group_->_staminaData->staminaId, k.band);
    EXPECT_EQ(group_->_staminaDataPreviously->staminaId, k.penaltyBand);
    Destroy(&group_->gameObject());
    Destroy(&area_->gameObject());
    StepFrames(1);
  }
  MakeStamina(5);
  // Here the fill is passed in and not worked out from the save: 0.9 plus one request's 0.2 would
  // be 1.1, which is cut back to 1.0 and so finds the top row.
  group_->RefreshStaminaData(holder_->GameDatabase->StaminaList(), 0.9f);
  EXPECT_EQ(group_->_staminaDataPreviously->staminaId, 1) << "looked up for 1.0, not 1.1";
}

TEST_F(GroupStaminaTest, ARefreshTiresTheMembersOnlyAfterTheForceRestBandWasHeld) {
  MakeStamina(0);
  // The first refresh only takes up band 4. Tiring goes by the band held when a refresh begins, so
  // it needs a second refresh with the group still empty.
  group_->RefreshStaminaData();
  EXPECT_FALSE(Member(group_, 0)->SaveData()->isTire) << "the band held before was none";
  group_->RefreshStaminaData();
  EXPECT_TRUE(Member(group_, 0)->SaveData()->isTire);
  // One call fills the save back up to 5, clears the tired flag of the members and moves the band
  // to the top, so no further refresh is needed.
  group_->ForceRefillStamina();
  EXPECT_EQ(Saved(), 5);
  EXPECT_FALSE(Member(group_, 0)->SaveData()->isTire);
  EXPECT_EQ(group_->_staminaData->staminaId, 1);
}

// ---------------------------------------------------------------- hunting and healing share-outs

class GroupShareOutTest : public testing::HealingVillage {
 protected:
  Beast* AddBeast(const std::string& name, float x, int maxAttacker) {
    auto data = std::make_unique<Beast_Data>();
    data->hp = 10.0f;
    data->maxAttackerInit = maxAttacker;
    auto* beast = GameObject::Create(name)->AddComponent<Beast>();
    beast->transform().SetPosition({x, 0, 0});
    beast->Initialize(data.get());
    // The beast was given a bare pointer, so the fixture has to own the data from here on. Moving
    // the unique_ptr does not move the data, and neither does a later growth of the vector.
    datas_.push_back(std::move(data));
    return beast;
  }
  // A hunter group whose members stand at the given x, each with its fighting body there.
  Worker_Group* Hunters(const std::vector<float>& xs) {
    Worker_Group* g = Group("Hunters " + std::to_string(++groups_), static_cast<int>(xs.size()), Classes::Hunter);
    for (std::size_t i = 0; i < xs.size(); ++i) {
      Worker* w = g->Workers()[i].Get();
      w->transform().SetPosition({xs[i], 0, 0});
      auto* body = GameObject::Create(w->gameObject().Name() + " body")->AddComponent<Hunter>();
      // Body and worker stand at the same point, so the expected distances hold whichever of the
      // two the share-out measures from.
      body->transform().SetPosition({xs[i], 0, 0});
      body->worker = Handle<Worker>(w);
      w->worker_Hunter = Handle<Hunter>(body);
    }
    return g;
  }
  // The target is read from the fighting body and not from the worker, so this works only for
  // members that Hunters has given one.
  static Base_Object* TargetOf(Worker_Group* g, int i) {
    return g->Workers()[static_cast<std::size_t>(i)]->worker_Hunter->TargetEnemy.Get();
  }
  std::vector<std::unique_ptr<Beast_Data>> datas_;
  int groups_ = 0;
};

TEST_F(GroupShareOutTest, HuntersGoByTheFirstBeastsCapNearestBeastsFirstThenEachToItsNearest) {
  Make();
  Beast* nearBeast = AddBeast("Near hen", 5.0f, 1);
  Beast* farBeast = AddBeast("Far hen", 20.0f, 1);
  struct Case {
    const char* name;
    std::vector<Beast*> beasts;
    int cap;
    bool nearBusy;
    // The hunter at 19 is one unit from the far hen but gets the near one: the beast pass goes by
    // the order of the beasts and of the free list, and only leftover hunters are placed by their
    // own distance.
    std::vector<float> xs;
    std::vector<Beast*> expected;  // per hunter in member order
  } cases[] = {
      // Sorted from the first member: the near hen first. Beast pass from the end of the free
      // list: the third to the near hen, the second to the far one; the first, left over, to
      // the hen nearest to it.
      {"two beasts, cap 1", {farBeast, nearBeast}, 1, false, {0, 0, 19}, {nearBeast, farBeast, nearBeast}},
      {"cap 0 counts as 1", {farBeast, nearBeast}, 0, false, {0, 0, 19}, {nearBeast, farBeast, nearBeast}},
      {"one beast takes all whatever the cap", {farBeast}, 1, false, {0, 0, 0}, {farBeast, farBeast, farBeast}},
      {"a busy beast waits for the nearest pass", {nearBeast, farBeast}, 1, true, {0, 0}, {nearBeast, farBeast}},
  };
  // Any base object can serve as a beast's target; this worker is there only to make the near hen
  // busy.
  Worker* enemy = Group("Enemy", 1)->Workers().front().Get();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (Beast* b : {nearBeast, farBeast}) {
      // BeastData gives a const view, but the data itself was created non-const and belongs to
      // datas_, so writing through the cast is allowed. Cap and target are both set anew because
      // the two beasts are shared by all cases.
      const_cast<Beast_Data*>(b->BeastData())->maxAttackerInit = c.cap;
      b->TargetEnemy = {};
    }
    // A beast that already has a target is passed over at first, so the last hunter gets the far
    // hen. The other, at x = 0, then goes to the nearest one: 5 away against 20.
    if (c.nearBusy) nearBeast->TargetEnemy = Handle<Base_Object>(enemy);
    Worker_Group* g = Hunters(c.xs);
    Worker_Group::BeastList list;
    for (Beast* b : c.beasts) list.emplace_back(b);
    // Through the job: the holder marks the beasts the share-out reads.
    g->AddQueueList(Classes::Hunter, &list, true, 0.0f);
    for (std::size_t i = 0; i < c.expected.size(); ++i)
      EXPECT_EQ(TargetOf(g, static_cast<int>(i)), c.expected[i]) << "hunter " << i;
  }
}

TEST_F(GroupShareOutTest, AHealingJobWithoutHousesPutsEveryMemberOnTheListAndRecordsNoWork) {
  Make();
  Worker_Group* g = Group("Woodcutters", 2);
  std::vector<Worker*> sick = Sick(g);
  g->AddQueueListHealing(Classes::Woodcutter, {}, true);
  Worker_Group::NodeList none;
  // An empty house list is valid input: each member goes on the waiting line, and the saved work
  // lists stay empty although a healing job was opened.
  g->AssignEqualWorkHealing(none, sick);
  for (Worker* w : sick) EXPECT_TRUE(line_->IsWorkerWaiting(w)) << w->gameObject().Name();
  EXPECT_TRUE(Loaded().GetWorldData(0)->save_Work_Lists.datas.empty());
}

TEST_F(GroupShareOutTest, ThreeTiredMembersGoToOneHouseInOneListBedsFromTheEndThenItsQueue) {
  Make();
  House_Queue* house = House("House", 0.0f, 2);
  Worker_Group* g = Group("Woodcutters", 3);
  std::vector<Worker*> sick = Sick(g);
  Worker_Group::NodeList houses{Handle<Object_Resources>(house->ObjectResources())};
  g->AssignEqualWorkHealing(houses, sick);
  // UsingWorkers holds beds and queue in one list. With 2 beds, places 0 and 1 lie in bed and
  // place 2 is the first to wait.
  ASSERT_EQ(house->UsingWorkers().size(), 3u);
  EXPECT_EQ(house->UsingWorkers()[0].Raw(), sick[2]) << "the last member takes the first bed";
  EXPECT_EQ(house->UsingWorkers()[1].Raw(), sick[1]);
  EXPECT_EQ(house->UsingWorkers()[2].Raw(), sick[0]) << "the first waits in the queue";
  EXPECT_FLOAT_EQ(sick[0]->SaveData()->healTimer, 3 * TIRED_SECONDS);
  for (Worker* w : sick) EXPECT_FALSE(line_->IsWorkerWaiting(w));
}

TEST_F(GroupShareOutTest, AMemberWhoseTemporaryHealStillRunsIsNotSentToAHouse) {
  Make();
  House_Queue* house = House("House", 0.0f, 4);
  Worker_Group* g = Group("Woodcutters", 2);
  std::vector<Worker*> sick = Sick(g);
  // No time is stepped before the share-out, so the 5 s heal is still running. The four beds would
  // hold both members, so a lack of room cannot be why this one is left out.
  sick[0]->WorkerHurt()->TemporaryHealTimer(5.0f);
  Worker_Group::NodeList houses{Handle<Object_Resources>(house->ObjectResources())};
  g->AssignEqualWorkHealing(houses, sick);
  EXPECT_FALSE(house->IsUser(sick[0]));
  EXPECT_TRUE(house->IsUser(sick[1]));
}

}  // namespace
}  // namespace thornveil
