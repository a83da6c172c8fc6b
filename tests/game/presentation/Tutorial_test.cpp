#include <gtest/gtest.h>

#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/presentation/Cutscene.hpp"
#include "game/presentation/Tutorial.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using testing::EngineTest;

class TutorialTest : public EngineTest {
 protected:
  TutorialTest() {
    Tutorial::Instance.Reset();
    SaveStatic::SetSave(&save_);
    Tutorial::worldWorkerCount = [this] { return workers_; };
    subs_ += Tutorial::onTutorialDone().Subscribe([this] { ++done_; });
    tutorial_ = GameObject::Create("Tutorial")->AddComponent<Tutorial>();
  }
  ~TutorialTest() override {
    SaveStatic::SetSave(nullptr);
    Tutorial::worldWorkerCount = nullptr;
  }
  void Saved(int progress, bool isDone = false) { save_.tutorial_Inventory.datas = {{1, progress, isDone}}; }
  const Tutorial_Inventory::Data& Row() const { return save_.tutorial_Inventory.datas.at(0); }

  Save save_;
  Subscriptions subs_;
  Tutorial* tutorial_ = nullptr;
  int workers_ = 1;
  int done_ = 0;
};

TEST_F(TutorialTest, StartsAtStepOneOnAFreshSaveAndResumesASavedFourAtThree) {
  Cutscene::onEndCutscene().Raise();
  EXPECT_EQ(Tutorial::tutorialProgress, 1);
  EXPECT_EQ(Row().progress, 1);
  Saved(4);
  Cutscene::onEndCutscene().Raise();
  EXPECT_EQ(Tutorial::tutorialProgress, 3);
  EXPECT_FALSE(Tutorial::isDone);
  Saved(-1, true);
  Cutscene::onEndCutscene().Raise();
  EXPECT_TRUE(Tutorial::isDone);
}

TEST_F(TutorialTest, StepsRunToTheAcceptedOrder) {
  Cutscene::onEndCutscene().Raise();
  tutorial_->OnHireBubbleTap();
  EXPECT_EQ(Row().progress, 2);
  tutorial_->OnOrderBubbleShow();
  tutorial_->OnOrderBubbleTap();
  EXPECT_EQ(Row().progress, 4);
  tutorial_->OnRequestPanelAccept(1);
  EXPECT_TRUE(Tutorial::isDone);
  EXPECT_EQ(Tutorial::tutorialProgress, -1);
  EXPECT_TRUE(Row().isDone);
  EXPECT_EQ(done_, 1);
}

TEST_F(TutorialTest, EndsAtTheFirstAcceptOrHireOnceTheWorldHasTwoWorkersEvenFromStepOne) {
  struct Case {
    bool isHire;
    int workers;
    bool ends;
  };
  for (Case c : {Case{false, 2, true}, Case{false, 1, false}, Case{true, 2, true}, Case{true, 1, false}}) {
    Saved(1);
    done_ = 0;
    Cutscene::onEndCutscene().Raise();
    workers_ = c.workers;
    if (c.isHire) {
      tutorial_->OnSuccessTrade();
    } else {
      tutorial_->OnRequestPanelAccept(c.workers);
    }
    EXPECT_EQ(Tutorial::isDone, c.ends) << c.isHire << " " << c.workers;
    EXPECT_EQ(done_, c.ends ? 1 : 0);
  }
}

TEST_F(TutorialTest, TheStepHintWaitsFiveTicksAfterTheLastHireBubble) {
  Cutscene::onEndCutscene().Raise();
  for (int i = 0; i < 3; ++i) tutorial_->OnOneSecondPass();
  tutorial_->OnHireBubbleShow();
  for (int i = 0; i < 4; ++i) tutorial_->OnOneSecondPass();
  EXPECT_LT(tutorial_->SecondStack(), Tutorial::WAIT_TIMER_TO_SHOW_HINT);
  tutorial_->OnOneSecondPass();
  EXPECT_GE(tutorial_->SecondStack(), Tutorial::WAIT_TIMER_TO_SHOW_HINT);
}

TEST_F(TutorialTest, ASceneWithoutTheEndOfACutsceneKeepsTheTutorialInactive) {
  workers_ = 5;
  tutorial_->OnRequestPanelAccept(5);
  EXPECT_FALSE(Tutorial::isDone);
  EXPECT_EQ(Tutorial::id, 0);
}

}  // namespace
}  // namespace thornveil
