#include "game/units/Wandering_Worker_Bubble.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/Debugger.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/units/Worker_Explorer.hpp"
#include "game/units/Worker_Group_Hover_Tap_From_Worker.hpp"
#include "game/visitors/Worker_Wiseman.hpp"
#include "tests/game/units/Wandering_Worker_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using C = worker_group::Classes;
using HintType = HintTutorial::HintType;

class WanderingWorkerBubbleTest : public testing::WanderingWorkerTest {
 protected:
  ~WanderingWorkerBubbleTest() override { Debugger::SetGameSpeed(1.0f); }
  const Base_Timer_Inventory::Data* WisemanTimer() {
    for (const auto& d : World().wiseman_Inventory.datas)
      if (d.uid == Wiseman_Controller::WISEMAN_UID) return &d;
    return nullptr;
  }
};

// A resource wiseman waits wisemanTimeOut seconds of game time, then walks off, his bubble goes
// back to the pool and the wiseman timer is re-armed past the first visit; a speed wiseman's
// stay ends the same way without touching that timer.
TEST_F(WanderingWorkerBubbleTest, AWisemansBubbleRunsOutInGameTimeAndOnlyTheResourceWisemanReArmsHisTimer) {
  struct Case {
    const char* code;
    float gameSpeed;
    bool rearmed;
  };
  const Case cases[] = {{"", 1.0f, true}, {"", 2.0f, true}, {"speed", 1.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("code '") + c.code + "' at speed " + std::to_string(c.gameSpeed));
    save_.isFirstWisemanPass = false;
    World().wiseman_Inventory.datas.clear();
    Wandering_Worker_Bubble* bubble = Arrive(WisemanStep(c.code), C::Hunter);
    ASSERT_NE(bubble, nullptr);
    Handle<Worker> wiseman(bubble->GetWorker());
    ASSERT_TRUE(wiseman);
    EXPECT_EQ(wiseman->Classes(), C::Wiseman);
    EXPECT_TRUE(bubble->objWisemanBubble->ActiveSelf());
    EXPECT_FALSE(bubble->objNewWorkerNormalBubble->ActiveSelf());
    EXPECT_NEAR(bubble->SelfTimer(), TIME_OUT, 0.05f);
    EXPECT_EQ(bubble->WisemanUID(), c.code[0] ? "wisemanSpeed" : "wiseman");

    Debugger::SetGameSpeed(c.gameSpeed);
    StepSeconds((TIME_OUT - 1.0f) / c.gameSpeed);
    EXPECT_FALSE(bubble->IsReturned()) << "still waiting a second before the end";
    EXPECT_NEAR(bubble->imgWisemanFill->fillAmount, 1.0f / TIME_OUT, 0.005f);
    StepSeconds(2.0f / c.gameSpeed);
    Debugger::SetGameSpeed(1.0f);
    EXPECT_TRUE(bubble->IsReturned());
    EXPECT_FALSE(bubble->gameObject().ActiveSelf()) << "back in the pool";
    StepFrames(2);
    EXPECT_FALSE(wiseman) << "sent off the map";
    EXPECT_EQ(save_.isFirstWisemanPass, c.rearmed);
    const Base_Timer_Inventory::Data* timer = WisemanTimer();
    ASSERT_EQ(timer != nullptr, c.rearmed);
    if (timer) {
      EXPECT_GE(timer->timeLeft, 100.0f) << "the additional range, not the first cooldown";
      EXPECT_LE(timer->timeLeft, 200.0f);
    }
  }
}

