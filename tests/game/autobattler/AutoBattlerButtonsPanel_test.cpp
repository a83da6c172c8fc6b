/*
 * Checks the strip of buttons shown beside a battle: exit, ready, the round timer, hearts, hiding
 * and the developer toggles. Tests set the match kind in static fields first, then build a strip,
 * because its start reads them; afterwards they call its tap handlers and look at the battle
 * controller and the strip's objects. The battle's state is written directly, so one test can
 * reach placement or battle without playing a match. Tests that build several strips destroy the
 * old one and step a frame before the next.
 */
#include "game/autobattler/AutoBattlerButtonsPanel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Device.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerDragger.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/input/RapidTapFix.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/WorkerSense.hpp"
#include "tests/support/New_Save.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using State = AutoBattlerController::State;

// A strip with five hearts, the training ground's Ready and timer, and the developer sub-panel,
// beside a battle that is never started (its state and lives are set by the test) with one
// fighter of 10 hit points on each side.
class ButtonsPanelTest : public testing::EngineTest {
 protected:
  // More hearts than the match's three lives, so the tests can see the surplus ones being hidden.
  static constexpr int HEARTS = 5;
  ButtonsPanelTest() {
    holder_ = testing::HolderWithNewSave([this] { StepFrames(1); });
    holder_->SetupAutoBattler("", "", 3, 1, 1, 3, {}, 3);
    // Created on an inactive object, so the engine does not start the battle and the state set by
    // a test stays in place.
    battle_ = GameObject::Create("Battle", nullptr, false)->AddComponent<AutoBattlerController>();
    battle_->life = 3;
    // One fighter for each side, so neither side is empty when Ready starts a round.
    for (bool isPlayer : {true, false}) {
      auto* o = GameObject::Create("Fighter");
      o->AddComponent<Base_Object>()->senseHp = 10.0f;
      auto* sense = o->AddComponent<WorkerSense>();
      sense->isAutoBattler = true;
      sense->isAutoBattlerPlayer = isPlayer;
      (isPlayer ? battle_->playerUnits : battle_->opponentUnits).emplace_back(sense);
    }
  }
  // A leaving save still being written would finish in the next test.
  ~ButtonsPanelTest() override { Save_Writer::Instance().WaitForIdle(); }
  // Built after the test sets the kind of match: its start reads it.
  AutoBattlerButtonsPanel* Strip() {
    GameObject* root = GameObject::Create("Strip");
    auto* strip = root->AddComponent<AutoBattlerButtonsPanel>();
    strip->_panelObject = GameObject::Create("Panel", root);
    strip->_panelExitObject = GameObject::Create("Exit", root);
    strip->_exitButton = GameObject::Create("ExitButton", root)->AddComponent<Button>();
    strip->_traningGroudReadyButton = GameObject::Create("Ready", root)->AddComponent<Button>();
    for (int i = 0; i < HEARTS; ++i) {
      strip->_lifeObjects.emplace_back(GameObject::Create("Heart" + std::to_string(i), root));
      strip->_lostLifeObjects.emplace_back(GameObject::Create("Lost" + std::to_string(i), root));
    }
    // Starts hidden, so a test that finds it active knows that Ready showed it.
    strip->_timerObjectPanel = GameObject::Create("Timer", root, false);
    strip->_timerText = strip->_timerObjectPanel->AddComponent<Text>();
    strip->_cheatButton = GameObject::Create("Cheat", root)->AddComponent<Button>();
    strip->_cheatPanelObject = GameObject::Create("CheatPanel", root);
    // Collects the addresses of the handle members, so one loop can fill them. The toggles sit
    // under the developer sub-panel and are hidden together with it.
    for (auto* toggle : {&strip->_enemyInfiniteDamageToggle, &strip->_playerInfiniteDamageToggle,
                         &strip->_enemy1HitFullSpToggle, &strip->_player1HitFullSpToggle, &strip->_oneEnemyToggle,
                         &strip->_oneLifeToggle, &strip->_colliderToggle, &strip->_knockbackToggle})
      *toggle = GameObject::Create("Toggle", strip->_cheatPanelObject.Get())->AddComponent<Toggle>();
    // The strip's start runs in this frame, after its fields are filled; code that changes the
    // match kind later comes too late for this strip.
    StepFrames(1);
    return strip;
  }
  static std::vector<bool> Shown(const std::vector<Handle<GameObject>>& objects) {
    std::vector<bool> out;
    for (const auto& o : objects) out.push_back(o->ActiveSelf());
    return out;
  }
  Scriptable_Object_Holder* holder_ = nullptr;
  AutoBattlerController* battle_ = nullptr;
};

