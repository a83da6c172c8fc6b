/*
 * Walks the tutorial through its steps and checks the saved row, the pointers on the map and the
 * moment it ends. The end of a cut-scene starts or resumes it; after that the tests either call
 * the tutorial's handlers directly or raise the game events it listens to. Progress is held both
 * in static fields and in the save, so tests check both. The later tests cover pointers outside
 * the numbered steps, for visitors, the merchant and the museum, which are driven by timers and by
 * counters in the save.
 */
#include <gtest/gtest.h>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/foundation/IAP_Inventory.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/king/NewWorkerPanel.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/museum/Museum.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"
#include "game/presentation/tutorial/HintTutorial.hpp"
#include "game/presentation/tutorial/Tutorial.hpp"
#include "game/units/Wandering_Worker_Bubble.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using testing::EngineTest;
using HintType = HintTutorial::HintType;

class TutorialTest : public EngineTest {
 protected:
  TutorialTest() {
    // Progress and instance are static, so the instance is cleared before this fixture creates a
    // tutorial of its own.
    Tutorial::Instance.Reset();
    TemplateLibrary::Register("hint_world", [](GameObject& root) { root.AddComponent<SpriteRenderer>("hint_hand"); });
    hints_ = GameObject::Create("Hints")->AddComponent<HintTutorial>();
    hints_->worldHintTemplate = std::make_shared<Template>(Template{"hint_world", nullptr});
    save_.InitializeWorldData(save_.currentWorld, 0);
    SaveStatic::SetSave(&save_);
    subs_ += Tutorial::onTutorialDone().Subscribe([this] { ++done_; });
    // Created last, when the hints, the save and the listener for its end are already in place.
    tutorial_ = GameObject::Create("Tutorial")->AddComponent<Tutorial>();
  }
  // The global save pointer refers to a member of this fixture, so it is cleared before that
  // member goes away.
  ~TutorialTest() override { SaveStatic::SetSave(nullptr); }
  bool HasAnyHint() { return hints_->IsAlreadyHadSameHintType(HintType::Any); }
  glm::vec3 AnyHintAt() { return hints_->GetWorldHintPosition(HintType::Any); }
  // A museum under fog, its take-down bubble at (20, 0, 10).
  Museum* MakeMuseum() {
    auto* o = GameObject::Create("Museum");
    auto* museum = o->AddComponent<Museum>();
    auto* fogObject = GameObject::Create("MuseumSprite", o);
    fog_ = fogObject->AddComponent<Fog_Of_War_Object_SetActive>();
    museum->fog_Of_War_Object_SetActive = fog_;
    auto* bubble = GameObject::Create("TakeDownBubble", o);
    bubble->transform().SetPosition({20, 0, 10});
    museum->takeDownBubble = bubble;
    return museum;
  }
  // Replaces all rows with a single one, so that Row() reads back what the tutorial makes of it.
  // Row() throws if there is no row yet.
  void Saved(int progress, bool isDone = false) { save_.tutorial_Inventory.datas = {{1, progress, isDone}}; }
  const Tutorial_Inventory::Data& Row() const { return save_.tutorial_Inventory.datas.at(0); }

  Save save_;
  Subscriptions subs_;
  HintTutorial* hints_ = nullptr;
  Fog_Of_War_Object_SetActive* fog_ = nullptr;
  Tutorial* tutorial_ = nullptr;
  int workers_ = 1;
  int done_ = 0;
  // Replaces the game's worker count for the life of the fixture. The function reads workers_ when
  // called, so a test can change the population at any moment.
  engine::ScopedRunValue<std::function<int()>> workerCount_{Tutorial::worldWorkerCount, [this] { return workers_; }};
};

TEST_F(TutorialTest, StartsAtStepOneOnAFreshSaveAndResumesASavedFourAtThree) {
  Cutscene::onEndCutscene().Raise();
  EXPECT_EQ(Tutorial::tutorialProgress, 1);
  EXPECT_EQ(Row().progress, 1);
  // A saved step four resumes at three, so the player is led to the order bubble again.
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
  // The bubble's appearance moves step two to three and the tap on it three to four, where an
  // accepted order ends the tutorial.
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
    // Rewriting the row and raising the cut-scene's end again undoes the finished state left by
    // the previous case, since that state is static.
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
  // The bubble sets the count back to zero. Without that, 3 + 4 ticks would already be past the
  // five needed.
  tutorial_->OnHireBubbleShow();
  for (int i = 0; i < 4; ++i) tutorial_->OnOneSecondPass();
  EXPECT_LT(tutorial_->SecondStack(), Tutorial::WAIT_TIMER_TO_SHOW_HINT);
  tutorial_->OnOneSecondPass();
  EXPECT_GE(tutorial_->SecondStack(), Tutorial::WAIT_TIMER_TO_SHOW_HINT);
}