// A healer's bubble counts down from the stamina list's time, not the wiseman's, and its end
// tells the wiseman controller nothing.
TEST_F(WanderingWorkerBubbleTest, AHealersBubbleCountsDownFromTheHealersOwnTime) {
  Wandering_Worker_Bubble* bubble = Arrive(WisemanStep("heal"), C::Hunter);
  ASSERT_NE(bubble, nullptr);
  EXPECT_TRUE(bubble->objWisemanHealBubble->ActiveSelf());
  EXPECT_FALSE(bubble->objWisemanBubble->ActiveSelf());
  EXPECT_EQ(bubble->WisemanUID(), "wisemanHealer");
  EXPECT_NEAR(bubble->SelfTimer(), HEALER_TIME, 0.05f);
  StepSeconds(HEALER_TIME / 2.0f);
  EXPECT_NEAR(bubble->imgWisemanHealerFill->fillAmount, 0.5f, 0.01f);
  StepSeconds(HEALER_TIME / 2.0f - 1.0f);
  EXPECT_FALSE(bubble->IsReturned()) << "long past the wiseman's 30 s";
  StepSeconds(2.0f);
  EXPECT_TRUE(bubble->IsReturned());
  EXPECT_FALSE(save_.isFirstWisemanPass);
  EXPECT_EQ(WisemanTimer(), nullptr);
}

// The first explorer, resource wiseman and healer each point the tutorial at themselves once; the
// save's flag keeps the second visitor of the kind from doing it again.
TEST_F(WanderingWorkerBubbleTest, EachKindsFirstTimeHintShowsOnce) {
  Deck_Data::Step explore;
  explore.action = Deck_Data::Action::Explore;
  struct Case {
    const char* name;
    Deck_Data::Step step;
    int Save::*flag;
  };
  const Case cases[] = {
      {"explorer", explore, &Save::explorerTutorial},
      {"wiseman", WisemanStep(""), &Save::wisemanTutorial},
      {"healer", WisemanStep("heal"), &Save::wisemanHealerTutorial},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int visit = 0; visit < 2; ++visit) {
      SCOPED_TRACE(visit);
      Wandering_Worker_Bubble* bubble = Arrive(c.step, C::Hunter);
      ASSERT_NE(bubble, nullptr);
      EXPECT_EQ(save_.*c.flag, 1);
      StepSeconds(3.5);
      EXPECT_EQ(hints_->IsAlreadyHadSameHintType(HintType::Any), visit == 0);
      hints_->DeleteHint(HintType::Any);
      if (Worker* w = bubble->GetWorker()) king_->RejectWanderingWorker(nullptr, w, false, false);
      bubble->ReturnToPool();
      StepFrames(2);
    }
  }
}

// A bubble offered while the camera zooms through a world switch stays hidden for 6 s; a hire
// bubble then waits without limit, over its job seeker.
TEST_F(WanderingWorkerBubbleTest, ABubbleOfferedDuringTheWorldSwitchZoomShowsSixSecondsLaterAndAHireNeverTimesOut) {
  Worker* seeker = king_->AddWanderingWorker(C::Builder, nullptr, {1, 0, 1}, HireStep(C::Builder));
  ASSERT_NE(seeker, nullptr);
  Play_Scene_Controller::isCameraZoomWorldSwitching = true;
  Wandering_Worker_Bubble* bubble = pool_->SpawnAtPosition({1, 0, 3}, HireStep(C::Builder), seeker);
  ASSERT_NE(bubble, nullptr);
  Play_Scene_Controller::isCameraZoomWorldSwitching = false;
  EXPECT_FALSE(bubble->IsShowing());
  EXPECT_TRUE(bubble->objNewWorkerNormalBubble->ActiveSelf()) << "the face is chosen at once";
  StepSeconds(5.9);
  EXPECT_FALSE(bubble->IsShowing());
  StepSeconds(0.2);
  EXPECT_TRUE(bubble->IsShowing());
  EXPECT_FLOAT_EQ(bubble->SelfTimer(), 0.0f);
  StepSeconds(600.0);
  EXPECT_FALSE(bubble->IsReturned());
  EXPECT_TRUE(bubble->IsShowing());
  // A job seeker moved while it waits keeps its bubble over it.
  seeker->transform().SetPosition({4, 0, -6});
  StepFrames(1);
  EXPECT_EQ(bubble->transform().Position(), glm::vec3(4, 0, -4));
}

