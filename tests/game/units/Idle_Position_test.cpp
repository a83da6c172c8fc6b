/*
 * Checks how idle worker groups share a village's idle area: a group takes a free centre set if
 * there is one, otherwise it gets a temporary set of its own and joins a queue for the centre. The
 * tests build a small area, hand groups to it through TakeIdleSet and call QueuingUpdate to send
 * members to the queue's spots. They then read the two group lists and the targets the workers are
 * walking to. The last test opens a whole world from its file instead.
 */
#include "game/units/Idle_Position.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/foundation/Save_Data.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/world/Action_Positions.hpp"
#include "game/world/King_Idle_Positions.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Classes = worker_group::Classes;

// An idle area of `centres` sets and `queueSpots` queue spots along +x, front first, in a world-0
// game; groups and workers are made by hand and their idle state driven directly.
class IdleAreaTest : public testing::PlayScene {
 protected:
  void Make(int centres, int queueSpots) {
    holder_->SetSave(RunningGame(0));
    GameObject* object = GameObject::Create("IdleArea");
    // Centre sets lie at negative x and queue spots at positive x, so a worker's target shows
    // which of the two it was sent to.
    for (int c = 0; c < centres; ++c)
      Action_Positions::AddSpotSet(*GameObject::Create("Center_" + std::to_string(c), object), "idle",
                                   {{-5.0f - c, 0, 0}, {-5.0f - c, 0, 1}});
    std::vector<glm::vec3> queue;
    for (int q = 0; q < queueSpots; ++q) queue.push_back({1.0f + q, 0, 0});
    Action_Positions::AddWithPoints<Action_Positions>(*GameObject::Create("Queue", object), queue);
    // Comes last, once the centre and queue objects are in place under the area for it to work
    // from.
    area_ = Idle_Position::Build(*object);
  }

  // Members start at z = 20, far from every spot, so one that is sent somewhere really has to
  // move.
  Worker_Group* Group(const std::string& name, int members, Classes c = Classes::Woodcutter) {
    auto* g = GameObject::Create(name)->AddComponent<Worker_Group>();
    g->Initialize(c, worker_group::SubClasses::None, false, false);
    for (int i = 0; i < members; ++i) {
      auto* o = GameObject::Create(name + " " + std::to_string(i));
      o->transform().SetPosition({0, 0, 20});
      o->AddComponent<Object_Movement>()->moveSpeed = 2.0f;
      auto* w = o->AddComponent<Worker>();
      w->classes = c;
      w->workerGroup = Handle<Worker_Group>(g);
      g->AddWorkerToGroup(w);
    }
    return g;
  }

  static Worker* Member(Worker_Group* g, int i) { return g->Workers()[static_cast<std::size_t>(i)].Get(); }
  // The position the worker is walking to, not where it stands; the tests can check a queue order
  // without waiting for anybody to arrive.
  static glm::vec3 Heading(Worker* w) { return w->ObjectMovement()->GetCurrentMovePosition(false); }
  static bool Moving(Worker* w) { return w->ObjectMovement()->IsMoving(); }
  // Repeats the queue layout from Make, so the two formulas have to change together.
  static glm::vec3 Spot(int q) { return {1.0f + q, 0, 0}; }

  // Keeps the queue's order, front first, so comparing whole vectors checks the order as well as
  // the members.
  std::vector<Worker_Group*> Queue() const {
    std::vector<Worker_Group*> out;
    for (const auto& h : area_->WorkerGroupsInTemporaryIdlePosition()) out.push_back(h.Get());
    return out;
  }
  std::vector<Worker_Group*> Centre() const {
    std::vector<Worker_Group*> out;
    for (const auto& h : area_->WorkerGroupsInCenterIdlePosition()) out.push_back(h.Get());
    return out;
  }

  Idle_Position* area_ = nullptr;
};

TEST_F(IdleAreaTest, WithEveryCentreSetTakenAGroupGetsItsOwnNamedSetAtTheEndOfTheQueueAndKeepsIt) {
  Make(1, 6);
  Worker_Group* a = Group("Woodcutters A", 2);
  Worker_Group* b = Group("Woodcutters B", 2);
  Worker_Group* c = Group("Woodcutters C", 2);
  // The one centre set goes to the first group that asks, so B and C can only queue.
  area_->TakeIdleSet(a);
  ASSERT_NE(a->IdlePositions(), nullptr);
  EXPECT_FALSE(a->IdlePositions()->IsTemporary());
  EXPECT_EQ(Centre(), std::vector<Worker_Group*>{a});

  area_->TakeIdleSet(b);
  area_->TakeIdleSet(c);
  ASSERT_TRUE(b->_temporaryIdlePosition.has_value());
  GameObject* own = b->_temporaryIdlePosition->gameObject.Get();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->Name(), "Woodcutters B (Temporary Idle Position)");
  // The set hangs under the area, not under the group, although it carries the group's name.
  EXPECT_EQ(own->Parent(), &area_->gameObject());
  EXPECT_TRUE(b->IdlePositions()->IsTemporary());
  EXPECT_EQ(b->IdlePositions(), b->_temporaryIdlePosition->idlePosition.Get());
  EXPECT_EQ(Queue(), (std::vector<Worker_Group*>{b, c}));

  area_->TakeIdleSet(b);  // idle again at its own set: the same set, now behind c
  EXPECT_EQ(b->_temporaryIdlePosition->gameObject.Get(), own);
  EXPECT_EQ(Queue(), (std::vector<Worker_Group*>{c, b}));
  area_->TakeIdleSet(a);  // a group holding a centre set keeps it
  EXPECT_EQ(Centre(), std::vector<Worker_Group*>{a});
  EXPECT_FALSE(a->_temporaryIdlePosition.has_value());

  Worker_Group* pets = Group("Pets", 1, Classes::Pet);
  // Pets get no temporary set, so with the centre taken they end up with no idle set and do not
  // enter the queue.
  EXPECT_FALSE(area_->GetTemporaryIdlePosition(pets).has_value());
  area_->TakeIdleSet(pets);
  EXPECT_EQ(pets->IdlePositions(), nullptr);
  EXPECT_EQ(Queue().size(), 2u);
}

