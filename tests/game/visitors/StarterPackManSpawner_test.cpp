#include "game/visitors/StarterPackManSpawner.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/world/CalculateDistance.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using ReductionType = BubbleReductionInventory::ReductionType;

class StarterPackManSpawnerTest : public testing::EngineTest {
 protected:
  StarterPackManSpawnerTest() {
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->GameDatabase = std::make_shared<Game_Database>();
    StepFrames(1);
    Save save;
    save.InitializeWorldData(0, 0);
    holder_->SetSave(std::move(save));
    GameObject::Create("CalculateDistance")->AddComponent<CalculateDistance>();
    DoubleSpeedManSpawner::RegisterTemplate();
    spawner_ = GameObject::Create("StarterPackManSpawner")->AddComponent<StarterPackManSpawner>();
    StepFrames(1);
  }
  ~StarterPackManSpawnerTest() override { SaveStatic::SetSave(nullptr); }
  BubbleReductionInventory& Snoozes() { return holder_->SaveData()->bubbleReductionInventory; }

  Scriptable_Object_Holder* holder_ = nullptr;
  StarterPackManSpawner* spawner_ = nullptr;
};

TEST_F(StarterPackManSpawnerTest, HisListenersSnoozeHimAndEveryCheckStopsAtTheRetiredPack) {
  EXPECT_TRUE(SettingConst::IsRetiredWorkerPack(spawner_->UID()));
  EXPECT_FALSE(spawner_->IsSpawnable());
  // Another seller's moments are not his.
  spawner_->ShopInformationPanel_onDoubleSpeedManClose(DoubleSpeedManSpawner::CloseType::DoubleSpeedMan);
  spawner_->StarterPackManPanel_onIAPPanelDeclined("IAP_004");
  EXPECT_EQ(Snoozes().GetData(ReductionType::StarterPackMan), nullptr);
  EXPECT_EQ(Snoozes().GetData(ReductionType::DoubleSpeedMan), nullptr);
  spawner_->ShopInformationPanel_onDoubleSpeedManClose(DoubleSpeedManSpawner::CloseType::StarterPackMan);
  EXPECT_NE(Snoozes().GetData(ReductionType::StarterPackMan), nullptr);
  Snoozes().Remove(ReductionType::StarterPackMan, false);
  spawner_->StarterPackManPanel_onIAPPanelDeclined(SettingConst::STARTER_PACK_UID());
  EXPECT_NE(Snoozes().GetData(ReductionType::StarterPackMan), nullptr);
  // The snooze's end runs the check, which stops at the retired pack: nobody comes.
  Snoozes().TimePass(1e6f);
  spawner_->OnRestoreIAP(SettingConst::STARTER_PACK_SKU());
  spawner_->OnBoughtIAP(SettingConst::STARTER_PACK_SKU());
  StepFrames(2);
  EXPECT_EQ(spawner_->State(), "none");
  EXPECT_EQ(spawner_->gameObject().ChildCount(), 0);
}

}  // namespace
}  // namespace thornveil
