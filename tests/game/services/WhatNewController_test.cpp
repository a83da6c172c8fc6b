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
#include "game/king/Dailyman_Text_Hint.hpp"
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
    WhatNewController::isShownThisRun = false;
    Localization::Reset();
    EXPECT_TRUE(Localization::LoadTableText("Key,English\nCode,en\nold_1,OLD ONE\nold_2,OLD TWO\n"));
    save_.InitializeWorldData(0, 0);
    save_.dailyman_Text_Inventory.Add({{"old_1", "", "", 0}, {"old_2", "", "", 0}});
    SaveStatic::SetSave(&save_);
    hint_ = GameObject::Create("Speech")->AddComponent<Dailyman_Text_Hint>();
    bubble_ = GameObject::Create("KingSpeechBubble", nullptr, false);
    hint_->_objKingSpeechBubble = bubble_;
    hint_->_messageText = bubble_->AddComponent<Text>();
  }
  ~WhatNewControllerTest() override {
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
  bubble_->SetActive(false);
  int incomeOpens = 0;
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
    TemplateLibrary::Register("test_report", [](GameObject& root) { root.AddComponent<AutoBattlerReportPanel>(); });
    GameObject::Create("Loader")->AddComponent<GetAsset>();
    GameObject* hud = GameObject::Create("Hud", nullptr, false);
    auto* spawner = hud->AddComponent<PanelSpawner>();
    spawner->_editorDatas.push_back(
        {PanelSpawner::PanelType::AutoBattlerReportPanel, AssetReference{"test_report", ""}});
    hud->SetActive(true);
    return spawner;
  }
};

// Back from a fight with its report pending, the village start opens the report once.
TEST_F(WhatNewReportTest, BackFromAFightTheVillageOpensItsReport) {
  PanelSpawner* spawner = AddReportSpawner();
  AutoBattlerController::isShowAutoBattlerReportPanel = true;
  AutoBattlerReportPanel::isShowing = false;
  AutoBattlerController::isFocusBosses = true;
  GameObject::Create("WhatNewController")->AddComponent<WhatNewController>();
  StepFrames(10);
  EXPECT_FALSE(AutoBattlerController::isShowAutoBattlerReportPanel);
  ASSERT_NE(AutoBattlerReportPanel::Instance.Get(), nullptr);
  EXPECT_TRUE(AutoBattlerReportPanel::isShowing);
  EXPECT_TRUE(AutoBattlerReportPanel::Instance->_isBoss);
  EXPECT_EQ(spawner->Datas().size(), 1u);
}

// The boss a fight was launched against is forgotten on the way back only when no report will:
// the report's Okay places the returning fighters by it first.
TEST_F(WhatNewReportTest, ABossFightLeftWithoutAReportForgetsTheBossAndOneWithAReportKeepsIt) {
  AddReportSpawner();
  struct Case {
    bool isBoss, isReport, isForgotten;
  } cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "boss " << c.isBoss << " report " << c.isReport);
    BossController::currentBossUID = std::string("X_4_Z_2");
    AutoBattlerController::isFocusBosses = c.isBoss;
    AutoBattlerController::isShowAutoBattlerReportPanel = c.isReport;
    GameObject* village = GameObject::Create("WhatNewController");
    village->AddComponent<WhatNewController>();
    StepFrames(3);
    EXPECT_EQ(BossController::currentBossUID.Get().empty(), c.isForgotten);
    Destroy(village);
    StepFrames(1);
  }
}

}  // namespace
}  // namespace thornveil
