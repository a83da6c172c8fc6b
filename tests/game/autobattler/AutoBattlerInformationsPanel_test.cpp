/*
 * Checks the banner that presents a match and its won stages, mostly by stepping time to just
 * before and just after each expected change. The fixture wires a banner by hand to a row of marks
 * and to a battle that stays inactive, so tests set the stage themselves. Presenting a match ends
 * in a callback that opens the placement, while winning a stage returns a duration and moves the
 * head along the marks. The last test runs the real scene start with a second battlefield and sees
 * both parts work together.
 */
#include "game/autobattler/AutoBattlerInformationsPanel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loc/Localization.hpp"
#include "game/autobattler/AutoBattlerButtonsPanel.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerPanel.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "tests/game/autobattler/fixtures/Small_Battlefield.hpp"
#include "tests/support/New_Save.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using State = AutoBattlerController::State;

// A banner with four markers and conquered marks 200 apart from x -300, the head on the first,
// over a battle that is never started (its stage is set by the test).
class BannerTest : public testing::EngineTest {
 protected:
  // One more than the three stages of the match, so the unused marker can be seen to stay hidden
  // and the head has a mark beyond the last stage's.
  static constexpr int MARKS = 4;
  BannerTest() {
    holder_ = testing::HolderWithNewSave([this] { StepFrames(1); });
    holder_->SetupAutoBattler("Moor", "Three fights", 3, 1, 3, 3, {}, 3);
    // Created inactive: the banner tests need its stage number, not a running battle.
    battle_ = GameObject::Create("Battle", nullptr, false)->AddComponent<AutoBattlerController>();
    GameObject* root = GameObject::Create("Banner");
    banner_ = root->AddComponent<AutoBattlerInformationsPanel>();
    GameObject* panel = GameObject::Create("Panel", root, false);
    banner_->_panelObject = panel;
    banner_->_stageNameText = GameObject::Create("Name", panel)->AddComponent<Text>();
    banner_->_stageDescriptionText = GameObject::Create("Description", panel)->AddComponent<Text>();
    banner_->_roundText = GameObject::Create("Round", panel)->AddComponent<Text>();
    banner_->_stageObject = GameObject::Create("Row", panel);
    banner_->_lineAnimator = GameObject::Create("Line", panel)->AddComponent<Animator>();
    for (int i = 0; i < MARKS; ++i) {
      const glm::vec2 at{-300.0f + 200.0f * static_cast<float>(i), 0.0f};
      GameObject* marker = GameObject::Create("Marker" + std::to_string(i), banner_->_stageObject.Get());
      RectTransform::Of(*marker)->anchoredPosition = at;
      banner_->_stageObjects.emplace_back(marker);
      GameObject* conquered = GameObject::Create("Conquered" + std::to_string(i), banner_->_stageObject.Get(), false);
      auto* rect = RectTransform::Of(*conquered);
      rect->anchoredPosition = at;
      // The conquered marks lie at the same points as the markers but start hidden, so a mark that
      // shows later was switched on by a won stage.
      banner_->_conqueredObjects.emplace_back(conquered);
      banner_->_conqueredAnimators.emplace_back(rect);
    }
    GameObject* head = GameObject::Create("Head", banner_->_stageObject.Get());
    banner_->_currentStageObject = RectTransform::Of(*head);
    banner_->_currentStageObject->anchoredPosition = {-300.0f, 0.0f};
    banner_->_kingHeadAnimator = head->AddComponent<Animator>();
    GameObject* bar = GameObject::Create("Bar", panel);
    banner_->_progressionImage = bar->AddComponent<Image>();
    banner_->_progressionImage->SetFillAmount(0.0f);
    StepFrames(1);
  }
  static std::vector<bool> Shown(const std::vector<Handle<GameObject>>& objects) {
    std::vector<bool> out;
    for (const auto& o : objects) out.push_back(o->ActiveSelf());
    return out;
  }
  // The number counts from 1 while stages count from 0, so stage 0 reads as round 1.
  static std::string Round(int n) { return Localization::GetTranslation("round") + " " + std::to_string(n); }
  Scriptable_Object_Holder* holder_ = nullptr;
  AutoBattlerController* battle_ = nullptr;
  AutoBattlerInformationsPanel* banner_ = nullptr;
};