TEST_F(ButtonsPanelTest, ExitStopsARunningRoundAndOtherwiseLeaves) {
  AutoBattlerButtonsPanel* strip = Strip();
  battle_->_currentState = State::Battle;
  AutoBattlerController::roundDuration = 12.0f;
  // What the exit does depends on the state: during a battle it stops the round and returns to
  // placement, and from placement it leaves the match.
  strip->OnExitButtonTap();
  EXPECT_TRUE(battle_->IsStopBattle());
  EXPECT_EQ(battle_->CurrentState(), State::Placement) << "the round is undone, the match goes on";
  EXPECT_FALSE(battle_->IsLeaving());

  strip->OnExitButtonTap();
  EXPECT_FALSE(battle_->IsLeaving()) << "a second tap within the block is ignored";
  // Ends the rapid-tap block at once instead of stepping time, so the next tap counts.
  RapidTapFix::tapBlockTimer = 0.0f;
  strip->OnExitButtonTap();
  EXPECT_TRUE(battle_->IsLeaving());
  EXPECT_EQ(AutoBattlerController::roundDuration.Get(), 0.0f);
}

TEST_F(ButtonsPanelTest, ReadyAndTheRoundTimerBelongToTheTrainingGround) {
  for (bool isTraining : {false, true}) {
    SCOPED_TRACE(isTraining);
    AutoBattlerController::isTrainingGround = isTraining;
    AutoBattlerButtonsPanel* strip = Strip();
    EXPECT_EQ(strip->_traningGroudReadyButton->gameObject().ActiveSelf(), isTraining);
    battle_->_currentState = State::Placement;
    // A leftover duration of 40 seconds would read 00:40; the 00:00 expected after the tap shows
    // that Ready restarts the timer.
    AutoBattlerController::roundDuration = 40.0f;
    strip->OnReadyButtonTap();
    EXPECT_EQ(battle_->CurrentState(), State::Battle);
    EXPECT_EQ(strip->_timerObjectPanel->ActiveSelf(), isTraining);
    EXPECT_EQ(strip->_timerText->text(), "00:00");
    // The running round is ended and the strip destroyed before the next pass. Destruction takes
    // effect with the next frame, hence the step.
    battle_->StopBattle();
    Destroy(&strip->gameObject());
    StepFrames(1);
  }
}

