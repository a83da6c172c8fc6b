/*
 * Covers two guards against unwanted taps: a component that blocks for a requested time behind a
 * cover object, and a static timer that ignores the time it is asked for. The first runs on engine
 * time and reads its settings through a pointer, the second is stepped by hand. Cover and block
 * are separate states, so the tests check both.
 */
#include "game/presentation/input/Tap_Blocker.hpp"

#include "engine/core/RunState.hpp"
#include "game/data/GameSettingData.hpp"
#include "game/presentation/panels/Base_Panel.hpp"
#include "game/presentation/input/RapidTapFix.hpp"
#include "tests/game/presentation/Panel_Builder.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class Tap_BlockerTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    // Built inactive so that the cover and the settings are assigned before the blocker first
    // becomes active.
    auto* root = GameObject::Create("TapBlocker", nullptr, false);
    cover_ = GameObject::Create("Cover", root, false);
    blocker_ = root->AddComponent<Tap_Blocker>();
    blocker_->objTapBlock = Handle<GameObject>(cover_);
    blocker_->settingData = &settings_;
    root->SetActive(true);
  }
  GameSettingData settings_;
  GameObject* cover_ = nullptr;
  Tap_Blocker* blocker_ = nullptr;
};

TEST_F(Tap_BlockerTest, BlocksForTheGivenTimeAndAPanelShowOnlyHidesTheCover) {
  auto* panel = testing::MakePanel<Base_Panel>(testing::MakeCanvas(), "Panel");
  StepFrames(1);
  blocker_->BlockNow(2.0f);
  EXPECT_TRUE(blocker_->IsTapBlocking());
  EXPECT_TRUE(cover_->ActiveSelf());
  StepSeconds(1.0);
  panel->ShowPanel();
  // The cover goes after 1 s of the 2 s, but the block itself runs on until its time is up, here
  // checked at 2.05 s.
  EXPECT_FALSE(cover_->ActiveSelf());
  EXPECT_TRUE(blocker_->IsTapBlocking());
  StepSeconds(1.05);
  EXPECT_FALSE(blocker_->IsTapBlocking());
}

TEST_F(Tap_BlockerTest, AutomaticOrdersSwitchTheBlockerOff) {
  // The blocker holds a pointer to these settings, so a change made after setup still counts.
  settings_.isAutomaticOrder = true;
  blocker_->BlockNow(2.0f);
  EXPECT_FALSE(blocker_->IsTapBlocking());
  EXPECT_FALSE(cover_->ActiveSelf());
}

TEST_F(Tap_BlockerTest, UnblockEndsTheBlockAtOnce) {
  blocker_->BlockNow(30.0f);
  blocker_->Unblock();
  EXPECT_FALSE(blocker_->IsTapBlocking());
  // The delayed hide must be cancelled as well, or the one left from this 30 s block could end a
  // later block early.
  EXPECT_FALSE(blocker_->IsInvoking("OnHideBlocker"));
}

TEST(RapidTapFixTest, EveryTapBlocksForHalfASecondWhateverItAsks) {
  for (float asked : {0.1f, 0.5f, 2.0f, 30.0f}) {
    engine::RunState::ResetAll();
    RapidTapFix::Tap(asked);
    EXPECT_TRUE(RapidTapFix::IsTapBlockingNow());
    // 29 frames of 1/60 s make about 0.483 s, just short of the half second; two more make about
    // 0.517 s. The 30th is not checked alone, since rounding could put the sum on either side.
    for (int i = 0; i < 29; ++i) RapidTapFix::Step(1.0f / 60.0f);
    EXPECT_TRUE(RapidTapFix::IsTapBlockingNow()) << asked;
    for (int i = 0; i < 2; ++i) RapidTapFix::Step(1.0f / 60.0f);
    EXPECT_FALSE(RapidTapFix::IsTapBlockingNow()) << asked;
    // The timer ends at exactly 0 and does not keep the overshoot below it.
    EXPECT_EQ(RapidTapFix::tapBlockTimer, 0.0f);
  }
}

}  // namespace
}  // namespace thornveil
