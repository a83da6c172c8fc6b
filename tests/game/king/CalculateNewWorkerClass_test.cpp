// The next normal hire: which classes the world's hiring order offers for the worker count, the
// food price, the saved offer across a reload, and how many offers the storage can pay.
#include "game/king/CalculateNewWorkerClass.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "tests/support/New_Save.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using engine::GameObject;
using C = worker_group::Classes;
using T = NewWorkerClasses::Type;

// Designated initializers name just the classes a hiring row offers; the rest stay false.
struct Included {
  bool builder = false, farmer = false, harvester = false, hunter = false, miner = false, woodcutter = false;
};

New_Worker_Order::Data OrderRowOf(Included in, int food) {
  New_Worker_Order::Data row;
  row.isBuilderIncluded = in.builder;
  row.isFarmerIncluded = in.farmer;
  row.isHarvesterIncluded = in.harvester;
  row.isHunterIncluded = in.hunter;
  row.isMinerIncluded = in.miner;
  row.isWoodcutterIncluded = in.woodcutter;
  row.resource_Need = food;
  return row;
}

class CalculateNewWorkerClassTest : public testing::EngineTest {
 protected:
  CalculateNewWorkerClassTest() {
    holder_ = testing::HolderWithNewSave([this] { StepFrames(1); });
    // The unlock table gets a row for both features the tests open. Unlock then adds the key to
    // the save, so both start out locked.
    for (const char* key : {Unlock_List::MINER, Unlock_List::SPECIAL_GACHAPON}) {
      Unlock_List::Data row;
      row.unlockFeature = key;
      holder_->GameDatabase->unlock_List.datas.push_back(row);
    }
    calc_ = GameObject::Create("Calculator")->AddComponent<CalculateNewWorkerClass>();
  }
  ~CalculateNewWorkerClassTest() override { SaveStatic::SetSave(nullptr); }

  Save::Data& World() { return *holder_->SaveData(); }
  // The same table goes into all three slots, so the result does not depend on which of them the
  // current world reads.
  void SetOrder(std::vector<New_Worker_Order::Data> rows) {
    New_Worker_Order order;
    order.datas = std::move(rows);
    holder_->GameDatabase->new_Worker_Order = {order, order, order};
    holder_->LoadWorldSprite();
  }
  // Replaces the saved workers, so n is the exact count that picks the hiring row: 0 workers read
  // the first row, 1 the second.
  void SetWorkers(int n) {
    World().save_Workers.datas.clear();
    for (int i = 0; i < n; ++i)
      World().save_Workers.AddWorker(C::Woodcutter, std::to_string(i), "G", false, "", false, false,
                                     worker_group::SubClasses::None);
  }
  void Unlock(const char* key) { holder_->Save().unlockedFeatures.push_back(key); }
  // A fresh offer for the current count, as after a recruit trade.
  std::pair<C, C> Fresh() {
    // Both the saved offer and the calculated flag must be cleared. With the flag alone reset,
    // Calculate would bring the saved offer back; with the save alone cleared, it would leave the
    // computed offer as it is.
    World().leftClassNormal = World().rightClassNormal = T::None;
    calc_->SetIsCalculate(false);
    calc_->Calculate(false);
    return {calc_->WorkerClassLeftSide, calc_->WorkerClassRightSide};
  }

  Scriptable_Object_Holder* holder_ = nullptr;
  CalculateNewWorkerClass* calc_ = nullptr;
};

TEST_F(CalculateNewWorkerClassTest, ACountPastTheTablesEndTakesTheLastRowsClassesAndCost) {
  SetOrder({OrderRowOf({.hunter = true}, 5), OrderRowOf({.harvester = true}, 8),
            OrderRowOf({.builder = true, .miner = true}, 20)});
  // With three rows, 2 workers land exactly on the last row, while 3 and 9 lie past the end and
  // must be held to it.
  for (int workers : {2, 3, 9}) {
    SCOPED_TRACE(workers);
    SetWorkers(workers);
    EXPECT_EQ(Fresh(), std::pair(C::Builder, C::Miner));
    calc_->CalculateNewWorkerCost();
    EXPECT_EQ(calc_->cost, 20);
    EXPECT_EQ(World().leftClassNormal, T::NormalBuilder);
    EXPECT_EQ(World().rightClassNormal, T::NormalMiner);
  }
}