TEST_F(IdleAreaTest, ACentreSetGivenBackGoesToTheFrontOfTheQueueAndTheRestMoveUp) {
  Make(1, 6);
  Worker_Group* a = Group("A", 2);
  Worker_Group* b = Group("B", 2);
  Worker_Group* c = Group("C", 3);
  for (Worker_Group* g : {a, b, c}) area_->TakeIdleSet(g);
  area_->QueuingUpdate();
  // B's two members stand on spots 0 and 1, so C's first is sent to spot 2.
  EXPECT_EQ(Heading(Member(c, 0)), Spot(2));

  King_Idle_Positions* centre = a->IdlePositions();
  // Releasing does the whole hand-over in one call: B moves into the centre and leaves the queue,
  // and C is sent forward without another QueuingUpdate. A is not put back in the queue.
  area_->ReleaseIdleSet(a, false);
  EXPECT_EQ(a->IdlePositions(), nullptr);
  EXPECT_EQ(b->IdlePositions(), centre) << "the front group was asked first";
  EXPECT_EQ(Centre(), std::vector<Worker_Group*>{b});
  EXPECT_EQ(Queue(), std::vector<Worker_Group*>{c});
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Heading(Member(c, i)), Spot(i)) << "re-lined from the front";
}

// Nine workers in groups of 4, 3 and 2 compete for six spots, so the last ones cannot all stand in
// line. The three cases change only the front group.
TEST_F(IdleAreaTest, TheQueueFillsItsSpotsFrontFirstAndStopsWhereItIsFull) {
  struct Case {
    const char* what;
    bool frontSnoozed, frontHealing;
  };
  for (const Case& k : {Case{"plain", false, false}, Case{"front snoozed", true, false},
                        Case{"front healing", false, true}}) {
    SCOPED_TRACE(k.what);
    // Without centre sets every group has to queue, which keeps the order front, second, third.
    Make(0, 6);
    Worker_Group* front = Group(std::string("Front ") + k.what, 4);
    Worker_Group* second = Group(std::string("Second ") + k.what, 3);
    Worker_Group* third = Group(std::string("Third ") + k.what, 2);
    for (Worker_Group* g : {front, second, third}) area_->TakeIdleSet(g);
    ASSERT_EQ(Queue(), (std::vector<Worker_Group*>{front, second, third}));
    // The snooze is filed under the group's object name, so the other two groups need names of
    // their own to stay awake.
    if (k.frontSnoozed)
      Loaded().GetWorldData(0)->bubbleReductionInventory.Add(front->gameObject().Name(),
                                                              BubbleReductionInventory::ReductionType::Worker, 60);
    if (k.frontHealing) {
      // The flag marks the whole group, while the timer rests only its last member; the other
      // three are still free to walk.
      front->_isHealingOrResting = true;
      Member(front, 3)->SaveData()->healTimer = 30;  // resting in a house: left where it is
    }
    area_->QueuingUpdate();
    const King_Idle_Positions* own = front->IdlePositions();
    if (k.frontSnoozed) {
      // A snoozed group is skipped and uses up no spots: second takes 0 to 2, third takes 3 and 4,
      // and spot 5 stays free, so the queue is not full.
      for (int i = 0; i < 4; ++i) EXPECT_FALSE(Moving(Member(front, i)));
      for (int i = 0; i < 3; ++i) EXPECT_EQ(Heading(Member(second, i)), Spot(i)) << "the spots pass to those behind";
      for (int i = 0; i < 2; ++i) EXPECT_EQ(Heading(Member(third, i)), Spot(3 + i));
      EXPECT_FALSE(area_->IsQueueFullNow());
    } else if (k.frontHealing) {
      for (int i = 0; i < 3; ++i)
        EXPECT_LE(glm::distance(Heading(Member(front, i)), own->transform().Position()), 3.0f) << "its own set";
      EXPECT_FALSE(Moving(Member(front, 3)));
      for (int i = 0; i < 3; ++i) EXPECT_FALSE(Moving(Member(second, i))) << "the queue is closed behind it";
      // A healing front group closes the queue even though the second group has not been sent to
      // any spot.
      EXPECT_TRUE(area_->IsQueueFullNow());
    } else {
      // Front fills spots 0 to 3 and second gets 4 and 5. Its third member goes to the group's own
      // set, and the third group is not moved at all.
      for (int i = 0; i < 4; ++i) EXPECT_EQ(Heading(Member(front, i)), Spot(i));
      EXPECT_EQ(Heading(Member(second, 0)), Spot(4));
      EXPECT_EQ(Heading(Member(second, 1)), Spot(5));
      const King_Idle_Positions* secondOwn = second->IdlePositions();
      // Members spread out around their set, so the check allows a distance of up to 3 instead of
      // one exact point.
      EXPECT_LE(glm::distance(Heading(Member(second, 2)), secondOwn->transform().Position()), 3.0f)
          << "no spot left: to its own set";
      for (int i = 0; i < 2; ++i) EXPECT_FALSE(Moving(Member(third, i)));
      EXPECT_TRUE(area_->IsQueueFullNow());
    }
    // Clears away the groups and the area, so the next case starts with a queue of its own.
    for (Worker_Group* g : {front, second, third}) Destroy(&g->gameObject());
    Destroy(&area_->gameObject());
    StepFrames(1);
  }
}

