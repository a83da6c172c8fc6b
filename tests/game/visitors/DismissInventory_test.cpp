/*
 * Tests the record that counts dismissals per uid: rows are made on the first Add, matched by
 * exact letter case and kept through JSON. Lookups return null for an unknown uid, so the tests
 * assert a row before reading it where its presence is in question.
 */
#include "game/visitors/DismissInventory.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/json/Json.hpp"

namespace thornveil {
namespace {

using namespace engine;

TEST(DismissInventoryTest, CountsEachKindFromItsFirstDismissal) {
  DismissInventory record;
  EXPECT_EQ(record.GetData("GEM_TOTEM_UPG"), nullptr);
  record.Add("GEM_TOTEM_UPG");
  ASSERT_NE(record.GetData("GEM_TOTEM_UPG"), nullptr);
  EXPECT_EQ(record.GetData("GEM_TOTEM_UPG")->dismissCount, 1);
  record.Add("GOD");
  record.Add("GEM_TOTEM_UPG");
  record.Add("GEM_TOTEM_UPG");
  EXPECT_EQ(record.GetData("GEM_TOTEM_UPG")->dismissCount, 3);
  EXPECT_EQ(record.GetData("GOD")->dismissCount, 1);
  // Kept in the order of first dismissal.
  ASSERT_EQ(record.datas.size(), 2u);
  EXPECT_EQ(record.datas[0].uid, "GEM_TOTEM_UPG");
  EXPECT_EQ(record.datas[1].uid, "GOD");
}

TEST(DismissInventoryTest, UidsDifferingInLetterCaseAreDifferentKinds) {
  DismissInventory record;
  record.Add("GOD");
  record.Add("god");
  record.Add("god");
  EXPECT_EQ(record.GetData("GOD")->dismissCount, 1);
  EXPECT_EQ(record.GetData("god")->dismissCount, 2);
  // A third spelling matches neither row, so the lookup does not fall back to a looser comparison.
  EXPECT_EQ(record.GetData("God"), nullptr);
}

TEST(DismissInventoryTest, NullSavedEntriesAreDroppedAndTheCountsSurviveARoundTrip) {
  DismissInventory record;
  ASSERT_TRUE(json::FromJson(R"({"datas":[null,{"uid":"GOD","dismissCount":2},null]})", record));
  // Loading keeps the null entries as rows; it is the next Add that drops them.
  ASSERT_EQ(record.datas.size(), 3u);
  record.Add("GOD");
  // Three rows shrink to one and the saved count goes from 2 to 3, so the clean-up keeps the real
  // row and Add finds it instead of making a new one.
  ASSERT_EQ(record.datas.size(), 1u);
  EXPECT_EQ(record.datas[0].dismissCount, 3);
  // An empty uid is no kind: it is neither found nor added.
  record.Add("");
  EXPECT_EQ(record.datas.size(), 1u);

  DismissInventory loaded;
  // Loaded into a fresh record, so the count cannot be left over from the first one.
  ASSERT_TRUE(json::FromJson(json::ToJson(record), loaded));
  ASSERT_NE(loaded.GetData("GOD"), nullptr);
  EXPECT_EQ(loaded.GetData("GOD")->dismissCount, 3);
}

}  // namespace
}  // namespace thornveil