TEST_F(CalculateNewWorkerClassTest, TwoIncludedClassesComeInTheFixedOrderWhateverTheDraw) {
  struct Case {
    Included in;
    C left, right;
  };
  const Case cases[] = {
      {{.builder = true, .woodcutter = true}, C::Builder, C::Woodcutter},
      {{.farmer = true, .hunter = true}, C::Farmer, C::Hunter},
      {{.harvester = true, .miner = true}, C::Harvester, C::Miner},
      {{.hunter = true, .woodcutter = true}, C::Hunter, C::Woodcutter},
      {{.builder = true, .farmer = true}, C::Builder, C::Farmer},
  };
  // Four workers are past the two fixed first hires, and past the end of a one-row table, so the
  // single row applies.
  SetWorkers(4);
  for (const Case& c : cases) {
    SetOrder({OrderRowOf(c.in, 1)});
    // Repeated because a random left and right would pass a single try half the time; twenty in a
    // row rule that out.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Fresh(), std::pair(c.left, c.right));
  }
}

TEST_F(CalculateNewWorkerClassTest, ARowWithNoClassFallsBackAndKeepsTheLockedMinerOut) {
  SetOrder({OrderRowOf({}, 1)});
  SetWorkers(4);
  std::map<C, int> left, right;
  // With 3000 draws a one-third share is 1000 with a standard deviation of about 26, so a
  // tolerance of 150 leaves room for chance yet catches a wrong share.
  const int draws = 3000;
  for (int i = 0; i < draws; ++i) {
    auto [l, r] = Fresh();
    ++left[l];
    ++right[r];
  }
  EXPECT_EQ(left.size(), 3u);
  for (C c : {C::Farmer, C::Harvester, C::Hunter}) EXPECT_NEAR(left[c], draws / 3, 150) << static_cast<int>(c);
  // The size must be read before right[C::Miner] below, because indexing a map inserts the missing
  // key and would make it 3.
  EXPECT_EQ(right.size(), 2u);
  EXPECT_EQ(right[C::Miner], 0);
  // Woodcutter takes 2000 of the 3000 and builder 1000, so the share that miner would have had
  // goes to woodcutter and is not split between the two.
  EXPECT_NEAR(right[C::Woodcutter], draws * 2 / 3, 150);
  EXPECT_NEAR(right[C::Builder], draws / 3, 150);

  Unlock(Unlock_List::MINER);
  // Clearing drops the old tallies and also the zero entry for miner that the lookup above put in,
  // so the new size counts drawn classes alone.
  right.clear();
  for (int i = 0; i < 600; ++i) ++right[Fresh().second];
  EXPECT_EQ(right.size(), 3u);
  EXPECT_GT(right[C::Miner], 0);
}

TEST_F(CalculateNewWorkerClassTest, ThreeOrMoreClassesAlwaysDifferAndOfferMinerOnlyOnceUnlocked) {
  // The row includes miner on purpose: being listed is not enough while the feature is locked.
  SetOrder({OrderRowOf({.harvester = true, .miner = true, .woodcutter = true}, 1)});
  SetWorkers(5);
  std::set<C> offered;
  for (int i = 0; i < 1000; ++i) {
    auto [l, r] = Fresh();
    ASSERT_NE(l, r);
    ASSERT_NE(l, C::Miner);
    ASSERT_NE(r, C::Miner);
    offered.insert(l);
    offered.insert(r);
  }
  // The redraw runs over every basic class, so classes the row leaves out come up too.
  EXPECT_TRUE(offered.count(C::Hunter) || offered.count(C::Builder) || offered.count(C::Farmer));
  Unlock(Unlock_List::MINER);
  bool miner = false;
  for (int i = 0; i < 300; ++i) {
    auto [l, r] = Fresh();
    ASSERT_NE(l, r);
    miner |= l == C::Miner || r == C::Miner;
  }
  EXPECT_TRUE(miner);
}

TEST_F(CalculateNewWorkerClassTest, TheFirstTwoHiresAreASingleHunterThenASingleHarvester) {
  // Neither row lists hunter or harvester, so the offers below can't have come from the table.
  SetOrder({OrderRowOf({.builder = true, .woodcutter = true}, 3), OrderRowOf({.farmer = true, .miner = true}, 4)});
  SetWorkers(0);
  EXPECT_EQ(Fresh(), std::pair(C::Hunter, C::Null));
  EXPECT_EQ(World().leftClassNormal, T::NormalHunter);
  EXPECT_EQ(World().rightClassNormal, T::None);
  SetWorkers(1);
  EXPECT_EQ(Fresh(), std::pair(C::Harvester, C::Null));
  calc_->CalculateNewWorkerCost();
  // The class is fixed for the second hire but the price still follows the table: one worker reads
  // the second row, which costs 4.
  EXPECT_EQ(calc_->cost, 4);
}