TEST_F(ButtonsPanelTest, TheRoundTimerCountsGameTimeInTotalMinutesAndRestartsAtEachReady) {
  AutoBattlerController::isTrainingGround = true;
  AutoBattlerButtonsPanel* strip = Strip();
  // A frame is 1/60 second. 3906 frames are 65.1 seconds, shown as 01:05, and 1953 frames at
  // double speed give the same. 3724.6 seconds plus 30 frames are 3725.1, which is 62 minutes and
  // 5 seconds: minutes run past 59 without turning into hours. The spare 0.1 keeps rounding errors
  // from showing the second before.
  struct Case {
    float start, gameSpeed;
    int frames;
    const char* shown;
  } cases[] = {{0.0f, 1.0f, 3906, "01:05"}, {0.0f, 2.0f, 1953, "01:05"}, {3724.6f, 1.0f, 30, "62:05"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    battle_->_currentState = State::Placement;
    strip->OnReadyButtonTap();
    EXPECT_EQ(strip->_timerText->text(), "00:00");
    Debugger::SetGameSpeed(c.gameSpeed);
    // Written after the tap, because Ready sets the timer back to zero and would wipe an earlier
    // value.
    AutoBattlerController::roundDuration = c.start;
    // The fighters stand still: the test times the round, not the fight.
    battle_->CancelInvoke("OnBattleStart");
    StepFrames(c.frames);
    EXPECT_EQ(strip->_timerText->text(), c.shown);
    battle_->StopBattle();
    // These frames would move the timer if it still ran; at 3725.1 seconds it keeps showing 62:05.
    StepFrames(5);
    EXPECT_EQ(strip->_timerText->text(), c.shown) << "only a running round counts";
    Debugger::SetGameSpeed(1.0f);
  }
}

TEST_F(ButtonsPanelTest, ReadyIsIgnoredWhileAFighterIsDragged) {
  AutoBattlerButtonsPanel* strip = Strip();
  auto* dragger = GameObject::Create("Dragger")->AddComponent<AutoBattlerDragger>();
  StepFrames(1);
  // The drag carries no real card or fighter; it is enough to make the dragger report that it is
  // dragging, which is what Ready looks at.
  dragger->OnDragStart(nullptr, nullptr, 0, nullptr, nullptr);
  ASSERT_TRUE(dragger->IsDragging());
  battle_->_currentState = State::Placement;
  strip->OnReadyButtonTap();
  EXPECT_EQ(battle_->CurrentState(), State::Placement);
  dragger->OnDragStop();
  strip->OnReadyButtonTap();
  EXPECT_EQ(battle_->CurrentState(), State::Battle);
}

TEST_F(ButtonsPanelTest, HeartsShowTheMatchsMaximumAndMarkThoseLost) {
  AutoBattlerButtonsPanel* strip = Strip();
  // Heart i shows while i is below the maximum, and its lost mark while i is not below the lives
  // left. With a maximum of 3 and 1 life, hearts 0 to 2 show and marks 1 to 4 are on, so the marks
  // past the maximum are active too.
  struct Case {
    int maximum, life;
    std::vector<bool> hearts, lost;
  } cases[] = {
      {3, 1, {1, 1, 1, 0, 0}, {0, 1, 1, 1, 1}},
      {3, 3, {1, 1, 1, 0, 0}, {0, 0, 0, 1, 1}},
      {5, 0, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
      // More lives than hearts: the hearts past the strip's are skipped.
      {7, 6, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Puts both numbers into the failure message: 31 means a maximum of 3 with 1 life.
    SCOPED_TRACE(c.maximum * 10 + c.life);
    holder_->GetCurrentAutoBattlerSetupData().maximumLife = c.maximum;
    battle_->life = c.life;
    strip->LifeBarUpdate(false);
    EXPECT_EQ(Shown(strip->_lifeObjects), c.hearts);
    EXPECT_EQ(Shown(strip->_lostLifeObjects), c.lost);
  }
}

TEST_F(ButtonsPanelTest, TheStripHidesForTheRoundAndTheTrainingGroundKeepsItsExit) {
  for (bool isTraining : {false, true}) {
    SCOPED_TRACE(isTraining);
    AutoBattlerController::isTrainingGround = isTraining;
    AutoBattlerButtonsPanel* strip = Strip();
    strip->ShowPanel(false);
    StepSeconds(0.4);
    EXPECT_TRUE(strip->_panelObject->ActiveSelf()) << "it hides after its animation";
    // Showing the strip cancels the hide that was pending. If that first one survived, it would
    // fire during the next 0.4 seconds, as 0.8 have then passed since it was asked for.
    strip->ShowPanel(true);
    strip->ShowPanel(false);
    StepSeconds(0.4);
    EXPECT_TRUE(strip->_panelObject->ActiveSelf()) << "a new hide replaces the pending one";
    // The second hide is now 0.55 seconds old, so the delay lies between 0.4 and 0.55 seconds.
    StepSeconds(0.15);
    EXPECT_FALSE(strip->_panelObject->ActiveSelf());
    EXPECT_FALSE(strip->_cheatPanelObject->ActiveSelf());
    strip->ShowPanel(true);
    EXPECT_TRUE(strip->_panelObject->ActiveSelf());
    EXPECT_TRUE(strip->_panelExitObject->ActiveSelf());
    Destroy(&strip->gameObject());
    StepFrames(1);
  }
}

TEST_F(ButtonsPanelTest, OnlyADebugBuildShowsTheDeveloperButtonWhoseTogglesWriteTheSwitches) {
  for (bool isDebug : {false, true}) {
    // Set before the strip is built. The loop ends on true, so the strip built after it still
    // belongs to a debug build.
    Device::Facts().isDebugBuild = isDebug;
    AutoBattlerButtonsPanel* strip = Strip();
    strip->ShowPanel(true);
    EXPECT_EQ(strip->_cheatButton->gameObject().ActiveSelf(), isDebug);
    Destroy(&strip->gameObject());
    StepFrames(1);
  }
  // Both switches are put off and the boss fight ruled out, so finding them on below shows that
  // the strip's start turned them on.
  AutoBattlerController::isFocusBosses = false;
  AutoBattlerController::isUseBattlefieldCollider = false;
  AutoBattlerController::isTerrainStopKnockback = false;
  AutoBattlerButtonsPanel* strip = Strip();
  EXPECT_FALSE(strip->_cheatPanelObject->ActiveSelf()) << "closed until the developer button opens it";
  EXPECT_TRUE(AutoBattlerController::isUseBattlefieldCollider) << "on at the start outside a boss fight";
  EXPECT_TRUE(AutoBattlerController::isTerrainStopKnockback);
  strip->OnCheatButtonTap();
  EXPECT_TRUE(strip->_cheatPanelObject->ActiveSelf());

  // Pairs a toggle member with a reader of its static switch, so one loop can check the whole
  // list. A toggle wired to the wrong switch fails on its own index.
  struct Case {
    Handle<Toggle> AutoBattlerButtonsPanel::*toggle;
    std::function<bool()> value;
  } cases[] = {
      {&AutoBattlerButtonsPanel::_enemyInfiniteDamageToggle,
       [] { return AutoBattlerController::isEnemyInfiniteDamage.Get(); }},
      {&AutoBattlerButtonsPanel::_playerInfiniteDamageToggle,
       [] { return AutoBattlerController::isPlayerInfiniteDamage.Get(); }},
      {&AutoBattlerButtonsPanel::_enemy1HitFullSpToggle, [] { return AutoBattlerController::isEnemy1HitFullSp.Get(); }},
      {&AutoBattlerButtonsPanel::_player1HitFullSpToggle,
       [] { return AutoBattlerController::isPlayer1HitFullSp.Get(); }},
      {&AutoBattlerButtonsPanel::_oneEnemyToggle, [] { return AutoBattlerController::isOneEnemy.Get(); }},
      {&AutoBattlerButtonsPanel::_oneLifeToggle, [] { return AutoBattlerController::isOneLife.Get(); }},
      {&AutoBattlerButtonsPanel::_colliderToggle, [] { return AutoBattlerController::isUseBattlefieldCollider.Get(); }},
      {&AutoBattlerButtonsPanel::_knockbackToggle, [] { return AutoBattlerController::isTerrainStopKnockback.Get(); }},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    Toggle* toggle = (strip->*cases[i].toggle).Get();
    const bool before = cases[i].value();
    // Flips from the current position, because the collider and knockback switches start on and
    // the test must turn them off. That the switch both changes and ends equal to the toggle also
    // proves that the two agreed before the flip.
    toggle->SetIsOn(!toggle->IsOn());
    EXPECT_EQ(cases[i].value(), toggle->IsOn());
    EXPECT_NE(cases[i].value(), before);
  }
}

}  // namespace
}  // namespace thornveil
