/*
 * Feeds short CSV texts straight to the sheet parsers and checks the records they fill, without
 * running the whole import. The parsers write through pointers or references into records the test
 * owns, matching rows to records by uid or, for maps, by the sheet's position. Doubtful rows
 * become warnings in the ImportLog, or exceptions when the log is strict, while a bad cell throws
 * SheetError in either case.
 */
#include "game/data/ResourceSheets.hpp"

#include <gtest/gtest.h>

#include "game/data/SheetError.hpp"

namespace thornveil {
namespace {

constexpr const char* RESOURCE_HEADER =
    "B,UID,Name,Type,Hit_Count,Drop_Resource_UID,Drop_Quantity,Additional_Drop_01,Additional_Drop_01_Chance,"
    "Additional_Drop_01_Amount,Set_To_This_Chance\n";

struct Kinds {
  std::vector<Resources_State_Data> records;
  // The pointers lead into `records`, so they hold only until that vector is resized or destroyed.
  std::vector<Resources_State_Data*> Pointers() {
    std::vector<Resources_State_Data*> out;
    for (auto& r : records) out.push_back(&r);
    return out;
  }
};

// The second kind starts with a title and one state, so a test can tell whether a skipped row left
// it alone.
Kinds TwoKinds() {
  Kinds k;
  k.records.resize(2);
  k.records[0].uid = "T1";
  k.records[1].uid = "R1";
  k.records[1].title = "kept";
  k.records[1].resource_State_Datas.resize(1);
  return k;
}

TEST(ResourceSheets, HitStatesGatherUnderTheirUidRow) {
  auto kinds = TwoKinds();
  std::vector<google_sync::SyncData> scratch;
  ImportLog log;
  std::string text = std::string(RESOURCE_HEADER) +
                     ",before any uid,,,7,d,1,,,0,\n"  // outside the block
                     "_start,,,,7,d,1,,,0,\n"          // continuation before the first uid: dropped
                     ",T1,Tree,Woodcutter,5,d,1,,0.1,0,\n"
                     ",,,,0,d,1,,,0,\n"
                     ",,,,3,d,1,,25%,0,\n"
                     ",R1,Rock,Miner,,,,,,,\n"
                     "_stop,,,,1,d,1,,,0,\n";
  // T1 opens a group with 5, the row with 0 is dropped, and 3 joins the group. The R1 row is
  // skipped as a whole, so it opens no group, and the _stop row, which still counts as data, adds
  // its 1 to T1: 5, 3, 1.
  ResourceSheets::ResourceList(SheetFile("res.csv", text), kinds.Pointers(), scratch, log, false);
  auto& tree = kinds.records[0];
  EXPECT_EQ(tree.title, "Tree");
  EXPECT_EQ(tree.worker_Group_Type, worker_group::Classes::Woodcutter);
  ASSERT_EQ(tree.resource_State_Datas.size(), 3u);
  EXPECT_EQ(tree.resource_State_Datas[0].hitCount, 5);
  EXPECT_EQ(tree.resource_State_Datas[1].hitCount, 3);
  // The percent sign is dropped and the number is kept as written: 25% is stored as 25, not 0.25.
  EXPECT_FLOAT_EQ(tree.resource_State_Datas[1].additionalDrop01Chance, 25.0f);
  EXPECT_EQ(tree.resource_State_Datas[2].hitCount, 1);
  // An empty hit count skips the row even with a uid: the kind keeps its data.
  EXPECT_EQ(kinds.records[1].title, "kept");
  EXPECT_EQ(kinds.records[1].resource_State_Datas.size(), 1u);
}

TEST(ResourceSheets, EmptyTypeIsBuilderAndUnknownTypeIsAnError) {
  auto kinds = TwoKinds();
  std::vector<google_sync::SyncData> scratch;
  ImportLog log;
  ResourceSheets::ResourceList(SheetFile("res.csv", std::string(RESOURCE_HEADER) + "_start,T1,Tree,,5,d,1,,,0,"),
                               kinds.Pointers(), scratch, log, false);
  EXPECT_EQ(kinds.records[0].worker_Group_Type, worker_group::Classes::Builder);
  // Names must match exactly, including case. Only an empty cell falls back to Builder; a misspelt
  // one throws even though the log is not strict.
  for (const char* type : {"miner", "Minr"}) {
    std::string text = std::string(RESOURCE_HEADER) + "_start,T1,Tree," + type + ",5,d,1,,,0,";
    EXPECT_THROW(ResourceSheets::ResourceList(SheetFile("res.csv", text), kinds.Pointers(), scratch, log, false),
                 SheetError)
        << type;
  }
}

TEST(ResourceSheets, UidTwiceTakesTitleFromTheLaterAndStatesFromTheEarlierRow) {
  auto kinds = TwoKinds();
  std::vector<google_sync::SyncData> scratch;
  ImportLog log;
  std::string text = std::string(RESOURCE_HEADER) +
                     "_start,T1,First,Miner,5,d,1,,,0,\n"
                     ",T1,Second,Farmer,8,d,1,,,0,\n"
                     ",Nope,Ghost,Miner,8,d,1,,,0,\n"
                     "_stop,,,,1,d,1,,,0,\n";
  // The rows form three groups: T1 with 5, T1 again with 8, and Nope with 8 and 1. Title and type
  // are overwritten by the second T1 row, but the states come from the first group. The final 1
  // goes with the unknown Nope and not with T1.
  ResourceSheets::ResourceList(SheetFile("res.csv", text), kinds.Pointers(), scratch, log, false);
  EXPECT_EQ(kinds.records[0].title, "Second");
  EXPECT_EQ(kinds.records[0].worker_Group_Type, worker_group::Classes::Farmer);
  ASSERT_EQ(kinds.records[0].resource_State_Datas.size(), 1u);
  EXPECT_EQ(kinds.records[0].resource_State_Datas[0].hitCount, 5);
  ASSERT_EQ(log.Warnings().size(), 2u);  // duplicate T1, unknown Nope
  EXPECT_NE(log.Warnings()[0].find("res.csv:3: column \"UID\": duplicate uid"), std::string::npos);

  // A strict log turns the first warning into an exception, so the same text that passed above now
  // throws.
  ImportLog strict(true);
  EXPECT_THROW(ResourceSheets::ResourceList(SheetFile("res.csv", text), kinds.Pointers(), scratch, strict, false),
               SheetError);
}

TEST(ResourceSheets, DropCurrencyAliasesAndEveryMatchingRecord) {
  std::vector<Resources_Drop_Data> drops(3);
  drops[0].uid = "cu";
  // Two records share this uid on purpose: one row has to fill both, not just the first match.
  drops[1].uid = "cu";
  drops[2].uid = "ch";
  std::vector<Resources_Drop_Data*> ptrs{&drops[0], &drops[1], &drops[2]};
  ImportLog log;
  ResourceSheets::ResourceDropList(SheetFile("drop.csv",
                                             "B,UID,Drop_Resource_Name,Currency\n"
                                             "_start,cu,Copper,Copper\n"
                                             "_stop,ch,Chest,Collectable\n"),
                                   ptrs, log, false);
  // Some cell names differ from the currency they select: Copper gives Marble, and Collectable
  // gives TreasureHole.
  EXPECT_EQ(drops[0].currency_Type, CurrencyType::Marble);
  EXPECT_EQ(drops[1].currency_Type, CurrencyType::Marble);
  EXPECT_EQ(drops[1].title, "Copper");
  EXPECT_EQ(drops[2].currency_Type, CurrencyType::TreasureHole);
  // A lower-case name is not a currency.
  EXPECT_THROW(ResourceSheets::ResourceDropList(
                   SheetFile("drop.csv", "B,UID,Drop_Resource_Name,Currency\n_start,cu,Gem,gem\n"), ptrs, log, false),
               SheetError);
}

}  // namespace
}  // namespace thornveil