TEST_F(CalculateNewWorkerClassTest, TheOfferStaysUntilClearedAndSurvivesAReload) {
  SetOrder({OrderRowOf({.builder = true, .farmer = true}, 3)});
  SetWorkers(3);
  EXPECT_EQ(Fresh(), std::pair(C::Builder, C::Farmer));
  // A changed table does not move a computed offer, nor, once reset, the saved one.
  SetOrder({OrderRowOf({.hunter = true, .miner = true}, 3)});
  // No reset here, so this call must leave the computed offer alone although the table now says
  // hunter and miner.
  calc_->Calculate(false);
  EXPECT_EQ(calc_->WorkerClassLeftSide, C::Builder);
  // With the flag cleared Calculate runs again, and this time it is the offer in the save that
  // wins over the new table.
  calc_->SetIsCalculate(false);
  calc_->Calculate(false);
  EXPECT_EQ(calc_->WorkerClassRightSide, C::Farmer);

  std::optional<Save> reloaded = Save::CreateFromJSON(holder_->Save().ToJSON(), true);
  ASSERT_TRUE(reloaded);
  holder_->SetSave(std::move(*reloaded));
  // SaveStatic has to point at the holder's reloaded save before a new calculator reads from it.
  SaveStatic::SetSave(&holder_->Save());
  engine::Destroy(&calc_->gameObject());
  // The old calculator goes away during this frame; the new one starts with no classes, so what it
  // shows after Calculate can only come from the save.
  StepFrames(1);
  calc_ = GameObject::Create("Calculator")->AddComponent<CalculateNewWorkerClass>();
  EXPECT_EQ(calc_->WorkerClassLeftSide, C::Null);
  calc_->Calculate(false);
  EXPECT_EQ(calc_->WorkerClassLeftSide, C::Builder);
  EXPECT_EQ(calc_->WorkerClassRightSide, C::Farmer);
}

TEST_F(CalculateNewWorkerClassTest, AnEmptyOrderTableMakesNoOfferAndCostsNothing) {
  SetOrder({});
  SetWorkers(3);
  EXPECT_EQ(Fresh(), std::pair(C::Null, C::Null));
  EXPECT_EQ(World().leftClassNormal, T::None);
  // A nonzero start value shows that the empty table really writes 0 and does not just leave the
  // cost untouched.
  calc_->cost = 9;
  calc_->CalculateNewWorkerCost();
  EXPECT_EQ(calc_->cost, 0);
}

TEST_F(CalculateNewWorkerClassTest, TheAlertCountsTheOffersTheStorageCanPay) {
  holder_->GameSetting->gameSettingData.hiringBoardSpecialTypeCostAmount = 50;
  calc_->cost = 30;
  struct Case {
    int food, gems;
    bool unlocked;
    int alerts;
  };
  // With prices of 30 food and 50 gems, {30, 50, false} gives 1 because gems don't count while the
  // feature is locked, and {29, 49, true} gives 0 because both are one short.
  const Case cases[] = {
      {0, 0, false, 0}, {30, 0, false, 1}, {30, 50, false, 1}, {0, 50, true, 1}, {30, 50, true, 2}, {29, 49, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.food << " food " << c.gems << " gems " << c.unlocked);
    auto& inv = World().inventory;
    // Using up the whole stored amount empties the storage, so the amounts of one case don't add
    // to the next.
    inv.StorageUse(inv.GetStorageAmount(CurrencyType::Food), CurrencyType::Food, true);
    inv.StorageUse(inv.GetStorageAmount(CurrencyType::Gem), CurrencyType::Gem, true);
    inv.StorageStore(c.food, CurrencyType::Food);
    inv.StorageStore(c.gems, CurrencyType::Gem);
    // An unlock is not undone between cases, so the locked ones have to come first in the table;
    // the check keeps the key from being added twice.
    if (c.unlocked && !holder_->IsFeatureUnlock(Unlock_List::UnlockType::SpecialGachapon))
      Unlock(Unlock_List::SPECIAL_GACHAPON);
    EXPECT_EQ(calc_->GetAlertCount(), c.alerts);
  }
}

}  // namespace
}  // namespace thornveil
