#include "game/autobattler/AutoBattlerReportPanel.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/autobattler/AutoBattlerController.hpp"
#include "game/beasts/Beast.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/beasts/BossController.hpp"
#include "game/beasts/InvaderSpawner.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "tests/support/New_Save.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// A village with a saved invader group 5, a boss "BEAST_009" on the map with its record, the
// boss director and the invader spawner, and the report of the last fight open.
class ReportPanelTest : public testing::EngineTest {
 protected:
  ReportPanelTest() {
    holder_ = testing::HolderWithNewSave([this] { StepFrames(1); });
    king_ = GameObject::Create("King")->AddComponent<King>();
    bosses_ = GameObject::Create("Bosses")->AddComponent<BossController>();
    spawner_ = GameObject::Create("Invaders")->AddComponent<InvaderSpawner>();

    bossData_.level = 99;
    bossData_.uid = "BEAST_009";
    bossData_.hp = 100.0f;
    boss_ = GameObject::Create("Boss")->AddComponent<Beast>();
    boss_->Initialize(&bossData_);
    king_->OnBeastSync(boss_);
    BossInventory::Data record;
    record.uid = "BEAST_009";
    World().bossInventory.datas.push_back(record);
    InvaderInventory::Data group;
    group.id = 5;
    group.isDead = true;
    World().invaderInventory.datas.push_back(group);

    GameObject* root = GameObject::Create("Report", nullptr, false);
    panel_ = root->AddComponent<AutoBattlerReportPanel>();
    panel_->_okayButton = GameObject::Create("Okay", root)->AddComponent<Button>();
    root->SetActive(true);
    StepFrames(1);
  }
  ~ReportPanelTest() override { SaveStatic::SetSave(nullptr); }
  Save::Data& World() { return *holder_->SaveData(); }

  void InvaderFight(bool won) {
    holder_->SetupAutoBattler("", "", 3, 1, 1, 1, {}, 3);
    AutoBattlerController::invaderId = 5;
    AutoBattlerController::isFocusInvader = true;
    AutoBattlerController::isFocusBosses = false;
    AutoBattlerController::isPlayerWinAutoBattler = won;
    panel_->Setup();
  }
  void BossFight(bool won) {
    holder_->SetupAutoBattler("Boss", "", 3, 3, 1, 1, {}, 0);
    AutoBattlerController::invaderId = 0;
    AutoBattlerController::isFocusBosses = true;
    AutoBattlerController::isPlayerWinAutoBattler = won;
    BossController::currentBossUID = std::string("BEAST_009");
    panel_->Setup();
  }

  Scriptable_Object_Holder* holder_ = nullptr;
  King* king_ = nullptr;
  BossController* bosses_ = nullptr;
  InvaderSpawner* spawner_ = nullptr;
  Beast_Data bossData_;
  Beast* boss_ = nullptr;
  AutoBattlerReportPanel* panel_ = nullptr;
};

TEST_F(ReportPanelTest, TheOkayOfAWonInvaderFightRemovesTheGroupAndEndsItsFocus) {
  InvaderFight(true);
  EXPECT_TRUE(AutoBattlerReportPanel::isShowing);
  EXPECT_FALSE(panel_->_isBoss);
  panel_->_okayButton->Click();
  EXPECT_FALSE(AutoBattlerReportPanel::isShowing);
  EXPECT_EQ(World().invaderInventory.GetData(5), nullptr);
  EXPECT_FALSE(AutoBattlerController::isFocusInvader);
  Handle<Beast> boss(boss_);
  StepFrames(2);
  EXPECT_TRUE(static_cast<bool>(boss));
  EXPECT_EQ(World().bossInventory.datas.size(), 1u) << "an invader fight leaves the boss alone";
}

TEST_F(ReportPanelTest, TheOkayOfALostInvaderFightKeepsTheGroup) {
  World().invaderInventory.datas[0].isDead = false;
  InvaderFight(false);
  panel_->OnOkayButtonTap();
  ASSERT_NE(World().invaderInventory.GetData(5), nullptr);
  EXPECT_FALSE(AutoBattlerController::isFocusInvader);
}

TEST_F(ReportPanelTest, TheOkayOfAWonBossFightRemovesTheBossAndItsRecordOnce) {
  BossFight(true);
  EXPECT_TRUE(panel_->_isBoss);
  Handle<Beast> boss(boss_);
  panel_->OnOkayButtonTap();
  StepFrames(1);
  EXPECT_FALSE(static_cast<bool>(boss));
  EXPECT_TRUE(World().bossInventory.datas.empty());
  EXPECT_FALSE(AutoBattlerController::isFocusBosses);
  EXPECT_TRUE(BossController::currentBossUID.Get().empty());
  ASSERT_NE(World().invaderInventory.GetData(5), nullptr) << "a boss fight removes no invader record";

  // A second tap settles nothing more.
  BossController::currentBossUID = std::string("BEAST_009");
  panel_->OnOkayButtonTap();
  EXPECT_EQ(BossController::currentBossUID.Get(), "BEAST_009");
}

TEST_F(ReportPanelTest, TheOkayOfALostBossFightLeavesTheBossStanding) {
  BossFight(false);
  Handle<Beast> boss(boss_);
  panel_->OnOkayButtonTap();
  StepFrames(1);
  EXPECT_TRUE(static_cast<bool>(boss));
  EXPECT_EQ(World().bossInventory.datas.size(), 1u);
  EXPECT_FALSE(AutoBattlerController::isFocusBosses);
  EXPECT_TRUE(BossController::currentBossUID.Get().empty());
}

}  // namespace
}  // namespace thornveil
