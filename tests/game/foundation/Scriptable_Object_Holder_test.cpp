/*
 * Checks how Scriptable_Object_Holder starts and what it answers afterwards: the loaded save and
 * its corrected world, the device tier, build costs, per-world caches and the design data.
 * HolderTest puts the holder on an inactive object, assigns its data, activates it and lets a
 * stepped frame start it. A save reaches the holder through storage, so WriteSave has to come
 * before that frame. HolderDesignDataTest assigns nothing and lets the holder read a data folder
 * instead.
 */
#include "game/foundation/Scriptable_Object_Holder.hpp"

#include <gtest/gtest.h>

#include "engine/core/RunState.hpp"
#include "engine/device/Device.hpp"
#include "engine/storage/Storage.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/New_Building_Order.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Zone.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class HolderTest : public testing::EngineTest {
 protected:
  // Three worlds; world w's single order entry is a decoration costing 0.8 + w.
  static std::shared_ptr<Game_Database> Database() {
    auto db = std::make_shared<Game_Database>();
    for (int w = 0; w < 3; ++w) {
      New_Building_Order order;
      order.datas.push_back({});
      order.datas.back().isDecoration = true;
      order.decorationData.push_back({0.8f + static_cast<float>(w), 1.0f});
      db->new_Building_Order.push_back(order);
    }
    return db;
  }
  // The object is created inactive so that the database and settings are in place before the
  // holder wakes. With no argument the database stays null, while the settings are still given.
  // The holder has not started when this returns; the caller steps a frame for that.
  Scriptable_Object_Holder* Holder(std::shared_ptr<Game_Database> db = nullptr) {
    auto* o = engine_->CreateObject("Holder", nullptr, false);
    auto* h = o->AddComponent<Scriptable_Object_Holder>();
    h->GameDatabase = std::move(db);
    auto settings = std::make_shared<Game_Settings>();
    settings->gameSettingData.smallBuildingCostMultiplier = 0.5f;
    h->GameSetting = settings;
    o->SetActive(true);
    return h;
  }
  void WriteSave(bool initialised, std::vector<int> watched, int world) {
    Save save;
    save.isInitialize = initialised;
    save.cutSceneWatched = std::move(watched);
    save.currentWorld = world;
    // ASSERT_TRUE leaves only this helper: a failed write marks the test as failed, but the caller
    // carries on.
    ASSERT_TRUE(Storage::Write(Save::AppPath() / "qen", save.ToJSON()));
  }
};

TEST_F(HolderTest, LoadsTheSaveWhenItStartsAndCorrectsTheWorld) {
  struct Case {
    int world;
    int expected;
  };
  // The database has worlds 0 to 2. So 7, -1 and 3, the first index past the end, fall back to 0,
  // and 2, the last valid one, is kept.
  for (Case c : {Case{7, 0}, Case{-1, 0}, Case{3, 0}, Case{2, 2}}) {
    SCOPED_TRACE(c.world);
    // Each pass stands for a fresh launch: run-wide values are reset here, and the holder is
    // destroyed with one more frame at the end, before the next one is made.
    engine::RunState::ResetAll();
    WriteSave(true, {0}, c.world);
    auto* h = Holder(Database());
    EXPECT_FALSE(Scriptable_Object_Holder::isSaveLoading) << "not before it starts";
    StepFrames(1);
    EXPECT_FALSE(Scriptable_Object_Holder::isSaveLoading);
    EXPECT_EQ(DataHolder::Data(), h);
    // Compared by address: the static access must give the holder's own save, not a copy of it.
    EXPECT_EQ(SaveStatic::Save(), &h->Save());
    EXPECT_EQ(h->Save().currentWorld, c.expected);
    ASSERT_NE(h->SaveData(), nullptr);
    EXPECT_EQ(h->SaveData()->world, c.expected);
    Destroy(&h->gameObject());
    StepFrames(1);
  }
}

