/*
 * Checks the lookups of three data lists, each filled by hand with two or three rows. Results are
 * compared by address, because the lists hand out pointers to their own rows, and a failed row
 * lookup gives null.
 */
#include "game/data/Unlock_List.hpp"

#include <gtest/gtest.h>

#include "game/data/Beast_Spawn_List.hpp"
#include "game/data/Wiseman_Request_List.hpp"

namespace thornveil {
namespace {

TEST(Unlock_List, RowsByTypeAndKeyAndTheMilestoneCount) {
  Unlock_List list;
  list.datas.resize(3);
  list.datas[0].unlockFeature = "";
  list.datas[1].unlockFeature = "MINER";
  list.datas[2].unlockFeature = "BOSS_CHEST";
  EXPECT_EQ(list.GetData(Unlock_List::UnlockType::Miner), &list.datas[1]);
  EXPECT_EQ(list.GetData(Unlock_List::UnlockType::BossChest), &list.datas[2]);
  EXPECT_EQ(list.GetData(Unlock_List::UnlockType::Pet), nullptr);
  // An empty key finds nothing, although the first row's key is empty too.
  EXPECT_EQ(list.GetData(""), nullptr);
  EXPECT_EQ(Unlock_List::KeyOf(Unlock_List::UnlockType::SpecialGachapon), "SPECIAL_GACHAPON");
  // A value outside the enum maps to the empty key instead of reading beyond the names.
  EXPECT_EQ(Unlock_List::KeyOf(static_cast<Unlock_List::UnlockType>(40)), "");
  EXPECT_EQ(list.GetMilestoneCount({}), 1);
  // The row without a feature always counts, which gives 1 for an empty set. MINER adds one
  // despite appearing twice, and PET has no row, so the total is 2.
  EXPECT_EQ(list.GetMilestoneCount({"MINER", "MINER", "", "PET"}), 2);
  EXPECT_EQ(list.GetMilestoneCount({"MINER", "BOSS_CHEST"}), 3);
}

TEST(Wiseman_Request_List, SkuFirstThenCurrency) {
  Wiseman_Request_List list;
  list.datas.resize(3);
  list.datas[0].currencyType = CurrencyType::Wood;
  list.datas[1].currencyType = CurrencyType::Food;
  list.datas[2].currencyType = CurrencyType::Food;
  list.datas[2].sku = "sku_food";
  // An unknown sku falls back to the first row of that currency.
  EXPECT_EQ(list.GetData(CurrencyType::Food, "x"), &list.datas[1]);
  // A matching sku wins even when its row has another currency.
  EXPECT_EQ(list.GetData(CurrencyType::Wood, "sku_food"), &list.datas[2]);
  EXPECT_EQ(list.GetData(CurrencyType::Gem, ""), nullptr);
}

TEST(Beast_Spawn_List, LevelLookUpsAndPositionalRows) {
  Beast_Spawn_List list;
  list.datas.resize(2);
  list.datas[0].lv = 3;
  list.datas[0].targetedExplorePercentage = 0.4f;
  list.datas[0].resourcesPerHunter = 6;
  EXPECT_FLOAT_EQ(list.GetDiscoveryPercentageNeedByLevel(3), 0.4f);
  // A level without a row gives 0, not the nearest level's value.
  EXPECT_FLOAT_EQ(list.GetDiscoveryPercentageNeedByLevel(1), 0.0f);
  EXPECT_EQ(list.GetResourcesPerHunterByLevel(3), 6);
  // This index is the row's position, not its lv of 3.
  EXPECT_EQ(list.GetData(0), &list.datas[0]);
  EXPECT_EQ(list.GetData(2), nullptr);
  EXPECT_EQ(list.GetData(-1), nullptr);
}

}  // namespace
}  // namespace thornveil
