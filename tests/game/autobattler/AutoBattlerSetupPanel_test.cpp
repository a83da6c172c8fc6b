#include "game/autobattler/AutoBattlerSetupPanel.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/autobattler/AutoBattlerController.hpp"
#include "game/beasts/Invader.hpp"
#include "game/beasts/InvaderBubble.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/BuildIndex.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "tests/support/New_Save.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Group = AutoBattlerSetListData::Group;

// The set-up panel with five energy bars, a picture per group and the warning, opened for an
// invader leader whose bubble is hidden; the village has one saved worker.
class SetupPanelTest : public testing::EngineTest {
 protected:
  SetupPanelTest() {
    holder_ = testing::HolderWithNewSave([this] { StepFrames(1); });
    World().save_Workers.datas.resize(1);
    World().save_Workers.datas[0].uid = "WORKER_1";

    GameObject* root = GameObject::Create("Setup", nullptr, false);
    panel_ = root->AddComponent<AutoBattlerSetupPanel>();
    for (int i = 0; i < 5; ++i) panel_->_energyBars.emplace_back(GameObject::Create("Bar", root));
    for (int i = 0; i < 5; ++i) panel_->_leaderIllustrations.emplace_back(GameObject::Create("Leader", root));
    panel_->_notEnoughWorkerObject = GameObject::Create("Warning", root);
    panel_->_noAdButton = GameObject::Create("Back", root)->AddComponent<Button>();
    panel_->_adButton = GameObject::Create("Fight", root)->AddComponent<Button>();
    root->SetActive(true);

    GameObject* leader = GameObject::Create("Leader");
    invader_ = leader->AddComponent<Invader>();
    bubble_ = leader->AddComponent<InvaderBubble>();
    bubble_->_bubbleObject = GameObject::Create("Bubble", leader);
    bubble_->SetInvader(invader_);
    invader_->_invaderBubble = bubble_;
    bubble_->ShowBubble(false);
    StepFrames(1);
    engine_->RegisterScene(static_cast<int>(BuildIndex::Loading), "Loading", [this](Engine&) { ++loads_; });
  }
  ~SetupPanelTest() override { SaveStatic::SetSave(nullptr); }
  Save::Data& World() { return *holder_->SaveData(); }
  std::vector<bool> Shown(const std::vector<Handle<GameObject>>& objects) {
    std::vector<bool> shown;
    for (const auto& o : objects) shown.push_back(o->ActiveSelf());
    return shown;
  }

  Scriptable_Object_Holder* holder_ = nullptr;
  AutoBattlerSetupPanel* panel_ = nullptr;
  Invader* invader_ = nullptr;
  InvaderBubble* bubble_ = nullptr;
  int loads_ = 0;
};

TEST_F(SetupPanelTest, SetupLightsTheLevelShowsTheLeaderAndWarnsWhenNobodyIsFree) {
  struct Case {
    int lv;
    Group group;
    bool isTired;
    std::vector<bool> bars, leaders;
  } cases[] = {
      {2, Group::Boar, false, {true, true, false, false, false}, {false, false, true, false, false}},
      {5, Group::Villager, true, {true, true, true, true, true}, {false, false, false, false, true}},
      {1, Group::Chicken, false, {true, false, false, false, false}, {false, true, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lv);
    World().save_Workers.datas[0].isTire = c.isTired;
    panel_->Setup(c.lv, c.group, invader_);
    EXPECT_EQ(Shown(panel_->_energyBars), c.bars);
    EXPECT_EQ(Shown(panel_->_leaderIllustrations), c.leaders);
    EXPECT_EQ(panel_->_notEnoughWorkerObject->ActiveSelf(), c.isTired);
    EXPECT_EQ(panel_->GetInvader(), invader_);
  }
}

TEST_F(SetupPanelTest, BackUndoesTheLaunchAndAsksTheBubbleBack) {
  panel_->Setup(3, Group::Zombie, invader_);
  AutoBattlerController::invaderId = 7;
  AutoBattlerController::isFocusInvader = true;
  panel_->_noAdButton->Click();
  EXPECT_EQ(AutoBattlerController::invaderId.Get(), 0);
  EXPECT_FALSE(AutoBattlerController::isFocusInvader);
  EXPECT_TRUE(bubble_->IsShown());
  EXPECT_TRUE(bubble_->_bubbleObject->ActiveSelf());
  EXPECT_FALSE(AutoBattlerController::isWentToAutoBattler);
  StepFrames(3);
  EXPECT_EQ(loads_, 0);
}

TEST_F(SetupPanelTest, BackAfterTheLeaderIsGoneOnlyUndoesTheLaunch) {
  panel_->Setup(3, Group::Zombie, invader_);
  AutoBattlerController::invaderId = 7;
  Destroy(&invader_->gameObject());
  StepFrames(1);
  panel_->OnBackButtonTap();
  EXPECT_EQ(AutoBattlerController::invaderId.Get(), 0);
}

TEST_F(SetupPanelTest, FightSavesThenLeavesThroughTheLoadingSceneOnce) {
  panel_->Setup(1, Group::Chicken, invader_);
  AutoBattlerController::isTrainingGround = true;
  panel_->_adButton->Click();
  panel_->_adButton->Click();
  Save_Writer::Instance().WaitForIdle();
  // Read before the loading scene takes the village, and the bubble with it, away.
  EXPECT_FALSE(bubble_->IsShown()) << "the bubble stays snoozed through the fight";
  StepFrames(3);
  EXPECT_TRUE(AutoBattlerController::isWentToAutoBattler);
  EXPECT_FALSE(AutoBattlerController::isTrainingGround);
  EXPECT_EQ(loads_, 1);
}

}  // namespace
}  // namespace thornveil
