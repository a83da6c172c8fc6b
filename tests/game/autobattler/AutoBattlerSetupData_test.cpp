/*
 * Checks the launch record of a battle at two levels: the lookups that pick a chest and a boss out
 * of its rewards, and the holder that stores the record for the current match. The lookups need no
 * engine and run on a plain record, while the holder is a component and needs the engine fixture.
 */
#include "game/autobattler/AutoBattlerSetupData.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using Reward = AutoBattlerSetupData::RewardData;

// Either uid may be empty, which means that the reward names no chest or no boss; with both empty
// it is plain currency.
Reward Row(const std::string& chest, const std::string& boss) {
  Reward r;
  r.amount = 1;
  r.artifactChestUid = chest;
  r.bossUid = boss;
  return r;
}

// The two searches are independent. In "two chests" the chest comes from the second reward and the
// boss from the third, and CHEST_B is ignored because CHEST_A stands before it.
TEST(AutoBattlerSetupDataTest, TheChestAndTheBossAreTheFirstRewardsThatNameOne) {
  struct Case {
    const char* name;
    std::vector<Reward> rewards;
    std::string chest, boss;
  } cases[] = {
      {"no rewards", {}, "", ""},
      {"currency only", {Row("", "")}, "", ""},
      {"two chests", {Row("", ""), Row("CHEST_A", ""), Row("CHEST_B", "BEAST_009")}, "CHEST_A", "BEAST_009"},
      {"boss launch", {Row("", "BEAST_009"), Row("", "")}, "", "BEAST_009"},
  };
  for (const Case& c : cases) {
    AutoBattlerSetupData setup;
    setup.rewardDatas = c.rewards;
    EXPECT_EQ(setup.GetArtifactChest(), c.chest) << c.name;
    EXPECT_EQ(setup.GetBossUid(), c.boss) << c.name;
  }
}

class HolderLaunchRecordTest : public testing::EngineTest {};

// The holder starts with an empty record, a launch replaces it whole (the unit limits come
// before the stage count) and a dungeon floor overrides only the two limits.
TEST_F(HolderLaunchRecordTest, ALaunchReplacesTheRecordAndAFloorOverridesOnlyItsLimits) {
  auto* holder = engine::GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
  const AutoBattlerSetupData& fresh = holder->GetCurrentAutoBattlerSetupData();
  EXPECT_TRUE(fresh.stageName.empty());
  EXPECT_TRUE(fresh.rewardDatas.empty());
  EXPECT_EQ(fresh.maximumLife, 0);

  // The numbers differ from one another, so a swapped argument shows up: 3 normal and 2 special
  // units, 4 stages, 5 lives, 7 opponents.
  holder->SetupAutoBattler("Rexx", "fight Rexx", 3, 2, 4, 5, {Row("", "BEAST_009")}, 7);
  // Has to follow the launch, which would overwrite the limits. It turns 3 and 2 into 6 and 1 and
  // leaves stage, life, rewards and opponents alone.
  holder->OverrideMaxUnit(6, 1);
  const AutoBattlerSetupData& setup = holder->GetCurrentAutoBattlerSetupData();
  EXPECT_EQ(setup.stageName, "Rexx");
  EXPECT_EQ(setup.stageDescription, "fight Rexx");
  EXPECT_EQ(setup.maximumNormalUnit, 6);
  EXPECT_EQ(setup.maximumSpecialUnit, 1);
  EXPECT_EQ(setup.maximumStage, 4);
  EXPECT_EQ(setup.maximumLife, 5);
  EXPECT_EQ(setup.GetBossUid(), "BEAST_009");
  EXPECT_EQ(setup.opponentAmount, 7);

  holder->SetupAutoBattler("", "", 99, 99, 1, 3, {}, 0);
  EXPECT_TRUE(holder->GetCurrentAutoBattlerSetupData().rewardDatas.empty()) << "nothing of the last match stays";
  EXPECT_EQ(holder->GetCurrentAutoBattlerSetupData().maximumNormalUnit, 99);
}

}  // namespace
}  // namespace thornveil
