/*
 * Drives the spawner through its snooze call and through the events that reach it from the battle
 * report, the world and the snooze record. The fixture puts one save behind both the holder and
 * SaveStatic, so a snooze the spawner adds can be read back through Snoozes(). One test pins which
 * snooze type each pack number writes; the other plays a won and a lost battle through the report
 * panel and checks that no seller appears and no snooze is written.
 */
#include "game/visitors/AutoBattlerManSpawner.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerReportPanel.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/IAP_Inventory.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"
#include "game/visitors/AutoBattlerPackMan.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using R = BubbleReductionInventory::ReductionType;

class AutoBattlerManSpawnerTest : public testing::EngineTest {
 protected:
  AutoBattlerManSpawnerTest() {
    holder_ = GameObject::Create("Holder", nullptr, false)->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->Save().InitializeWorldData(0, 0);
    // The static points at the save inside holder_, not at a copy, so it has to be set after that
    // save is initialised and cleared again in the destructor.
    SaveStatic::SetSave(&holder_->Save());
    spawner_ = GameObject::Create("AutoBattlerManSpawner")->AddComponent<AutoBattlerManSpawner>();
  }
  // Without this the static pointer would outlive the test's save and the next test could read it.
  ~AutoBattlerManSpawnerTest() override { SaveStatic::SetSave(nullptr); }
  BubbleReductionInventory& Snoozes() { return holder_->SaveData()->bubbleReductionInventory; }

  Scriptable_Object_Holder* holder_ = nullptr;
  AutoBattlerManSpawner* spawner_ = nullptr;
};

TEST_F(AutoBattlerManSpawnerTest, EachPackSnoozesItsOwnSellerAndOtherPacksNothing) {
  ASSERT_EQ(AutoBattlerManSpawner::Instance.Get(), spawner_);
  // The saved numbers of the snooze types are part of the save format.
  struct Case {
    int pack;
    R type;
    int saved;
  } cases[] = {{1, R::AutoBattlerPackMan1, 19},
               {2, R::AutoBattlerPackMan2, 22},
               {3, R::AutoBattlerPackMan3, 23},
               {4, R::AutoBattlerPackMan4, 24}};
  for (const Case& c : cases) {
    // Emptied for every case, so a size of 1 proves that this pack added exactly one row. Pack 2,
    // for example, must leave a single row whose type has the number 22.
    Snoozes().datas.clear();
    spawner_->BubbleReduction(c.pack);
    ASSERT_EQ(Snoozes().datas.size(), 1u) << c.pack;
    EXPECT_EQ(Snoozes().datas[0].reductionType, c.type) << c.pack;
    EXPECT_EQ(static_cast<int>(Snoozes().datas[0].reductionType), c.saved) << c.pack;
    // Without a snooze table the default time applies.
    EXPECT_FLOAT_EQ(Snoozes().datas[0].timer, 900.0f) << c.pack;
  }
  Snoozes().datas.clear();
  // 0 and 5 lie just outside the range 1 to 4 and -1 is below zero. The list was emptied first, so
  // a row from a wrong clamp or default would show.
  for (int pack : {0, 5, -1}) spawner_->BubbleReduction(pack);
  EXPECT_TRUE(Snoozes().datas.empty());
}

TEST_F(AutoBattlerManSpawnerTest, NeitherAWonNorALostBattleBringsASeller) {
  GameObject* root = GameObject::Create("Report", nullptr, false);
  auto* report = root->AddComponent<AutoBattlerReportPanel>();
  // The button is attached while the report is still inactive; the root is switched on only
  // afterwards.
  report->_okayButton = GameObject::Create("Okay", root)->AddComponent<Button>();
  root->SetActive(true);
  StepFrames(1);
  std::vector<bool> settled;
  auto sub = AutoBattlerReportPanel::onSettled.Subscribe([&](bool won) { settled.push_back(won); });
  for (bool won : {true, false}) {
    // Setup gets three empty lists, so the outcome comes from this static flag, which must be set
    // before the panel is used.
    AutoBattlerController::isPlayerWinAutoBattler = won;
    report->Setup({}, {}, {});
    report->OnOkayButtonTap();
    // Thirty frames give a delayed or asynchronous spawn time to show itself; checked at once, the
    // absence below would prove little.
    StepFrames(30);
    EXPECT_FALSE(spawner_->_isSpawning) << won;
    for (const auto& seller : spawner_->_autoBattlerPackMans) EXPECT_FALSE(seller) << won;
    EXPECT_TRUE(engine_->FindObjectsOfType<AutoBattlerPackMan>().empty()) << won;
    EXPECT_TRUE(Snoozes().datas.empty()) << won;
  }
  // The report reached the spawner both times.
  EXPECT_EQ(settled, (std::vector<bool>{true, false}));
  // A world start-up and the end of each pack's snooze end the same way.
  World_Controller::onZoneSpawnDone().Raise();
  // Raised directly, with no snooze row in the save, so this tests the spawner's reaction to the
  // event and not the countdown.
  for (R type : {R::AutoBattlerPackMan1, R::AutoBattlerPackMan2, R::AutoBattlerPackMan3, R::AutoBattlerPackMan4})
    BubbleReductionInventory::onTimeOut.Raise(type);
  StepFrames(30);
  EXPECT_FALSE(spawner_->_isSpawning);
  EXPECT_TRUE(engine_->FindObjectsOfType<AutoBattlerPackMan>().empty());
}

}  // namespace
}  // namespace thornveil
