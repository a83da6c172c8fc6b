/*
 * Checks what happens when the village starts: the queued king's message and the offline income
 * request on a plain start, and the battle report after a fight. Creating a WhatNewController
 * stands for that start, and the tests then step frames or seconds to follow it. The kind of
 * fight, its outcome and the pending report travel through static flags, so each test sets those
 * it depends on before creating the controller. The report tests add a panel spawner and a minimal
 * report template to the message fixture.
 */
#include "game/services/WhatNewController.hpp"

#include <gtest/gtest.h>

#include "engine/assets/Assets.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/RunState.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/ui/Text.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerReportPanel.hpp"
#include "game/beasts/BossController.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/Dailyman_Text_Hint.hpp"
#include "game/king/King.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/services/WhatNewPanel.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// Two messages saved in the queue, as a restart leaves them, and the king's speech with its
// bubble down.
class WhatNewControllerTest : public testing::EngineTest {
 protected:
  WhatNewControllerTest() {
    // The once-per-run flag is static, so it is cleared before and after each test to make every
    // test begin as a fresh run.
    WhatNewController::isShownThisRun = false;
    Localization::Reset();
    EXPECT_TRUE(Localization::LoadTableText("Key,English\nCode,en\nold_1,OLD ONE\nold_2,OLD TWO\n"));
    save_.InitializeWorldData(0, 0);
    // Two messages are queued so that the tests can tell the first one from the last: the bubble
    // must read OLD ONE, not OLD TWO.
    save_.dailyman_Text_Inventory.Add({{"old_1", "", "", 0}, {"old_2", "", "", 0}});
    SaveStatic::SetSave(&save_);
    hint_ = GameObject::Create("Speech")->AddComponent<Dailyman_Text_Hint>();
    bubble_ = GameObject::Create("KingSpeechBubble", nullptr, false);
    hint_->_objKingSpeechBubble = bubble_;
    hint_->_messageText = bubble_->AddComponent<Text>();
  }
  ~WhatNewControllerTest() override {
    // The static points at this fixture's save, which is about to be destroyed.
    SaveStatic::SetSave(nullptr);
    Localization::Reset();
    WhatNewController::isShownThisRun = false;
  }
  Save save_;
  Dailyman_Text_Hint* hint_ = nullptr;
  GameObject* bubble_ = nullptr;
};

TEST_F(WhatNewControllerTest, TheVillageStartShowsTheFirstMessageQueuedBeforeARestart) {
  int incomeOpens = 0;
  auto opens = WhatNewPanel::onAutoOpenPassiveIncomePanel().Subscribe([&] { ++incomeOpens; });
  // A frame passes with the speech component present but no controller, which shows that queued
  // messages alone do not raise the bubble.
  StepFrames(1);
  EXPECT_FALSE(bubble_->ActiveSelf()) << "nothing shows until the village start asks";
  GameObject::Create("WhatNewController")->AddComponent<WhatNewController>();
  StepFrames(1);
  ASSERT_TRUE(bubble_->ActiveSelf());
  EXPECT_EQ(hint_->_messageText->text(), "OLD ONE");
  EXPECT_EQ(incomeOpens, 1) << "the king is asked to open the offline income";
}

// Once per run: a second village (a world switch) leaves the speech to its own callers.
TEST_F(WhatNewControllerTest, ALaterVillageInTheSameRunAsksNothing) {
  GameObject::Create("WhatNewController")->AddComponent<WhatNewController>();
  StepFrames(1);
  // The first village raised the bubble. It is lowered by hand so that a second showing would be
  // visible to the check below.
  bubble_->SetActive(false);
  int incomeOpens = 0;
  // Subscribed only after the first village has run, so the count covers the second one alone and
  // has to stay at 0.
  auto opens = WhatNewPanel::onAutoOpenPassiveIncomePanel().Subscribe([&] { ++incomeOpens; });
  GameObject::Create("WhatNewController")->AddComponent<WhatNewController>();
  StepFrames(1);
  EXPECT_FALSE(bubble_->ActiveSelf());
  EXPECT_EQ(incomeOpens, 0);
}