TEST_F(TutorialTest, TheStepHintShowsOnTheFifthTickAboveTheBubbleAndGoesWithTheTap) {
  Cutscene::onEndCutscene().Raise();
  Tutorial::lastHintPosition = {4, 0, 6};
  // Raising the bubble events instead of calling the handlers also tests that the tutorial is
  // subscribed to them.
  Wandering_Worker_Bubble::onRequestBubbleShow.Raise("Miner", "", 0, 1);
  for (int i = 0; i < 4; ++i) tutorial_->OnOneSecondPass();
  EXPECT_FALSE(HasAnyHint());
  tutorial_->OnOneSecondPass();
  ASSERT_TRUE(HasAnyHint());
  EXPECT_EQ(AnyHintAt(), glm::vec3(4, 0, 6 + Tutorial::HIRE_WORKER_HINT_HEIGHT_OFFSET));
  tutorial_->OnOneSecondPass();
  // A further tick while the pointer is up must not add a second one.
  EXPECT_EQ(hints_->Datas().size(), 1u);
  // The tap takes the world pointer away, so the panel's own pointer of the same kind can show.
  Wandering_Worker_Bubble::onRequestBubbleTap.Raise("Miner", "", 0, 1);
  EXPECT_EQ(Tutorial::tutorialProgress, 2);
  EXPECT_FALSE(HasAnyHint());
  // Six ticks would be enough for a pointer, but step two has none to show: it waits for the order
  // bubble.
  for (int i = 0; i < 6; ++i) tutorial_->OnOneSecondPass();
  EXPECT_FALSE(HasAnyHint());

  Tutorial::lastHintPosition = {-2, 0, 1};
  Worker_Group_Hover::onRequestBubbleShow.Raise("Miner", "Stone", 1, 1);
  EXPECT_EQ(Tutorial::tutorialProgress, 3);
  for (int i = 0; i < 5; ++i) tutorial_->OnOneSecondPass();
  EXPECT_EQ(AnyHintAt(), glm::vec3(-2, 0, 1 + Tutorial::ORDER_WORKER_HINT_HEIGHT_OFFSET));
  Worker_Group_Hover::onRequestBubbleTap.Raise("Miner", "Stone", 1, 1);
  EXPECT_EQ(Tutorial::tutorialProgress, 4);
  EXPECT_FALSE(HasAnyHint());
  Request_Panel::onRequestPanelAccept.Raise("Miner", "Stone", 1, 1);
  EXPECT_TRUE(Tutorial::isDone);
  EXPECT_EQ(done_, 1);
}

// While the king speaks the hint neither shows nor glides the camera; it counts on after the
// last message is dismissed.
TEST_F(TutorialTest, TheStepHintWaitsWhileTheKingSpeaks) {
  Cutscene::onEndCutscene().Raise();
  Tutorial::lastHintPosition = {4, 0, 6};
  Wandering_Worker_Bubble::onRequestBubbleShow.Raise("Miner", "", 0, 1);
  save_.dailyman_Text_Inventory.Add({{"unlock_hiring", "", "", 0}});
  // Eight ticks are more than the five a hint needs, so it is the king's waiting message in the
  // save that holds it back.
  for (int i = 0; i < 8; ++i) tutorial_->OnOneSecondPass();
  EXPECT_FALSE(HasAnyHint());
  save_.dailyman_Text_Inventory.datas.clear();
  for (int i = 0; i < 5; ++i) tutorial_->OnOneSecondPass();
  EXPECT_TRUE(HasAnyHint());
}

// While another feature's hint points at its object (here a new invader group's), the step hint
// still shows but leaves the camera where that feature took it; once that hint is gone the glide
// comes back.
TEST_F(TutorialTest, TheStepHintLeavesTheCameraToAnotherFeaturesHint) {
  GameObject* camObject = GameObject::Create("Main Camera");
  camObject->SetTag("MainCamera");
  camObject->transform().SetPosition({0, 30, 0});
  camObject->AddComponent<Camera>();
  Camera_Lerp_To_Target* lerp = camObject->AddComponent<Camera_Lerp_To_Target>();
  Cutscene::onEndCutscene().Raise();
  Tutorial::lastHintPosition = {4, 0, 6};
  hints_->ShowInWorld({-20, 0, 30}, HintType::Invader);
  // The invader hint is already there when the fifth tick brings up the step hint, so the glide is
  // withheld from the start.
  for (int i = 0; i < 6; ++i) tutorial_->OnOneSecondPass();
  EXPECT_TRUE(HasAnyHint());
  EXPECT_FALSE(lerp->IsGliding()) << "the camera stays on the group";

  hints_->DeleteHint(HintType::Invader);
  // One tick is enough, as the step hint is already showing and only the glide was held back.
  tutorial_->OnOneSecondPass();
  EXPECT_TRUE(lerp->IsGliding()) << "with no other hint the step hint glides again";
}