TEST_F(HolderTest, UnseenIntroPreparesWorldZeroWithoutChangingTheSave) {
  // The watched list holds 1 but not 0, unlike the {0} of the other tests, which is what leaves
  // the intro unseen. World 2 stays in the save, yet world 0 has a record after the start.
  WriteSave(true, {1}, 2);
  auto* h = Holder(Database());
  StepFrames(1);
  EXPECT_EQ(h->Save().currentWorld, 2);
  EXPECT_NE(h->Save().GetWorldData(0), nullptr);
}

TEST_F(HolderTest, PlatformTierByMemory) {
  struct Case {
    int mb;
    Scriptable_Object_Holder::PlatformSpec tier;
  };
  using P = Scriptable_Object_Holder::PlatformSpec;
  // Both sides of each boundary: 2048 is still Low and 2049 Medium, 3071 is still Medium and 3072
  // High.
  for (Case c : {Case{2048, P::Low}, Case{2049, P::Medium}, Case{3071, P::Medium}, Case{3072, P::High}}) {
    SCOPED_TRACE(c.mb);
    Device::Facts().systemMemoryMB = c.mb;
    // A new holder for each case, because the first answer is kept: raising the memory to 8000
    // afterwards no longer changes the tier.
    Scriptable_Object_Holder fresh;
    EXPECT_EQ(fresh.GetPlatformSpec(), c.tier);
    Device::Facts().systemMemoryMB = 8000;
    EXPECT_EQ(fresh.GetPlatformSpec(), c.tier) << "computed once";
  }
}

TEST_F(HolderTest, DecorationCostIsAtLeastOneOnlyWithANode) {
  auto* h = Holder(Database());
  StepFrames(1);
  Object_Resources_Data data;
  data.buildingsType = Object_Resources_Data::BuildingsType::Decoration;
  // Small selects the multiplier of 0.5 that Holder() put into the settings.
  data.objectSize = Object_Resources_Data::ObjectSize::Small;
  auto* node = engine_->CreateObject("Deco")->AddComponent<Object_Resources>();
  node->object_Resources_Data = &data;
  EXPECT_EQ(h->GetBuilderActionCost(0, node->object_Resources_Data), 1) << "0.8 × 0.5 = 0.4 is charged as 1";
  EXPECT_EQ(h->GetBuilderActionCost(0, nullptr), 0) << "the raw 0.8, truncated";
}

TEST_F(HolderTest, WorldSwitchDropsTheCachesOfTheOldWorld) {
  WriteSave(true, {0}, 0);
  auto* h = Holder(Database());
  StepFrames(1);
  const New_Building_Order* first = h->NewBuildingOrder();
  ASSERT_EQ(first, &h->GameDatabase->new_Building_Order[0]);
  // Changing currentWorld alone does not refresh the cached order. A world switch also needs
  // LoadWorldSprite, after which the order and the save record are looked up for the new world.
  h->Save().currentWorld = 1;
  h->Save().InitializeWorldData(1, 0);
  EXPECT_EQ(h->NewBuildingOrder(), first) << "cached until the switch";
  h->LoadWorldSprite();
  EXPECT_EQ(h->NewBuildingOrder(), &h->GameDatabase->new_Building_Order[1]);
  ASSERT_NE(h->SaveData(), nullptr);
  EXPECT_EQ(h->SaveData()->world, 1);
}

// Starting a new world grows the list of world records, which moves them: the current world's
// record is still the one the holder answers, never the old place.
TEST_F(HolderTest, TheCurrentWorldsRecordStaysRightWhenANewWorldIsStarted) {
  WriteSave(true, {0}, 0);
  auto* h = Holder(Database());
  StepFrames(1);
  ASSERT_NE(h->SaveData(), nullptr);
  for (int world = 1; world < 3; ++world) h->Save().InitializeWorldData(world, 0);
  // Asked for again after the list has grown, because a pointer taken before the loop may no
  // longer point at a record.
  Save::Data* current = h->SaveData();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current, h->Save().GetWorldData(0));
  EXPECT_EQ(current->world, 0);
}