// A tap on a job seeker's body asks for the same hire as a tap on its bubble: the request panel's
// hire without a calculator, the trade panel at the bubble with one. Another unit's body, or the
// body while its bubble waits out the zoom, asks for nothing.
TEST_F(WanderingWorkerBubbleTest, TappingAJobSeekersBodyOpensTheSameHireAsItsBubble) {
  Wandering_Worker_Bubble* bubble = Arrive(HireStep(C::Miner), C::Miner);
  ASSERT_NE(bubble, nullptr);
  Worker* seeker = bubble->GetWorker();
  ASSERT_NE(seeker, nullptr);
  Worker* other = king_->AddWanderingWorker(C::Builder, nullptr, {3, 0, 2}, HireStep(C::Builder));
  ASSERT_NE(other, nullptr);
  std::vector<C> asked;
  Subscription s = Wandering_Worker_Bubble::onNewWorkerTapEvent.Subscribe(
      [&](bool isAuto, const Deck_Data::Step& step, const std::vector<Worker*>& workers, bool isForceShow) {
        EXPECT_FALSE(isAuto);
        EXPECT_TRUE(workers.empty());
        EXPECT_FALSE(isForceShow);
        asked.push_back(step.classes);
      });
  auto tapBody = [](Worker* w) {
    auto* tap = w->gameObject().GetComponent<Worker_Group_Hover_Tap_From_Worker>();
    ASSERT_NE(tap, nullptr);
    tap->OnWorkersTap(tap->_tapObject.Get());
  };
  Wandering_Worker_Bubble::recalculateHire = [] { return false; };
  Touch_Tap::onWanderingWorkerBubbleTap.Raise(bubble->objNormalTapListener.Get());
  EXPECT_EQ(asked, std::vector<C>{C::Miner});
  EXPECT_EQ(Wandering_Worker::latestTapWandererBubble.Get().Get(), &bubble->gameObject());
  Wandering_Worker::latestTapWandererBubble = Handle<GameObject>();
  tapBody(seeker);
  EXPECT_EQ(asked, (std::vector<C>{C::Miner, C::Miner}));
  EXPECT_EQ(Wandering_Worker::latestTapWandererBubble.Get().Get(), &bubble->gameObject());
  tapBody(other);
  EXPECT_EQ(asked.size(), 2u) << "its bubble is not this one's";

  std::vector<glm::vec3> trades;
  Wandering_Worker_Bubble::recalculateHire = [] { return true; };
  Wandering_Worker_Bubble::showHireTrade = [&](glm::vec3 at) { trades.push_back(at); };
  Touch_Tap::onWanderingWorkerBubbleTap.Raise(bubble->objNormalTapListener.Get());
  tapBody(seeker);
  EXPECT_EQ(asked.size(), 2u);
  ASSERT_EQ(trades.size(), 2u);
  EXPECT_EQ(trades[0], bubble->objBubble->transform().Position());
  EXPECT_EQ(trades[1], trades[0]);

  bubble->objBubble->SetActive(false);
  tapBody(seeker);
  EXPECT_EQ(trades.size(), 2u) << "a hidden bubble answers no body tap";
}

// A visitor has one bubble at most: one kept at the throne gets a fresh one over itself, one sent
// off or gone takes its bubble with it.
TEST_F(WanderingWorkerBubbleTest, AJobSeekerKeepsOneBubbleAndTakesItAlongWhenItGoes) {
  Wandering_Worker_Bubble* bubble = Arrive(HireStep(C::Miner), C::Miner);
  ASSERT_NE(bubble, nullptr);
  Worker* seeker = bubble->GetWorker();
  ASSERT_NE(seeker, nullptr);
  king_->RejectWanderingWorker(nullptr, seeker, true, false);
  ASSERT_EQ(Bubbles().size(), 1u) << "declined and kept: a fresh bubble, not a second one";
  EXPECT_EQ(Bubbles()[0]->GetWorker(), seeker) << "a tap on its body still answers";
  king_->RejectWanderingWorker(nullptr, seeker, false, false);
  EXPECT_TRUE(Bubbles().empty()) << "sent away";

  Wandering_Worker_Bubble* other = Arrive(HireStep(C::Builder), C::Builder);
  ASSERT_NE(other, nullptr);
  Destroy(&other->GetWorker()->gameObject());
  StepFrames(2);
  EXPECT_TRUE(Bubbles().empty()) << "its unit is gone";
}

}  // namespace
}  // namespace thornveil
