// The resource wiseman's offer, drawn as he starts his visit.
#include "game/visitors/Worker_Wiseman.hpp"

#include <gtest/gtest.h>

#include "engine/core/Random.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::testing {
namespace {

using C = worker_group::Classes;

// Drives Worker_Wiseman directly through its Use methods, with no king, walk or bubble; the
// settings, request table and save that it reads are all supplied here.
class WorkerWisemanTest : public EngineTest {
 protected:
  WorkerWisemanTest() {
    holder_ = engine::GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    GameSettingData& s = holder_->GameSetting->gameSettingData;
    // Lies outside the 10 to 12 range on purpose, so the amount alone tells a first-visit reward
    // from a later draw.
    s.wisemanRewardFirstTime = 25;
    s.wisemanRewardMin = 10;
    s.wisemanRewardMax = 12;
    s.wisemanAllResourcesMinBeforePopGem = 300;
    // A village of this size can also qualify for gems; the gem rows below add no workers, so
    // there the starter pack alone decides.
    s.workerCountNeedToSpawnIAPWorker = 5;
    holder_->GameDatabase = std::make_shared<Game_Database>();
    StepFrames(1);
    save_.InitializeWorldData(0, 0);
    // SaveStatic keeps a pointer to the fixture's own save, which is why the destructor sets it
    // back to null before save_ goes away.
    SaveStatic::SetSave(&save_);
    wiseman_ = engine::GameObject::Create("Wiseman")->AddComponent<Worker_Wiseman>();
  }
  ~WorkerWisemanTest() override { SaveStatic::SetSave(nullptr); }

  Save::Data& World() { return *save_.GetWorldData(0); }
  void Store(int wood, int stone, int marble, int food, int gem) {
    Inventory& inv = World().inventory;
    inv.StorageStore(wood, CurrencyType::Wood);
    inv.StorageStore(stone, CurrencyType::Stone);
    inv.StorageStore(marble, CurrencyType::Marble);
    inv.StorageStore(food, CurrencyType::Food);
    inv.StorageStore(gem, CurrencyType::Gem);
  }
  void StarterPackBought() {
    save_.iap_Inventory.AddTimeOut(SettingConst::STARTER_PACK_UID(), 10.0f, true, false, false);
    save_.iap_Inventory.MarkAsBought(SettingConst::STARTER_PACK_UID());
  }

  Scriptable_Object_Holder* holder_ = nullptr;
  Save save_;
  Worker_Wiseman* wiseman_ = nullptr;
};

TEST_F(WorkerWisemanTest, TheFirstVisitAlwaysOffersTheFirstFood) {
  // Food is the only resource in store and there is plenty of it, so neither stock nor scarcity
  // can explain an offer of 25.
  Store(0, 0, 0, 5000, 0);
  wiseman_->Use(true, Worker_Wiseman::WisemanType::Wiseman);
  EXPECT_TRUE(wiseman_->IsUsing());
  EXPECT_EQ(wiseman_->RewardCurrencyType(), CurrencyType::Food);
  EXPECT_EQ(wiseman_->RewardAmount(), 25);
}

TEST_F(WorkerWisemanTest, LaterVisitsOfferTheScarcestResourceGemsOnlyWhenEligibleAndSomethingReachesTheMinimum) {
  // Marks the first visit as done; otherwise each row would get the fixed food offer.
  save_.isFirstWisemanPass = true;
  struct Row {
    int food;
    bool bought;
    CurrencyType expected;
  } rows[] = {
      {500, true, CurrencyType::Gem},    // food reaches the minimum: gems (20) are scarcer
      {100, true, CurrencyType::Food},   // nothing reaches it: gems are no candidate
      {500, false, CurrencyType::Food},  // no starter pack and a small village: no gems
  };
  for (const Row& r : rows) {
    // Stock and purchases start afresh for each row, because Store() adds to what is there and an
    // earlier purchase would keep gems eligible.
    World().inventory = Inventory{};
    save_.iap_Inventory.datas.clear();
    // Wood, stone and marble stay at zero and yet are not expected as the answer: a resource with
    // nothing in store does not count as the scarcest.
    Store(0, 0, 0, r.food, 20);
    if (r.bought) StarterPackBought();
    wiseman_->Use(true, Worker_Wiseman::WisemanType::Wiseman);
    EXPECT_EQ(wiseman_->RewardCurrencyType(), r.expected) << r.food << " " << r.bought;
    // No table row for the currency: a draw in the configured range.
    EXPECT_GE(wiseman_->RewardAmount(), 10);
    EXPECT_LE(wiseman_->RewardAmount(), 12);
  }
}

TEST_F(WorkerWisemanTest, ATableRowScalesWithItsNormalProducers) {
  save_.isFirstWisemanPass = true;
  Wiseman_Request_List::Data row;
  row.currencyType = CurrencyType::Wood;
  row.baseAmount = 10.0f;
  row.classes1 = C::Woodcutter;
  row.classes2 = C::Null;
  row.basePow = 1.5f;
  holder_->GameDatabase->wiseman_Request_List.datas = {row};
  // Wood at 50 is the smallest stock that is not zero, so the offer falls on the currency that has
  // a table row.
  Store(50, 0, 0, 500, 0);
  // One woodcutter makes the producer count 1, so the base stays 10 before the power is applied.
  World().save_Workers.AddWorker(C::Woodcutter, "a", "G", false, "", false, false, worker_group::SubClasses::None);
  wiseman_->Use(true, Worker_Wiseman::WisemanType::Wiseman);
  EXPECT_EQ(wiseman_->RewardCurrencyType(), CurrencyType::Wood);
  EXPECT_EQ(wiseman_->RewardAmount(), 31) << "10^1.5 = 31.62 truncated";

  struct Case {
    float base, pow;
    int count1, count2, expected;
  } cases[] = {{10, 1.5f, 0, 0, 31}, {10, 0, 2, 3, 50}, {4, 2, 1, 1, 64}, {1e9f, 3, 1, 0, 2147483647}};
  for (const Case& c : cases) {
    row.baseAmount = c.base;
    row.basePow = c.pow;
    EXPECT_EQ(Worker_Wiseman::RewardAmountFor(row, c.count1, c.count2), c.expected) << c.base << " " << c.pow;
  }
}

TEST_F(WorkerWisemanTest, HealerAndSpeedWisemenDrawNoReward) {
  // The first pass is still open here, so a draw would show up as 25; an amount of 0 means that
  // none was made.
  wiseman_->UseHealing(true);
  EXPECT_EQ(wiseman_->RewardAmount(), 0);
  wiseman_->UseSpeed(true);
  EXPECT_EQ(wiseman_->Type(), Worker_Wiseman::WisemanType::WisemanSpeed);
  EXPECT_EQ(wiseman_->RewardAmount(), 0);
}

}  // namespace
}  // namespace thornveil::testing
