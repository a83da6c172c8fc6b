/*
 * Shows a group's thumbs-up mark and bubble through pools and checks that each borrowed copy
 * follows the right object and goes back once. The fixture links group, mark and pools by hand; a
 * test then asks for an object, moves time on and reads the pools' lists of lent and unused
 * copies. Marks run on game time, and the game speed is set globally, so the fixture puts it back
 * to 1 when it ends.
 */
#include "game/units/Worker_Group_Request_Accept_Hover.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/TemplateLibrary.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/FollowObject.hpp"
#include "game/foundation/Pooling_Returner.hpp"
#include "game/presentation/effects/ThumbsUpPooling.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerGroupBubblePooling.hpp"
#include "game/units/Worker_Group.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// A group with one member beside a thumbs-up pool and a bubble pool, both of plain copies.
class AcceptMarkTest : public testing::EngineTest {
 protected:
  AcceptMarkTest() {
    TemplateLibrary::Register("fx_thumbs_accept", [](GameObject& o) { o.SetName("ThumbsUp"); });
    TemplateLibrary::Register("group_bubble", [](GameObject& o) { o.SetName("Bubble"); });
    thumbs_ = MakePool<ThumbsUpPooling>("fx_thumbs_accept");
    bubbles_ = MakePool<WorkerGroupBubblePooling>("group_bubble");
    GameObject* o = GameObject::Create("Woodcutters");
    group_ = o->AddComponent<Worker_Group>();
    mark_ = o->AddComponent<Worker_Group_Request_Accept_Hover>();
    // The two components refer to each other, so both handles are set before the first frame runs.
    mark_->worker_Group = Handle<Worker_Group>(group_);
    group_->_acceptHover = Handle<Worker_Group_Request_Accept_Hover>(mark_);
    auto* member = GameObject::Create("Member", o);
    member->transform().SetPosition({4, 0, 1});
    auto* w = member->AddComponent<Worker>();
    group_->AddWorkerToGroup(w);
    StepFrames(1);
  }
  ~AcceptMarkTest() override { Debugger::SetGameSpeed(1.0f); }

  template <class P>
  static P* MakePool(const char* key) {
    // Created inactive so that _template is in place before the pool becomes active. The key
    // serves both as the object's name and as the name of the registered template.
    auto* object = GameObject::Create(key, nullptr, false);
    auto* pool = object->AddComponent<P>();
    pool->_template = std::make_shared<Template>(Template{key, nullptr});
    object->SetActive(true);
    return pool;
  }

  ThumbsUpPooling* thumbs_ = nullptr;
  WorkerGroupBubblePooling* bubbles_ = nullptr;
  Worker_Group* group_ = nullptr;
  Worker_Group_Request_Accept_Hover* mark_ = nullptr;
};

TEST_F(AcceptMarkTest, TheThumbsUpFollowsTheFirstMemberForItsGameTimeThenGoesBackToItsPool) {
  EXPECT_FALSE(mark_->Enabled()) << "off until shown";
  Debugger::SetGameSpeed(2.0f);
  mark_->Show(2.0f);
  GameObject* shown = mark_->ThumbsUp();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->GetComponent<FollowObject>()->FollowTarget(), &group_->FirstWorker()->gameObject());
  EXPECT_EQ(thumbs_->UsingObjects().size(), 1u);
  // 0.9 s at speed 2 is 1.8 s of game time, 0.2 short of the two asked for; the next step brings
  // it to 2.2.
  StepSeconds(0.9);
  EXPECT_EQ(mark_->ThumbsUp(), shown) << "2 s of game time at speed 2 is 1 s";
  StepSeconds(0.2);
  EXPECT_EQ(mark_->ThumbsUp(), nullptr);
  EXPECT_TRUE(thumbs_->UsingObjects().empty());
  EXPECT_FALSE(mark_->Enabled());
}

TEST_F(AcceptMarkTest, AtGameSpeedTwoATwoSecondMarkGoesBackAfterSixtyFrames) {
  Debugger::SetGameSpeed(2.0f);
  mark_->Show(2.0f);
  ASSERT_NE(mark_->ThumbsUp(), nullptr);
  // One frame is 1/60 s, or 1/30 s of game time at speed 2, so the sixtieth lands on 2 s. A
  // running total that rounded to just below 2 would need one frame more and fail the last checks.
  StepFrames(59);
  EXPECT_NE(mark_->ThumbsUp(), nullptr) << "59 frames are 1.97 s of game time";
  StepFrames(1);
  EXPECT_EQ(mark_->ThumbsUp(), nullptr);
  EXPECT_TRUE(thumbs_->UsingObjects().empty());
}

// The scene's thumbs-up copies carry their own one-second return timer for the workers' short
// marks; a group's two-second mark must not lose its object to it and then hand back one that
// someone else has taken meanwhile.
TEST_F(AcceptMarkTest, TheCopysOwnReturnTimerNeitherCutsTheMarkShortNorReturnsItTwice) {
  TemplateLibrary::Register("fx_thumbs_timed", [](GameObject& o) {
    o.SetName("TimedThumbsUp");
    o.AddComponent<Pooling_Returner>()->returnTimer = 1.0f;
  });
  // Show is given no pool, so the fixture's pool has to be gone before the timed one takes its
  // place; the frame lets the destruction take effect.
  Destroy(&thumbs_->gameObject());
  StepFrames(1);
  thumbs_ = MakePool<ThumbsUpPooling>("fx_thumbs_timed");
  mark_->Show(2.0f);
  GameObject* shown = mark_->ThumbsUp();
  ASSERT_NE(shown, nullptr);
  StepSeconds(1.5);
  EXPECT_EQ(mark_->ThumbsUp(), shown);
  EXPECT_TRUE(shown->ActiveSelf()) << "still over the group after its copy's own second";
  StepSeconds(0.6);
  EXPECT_EQ(mark_->ThumbsUp(), nullptr);
  // Exactly one entry shows that the copy was put back once, not by both timers.
  ASSERT_EQ(thumbs_->UnusedObjects().size(), 1u);
  EXPECT_TRUE(thumbs_->UsingObjects().empty());
}

TEST_F(AcceptMarkTest, AGroupEndedWhileItsMarkShowsGivesTheMarkBack) {
  mark_->Show(2.0f);
  // A handle, unlike a raw pointer, can tell after the frame whether the copy still exists: it
  // must outlive the group, inactive and back in its pool.
  Handle<GameObject> shown(mark_->ThumbsUp());
  ASSERT_TRUE(shown);
  Destroy(&group_->gameObject());
  StepFrames(1);
  ASSERT_TRUE(shown);
  EXPECT_FALSE(shown->ActiveSelf());
  EXPECT_TRUE(thumbs_->UsingObjects().empty());
}

TEST_F(AcceptMarkTest, AGroupHoldsOneBubbleObjectUntilItGivesItBack) {
  group_->GetBubbleObjectFromPool();
  GameObject* bubble = group_->BubbleObject();
  ASSERT_NE(bubble, nullptr);
  group_->GetBubbleObjectFromPool();
  EXPECT_EQ(group_->BubbleObject(), bubble) << "offered twice: the same object";
  EXPECT_EQ(bubbles_->UsingObjects().size(), 1u);
  // The bubble follows the group's own object, whereas the thumbs-up follows its first member.
  EXPECT_EQ(bubble->GetComponent<FollowObject>()->FollowTarget(), &group_->gameObject());
  group_->ReturnBubbleObjectToPool();
  EXPECT_EQ(group_->BubbleObject(), nullptr);
  EXPECT_TRUE(bubbles_->UsingObjects().empty());
}

}  // namespace
}  // namespace thornveil
