/*
 * Checks the import of key and value rows into the tuning record. Run looks up the key of a row,
 * parses the value by the rules of that key and writes one field, leaving fields without a row as
 * they were. The tier list is the exception: it is emptied on a run and refilled in row order.
 * Unusable values throw SheetError, while unknown or repeated keys go to the ImportLog, which
 * throws too when built as strict.
 */
#include "game/data/GameSettingsImport.hpp"

#include <gtest/gtest.h>

#include "engine/json/Json.hpp"
#include "game/data/SheetError.hpp"

namespace thornveil {
namespace {

SheetFile Settings(const std::string& rows) { return SheetFile("settings.csv", "B,Key,Value\n" + rows); }

TEST(GameSettingsImport, EveryRecognisedKeyWritesAField) {
  EXPECT_TRUE(GameSettingsImport::UnboundKeys().empty());
  // The count is fixed, so adding or removing a recognised key means updating this number.
  EXPECT_EQ(GameSettingsImport::KeyCount(), 279u);
}

TEST(GameSettingsImport, OneRowChangesOneFieldAndEmptiesTheTiers) {
  GameSettingData data;
  data.beanPerTap = 7;
  data.totalResourcesAmountTiers = {1, 2};
  auto before = data;
  before.initialFood = 50;
  before.totalResourcesAmountTiers.clear();
  ImportLog log;
  GameSettingsImport::Run(Settings("_start,Initial Food,50"), data, log, false);
  // Comparing whole records as JSON also catches a write to a wrong field, with beanPerTap at 7 as
  // a value that must survive.
  EXPECT_EQ(engine::json::ToJson(data), engine::json::ToJson(before));
}

TEST(GameSettingsImport, TierRowsKeepTheirRowOrder) {
  GameSettingData data;
  ImportLog log;
  GameSettingsImport::Run(Settings("_start,Pile Resource Amount Tier 3,30\n,Pile Resource Amount Tier 1,10\n"
                                   "_stop,Pile Resource Amount Tier 2,20\n"),
                          data, log, false);
  // The number in the key does not choose the slot: tiers 3, 1 and 2 arrive in that order and are
  // stored as 30, 10, 20.
  EXPECT_EQ(data.totalResourcesAmountTiers, (std::vector<int>{30, 10, 20}));
}

TEST(GameSettingsImport, KindsOfValues) {
  GameSettingData data;
  ImportLog log;
  // Enumeration names match without regard to case for the first reward key, and spaces around
  // 1500 are trimmed. An empty vipJoinRewardType becomes None, and 35% is stored as 35. The
  // unknown key x gives no warning because it sits on a marker row.
  GameSettingsImport::Run(Settings("_start,x,0\n"
                                   ",museumBossCompleteRewardType,gem\n"
                                   ",vipJoinRewardType,\n"
                                   ",freeWorkerCooldown,120\n"
                                   ",meteorMarbleChance,35%\n"
                                   ",Rewarded Request Chance,0.5\n"
                                   ",isOverkillDamage,TRUE\n"
                                   ",petFeedingCostType,Food\n"
                                   ",Camara Follow Worker,False\n"
                                   "_stop,maxBossHp, 1500 \n"),
                          data, log, false);
  EXPECT_EQ(data.museumBossCompleteRewardType, CurrencyType::Gem);
  EXPECT_EQ(data.vipJoinRewardType, CurrencyType::None);
  EXPECT_EQ(data.freeWorkerCooldown, 120.0f);
  EXPECT_FLOAT_EQ(data.meteorMarbleChance, 35.0f);
  EXPECT_FLOAT_EQ(data.rewardedRequestChance, 0.5f);
  EXPECT_TRUE(data.isOverkillDamage);
  EXPECT_EQ(data.petFeedingCostType, CurrencyType::Food);
  EXPECT_FALSE(data.isCameraFollowable);
  EXPECT_EQ(data.maxBossHp, 1500);
  EXPECT_TRUE(log.Warnings().empty());
}

TEST(GameSettingsImport, BadValuesStopTheImport) {
  // Rules differ by key: petFeedingCostType refuses the empty cell that vipJoinRewardType accepts,
  // and freeWorkerCooldown refuses a fraction although its field is a float. The last value does
  // not fit a 32-bit integer.
  const char* rows[] = {
      "_start,vipJoinRewardType,Gold",  "_start,museumBossCompleteRewardType,Gold",
      "_start,freeWorkerCooldown,90.5", "_start,Initial Food,lots",
      "_start,petFeedingCostType,",     "_start,isOverkillDamage,1",
      "_start,Worker Base Speed,nan",   "_start,Initial Food,99999999999",
  };
  for (auto row : rows) {
    GameSettingData data;
    ImportLog log;
    try {
      GameSettingsImport::Run(Settings(row), data, log, false);
      // ADD_FAILURE records the problem and goes on, so the remaining rows are still tried.
      ADD_FAILURE() << row;
    } catch (const SheetError& e) {
      EXPECT_EQ(e.line, 2) << row;
      EXPECT_EQ(e.column, "Value") << row;
    }
  }
}

TEST(GameSettingsImport, UnknownAndDuplicateKeysWarnAndFailWhenStrict) {
  const auto rows =
      Settings("_start,x,0\n,initial food,1\n,Initial Food,1\n,Initial Food,2\n,,\n_stop,Initial Food ,3\n");
  GameSettingData data;
  ImportLog log;
  GameSettingsImport::Run(rows, data, log, false);
  EXPECT_EQ(data.initialFood, 2);
  ASSERT_EQ(log.Warnings().size(), 2u);  // the marker rows' keys are not reported
  EXPECT_NE(log.Warnings()[0].find("settings.csv:3: column \"Key\": unknown key"), std::string::npos)
      << log.Warnings()[0];
  EXPECT_NE(log.Warnings()[1].find("duplicate key"), std::string::npos);
  ImportLog strict(true);
  EXPECT_THROW(GameSettingsImport::Run(rows, data, strict, false), SheetError);
}

}  // namespace
}  // namespace thornveil