// The panel loader, taken down after each test: the engine's teardown runs no destroy hooks.
class WhatNewReportTest : public WhatNewControllerTest {
 protected:
  void TearDown() override {
    GetAsset::Instance.Reset();
    AddressableLoading::Instance.Reset();
    TemplateLibrary::Reset();
    AssetService::Reset();
  }

  // The HUD's panel spawner, able to open the fight's report.
  static PanelSpawner* AddReportSpawner() {
    // The spawner entry below refers to this template by the same key, test_report. The template
    // holds just the title text, because that is the only label these tests read.
    TemplateLibrary::Register("test_report", [](GameObject& root) {
      root.AddComponent<AutoBattlerReportPanel>()->_titleText =
          GameObject::Create("Title", &root)->AddComponent<Text>();
    });
    GameObject::Create("Loader")->AddComponent<GetAsset>();
    GameObject* hud = GameObject::Create("Hud", nullptr, false);
    auto* spawner = hud->AddComponent<PanelSpawner>();
    spawner->_editorDatas.push_back(
        {PanelSpawner::PanelType::AutoBattlerReportPanel, AssetReference{"test_report", ""}});
    hud->SetActive(true);
    return spawner;
  }
};

// Back from each kind of fight the village blocks taps, waits for the camera and then opens the
// fight's report: "victory" with the match's rewards, or "you_lose" with none.
TEST_F(WhatNewReportTest, BackFromAFightTheReportOpensAfterTheCameraWithItsTitleAndRewards) {
  EXPECT_TRUE(Localization::LoadTableText("Key,English\nCode,en\nvictory,WON\nyou_lose,LOST\n"));
  enum class Kind { Dungeon, Boss, Invader };
  // One row per return: the kind of fight, its result, and the localized title and number of
  // rewards that the report must show.
  struct Case {
    Kind kind;
    bool won;
    const char* title;
    std::size_t rewards;
  } cases[] = {{Kind::Dungeon, true, "WON", 1},
               {Kind::Dungeon, false, "LOST", 0},
               {Kind::Boss, true, "WON", 1},
               {Kind::Invader, false, "LOST", 0}};
  PanelSpawner* spawner = AddReportSpawner();
  auto* holder = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
  StepFrames(1);
  // The match carries a single reward of 5 gems, which explains the counts in the table: 1 entry
  // after a win and 0 after a loss.
  holder->SetupAutoBattler("", "", 3, 1, 1, 1, {{CurrencyType::Gem, 5, "", ""}}, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.kind) << " won " << c.won);
    // Exactly one of the three focus flags is true in each round, so the flags left by the
    // previous round cannot select the wrong kind of fight.
    AutoBattlerController::isFocusDungeon = c.kind == Kind::Dungeon;
    AutoBattlerController::isFocusBosses = c.kind == Kind::Boss;
    AutoBattlerController::isFocusInvader = c.kind == Kind::Invader;
    AutoBattlerController::isPlayerWinAutoBattler = c.won;
    // Both flags are lowered before the village starts, so finding them raised afterwards proves
    // that this start raised them.
    AutoBattlerController::isShowAutoBattlerReportPanel = false;
    AutoBattlerReportPanel::isShowing = false;
    GameObject* village = GameObject::Create("WhatNewController");
    village->AddComponent<WhatNewController>();
    StepFrames(1);
    EXPECT_FALSE(AutoBattlerController::isFocusDungeon) << "a dungeon return is cleared here";
    EXPECT_TRUE(AutoBattlerController::isShowAutoBattlerReportPanel);
    EXPECT_TRUE(AutoBattlerController::isWentToAutoBattler);
    // This is already true one frame after the start, while the panel itself is still not shown;
    // the flag covers the waiting time as well.
    EXPECT_TRUE(AutoBattlerReportPanel::isShowing);
    StepSeconds(3.5);
    AutoBattlerReportPanel* report = AutoBattlerReportPanel::Instance.Get();
    // No report object exists in the first round, while an earlier round may have left a closed
    // one, so either state is accepted here.
    EXPECT_TRUE(!report || !report->IsShown()) << "not before the camera has settled";
    // The two waits bracket the delay: the report must still be hidden at about 3.5 seconds and be
    // open by about 4.5 seconds.
    StepSeconds(1.0);
    report = AutoBattlerReportPanel::Instance.Get();
    ASSERT_NE(report, nullptr);
    EXPECT_FALSE(AutoBattlerController::isWentToAutoBattler);
    EXPECT_FALSE(AutoBattlerController::isShowAutoBattlerReportPanel);
    EXPECT_EQ(report->_titleText->text(), c.title);
    EXPECT_EQ(report->_rewardDatas.size(), c.rewards);
    report->OnOkayButtonTap();
    // The report is closed and the village destroyed before the next round, so that only one
    // controller is at work in each round.
    Destroy(village);
    StepFrames(1);
  }
  // Four reports were opened through the spawner, yet its list still holds the one entry
  // registered at the start.
  EXPECT_EQ(spawner->Datas().size(), 1u);
}

