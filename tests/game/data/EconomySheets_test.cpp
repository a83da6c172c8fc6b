/*
 * Feeds small CSV texts to the economy importers and checks the records they fill. The sheets
 * share one layout: a header line, then rows whose first column may hold _start or _stop, with
 * both marker rows read as data. An importer writes into the record passed to it, adds notes to an
 * ImportLog, and throws SheetError on a cell it cannot accept. The cases centre on empty cells,
 * since what an empty cell means differs from column to column.
 */
#include "game/data/EconomySheets.hpp"

#include <gtest/gtest.h>

#include "game/data/SheetError.hpp"

namespace thornveil {
namespace {

// The name given here is the one that appears at the front of SheetError texts, which the fault
// test compares literally.
SheetFile Sheet(const char* text) { return SheetFile("economy.csv", text); }

TEST(EconomySheets, CostsEmptyEnumerationsTakeTheirDefaultsAndPercentIsUnscaled) {
  Costs costs;
  // Four stale rows are put in first; finding two afterwards proves that the import replaces the
  // list instead of appending to it.
  costs.datas.resize(4);
  ImportLog log;
  EconomySheets::Costs(Sheet("B,id,Worker_Type,ActionEnum,Cost_Type,Initial_Cost,ResourcePerWorker,"
                             "ResourceLevelMultiplier,ExpectedCollect,isUseWorkerAmount\n"
                             "_start,1,,,,10,4,2,0.25%,True\n"
                             "_stop,2,Miner,MinerCutting,Food,5,1,1,50,false\n"),
                       costs, log, false);
  ASSERT_EQ(costs.datas.size(), 2u);
  EXPECT_EQ(costs.datas[0].classes, worker_group::Classes::Null);
  EXPECT_EQ(costs.datas[0].action, Costs::Action::None);
  EXPECT_EQ(costs.datas[0].currencyType, CurrencyType::None);
  // The percent sign is dropped without dividing by 100: 0.25% is stored as 0.25, not 0.0025, and
  // a plain 50 stays 50.
  EXPECT_FLOAT_EQ(costs.datas[0].expectedCollect, 0.25f);
  EXPECT_TRUE(costs.datas[0].isUseWorkerAmount);
  EXPECT_EQ(costs.datas[1].action, Costs::Action::MinerCutting);
  EXPECT_FLOAT_EQ(costs.datas[1].expectedCollect, 50.0f);
}

TEST(EconomySheets, AFaultNamesFileLineAndColumn) {
  Costs costs;
  ImportLog log;
  try {
    EconomySheets::Costs(Sheet("B,id,Worker_Type,ActionEnum,Cost_Type,Initial_Cost,ResourcePerWorker,"
                               "ResourceLevelMultiplier,ExpectedCollect,isUseWorkerAmount\n"
                               "_start,1,,,,10,4,2,0,True\n"
                               "_stop,2,Minr,,,5,1,1,0,false\n"),
                         costs, log, false);
    FAIL() << "no error";
  } catch (const SheetError& e) {
    EXPECT_STREQ(e.what(), "economy.csv:3: column \"Worker_Type\": unknown name 'Minr', cell 'Minr'");
  }
}

TEST(EconomySheets, BuildOrderCostRowsOnlyForFilledKindsAndWorldOneAllowsEmptyId) {
  // Cost cells, not the is... flags, decide which lists grow. The first row is flagged as
  // decoration alone yet fills all four kinds; the second is flagged as house but has just a farm
  // cost, so farmData ends with two entries and houseData with one.
  const char* text =
      "B,id,isDecoration,isFarm,isHouse,isStatue,Decoration Cost 1,Decoration Time,Farm Cost 1,Farm Time,"
      "House Cost 1,House Time,Statue Cost 1,Statue Time\n"
      "_start,,True,False,False,False,10,5,20,6,30,7,40,8\n"
      "_stop,3,False,False,True,False,,,25,2.5,,,,\n";
  New_Building_Order order;
  ImportLog log;
  EconomySheets::NewBuildingOrder(Sheet(text), 1, order, log);
  ASSERT_EQ(order.datas.size(), 2u);
  // The empty id of the first row is read as 0, which is accepted because the world argument is 1.
  EXPECT_EQ(order.datas[0].id, 0);
  EXPECT_EQ(order.decorationData.size(), 1u);
  ASSERT_EQ(order.farmData.size(), 2u);
  EXPECT_FLOAT_EQ(order.farmData[1].cost, 25.0f);
  EXPECT_FLOAT_EQ(order.farmData[1].timeCost, 2.5f);
  EXPECT_EQ(order.houseData.size(), 1u);
  EXPECT_EQ(order.statueData.size(), 1u);

  New_Building_Order world2;
  // The same text is refused for world 2, where the empty id in the first row is no longer
  // allowed.
  EXPECT_THROW(EconomySheets::NewBuildingOrder(Sheet(text), 2, world2, log), SheetError);
}

TEST(EconomySheets, BubbleRowsWithoutTypeAreSkippedAndMinutesBecomeSeconds) {
  BubbleReductionData data;
  ImportLog log;
  // The middle row has no type and is skipped before its timer is parsed; otherwise the text in
  // that cell would be an error.
  EconomySheets::BubbleReduction(Sheet("B,Bubble Type,Hide Timer,isNextSession\n"
                                       "_start,Commander,15,False\n"
                                       ",,not read,\n"
                                       "_stop,Vip,0.5,TRUE\n"),
                                 data, log);
  ASSERT_EQ(data.datas.size(), 2u);
  // 15 minutes times 60 gives 900 seconds.
  EXPECT_FLOAT_EQ(data.datas[0].hideTimer, 900.0f);
  EXPECT_EQ(data.datas[1].reductionType, BubbleReductionInventory::ReductionType::Vip);
  EXPECT_TRUE(data.datas[1].isNextSession);
}

TEST(EconomySheets, UnlockAnnouncementsGroupUnderTheirKey) {
  Unlock_List list;
  std::vector<google_sync::SyncData> scratch;
  ImportLog log;
  // The first announcement comes before any key and is dropped. A row with an empty key continues
  // the key above it, so a1 and a2 both belong to A. B opens without an announcement of its own
  // and gets b3 from the next row.
  EconomySheets::UnlockList(Sheet("B,Key,Notifications,Icon,Reward,Quantity\n"
                                  "_start,,dropped,i,,1\n"
                                  ",A,a1,i1,r1,1\n"
                                  ",,a2,i2,,2\n"
                                  ",B,,,,\n"
                                  ",,b3,i3,,3\n"
                                  "_stop,A,a-again,,,4\n"),
                            list, scratch, log, false);
  ASSERT_EQ(list.datas.size(), 3u);
  EXPECT_EQ(list.datas[0].unlockFeature, "A");
  ASSERT_EQ(list.datas[0].notifications.size(), 2u);
  EXPECT_EQ(list.datas[0].notifications[0].notification, "a1");
  EXPECT_EQ(list.datas[0].notifications[0].reward, "r1");
  EXPECT_EQ(list.datas[0].notifications[1].quantity, 2);
  ASSERT_EQ(list.datas[1].notifications.size(), 1u);
  EXPECT_EQ(list.datas[1].notifications[0].notification, "b3");
  // A key seen again takes the announcements of its first occurrence.
  EXPECT_EQ(list.datas[2].notifications, list.datas[0].notifications);
  EXPECT_EQ(log.Warnings().size(), 1u);
}

TEST(EconomySheets, UnlockAnnouncementNeedsAQuantity) {
  Unlock_List list;
  std::vector<google_sync::SyncData> scratch;
  ImportLog log;
  // An announcement with an empty Quantity is refused rather than stored as 0. The sheet has no
  // _stop row, so reading ends with the text.
  EXPECT_THROW(EconomySheets::UnlockList(Sheet("B,Key,Notifications,Icon,Reward,Quantity\n_start,A,a1,,,"), list,
                                         scratch, log, false),
               SheetError);
  // Without an announcement the other cells may stay empty.
  EconomySheets::UnlockList(Sheet("B,Key,Notifications,Icon,Reward,Quantity\n_start,A,,,,"), list, scratch, log, false);
  // The failed call used this same list, so a single record shows that nothing from it was carried
  // over.
  EXPECT_EQ(list.datas.size(), 1u);
}

TEST(EconomySheets, InvaderRewardsAlwaysDivideAndMultiplyByOne) {
  std::vector<Wiseman_Request_List::Data> datas;
  ImportLog log;
  // The sheet gives a divider of 0 and a multiplier of 9, and both are ignored: the stored values
  // are 1, and the zero raises no error here, unlike in the Wiseman import below.
  EconomySheets::InvaderRewardList(
      Sheet("B,Reward_Type,Base_Amount,Worker_Type_1,Worker_Type_2,Base_Pow,Divider,Multiplier\n"
            "_start,Food,7,Hunter,Null,1.3,0,9"),
      datas, log, false);
  ASSERT_EQ(datas.size(), 1u);
  EXPECT_EQ(datas[0].divider, 1.0f);
  EXPECT_EQ(datas[0].multiplier, 1.0f);
  EXPECT_EQ(datas[0].classes1, worker_group::Classes::Hunter);
}

TEST(EconomySheets, WisemanDividerOfZeroIsRefused) {
  std::vector<Wiseman_Request_List::Data> datas;
  ImportLog log;
  try {
    EconomySheets::WisemanRequestList(
        Sheet("B,Reward_Type,Base_Amount,Worker_Type_1,Worker_Type_2,Base_Pow,sku,Divider,Multiplier\n"
              "_start,Gem,5,Miner,Hunter,1.2,s,0.0,3"),
        datas, log, false);
    FAIL() << "no error";
  } catch (const SheetError& e) {
    EXPECT_EQ(e.line, 2);
    EXPECT_EQ(e.column, "Divider");
    // The error keeps the cell as it was typed, so 0.0 is reported and not a reformatted 0.
    EXPECT_EQ(e.cell, "0.0");
  }
}

TEST(EconomySheets, DecorationOptionalCellsKeepZeroWhenEmpty) {
  Decoration_List list;
  ImportLog log;
  // Order, Key and UID are filled and the remaining five cells are empty; those leave the numeric
  // fields at zero instead of raising an error.
  EconomySheets::DecorationList(Sheet("B,Order,Key,UID,Bonus_Gem,Drop_Type,Min_Drop,Max_Drop,Produce_Time\n"
                                      "_start,2,deco,d2,,,,,"),
                                list, log, false);
  ASSERT_EQ(list.datas.size(), 1u);
  EXPECT_EQ(list.datas[0].uid, "d2");
  EXPECT_EQ(list.datas[0].bonusGem, 0);
  EXPECT_EQ(list.datas[0].produceTime, 0.0f);
}

}  // namespace
}  // namespace thornveil
