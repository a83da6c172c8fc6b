/*
 * Runs StaminaListImport over a sheet whose rows hold three unrelated tables side by side: key and
 * value settings, box sizes per class and stamina levels. Blank groups are passed over, so one row
 * may feed any of the three. Settings are merged into the existing list, while boxes are built
 * anew.
 */
#include "game/data/StaminaListImport.hpp"

#include <gtest/gtest.h>

#include "game/data/SheetError.hpp"

namespace thornveil {
namespace {

constexpr const char* HEADER =
    "B,Key,Value,Stamina Box,Max,Stamina Id,Percent,Move Speed Penalty,Attack Speed Penalty,Color Change,"
    "Heal Pop Up Bubble,Request Force Rest\n";

TEST(StaminaListImport, KeysLevelsAndBoxesShareRows) {
  Stamina_List list;
  // Values planted before the import tell merging from rebuilding: the capacity must survive,
  // while the farmer box must fall back to 0.
  list.hotspringCapacity = 3;
  list.boxDatas.farmer = 9;
  ImportLog log;
  StaminaListImport::Run(
      SheetFile("stamina.csv", std::string(HEADER) +
                                   "_start,Stamina box per request,2,Miner,4,1,1,0,0,False,False,False\n"
                                   ",ShortRest_RestTime_Lv1,90,,,2,0.5,10%,0.2,True,False,False\n"
                                   ",healSpeed_House_Wood,12.5%,,,,,,,,,\n"
                                   "_stop,RestTimeFormula2,1.5,BuffCaster,2,,,,,,,\n"),
      list, log, false);
  EXPECT_EQ(list.staminaBoxPerRequest, 2);
  EXPECT_EQ(list.ShortRest_RestTime_Lv1, 90.0f);
  EXPECT_FLOAT_EQ(list.healSpeed_House_Wood, 12.5f);
  EXPECT_FLOAT_EQ(list.restTimeFormula2, 1.5f);
  EXPECT_EQ(list.hotspringCapacity, 3);  // not named: kept
  EXPECT_EQ(list.boxDatas.miner, 4);
  EXPECT_EQ(list.boxDatas.buffCaster, 2);
  EXPECT_EQ(list.boxDatas.farmer, 0);  // boxes are rebuilt
  // Two rows have a Stamina Id, so two levels result; the 10% penalty is stored as 10.
  ASSERT_EQ(list.datas.size(), 2u);
  EXPECT_FLOAT_EQ(list.datas[1].moveSpeedPenalty, 10.0f);
  EXPECT_TRUE(list.datas[1].isColorChange);
}

TEST(StaminaListImport, Faults) {
  const char* rows[] = {
      "_start,ShortRest_RestTime_Lv1,90.5,,,,,,,,,",  // whole number in a float field
      "_start,,,,,3,0.5,0,0,True,False,",             // level row without a boolean
      "_start,,,Miner,,,,,,,,",                       // box row without a size
      "_start,,,Wizard,3,,,,,,,",                     // box of no class
  };
  for (auto row : rows) {
    Stamina_List list;
    ImportLog log;
    // The log is lenient, so these faults throw whatever its mode, and a new list per row keeps
    // the cases apart.
    EXPECT_THROW(StaminaListImport::Run(SheetFile("stamina.csv", std::string(HEADER) + row), list, log, false),
                 SheetError)
        << row;
  }
}

}  // namespace
}  // namespace thornveil
