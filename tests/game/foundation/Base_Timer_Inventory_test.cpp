/*
 * Checks a store of named countdown rows: adding and renewing them, letting time pass, timing out,
 * pausing, buying and deleting. Each test builds its own store, moves time by hand with OnTimePass
 * and reads the row back through GetData. IAP_Inventory and ReviewManInventory report through
 * static events, so those tests subscribe before they step the time.
 */
#include "game/foundation/Base_Timer_Inventory.hpp"

#include <gtest/gtest.h>

#include "game/foundation/IAP_Inventory.hpp"
#include "game/foundation/ReviewManInventory.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"

namespace thornveil {
namespace {

TEST(Base_Timer_Inventory, AddTimeOutRenewRules) {
  // The second AddTimeOut asks for 300 on a row that began at 100. A renewable row takes the new
  // time if it has timed out or if whenTimeOutOnly is false, so the first case keeps 100.
  struct Case {
    bool timedOut;
    bool renewable, whenTimeOutOnly;
    float expectedLeft;
  } cases[] = {
      {false, true, true, 100}, {true, true, true, 300}, {false, true, false, 300},
      {true, false, false, 0},  // not renewable: unchanged
  };
  for (auto& c : cases) {
    Base_Timer_Inventory t;
    t.AddTimeOut("wiseman", 100, false, false, false);
    if (c.timedOut) t.OnTimePass(150);
    float before = t.GetData("wiseman")->timeLeft;
    t.AddTimeOut("wiseman", 300, c.renewable, c.whenTimeOutOnly, false);
    auto* d = t.GetData("wiseman");
    // An expectedLeft of 0 means "whatever was left before": here 100 - 150 = -50 has to survive
    // the second call.
    EXPECT_EQ(d->timeLeft, c.expectedLeft == 0 ? before : c.expectedLeft);
    if (c.expectedLeft == 300) {
      EXPECT_FALSE(d->isTimeOut);
      EXPECT_TRUE(d->isHadTimer);
    }
  }
  Base_Timer_Inventory t;
  // A time of 0 makes a row without a timer, so even 1000 seconds cannot time it out.
  t.AddTimeOut("idle", 0, false, false, false);
  t.OnTimePass(1000);
  EXPECT_FALSE(t.IsTimeOut("idle"));
  EXPECT_FALSE(t.GetData("idle")->isHadTimer);
}

TEST(Base_Timer_Inventory, TimeOutNotifiesTimeOutThenStep) {
  std::vector<std::string> order;
  auto a = IAP_Inventory::onTimeOut.Subscribe([&](Base_Timer_Inventory::Data d) { order.push_back("out:" + d.uid); });
  auto b = IAP_Inventory::onTimeChanged.Subscribe([&](std::string uid) { order.push_back("step:" + uid); });
  IAP_Inventory t;
  t.AddTimeOut("IAP_001", 5, false, false, false);
  t.OnTimePass(7);
  EXPECT_EQ(t.GetData("IAP_001")->timeLeft, -2.0f);
  EXPECT_TRUE(t.IsTimeOut("IAP_001"));
  EXPECT_EQ(order, (std::vector<std::string>{"out:IAP_001", "step:IAP_001"}));
  // A row that is already out raises neither event again, so the list stays at two entries.
  t.OnTimePass(1);
  EXPECT_EQ(order.size(), 2u);
}

TEST(Base_Timer_Inventory, AwayTimeAndCutScenes) {
  Base_Timer_Inventory t;
  t.AddTimeOut("a", 100, false, false, true);
  t.OnTimePass(600);  // time away at game start: ignored by this row
  EXPECT_EQ(t.GetData("a")->timeLeft, 100.0f);
  t.OnTimePass(0.016f);
  EXPECT_FLOAT_EQ(t.GetData("a")->timeLeft, 100.0f - 0.016f);
  Cutscene::isUsing = true;
  t.OnTimePass(0.5f);
  EXPECT_FLOAT_EQ(t.GetData("a")->timeLeft, 100.0f - 0.016f);
}

TEST(Base_Timer_Inventory, PauseResumeBoughtAndDelete) {
  Base_Timer_Inventory t;
  t.AddTimeOut("x", 10, false, false, false);
  t.PauseTimeOut();
  t.OnTimePass(20);
  EXPECT_FALSE(t.IsTimeOut("x"));
  // With 0 left, the tiny step after the resume is enough to end the row.
  t.GetData("x")->timeLeft = 0;
  t.ResumeTimeOut("x");
  t.OnTimePass(0.01f);
  EXPECT_TRUE(t.IsTimeOut("x"));

  // Buying an unknown uid creates its row.
  t.MarkAsBought("new");
  EXPECT_EQ(t.GetData("new")->boughtCount, 1);
  EXPECT_TRUE(t.GetData("new")->isBought);
  t.MarkAsBought("new");
  EXPECT_EQ(t.GetData("new")->boughtCount, 2);
  t.AddTimeOut("b", 5, false, false, false);
  t.MarkAsBought("b");
  t.PauseTimeOut();
  EXPECT_TRUE(t.GetData("b")->isHadTimer);  // a bought row is frozen
  t.OnTimePass(10);
  EXPECT_FALSE(t.IsTimeOut("b"));
  t.DeleteTimeOut("b");
  EXPECT_EQ(t.GetData("b"), nullptr);
  t.DeleteTimeOut("missing");
}

TEST(ReviewManInventory, TimeOutRaisesReadyToSpawn) {
  int ready = 0;
  auto s = ReviewManInventory::onReviewUnitReadyToSpawn.Subscribe([&] { ++ready; });
  ReviewManInventory r;
  r.AddTimeOut("review-unit", 300, false, false, false);
  r.OnTimePass(299);
  EXPECT_EQ(ready, 0);
  // 299 + 1 leaves exactly 0, which already counts as timed out.
  r.OnTimePass(1);
  EXPECT_EQ(ready, 1);
}

}  // namespace
}  // namespace thornveil