// A plain match calls back after 3.3 s and a boss or invader fight after 2 s; both close the panel
// 3 s after that. The steps bracket these moments: for a plain match 3.2 s is too early and 3.4 s
// is past it, then 6.2 s still shows the panel and 6.4 s does not.
TEST_F(BannerTest, TheMatchIsPresentedWithItsStagesUnlessItIsABossOrAnInvaderFight) {
  struct Case {
    const char* name;
    bool isBoss, isInvader;
    int stages;
  } cases[] = {{"stages", false, false, 3}, {"boss", true, false, 3}, {"invader", false, true, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AutoBattlerController::isFocusBosses = c.isBoss;
    AutoBattlerController::isFocusInvader = c.isInvader;
    // Boss and invader fights share the short form, which hides the round text, the row of stages,
    // the line and the head, but keeps the name and description.
    const bool isSkip = c.isBoss || c.isInvader;
    int calls = 0;
    banner_->ShowStage("Moor", "Three fights", 0, c.stages, [&] { ++calls; });
    StepFrames(1);
    EXPECT_TRUE(banner_->_panelObject->ActiveSelf());
    EXPECT_EQ(banner_->_stageNameText->text(), "Moor");
    EXPECT_EQ(banner_->_stageDescriptionText->text(), "Three fights");
    EXPECT_EQ(banner_->_roundText->gameObject().ActiveSelf(), !isSkip);
    EXPECT_EQ(banner_->_roundText->text(), Round(1));
    StepSeconds(isSkip ? 1.9 : 3.2);
    EXPECT_EQ(calls, 0);
    StepSeconds(0.2);
    EXPECT_EQ(calls, 1) << "the placement opens while the banner still shows";
    std::vector<bool> markers(MARKS, false);
    // A match of 3 stages shows markers 0 to 2 of the four. The invader case passes 2 stages and
    // still expects none.
    for (int i = 0; i < c.stages && !isSkip; ++i) markers[i] = true;
    EXPECT_EQ(Shown(banner_->_stageObjects), markers);
    EXPECT_EQ(banner_->_stageObject->ActiveSelf(), !isSkip);
    EXPECT_EQ(banner_->_lineAnimator->gameObject().ActiveSelf(), !isSkip);
    EXPECT_EQ(banner_->_currentStageObject->gameObject().ActiveSelf(), !isSkip);
    StepSeconds(2.8);
    EXPECT_TRUE(banner_->_panelObject->ActiveSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(banner_->_panelObject->ActiveSelf()) << "closed 3 s after the call";
  }
}

// The cases share one banner and must run in stage order, since the head moves on from where the
// previous case left it. Winning stage 0 moves it from -300 to -100 and announces round 2. Winning
// the last stage keeps the text at round 3, as there is no fourth, and fills the bar.
TEST_F(BannerTest, AWonStageWalksTheHeadOnAndOnlyTheLastFillsTheBar) {
  struct Case {
    int stage;
    float gameSpeed;
    std::string round;
    float headX, fill;
    std::vector<bool> conquered;
  } cases[] = {
      {0, 1.0f, Round(2), -100.0f, 0.0f, {1, 0, 0, 0}},
      {1, 2.0f, Round(3), 100.0f, 0.0f, {1, 1, 0, 0}},
      // From the mark after the last stage's, walked on past the row.
      {2, 1.0f, Round(3), 300.0f + 500.0f, 1.0f, {1, 1, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    // The second case runs at double speed with the same waits, which shows that the banner's
    // timing does not follow game speed.
    Debugger::SetGameSpeed(c.gameSpeed);
    battle_->_currentStage = c.stage;
    EXPECT_FLOAT_EQ(banner_->StageClear(), 5.3f);
    EXPECT_TRUE(banner_->_panelObject->ActiveSelf());
    StepSeconds(2.05);
    EXPECT_EQ(banner_->_roundText->text(), c.round);
    // Together with the 2.05 s above this makes 6.25 s, just short of the 6.3 s (5.3 s returned
    // plus 1 s) at which the panel hides.
    StepSeconds(4.2);
    EXPECT_NEAR(banner_->_currentStageObject->anchoredPosition.x, c.headX, 0.01f);
    EXPECT_FLOAT_EQ(banner_->_progressionImage->fillAmount, c.fill);
    EXPECT_EQ(Shown(banner_->_conqueredObjects), c.conquered);
    EXPECT_TRUE(banner_->_panelObject->ActiveSelf()) << "in plain frame time, whatever the game speed";
    StepSeconds(0.1);
    EXPECT_FALSE(banner_->_panelObject->ActiveSelf()) << "hidden 1 s after the returned time";
    // The next stage starts from the marker just reached.
    banner_->_currentStageObject->anchoredPosition = {-300.0f + 200.0f * static_cast<float>(c.stage + 1), 0.0f};
  }
  // The speed is global and would carry over into later tests.
  Debugger::SetGameSpeed(1.0f);
}

// The scene's start: a match of one stage opens its placement without the banner; one of
// several opens it from the banner, which then hands back the strip.
TEST_F(BannerTest, TheSceneStartPresentsOnlyAMatchOfSeveralStages) {
  // The battlefield built below brings its own controller, so the fixture's one goes first, with a
  // frame for the removal to take effect.
  Destroy(&battle_->gameObject());
  StepFrames(1);
  for (int stages : {1, 3}) {
    SCOPED_TRACE(stages);
    holder_->GetCurrentAutoBattlerSetupData().maximumStage = stages;
    GameObject* spawner = GameObject::Create("PanelSpawner");
    spawner->AddComponent<PanelSpawner>();
    GameObject* panel = GameObject::Create("AutoBattlerPanel");
    panel->AddComponent<AutoBattlerPanel>();
    auto* strip = GameObject::Create("Strip")->AddComponent<AutoBattlerButtonsPanel>();
    strip->_panelObject = GameObject::Create("StripPanel", &strip->gameObject(), false);
    testing::Small_Battlefield field;
    // The field is switched on last, once the spawner, the panel and the strip it works with
    // exist.
    field.root->SetActive(true);
    bool wasShown = false;
    int frames = 0;
    // The cap ends the wait if the placement never opens; the frame count below then fails instead
    // of the test hanging.
    while (field.battle->CurrentState() == State::None && frames < 1000) {
      StepFrames(1);
      ++frames;
      // Gathered over the whole wait, so the banner counts as shown whichever frames it was up.
      wasShown |= banner_->_panelObject->ActiveSelf();
    }
    EXPECT_EQ(wasShown, stages > 1);
    // 198 frames are the banner's 3.3 s at 60 frames a second, on top of the 200 that a match
    // without a banner takes.
    EXPECT_NEAR(frames, stages > 1 ? 200 + 198 : 200, 2) << "the banner holds the placement 3.3 s";
    // Outlasts the 3 s the banner stays up after opening the placement, so the strip can be
    // checked once it has closed.
    StepSeconds(3.1);
    EXPECT_FALSE(banner_->_panelObject->ActiveSelf());
    EXPECT_TRUE(strip->_panelObject->ActiveSelf());
    // The next pass builds its own set of these objects, and leftovers would take part in its
    // start. The banner belongs to the fixture and stays.
    for (GameObject* o : {spawner, panel, &strip->gameObject(), field.root}) Destroy(o);
    StepFrames(1);
  }
}

}  // namespace
}  // namespace thornveil
