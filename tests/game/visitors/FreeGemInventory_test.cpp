/*
 * Exercises the free-gem claim records on their own, without engine or scene: each test fills an
 * inventory by hand, runs time, repair or the daily reset over it, and reads the records back.
 */
#include "game/visitors/FreeGemInventory.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace thornveil {
namespace {

TEST(FreeGemInventoryTest, OnlyRestingTotemsCountDownAndEachEndIsAnnouncedOnce) {
  FreeGemInventory inv;
  inv.AddData("A", 1).adWatchAmount = 1;
  inv.freeGemDatas.back().cooldown = 100.0f;
  inv.AddData("B", 1).cooldown = 50.0f;  // available: its leftover cooldown does not run
  std::vector<std::string> ended;
  // The event belongs to the class rather than to inv, so the uid it passes is what tells which
  // totem's rest ended.
  auto sub = FreeGemInventory::onCooldownEnd().Subscribe([&](std::string uid) { ended.push_back(uid); });
  // A has a used claim, so 100 - 60 leaves 40; B has none used and keeps its 50.
  inv.OnTimePass(60.0f);
  EXPECT_FLOAT_EQ(inv.GetData("A")->cooldown, 40.0f);
  EXPECT_FLOAT_EQ(inv.GetData("B")->cooldown, 50.0f);
  inv.OnTimePass(1000.0f);
  // The first long step overshoots A's remaining 40, stops at 0 and gives the claim back; this
  // second one finds A available and must not announce it again.
  inv.OnTimePass(1000.0f);
  EXPECT_EQ(ended, std::vector<std::string>{"A"});
  EXPECT_EQ(inv.GetData("A")->adWatchAmount, 0);
  EXPECT_FLOAT_EQ(inv.GetData("A")->cooldown, 0.0f);
  EXPECT_EQ(inv.GetData("missing"), nullptr);
}

TEST(FreeGemInventoryTest, SanitizeBringsImpossibleSavedValuesBackInRange) {
  struct Case {
    int claims;
    float cooldown;
    int wantClaims;
    float wantCooldown;
    bool mended;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // A cooldown of exactly 86400 is kept and larger finite ones are cut to it, while NaN, infinity
  // and negatives become 0.
  const std::vector<Case> cases = {
      {1, 86400.0f, 1, 86400.0f, false}, {1, 86401.0f, 1, 86400.0f, true}, {1, 1e30f, 1, 86400.0f, true},
      {1, nan, 1, 0.0f, true},           {1, inf, 1, 0.0f, true},          {-3, 10.0f, 0, 10.0f, true},
      {0, -5.0f, 0, 0.0f, true},         {0, 0.0f, 0, 0.0f, false},
  };
  for (const Case& c : cases) {
    FreeGemInventory inv;
    FreeGemData& d = inv.AddData("T", 1);
    d.adWatchAmount = c.claims;
    d.cooldown = c.cooldown;
    EXPECT_EQ(inv.Sanitize(), c.mended ? 1 : 0) << c.claims << " " << c.cooldown;
    EXPECT_EQ(inv.freeGemDatas[0].adWatchAmount, c.wantClaims) << c.claims << " " << c.cooldown;
    EXPECT_FLOAT_EQ(inv.freeGemDatas[0].cooldown, c.wantCooldown) << c.claims << " " << c.cooldown;
  }
}

TEST(FreeGemInventoryTest, NewDayResetGivesEveryClaimBack) {
  FreeGemInventory inv;
  inv.AddData("A", 1).adWatchAmount = 1;
  inv.AddData("B", 1).adWatchAmount = 1;
  inv.NewDayReset();
  for (const auto& d : inv.freeGemDatas) EXPECT_EQ(d.adWatchAmount, 0) << d.uid;
}

}  // namespace
}  // namespace thornveil