// A report pending with no fight to look back at opens with the village.
TEST_F(WhatNewReportTest, APendingReportWithoutAFightToLookBackAtOpensAtOnce) {
  AddReportSpawner();
  AutoBattlerController::isFocusDungeon = false;
  AutoBattlerController::isFocusBosses = false;
  AutoBattlerController::isFocusInvader = false;
  AutoBattlerController::isShowAutoBattlerReportPanel = true;
  GameObject::Create("WhatNewController")->AddComponent<WhatNewController>();
  // Ten frames are far shorter than the camera wait of a return from a fight, so a report that
  // took that path would not be open yet.
  StepFrames(10);
  EXPECT_FALSE(AutoBattlerController::isShowAutoBattlerReportPanel);
  ASSERT_NE(AutoBattlerReportPanel::Instance.Get(), nullptr);
  EXPECT_TRUE(AutoBattlerReportPanel::isShowing);
}

// A boss match left during placement still brings a report, a lost one, whose close places the
// returning fighters at the boss and only then forgets it.
TEST_F(WhatNewReportTest, ABossMatchLeftEarlyShowsALossAndItsFightersComeBackAtTheBoss) {
  EXPECT_TRUE(Localization::LoadTableText("Key,English\nCode,en\nvictory,WON\nyou_lose,LOST\n"));
  AddReportSpawner();
  // The boss is identified by this static, which has to survive the village start because closing
  // the report still needs it.
  BossController::currentBossUID = std::string("X_4_Z_2");
  AutoBattlerController::isFocusBosses = true;
  AutoBattlerController::isFocusDungeon = false;
  AutoBattlerController::isPlayerWinAutoBattler = false;
  AutoBattlerController::isShowAutoBattlerReportPanel = false;
  // Lowered first, so that it can only be true at the end because the report was closed.
  King::isRespawnAtBoss = false;
  GameObject::Create("WhatNewController")->AddComponent<WhatNewController>();
  // The same 4.5 seconds that cover the camera wait in the test of all fight kinds.
  StepSeconds(4.5);
  EXPECT_EQ(BossController::currentBossUID.Get(), "X_4_Z_2") << "kept for the report";
  AutoBattlerReportPanel* report = AutoBattlerReportPanel::Instance.Get();
  ASSERT_NE(report, nullptr);
  // The empty list, together with the LOST title, shows that leaving early is reported like a
  // defeat.
  EXPECT_TRUE(report->_rewardDatas.empty());
  EXPECT_EQ(report->_titleText->text(), "LOST");
  report->OnOkayButtonTap();
  EXPECT_TRUE(King::isRespawnAtBoss);
  EXPECT_TRUE(BossController::currentBossUID.Get().empty());
  // This static was raised by the test and is lowered again so that a later test does not start as
  // a return from a boss.
  AutoBattlerController::isFocusBosses = false;
}

}  // namespace
}  // namespace thornveil
