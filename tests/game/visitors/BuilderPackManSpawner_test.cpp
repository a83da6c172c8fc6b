/*
 * Checks that a builder pack which is sold or runs out takes its seller's snooze with it, and that
 * nothing makes the seller himself appear. The fixture shares one save between the holder and
 * SaveStatic and records each snooze end that is raised. The first test feeds uids through the
 * timer event and skus through the purchase event; the second raises the spawner's possible
 * triggers in a row and finds no seller after thirty frames.
 */
#include "game/visitors/BuilderPackManSpawner.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/IAP_Inventory.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"
#include "game/visitors/BuilderPackMan.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using R = BubbleReductionInventory::ReductionType;

class BuilderPackManSpawnerTest : public testing::EngineTest {
 protected:
  BuilderPackManSpawnerTest() {
    holder_ = GameObject::Create("Holder", nullptr, false)->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->Save().InitializeWorldData(0, 0);
    SaveStatic::SetSave(&holder_->Save());
    spawner_ = GameObject::Create("BuilderPackManSpawner")->AddComponent<BuilderPackManSpawner>();
    // Listens beside the spawner, so a snooze end raised by the spawner's own clean-up is caught
    // in raised_.
    timeOuts_ = BubbleReductionInventory::onTimeOut.Subscribe([this](R type) { raised_.push_back(type); });
  }
  ~BuilderPackManSpawnerTest() override { SaveStatic::SetSave(nullptr); }
  BubbleReductionInventory& Snoozes() { return holder_->SaveData()->bubbleReductionInventory; }
  // A builder-pack snooze and one of another seller, to see that only the first goes.
  void Snooze() {
    // Starts from an empty list, because the previous case may have left either row behind.
    Snoozes().datas.clear();
    Snoozes().Add(R::BuilderPackMan, 100.0f);
    Snoozes().Add(R::DoubleSpeedMan, 100.0f);
  }
  // A missing row is what counts as not snoozed; the time left in it is not looked at.
  bool BuilderSnoozed() { return Snoozes().GetData(R::BuilderPackMan) != nullptr; }

  Scriptable_Object_Holder* holder_ = nullptr;
  BuilderPackManSpawner* spawner_ = nullptr;
  engine::Subscription timeOuts_;
  std::vector<R> raised_;
};

TEST_F(BuilderPackManSpawnerTest, APacksEndClearsTheSnoozeQuietlyAndOtherProductsLeaveIt) {
  // Two tables are needed because a timer's end carries the product's uid while a purchase carries
  // its sku. Each ends with products that are no builder pack, to show that the match is not too
  // wide.
  struct Case {
    std::string value;
    bool isPack;
  } uids[] = {{SettingConst::BUILDER_PACK_1_UID(), true},
              {SettingConst::BUILDER_PACK_2_UID(), true},
              {SettingConst::BUILDER_PACK_3_UID(), true},
              {SettingConst::DOUBLE_SPEED_OFFER_PRICE_UID, false},
              {"iap_004", false}},
    skus[] = {{SettingConst::BUILDER_PACK_1_SKU(), true},
              {SettingConst::BUILDER_PACK_2_SKU(), true},
              {SettingConst::BUILDER_PACK_3_SKU(), true},
              {SettingConst::DOUBLE_SPEED_OFFER_PRICE_SKU, false}};
  for (const Case& c : uids) {
    Snooze();
    Base_Timer_Inventory::Data data;
    data.uid = c.value;
    // This is the product timer's event, not the snooze event of the same name that the fixture
    // records.
    IAP_Inventory::onTimeOut.Raise(data);
    // For a pack the row must be gone and for another product it must still be there, hence the
    // negation. The double speed row below must survive in both cases.
    EXPECT_EQ(BuilderSnoozed(), !c.isPack) << c.value;
    EXPECT_NE(Snoozes().GetData(R::DoubleSpeedMan), nullptr) << c.value;
  }
  for (const Case& c : skus) {
    Snooze();
    // Through the grant event, as the shop raises it.
    Scene_Events::onIAPPurchaseSuccess.Raise(c.value);
    EXPECT_EQ(BuilderSnoozed(), !c.isPack) << c.value;
    EXPECT_NE(Snoozes().GetData(R::DoubleSpeedMan), nullptr) << c.value;
  }
  // Covers both loops at once: six packs had their snooze removed, and none of those removals may
  // look like a snooze that ran out.
  EXPECT_TRUE(raised_.empty()) << "a removed snooze raises no end";
  EXPECT_FALSE(spawner_->_builderPackMan);
}

TEST_F(BuilderPackManSpawnerTest, NoMomentBringsTheRetiredSeller) {
  // The precondition of the whole test: if the first pack were no longer retired, the absence
  // checked below would be wrong to expect.
  ASSERT_TRUE(SettingConst::IsRetiredWorkerPack(SettingConst::BUILDER_PACK_1_UID()));
  World_Controller::onZoneSpawnDone().Raise();
  King::onWorkerCapacityChange.Raise();
  BubbleReductionInventory::onTimeOut.Raise(R::BuilderPackMan);
  // Called with no seller present and no snooze in the save, so a row found at the end could only
  // have been written on the way here.
  spawner_->BubbleReduction();
  // All the triggers come before the wait, so a spawn started by any of them has the same thirty
  // frames to show.
  StepFrames(30);
  EXPECT_FALSE(spawner_->_isSpawning);
  EXPECT_FALSE(spawner_->_builderPackMan);
  EXPECT_TRUE(engine_->FindObjectsOfType<BuilderPackMan>().empty());
  EXPECT_TRUE(Snoozes().datas.empty()) << "the dismissal of an absent seller snoozes nothing";
}

}  // namespace
}  // namespace thornveil