TEST_F(TutorialTest, AHireInStepFourEndsTheTutorialAndTheRunnerTakesStepFourBackToThree) {
  Saved(4);
  Cutscene::onEndCutscene().Raise();
  EXPECT_EQ(Tutorial::tutorialProgress, 3);
  tutorial_->OnOrderBubbleTap();
  tutorial_->RunTutorial(1);
  EXPECT_EQ(Tutorial::tutorialProgress, 3);
  EXPECT_EQ(Row().progress, 3);
  tutorial_->OnOrderBubbleTap();
  // The world still has one worker, so it is step four that lets this hire end the tutorial, not
  // the rule of two workers.
  NewWorkerPanel::onSuccessTrade.Raise(NewWorkerPanel::TradeType::Normal);
  EXPECT_TRUE(Tutorial::isDone);
  EXPECT_TRUE(Row().isDone);
  EXPECT_EQ(Row().progress, -1);
}

TEST_F(TutorialTest, AVisitorPointerWaitsThreeSecondsAndShowsNothingOnceItsPanelWasFinished) {
  struct Case {
    int type;
    int counter;
    bool shows;
  };
  // Types 1, 2 and 5 show their pointer at counter 1 and no longer at 2, while type 3 shows even
  // at 2.
  const Case cases[] = {{1, 1, true},  {1, 2, false}, {1, 3, false}, {2, 1, true},
                        {2, 2, false}, {5, 1, true},  {5, 2, false}, {3, 2, true}};
  for (const Case& c : cases) {
    // All three counters get the same value, so the table need not say which of them a type reads.
    save_.explorerTutorial = save_.wisemanTutorial = save_.wisemanHealerTutorial = c.counter;
    tutorial_->OnTutorialWorker({7, 0, 7}, c.type);
    StepSeconds(2.9);
    EXPECT_FALSE(HasAnyHint()) << c.type << " " << c.counter;
    StepSeconds(0.2);
    EXPECT_EQ(HasAnyHint(), c.shows) << c.type << " " << c.counter;
    if (c.shows) {
      EXPECT_EQ(AnyHintAt(), glm::vec3(7, 0, 7));
    }
    // A pointer left over from one case would make the next one's first check fail.
    hints_->DeleteHint(HintType::Any);
  }
}

TEST_F(TutorialTest, AVisitorPointerWaitsWhileTheMuseumInteriorIsInUse) {
  save_.explorerTutorial = 1;
  Museum::isUsing = true;
  tutorial_->OnTutorialWorker({1, 0, 2}, 1);
  StepSeconds(10.0);
  EXPECT_FALSE(HasAnyHint());
  Museum::isUsing = false;
  // Two frames suffice because the three seconds ran out while the museum was in use; the wait
  // does not begin again.
  StepFrames(2);
  EXPECT_TRUE(HasAnyHint());
}

TEST_F(TutorialTest, TheMerchantPointerShowsOnceAndEndsWithThePanelOrTheStarterTimeOut) {
  tutorial_->OnIAPMerchantTutorial({3, 0, 5});
  EXPECT_EQ(save_.iapMerchantTutorial, 1);
  tutorial_->OnIAPMerchantTutorial({9, 0, 9});  // already asked: no second pointer
  StepSeconds(3.1);
  ASSERT_TRUE(HasAnyHint());
  // The pointer stands 3 units further along z than the position passed in: 5 becomes 8.
  EXPECT_EQ(AnyHintAt(), glm::vec3(3, 0, 8));
  EXPECT_EQ(hints_->Datas().size(), 1u);

  Base_Timer_Inventory::Data other;
  other.uid = "IAP_002";
  // Running out of time counts only for the starter offer; another uid changes neither the counter
  // nor the pointer.
  IAP_Inventory::onTimeOut.Raise(other);
  EXPECT_EQ(save_.iapMerchantTutorial, 1);
  EXPECT_TRUE(HasAnyHint());
  Base_Timer_Inventory::Data starter;
  starter.uid = "IAP_001";
  IAP_Inventory::onTimeOut.Raise(starter);
  EXPECT_EQ(save_.iapMerchantTutorial, 2);
  EXPECT_FALSE(HasAnyHint());

  // Opening the panel ends it the same way, and once ended it stays ended.
  save_.iapMerchantTutorial = 1;
  hints_->ShowInWorld({0, 0, 0}, HintType::Any);
  tutorial_->OnOpenIAPStarterPanel();
  EXPECT_EQ(save_.iapMerchantTutorial, 2);
  EXPECT_FALSE(HasAnyHint());
  hints_->ShowInWorld({0, 0, 0}, HintType::Any);
  tutorial_->OnOpenIAPStarterPanel();
  IAP_Inventory::onTimeOut.Raise(starter);
  // With the counter at 2 neither call touches the hints, so the pointer placed by hand survives.
  EXPECT_TRUE(HasAnyHint());
  EXPECT_EQ(save_.iapMerchantTutorial, 2);
}

