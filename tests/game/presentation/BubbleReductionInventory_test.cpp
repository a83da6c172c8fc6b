/*
 * Checks the snooze list for bubbles: rows keyed by type, or by uid and type, each with a timer
 * that ends in a time-out event. Play time goes in through TimePass and time away through
 * NextSession, and a next-session row listens only to the latter. The fixture supplies a small
 * timer table and collects both time-out events into one list, so tests can compare what was
 * announced and in which order.
 */
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"

#include <gtest/gtest.h>

#include "game/presentation/bubbles/BubbleReductionData.hpp"

namespace thornveil {
namespace {

using Type = BubbleReductionInventory::ReductionType;

class SnoozeTest : public ::testing::Test {
 protected:
  SnoozeTest() {
    table_.datas.push_back({Type::Commander, 120.0f, false});
    table_.datas.push_back({Type::Vip, 50.0f, true});
    // A time-out by type alone carries no uid, so it is stored with an empty one.
    subs_.push_back(BubbleReductionInventory::onTimeOut.Subscribe([this](Type t) { outs_.push_back({"", t}); }));
    subs_.push_back(BubbleReductionInventory::onTimeOutUID.Subscribe(
        [this](std::string uid, Type t) { outs_.push_back({uid, t}); }));
  }
  // The start of a game after time away: the time-away step, then the count-down.
  void GameStart(float away) {
    list_.NextSession(away);
    list_.TimePass(away);
  }

  BubbleReductionData table_;
  // Points at table_, which is declared first and therefore outlives it.
  engine::ScopedRunValue<const BubbleReductionData*> reduction_{BubbleReductionInventory::reductionData, &table_};
  BubbleReductionInventory list_;
  std::vector<engine::Subscription> subs_;
  std::vector<std::pair<std::string, Type>> outs_;
};

TEST_F(SnoozeTest, TimersComeFromTheTableOrTheDefault) {
  list_.Add(Type::Boss, 0);
  list_.Add(Type::Commander, 0);
  list_.Add(Type::Vip, 0);
  // Boss has no row in the table and gets the default of 900. Vip is marked for the next session,
  // so it gets 3600, not the 50 in its row.
  EXPECT_FLOAT_EQ(list_.GetData(Type::Boss)->timer, 900.0f);
  EXPECT_FLOAT_EQ(list_.GetData(Type::Commander)->timer, 120.0f);
  EXPECT_FLOAT_EQ(list_.GetData(Type::Vip)->timer, 3600.0f);
  EXPECT_TRUE(list_.GetData(Type::Vip)->isNextSession);
  list_.Add(Type::Dungeon, -5);  // a row that would start expired is not kept
  EXPECT_EQ(list_.GetData(Type::Dungeon), nullptr);
}

TEST_F(SnoozeTest, NineHundredSecondsWithFiveHundredAwayEndAtTheStart) {
  list_.Add(Type::Boss, 0);
  // 900 - 500 leaves 400 after NextSession, and TimePass takes the same 500 again, which ends the
  // row.
  GameStart(500);  // both steps take the 500 s
  EXPECT_EQ(list_.GetData(Type::Boss), nullptr);
  EXPECT_EQ(outs_, (std::vector<std::pair<std::string, Type>>{{"", Type::Boss}}));
}

TEST_F(SnoozeTest, PlayTimeCountsDownButNeverANextSessionRow) {
  list_.Add(Type::Boss, 0);
  list_.Add(Type::Vip, 0);
  list_.TimePass(899);
  EXPECT_NE(list_.GetData(Type::Boss), nullptr);
  // 899 + 1 makes exactly 900: a timer that reaches zero is over.
  list_.TimePass(1);
  EXPECT_EQ(list_.GetData(Type::Boss), nullptr);
  list_.TimePass(100000);
  EXPECT_FLOAT_EQ(list_.GetData(Type::Vip)->timer, 3600.0f);
  // Only NextSession counts for Vip: 3600 - 3000 leaves 600, and the next start takes those. Were
  // TimePass to count too, the row would already be gone after this line.
  GameStart(3000);
  ASSERT_NE(list_.GetData(Type::Vip), nullptr);
  GameStart(600);
  EXPECT_EQ(list_.GetData(Type::Vip), nullptr);
  EXPECT_EQ(outs_.back(), (std::pair<std::string, Type>{"", Type::Vip}));
}

TEST_F(SnoozeTest, MinusOneMeansGoneUntilANewTimerReplacesIt) {
  list_.Add("tree_1", Type::Worker, -1);
  list_.TimePass(1e6f);
  GameStart(1e6f);
  ASSERT_NE(list_.GetData("tree_1", Type::Worker), nullptr);
  EXPECT_TRUE(list_.GetData("tree_1", Type::Worker)->isGone);
  list_.Add("tree_1", Type::Worker, 0);  // 0 leaves an existing row alone
  EXPECT_TRUE(list_.GetData("tree_1", Type::Worker)->isGone);
  list_.Add("tree_1", Type::None, 120);  // None finds the row by uid alone
  EXPECT_FALSE(list_.GetData("tree_1", Type::Worker)->isGone);
  list_.TimePass(120);
  // The row was found by uid through None, yet it is announced as Worker: the lookup type does not
  // overwrite the stored one.
  EXPECT_EQ(outs_, (std::vector<std::pair<std::string, Type>>{{"tree_1", Type::Worker}}));
}

TEST_F(SnoozeTest, ListenersMayChangeTheListWhileTimeOutsAreAnnounced) {
  list_.Add("a", Type::Worker, 10);
  list_.Add("b", Type::Worker, 10);
  list_.Add(Type::Boss, 500);
  // Removes and adds rows in the middle of the announcement, which would invalidate a plain walk
  // over the live list. Both old rows must still be announced and both new ones kept, leaving 2.
  auto sub = BubbleReductionInventory::onTimeOutUID.Subscribe([this](std::string uid, Type) {
    list_.Remove(Type::Boss, false);
    list_.Add(uid + "_again", Type::Worker, 30);
  });
  list_.TimePass(10);
  EXPECT_EQ(list_.datas.size(), 2u);
  EXPECT_NE(list_.GetData("a_again", Type::Worker), nullptr);
  EXPECT_NE(list_.GetData("b_again", Type::Worker), nullptr);
}

TEST_F(SnoozeTest, RemoveAnnouncesOnlyWhenAsked) {
  list_.Add(Type::Boss, 0);
  list_.Add("", Type::Dungeon, 50);
  list_.Remove(Type::Boss, false);
  list_.Remove("", Type::Dungeon, true);
  EXPECT_TRUE(list_.datas.empty());
  EXPECT_EQ(outs_, (std::vector<std::pair<std::string, Type>>{{"", Type::Dungeon}}));
}

}  // namespace
}  // namespace thornveil
