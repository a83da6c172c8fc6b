#include "game/scenes/Battle_Templates.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/ui/Button.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerReportPanel.hpp"
#include "game/autobattler/AutoBattlerSetupPanel.hpp"
#include "game/autobattler/BattleStandIn.hpp"
#include "game/beasts/InvaderSpawner.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/BuildIndex.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// The battle scene as the game builds it, entered from a village that launched a fight; the
// holder is kept across the scene change as the game keeps it.
class BattleSceneTest : public testing::EngineTest {
 protected:
  BattleSceneTest() {
    GameObject* kept = GameObject::Create("Holder");
    DontDestroyOnLoad(kept);
    holder_ = kept->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->GameDatabase = std::make_shared<Game_Database>();
    StepFrames(1);
    Save save;
    save.InitializeWorldData(0, 0);
    holder_->SetSave(std::move(save));
    SaveStatic::SetSave(&holder_->Save());
    engine_->RegisterScene(static_cast<int>(BuildIndex::Loading), "Loading", [this](Engine&) { ++loads_; });
    engine_->RegisterScene(static_cast<int>(BuildIndex::AutoBattler), "AutoBattler",
                           Battle_Templates::BuildBattleScene);
    AutoBattlerController::isWentToAutoBattler = true;
    InvaderSpawner::isReadyToFocus = false;
  }
  ~BattleSceneTest() override {
    SaveStatic::SetSave(nullptr);
    TemplateLibrary::Reset();
  }
  void EnterBattle() {
    engine_->LoadSceneAsync(static_cast<int>(BuildIndex::AutoBattler));
    StepFrames(3);
  }
  Scriptable_Object_Holder* holder_ = nullptr;
  int loads_ = 0;
};

TEST_F(BattleSceneTest, TheBattleSceneEndsTheFightWithTheRunsOutcomeAndGoesBack) {
  struct Case {
    BattleStandIn::Outcome outcome;
    bool won;
  } cases[] = {{BattleStandIn::Outcome::Win, true}, {BattleStandIn::Outcome::Lose, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.won);
    BattleStandIn::outcome = c.outcome;
    AutoBattlerController::isWentToAutoBattler = true;
    AutoBattlerController::isShowAutoBattlerReportPanel = false;
    const int before = loads_;
    EnterBattle();
    EXPECT_TRUE(holder_->IsAutoBattlerScene());
    EXPECT_TRUE(InvaderSpawner::isReadyToFocus);
    EXPECT_EQ(AutoBattlerController::isPlayerWinAutoBattler.Get(), c.won);
    EXPECT_TRUE(AutoBattlerController::isShowAutoBattlerReportPanel);
    Save_Writer::Instance().WaitForIdle();
    StepFrames(3);
    EXPECT_FALSE(AutoBattlerController::isWentToAutoBattler);
    EXPECT_EQ(loads_, before + 1);
  }
}

TEST_F(BattleSceneTest, InAWindowWithoutAnOutcomeTheWinButtonDecides) {
  BattleStandIn::outcome = BattleStandIn::Outcome::Ask;
  EnterBattle();
  EXPECT_FALSE(AutoBattlerController::isShowAutoBattlerReportPanel);
  GameObject* win = engine_->Find("BattleCanvas/WinButton");
  ASSERT_NE(win, nullptr);
  ASSERT_TRUE(win->ActiveSelf());
  win->GetComponent<Button>()->Click();
  EXPECT_TRUE(AutoBattlerController::isPlayerWinAutoBattler);
  EXPECT_TRUE(AutoBattlerController::isShowAutoBattlerReportPanel);
}

TEST_F(BattleSceneTest, ThePanelTemplatesCarryTheirPanels) {
  Battle_Templates::RegisterTemplates();
  Template setupTemplate{"panel_auto_battler_setup", nullptr};
  GameObject* setup = TemplateLibrary::Instantiate(&setupTemplate);
  ASSERT_NE(setup, nullptr);
  auto* panel = setup->GetComponent<AutoBattlerSetupPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->_energyBarObjects.size(), 5u);
  EXPECT_EQ(panel->_illustrationDatas.size(), 4u);
  EXPECT_TRUE(panel->_adButton && panel->_backButton && panel->_notEnoughImage && panel->_leaderIllustrationObject);
  EXPECT_EQ(panel->_baseItems.size(), 6u);
  Template reportTemplate{"panel_auto_battler_report", nullptr};
  GameObject* report = TemplateLibrary::Instantiate(&reportTemplate);
  ASSERT_NE(report, nullptr);
  ASSERT_NE(report->GetComponent<AutoBattlerReportPanel>(), nullptr);
  EXPECT_TRUE(report->GetComponent<AutoBattlerReportPanel>()->_okayButton);
}

}  // namespace
}  // namespace thornveil