TEST_F(TutorialTest, TheMuseumPointerRevealsTheMuseumAndPointsAboveItsTakeDownBubble) {
  MakeMuseum();
  tutorial_->OnExplorerHired();
  tutorial_->OnExplorerHired();
  StepSeconds(4.9);
  // The pause is five seconds: at 4.9 the fog still lies over the museum and at 5.1 it is gone.
  EXPECT_FALSE(fog_->IsRevealed());
  StepSeconds(0.2);
  EXPECT_TRUE(fog_->IsRevealed());
  EXPECT_EQ(save_.museumTutorial, 1);
  ASSERT_TRUE(HasAnyHint());
  // The bubble is at z = 10 and the pointer 4 further along. The second hire notice has not added
  // another pointer.
  EXPECT_EQ(AnyHintAt(), glm::vec3(20, 0, 14));
  EXPECT_EQ(hints_->Datas().size(), 1u);
}

TEST_F(TutorialTest, TheMuseumPointerIsNotShownDuringACutsceneNorRetriedAfterIt) {
  MakeMuseum();
  Cutscene::isUsing = true;
  tutorial_->OnExplorerHired();
  StepSeconds(5.1);
  EXPECT_TRUE(fog_->IsRevealed());
  EXPECT_FALSE(HasAnyHint());
  // The fog is lifted even so, but the counter stays at 0 because the pointer itself was not
  // shown.
  EXPECT_EQ(save_.museumTutorial, 0);
  Cutscene::isUsing = false;
  StepSeconds(10.0);
  EXPECT_FALSE(HasAnyHint());
  EXPECT_EQ(save_.museumTutorial, 0);
}

TEST_F(TutorialTest, TheMuseumPointerIsAskedOnlyUntilItWasShown) {
  MakeMuseum();
  save_.museumTutorial = 1;
  tutorial_->OnExplorerHired();
  StepSeconds(6.0);
  EXPECT_FALSE(fog_->IsRevealed());
  EXPECT_FALSE(HasAnyHint());
}

TEST_F(TutorialTest, MuseumReadyFinishesTheExplorerCounterWithoutLoweringIt) {
  // The result is the larger of the old value and 3: 0 becomes 3, and 4 stays 4.
  for (auto [before, after] : {std::pair{0, 3}, {2, 3}, {3, 3}, {4, 4}}) {
    save_.explorerTutorial = before;
    tutorial_->OnMuseumReady();
    EXPECT_EQ(save_.explorerTutorial, after) << before;
  }
}

TEST_F(TutorialTest, IsTutorialCanShowFollowsTheCounters) {
  using Type = Tutorial::TutorialType;
  struct Case {
    bool met;
    Type type;
    int wiseman, explorer;
    bool can;
  };
  // Counter 1 allows a pointer and 2 forbids it, yet 3 allows the wiseman's again, so this is no
  // simple threshold. An unmet condition refuses whatever the counter says.
  const Case cases[] = {{false, Type::Wiseman, 0, 0, false},     {true, Type::Wiseman, 1, 0, true},
                        {true, Type::Wiseman, 2, 0, false},      {true, Type::Wiseman, 3, 0, true},
                        {true, Type::Explorer, 0, 1, true},      {true, Type::Explorer, 0, 2, false},
                        {true, Type::TreasureHole, 0, 0, false}, {true, Type::None, 0, 0, false}};
  for (const Case& c : cases) {
    save_.wisemanTutorial = c.wiseman;
    save_.explorerTutorial = c.explorer;
    EXPECT_EQ(tutorial_->IsTutorialCanShow(c.met, c.type), c.can) << static_cast<int>(c.type);
  }
}

TEST_F(TutorialTest, ASceneWithoutTheEndOfACutsceneKeepsTheTutorialInactive) {
  workers_ = 5;
  // Five workers would end a running tutorial at this accept; nothing happens because no cut-scene
  // end has started one.
  tutorial_->OnRequestPanelAccept(5);
  EXPECT_FALSE(Tutorial::isDone);
  EXPECT_EQ(Tutorial::id, 0);
}

}  // namespace
}  // namespace thornveil