// The temporary set is a child of the area, so it would outlive its group unless it is removed
// along with it.
TEST_F(IdleAreaTest, AGroupsTemporarySetGoesWithTheGroup) {
  Make(0, 2);
  Worker_Group* g = Group("Split", 1);
  area_->TakeIdleSet(g);
  ASSERT_TRUE(g->_temporaryIdlePosition.has_value());
  // Copied out first, because the group that holds the handle is about to be destroyed.
  Handle<GameObject> own = g->_temporaryIdlePosition->gameObject;
  const std::size_t children = area_->gameObject().Children().size();
  Destroy(&g->gameObject());
  StepFrames(1);
  EXPECT_FALSE(own);
  EXPECT_EQ(area_->gameObject().Children().size(), children - 1);
  area_->QueuingUpdate();  // the gone group lingers in the queue harmlessly
  // This recount, made without a group, drops the dead entry from the queue.
  area_->QueueCalculate(nullptr, true);
  EXPECT_TRUE(Queue().empty());
}

TEST_F(IdleAreaTest, GetNonBuffWorkerFindsTheOneUnbuffedCentreWorkerOrNobody) {
  Make(3, 0);
  std::vector<Worker_Group*> groups{Group("G0", 4), Group("G1", 4), Group("G2", 4)};
  for (Worker_Group* g : groups) area_->TakeIdleSet(g);
  ASSERT_EQ(Centre().size(), 3u);
  const auto speed = WorkerBuffsInventory::BuffType::BuffCasterSpeed;
  const int type = static_cast<int>(speed);
  // All twelve workers get the speed buff, so a search for one without it finds nobody, while a
  // search for the damage buff still finds a candidate.
  for (Worker_Group* g : groups)
    for (int i = 0; i < 4; ++i) Member(g, i)->SaveData()->workerBuffsInventory.datas.push_back({speed, 60.0f});
  EXPECT_EQ(area_->GetNonBuffWorker(type), nullptr);
  EXPECT_NE(area_->GetNonBuffWorker(static_cast<int>(WorkerBuffsInventory::BuffType::BuffCasterDamage)), nullptr);
  Worker* lone = Member(groups[1], 2);
  lone->SaveData()->workerBuffsInventory.datas.clear();
  // Repeated because one lucky pick would prove little: a choice that ignored buffs would soon
  // land on one of the other eleven workers.
  for (int draw = 0; draw < 50; ++draw) ASSERT_EQ(area_->GetNonBuffWorker(type), lone);
}

TEST_F(IdleAreaTest, EveryWorldSceneHasItsIdleAreaFromTheWorldFile) {
  World_Scene_Builder::Built built =
      OpenWorld(RunningGame(0), std::filesystem::path(TEST_SOURCE_ROOT) / "tests/app/fixtures/scenarios/walk_world.json");
  ASSERT_TRUE(built.mapLoaded);
  // The area is reached through its static Instance, since here the scene creates it and not Make.
  Idle_Position* area = Idle_Position::Instance.Get();
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->IdlePositions().size(), 6u);
  // Stops the test if the count is wrong, because the lines below index the first two spots.
  ASSERT_EQ(area->QueueTransforms().size(), 6u);
  EXPECT_EQ(area->QueueTransforms()[0]->transform().Position(), glm::vec3(1.6f, 0, 1.8f)) << "front first";
  EXPECT_EQ(area->QueueTransforms()[1]->transform().Position(), glm::vec3(2.5f, 0, 2.3f));
  EXPECT_NE(area->GetKingIdlePosition(), nullptr);
}

}  // namespace
}  // namespace thornveil
