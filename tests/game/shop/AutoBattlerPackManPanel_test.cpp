/*
 * Checks that closing a pack offer notifies the spawner whose pack was on show. The fixture wires
 * a panel with a close button and puts three kinds of spawner in the scene; CloseOffer then plays
 * an offer from its product to the close tap. The product's uid picks the spawner, and the panel's
 * Pack number travels on to it and decides which snooze is saved. Spawners and snooze inventory
 * live for a whole test, so results add up unless a counter is reset.
 */
#include "game/shop/AutoBattlerPackManPanel.hpp"

#include <gtest/gtest.h>

#include <string>

#include "game/data/SettingConst.hpp"
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"
#include "game/visitors/AutoBattlerManSpawner.hpp"
#include "game/visitors/BuilderPackManSpawner.hpp"
#include "game/visitors/FarmerManSpawner.hpp"
#include "tests/game/shop/Shop_Offer_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using R = BubbleReductionInventory::ReductionType;

class AutoBattlerPackManPanelTest : public testing::ShopOfferTest {
 protected:
  AutoBattlerPackManPanelTest() {
    // The root starts inactive so that the panel lists and the close button are filled in before
    // SetActive(true) hands the panel to the engine.
    auto* root = GameObject::Create("AutoBattlerPack", nullptr, false);
    body_ = GameObject::Create("Body", root);
    panel_ = root->AddComponent<AutoBattlerPackManPanel>();
    panel_->objsPanel = {Handle<GameObject>(body_)};
    panel_->objsPanelToHide = {Handle<GameObject>(body_)};
    panel_->_closeButton = Handle<Button>(GameObject::Create("Close", body_)->AddComponent<Button>());
    root->SetActive(true);
    autoBattler_ = GameObject::Create("AutoBattlerManSpawner")->AddComponent<AutoBattlerManSpawner>();
    builder_ = GameObject::Create("BuilderPackManSpawner")->AddComponent<BuilderPackManSpawner>();
    farmer_ = GameObject::Create("FarmerManSpawner")->AddComponent<FarmerManSpawner>();
    StepFrames(1);
  }
  // Product and Pack are set before Setup and ShowPanel, so the close tap at the end finds both in
  // place.
  void CloseOffer(const std::string& uid, int pack) {
    pack_.uid = uid;
    panel_->IAPPackData(&pack_);
    panel_->Pack = pack;
    panel_->Setup(0.0f, StarterPackManPanel::UnitWaveType::Merchant, false, false, false);
    panel_->ShowPanel();
    panel_->_closeButton->onClick.Raise();
  }

  IAP_Pack_Data pack_;
  AutoBattlerPackManPanel* panel_ = nullptr;
  GameObject* body_ = nullptr;
  AutoBattlerManSpawner* autoBattler_ = nullptr;
  BuilderPackManSpawner* builder_ = nullptr;
  FarmerManSpawner* farmer_ = nullptr;
};

TEST_F(AutoBattlerPackManPanelTest, ItIsTheOnlyInstanceItsOwnInitializeSets) {
  EXPECT_EQ(AutoBattlerPackManPanel::Instance.Get(), panel_);
  EXPECT_FALSE(StarterPackManPanel::Instance);
}

TEST_F(AutoBattlerPackManPanelTest, ClosingTellsThePacksSellerSpawner) {
  struct Case {
    std::string uid;
    int pack;
    int autoBattler, builder, farmer;
  } cases[] = {
      {"IAP_038", 0, 1, 0, 0},
      {"IAP_038-2", 2, 1, 0, 0},
      {"IAP_038-3", 0, 1, 0, 0},
      {"IAP_038-4", 4, 1, 0, 0},
      {SettingConst::BUILDER_PACK_1_UID(), 0, 0, 1, 0},
      {SettingConst::BUILDER_PACK_2_UID(), 0, 0, 1, 0},
      {SettingConst::BUILDER_PACK_3_UID(), 0, 0, 1, 0},
      {"IAP_039", 0, 0, 0, 1},
      {SettingConst::BUILDER_PACK_A_UID(), 0, 0, 0, 0},
      {"IAP_045", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // The same three spawners serve every case, so without this reset a count of 1 would carry
    // over into the next row.
    autoBattler_->bubbleReductionCount = builder_->bubbleReductionCount = farmer_->bubbleReductionCount = 0;
    CloseOffer(c.uid, c.pack);
    EXPECT_EQ(autoBattler_->bubbleReductionCount, c.autoBattler) << c.uid;
    EXPECT_EQ(builder_->bubbleReductionCount, c.builder) << c.uid;
    EXPECT_EQ(farmer_->bubbleReductionCount, c.farmer) << c.uid;
  }
  // The panel's Pack reaches the spawner: pack 2 and 4 snoozed their sellers, pack 0 nothing.
  auto& snoozes = holder_->SaveData()->bubbleReductionInventory;
  // Snoozes pile up over the whole loop. Product "IAP_038-3" was closed with pack 0 and leaves no
  // AutoBattlerPackMan3 record, which shows that the number comes from Pack and not from the uid's
  // suffix.
  EXPECT_NE(snoozes.GetData(R::AutoBattlerPackMan2), nullptr);
  EXPECT_NE(snoozes.GetData(R::AutoBattlerPackMan4), nullptr);
  EXPECT_EQ(snoozes.GetData(R::AutoBattlerPackMan1), nullptr);
  EXPECT_EQ(snoozes.GetData(R::AutoBattlerPackMan3), nullptr);
}

TEST_F(AutoBattlerPackManPanelTest, ClosingWithoutAProductOrSpawnerDispatchesNothing) {
  panel_->IAPPackData(nullptr);
  panel_->ShowPanel();
  panel_->_closeButton->onClick.Raise();
  EXPECT_EQ(autoBattler_->bubbleReductionCount + builder_->bubbleReductionCount + farmer_->bubbleReductionCount, 0);
  // Destroying takes effect with the next frame. After it autoBattler_ must not be read, so the
  // last check adds up the two other counters.
  Destroy(&autoBattler_->gameObject());
  StepFrames(1);
  CloseOffer("IAP_038", 1);
  EXPECT_EQ(builder_->bubbleReductionCount + farmer_->bubbleReductionCount, 0);
}

}  // namespace
}  // namespace thornveil