TEST_F(HolderTest, KeepsTheLastFarthestZoneDistance) {
  auto* h = Holder();
  StepFrames(1);
  // The event is static and names no holder; the started holder takes the value into MaxDistance
  // by itself.
  Zone::onMaxDistanceChanged().Raise(31.5f);
  EXPECT_FLOAT_EQ(h->MaxDistance, 31.5f);
  // This holder belongs to no object and is made after the event was raised, so it answers the
  // default distance and not 31.5.
  Scriptable_Object_Holder loose;
  EXPECT_FLOAT_EQ(loose.FarestDistance(), Scriptable_Object_Holder::DEFAULT_FAREST_DISTANCE);
}

}  // namespace
}  // namespace thornveil

namespace thornveil {
namespace {

class HolderDesignDataTest : public testing::EngineTest {
 protected:
  Scriptable_Object_Holder* StartHolder() {
    // The object is active from the start and gets no data, so the holder has to load from
    // designDataFolder. The test must set that folder before calling this.
    auto* h = engine_->CreateObject("Holder")->AddComponent<Scriptable_Object_Holder>();
    StepFrames(2);
    return h;
  }
  bool Warned() {
    for (auto& e : log_->Entries())
      if (e.level >= LogLevel::Warning) return true;
    return false;
  }
};

// The data the build imported and checked, as the game loads it.
TEST_F(HolderDesignDataTest, LoadsTheBuiltDesignDataWithoutAWarning) {
  Scriptable_Object_Holder::designDataFolder = std::filesystem::path(TEST_BIN_DIR) / ".." / "data";
  auto* h = StartHolder();
  ASSERT_TRUE(h->GameDatabase);
  ASSERT_TRUE(h->GameSetting);
  EXPECT_EQ(h->GameDatabase->new_Worker_Order.size(), 3u);
  EXPECT_GT(h->GameSetting->gameSettingData.initialFood, 0);
  EXPECT_FALSE(Warned());
}

TEST_F(HolderDesignDataTest, AMissingDataFolderWarnsAndLeavesTheDataEmpty) {
  Scriptable_Object_Holder::designDataFolder = std::filesystem::path(TEST_BIN_DIR) / "no-such-folder";
  auto* h = StartHolder();
  EXPECT_FALSE(h->GameDatabase);
  EXPECT_TRUE(Warned());
}

// Each world's commander product comes from the database's list, unless a scene gave its own.
TEST_F(HolderTest, TheCommanderProductFollowsTheCurrentWorld) {
  auto db = Database();
  for (const char* uid : {"IAP_040", "IAP_040_W2"}) {
    IAP_Other_Data p;
    p.uid = uid;
    db->iap_Other_Datas.push_back(p);
  }
  // The position in this list is the world number. World 2 has a uid, but no product carries
  // IAP_040_W9, so it gives null, as do 3, past the end, and -1.
  db->commanderIAPUids = {"IAP_040", "IAP_040_W2", "IAP_040_W9"};
  auto* h = Holder(db);
  const int worlds[] = {0, 1, 2, 3, -1};
  const char* expected[] = {"IAP_040", "IAP_040_W2", nullptr, nullptr, nullptr};
  for (int i = 0; i < 5; ++i) {
    h->Save().currentWorld = worlds[i];
    const IAP_Other_Data* product = h->CommanderIAPData();
    if (expected[i])
      EXPECT_TRUE(product && product->uid == expected[i]) << worlds[i];
    else
      EXPECT_EQ(product, nullptr) << worlds[i];
  }
  IAP_Other_Data own;
  own.uid = "OWN";
  // The holder's own list replaces the database's as a whole. It has one entry, so world 1 gives
  // null and does not fall back to IAP_040_W2.
  h->_commanderIAPDatas = {&own};
  h->Save().currentWorld = 1;
  EXPECT_EQ(h->CommanderIAPData(), nullptr);
  h->Save().currentWorld = 0;
  EXPECT_EQ(h->CommanderIAPData(), &own);
}

}  // namespace
}  // namespace thornveil