namespace thornveil {
namespace {

// The last column packs four ratios into one cell, and its Copper part ends up in marbleRatio.
constexpr const char* MAP_HEADER =
    "B,Key,Value,Sector,Radius,Number of Nodes,minResourceLvTree,maxResourceLvTree,minResourceLvFruit,"
    "maxResourceLvFruit,minResourceLvStone,maxResourceLvStone,minResourceLvMarble,maxResourceLvMarble,"
    "Total Resources,Tree : Fruits : Stone : Copper\n";

// Builds one row with fixed numbers in the columns between value and ratios; the order must follow
// MAP_HEADER.
std::string Zone(const std::string& marker, const std::string& key, const std::string& value,
                 const std::string& ratios) {
  return marker + "," + key + "," + value + ",1,10,12,1,2,1,1,0,0,0,0,100," + ratios;
}

TEST(ResourceSheets, MapsPerWorldWithDamageRates) {
  SheetFile w1("map_1.csv", std::string(MAP_HEADER) + Zone("_start", "worker_damage_reduction", "20", "4:3:2:1") +
                                "\n" + Zone("_stop", "", "", ""));
  SheetFile w2("map_2.csv", std::string(MAP_HEADER) + Zone("_start", "", "", "1:1:1:1"));
  // A sheet with only its header is accepted at this level and gives an empty map, whereas
  // ImportTool::Run refuses such a sheet.
  SheetFile w3("map_3.csv", std::string(MAP_HEADER));
  const SheetFile* const sheets[3] = {&w1, &w2, &w3};
  Map_Generator_Data data;
  // Five old maps and one old rate are put in first, to show that Map replaces what it is given
  // and does not append to it.
  data.maps.resize(5);
  std::vector<float> rates{9};
  ImportLog log;
  ResourceSheets::Map(sheets, data, rates, log, false);
  ASSERT_EQ(data.maps.size(), 3u);
  EXPECT_EQ(data.maps[0].datas.size(), 2u);  // the damage row is a zone row too
  EXPECT_EQ(data.maps[0].datas[0].treeRatio, 4);
  EXPECT_EQ(data.maps[0].datas[0].marbleRatio, 1);
  // An empty ratio cell is allowed and reads as 0.
  EXPECT_EQ(data.maps[0].datas[1].treeRatio, 0);
  EXPECT_TRUE(data.maps[2].datas.empty());
  EXPECT_EQ(data.maps[2].mapNumber, 3);
  // The rate comes from the first sheet's worker_damage_reduction row; the two sheets without that
  // key give 0.
  EXPECT_EQ(rates, (std::vector<float>{20.0f, 0.0f, 0.0f}));
}

TEST(ResourceSheets, MapRatioNeedsFourWholeNumbersAndAFaultKeepsTheRates) {
  // The cells have too few parts, too many parts, a part that is no number, and an empty part. An
  // entirely empty cell is fine, as the good sheet shows.
  for (const char* ratios : {"1:2:3", "1:2:3:4:5", "1:2:x:4", "1::3:4"}) {
    SheetFile good("map_1.csv", std::string(MAP_HEADER) + Zone("_start", "", "", ""));
    SheetFile bad("map_2.csv", std::string(MAP_HEADER) + Zone("_start", "", "", ratios));
    const SheetFile* const sheets[3] = {&good, &bad, &good};
    Map_Generator_Data data;
    std::vector<float> rates{7};
    ImportLog log;
    EXPECT_THROW(ResourceSheets::Map(sheets, data, rates, log, false), SheetError) << ratios;
    EXPECT_EQ(data.maps.size(), 1u);
    // The fault sits in the second sheet, after the first was read, and the caller's rates are
    // still unchanged; they must not be stored sheet by sheet.
    EXPECT_EQ(rates, std::vector<float>{7});
  }
}

}  // namespace
}  // namespace thornveil
