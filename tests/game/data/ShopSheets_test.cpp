/*
 * Feeds small CSV texts to the ShopSheets importers and checks the product objects and price
 * tables they fill. IAP walks the rows in order: the Gems column selects a section, the UID finds
 * an existing product, and rows without a section add lines to the pack opened last. That makes
 * row order part of the input. Problems either become warnings in the ImportLog or, with a strict
 * log, a SheetError.
 */
#include "game/data/ShopSheets.hpp"

#include <gtest/gtest.h>

#include "game/data/SheetError.hpp"

namespace thornveil {
namespace {

// The rows in the tests are positional against these sixteen columns, so adding or moving a column
// here shifts the meaning of their commas.
constexpr const char* HEADER =
    "B,isHeader,Gems,Show Timer,Active,Name,Class,Reward,Bonus,Currency,UID,Google SKU,Sub-Classes,isAdvance,isHero,"
    "isRare\n";

// Stands in for the product assets that exist before an import. The importer updates products it
// finds by uid, so the ids set in the constructor are what the UID column must match.
struct Catalogue {
  std::vector<IAP_Hiring_Board_Data> boards{1};
  std::vector<IAP_Pack_Data> packs{2};
  std::vector<IAP_Gem_Data> gems{1};
  std::vector<IAP_Other_Data> others{1};
  std::vector<IAP_Resource_Data> resources{1};
  Catalogue() {
    boards[0].uid = "hb";
    packs[0].uid = "p1";
    packs[1].uid = "p2";
    gems[0].uid = "g1";
    others[0].uid = "o1";
    resources[0].uid = "r1";
  }
  // Hands out pointers into the vectors, so the catalogue must outlive the import and its vectors
  // must not be resized afterwards.
  ShopSheets::Products Products() {
    return {{&boards[0]}, {&packs[0], &packs[1]}, {&gems[0]}, {&others[0]}, {&resources[0]}};
  }
};

// Walks one sheet through several sections. The strict log also proves that nothing in it counts
// as a problem, including the repeated column-title row in the middle and the closing row.
TEST(ShopSheets, SectionsPacksAndTheirLines) {
  Catalogue c;
  ImportLog log(true);
  ShopSheets::IAP(SheetFile("iap.csv", std::string(HEADER) +
                                           "_start,x,Hiring Board,,,Header row,,,,,hb,,,,,\n"
                                           ",,Gems Section,5,TRUE,Gems,,100,20%,gem,g1,sku_g1,,,,\n"
                                           ",,,,,NAME,Class,Reward,Bonus,Currency,UID,,,,,\n"
                                           ",,iap_name_starter_pack,30,True,Starter,woodcutter,1,15%,None,p1,sku_p1,"
                                           "petstyle1,True,,,\n"
                                           ",,,,,line,Miner,2,,Wood,,,,,True,,\n"
                                           ",,,,,line,Hunter,3,,Food,,,,,,True\n"
                                           ",,Robo King,0,True,Robo,,0,5,Gem,o1,sku_o1,,,,\n"
                                           ",,,,,,,0,,Wood,,,,,,\n"
                                           ",,,,,,,5,,Wood,,,,,,\n"
                                           ",,Resources Section,0,True,Crate,,500,,Wood,r1,sku_r1,,,,\n"
                                           "_stop,,,,,name,,,,,,,,,,\n"),
                  c.Products(), log, false);
  // The header row does not select the hiring-board section, so hb keeps its values.
  EXPECT_EQ(c.boards[0].title, "");
  EXPECT_EQ(c.gems[0].title, "Gems");
  // The reward of 100 and the bonus of 20% land in the general fields costOrReward and
  // costIncreaseOrBonus, and the percentage stays unscaled at 20.
  EXPECT_EQ(c.gems[0].costOrReward, 100);
  EXPECT_FLOAT_EQ(c.gems[0].costIncreaseOrBonus, 20.0f);
  EXPECT_EQ(c.gems[0].currency, CurrencyType::Gem);
  EXPECT_TRUE(c.gems[0].isActive);
  auto& p = c.packs[0];
  // A pack takes its title from the Gems column, which serves as a text key, whereas the gem
  // product above took the Name column.
  EXPECT_EQ(p.title, "iap_name_starter_pack");
  EXPECT_EQ(p.sku, "sku_p1");
  // The pack's own row supplies the first entry, Woodcutter with reward 1, and the two rows below
  // it add Miner and Hunter.
  ASSERT_EQ(p.datas.size(), 3u);
  EXPECT_EQ(p.datas[0]._class, worker_group::Classes::Woodcutter);
  EXPECT_EQ(p.datas[0].subClasses, worker_group::SubClasses::PetStyle1);
  EXPECT_TRUE(p.datas[0].isAdvance);
  EXPECT_EQ(p.datas[1].costOrReward, 2);
  EXPECT_TRUE(p.datas[1].isHero);
  EXPECT_EQ(p.datas[2].costOrReward, 3);
  EXPECT_TRUE(p.datas[2].isRare);
  auto& o = c.others[0];
  // The product row and the first line both have reward 0 and add nothing, so the line with 5 is
  // the single entry.
  ASSERT_EQ(o.datas.size(), 1u);
  EXPECT_EQ(o.datas[0].costOrReward, 5);
  EXPECT_EQ(o.datas[0]._class, worker_group::Classes::Null);
  // For this kind of product the Bonus column is the discount, and a plain 5 without a percent
  // sign is accepted.
  EXPECT_FLOAT_EQ(o.discountPercentage, 5.0f);
  EXPECT_EQ(c.resources[0].costOrReward, 500);
}

// A bad cell costs its own field and not the row: the valid 10% on the same row is still stored.
TEST(ShopSheets, UnknownCellsGiveDefaultsWithAWarning) {
  Catalogue c;
  ImportLog log;
  ShopSheets::IAP(
      SheetFile("iap.csv", std::string(HEADER) + "_start,,Hiring Board,0,yes,Board,Wizard,12.5,10%,Gold,hb,,,,,"),
      c.Products(), log, false);
  EXPECT_EQ(c.boards[0]._class, worker_group::Classes::Null);
  EXPECT_EQ(c.boards[0].costOrReward, 0);
  EXPECT_EQ(c.boards[0].currency, CurrencyType::None);
  EXPECT_FALSE(c.boards[0].isActive);
  EXPECT_FLOAT_EQ(c.boards[0].costIncreaseOrBonus, 10.0f);
  // One warning per bad cell: yes as a boolean, Wizard as a class, 12.5 as a whole number and Gold
  // as a currency.
  EXPECT_EQ(log.Warnings().size(), 4u);
}

// An unknown UID must also forget the pack before it. Otherwise the Miner line under the ghost
// would be added to p1 and players buying p1 would receive it.
TEST(ShopSheets, AnUnmatchedPackClearsTheCurrentPackAndItsLinesAreSkipped) {
  Catalogue c;
  ImportLog log;
  ShopSheets::IAP(SheetFile("iap.csv", std::string(HEADER) + "_start,,iap_name_gold_pack,0,True,Gold,,1,,,p1,,,,,\n"
                                                             ",,iap_name_gold_pack,0,True,Ghost,,1,,,nope,,,,,\n"
                                                             ",,,,,line,Miner,9,,Wood,,,,,,\n"
                                                             ",,Commander,0,True,Ghost,,1,,Gem,nope2,,,,,\n"
                                                             ",,,,,,,5,,Wood,,,,,,\n"
                                                             "_stop,,Resources Section,,,,,,,,,,,,,\n"),
                  c.Products(), log, false);
  EXPECT_EQ(c.packs[0].datas.size(), 1u);  // the line after the ghost pack went nowhere
  EXPECT_TRUE(c.others[0].datas.empty());
  EXPECT_EQ(log.Warnings().size(), 4u);
  // With a strict log an unmatched pack stops the import instead of being counted.
  ImportLog strict(true);
  EXPECT_THROW(
      ShopSheets::IAP(SheetFile("iap.csv", std::string(HEADER) + "_start,,Gems Section,,,,,,,,,,,,,\n"
                                                                 ",,iap_name_gold_pack,0,True,Ghost,,1,,,nope,,,,,"),
                      c.Products(), strict, false),
      SheetError);
}

// Differs from a line after an unmatched pack, which is skipped with a warning. Here no pack row
// has been reached yet, so the line throws even though the log is lenient.
TEST(ShopSheets, APackLineBeforeAnyPackIsAnError) {
  Catalogue c;
  ImportLog log;
  // The marker row selects the pack section but, without a name, is skipped before it is a pack.
  EXPECT_THROW(ShopSheets::IAP(SheetFile("iap.csv", std::string(HEADER) + "_start,,iap_name_gold_pack,,,,,,,,,,,,,\n"
                                                                          "_stop,,,,,line,Miner,1,,Wood,,,,,,\n"),
                               c.Products(), log, false),
               SheetError);
}

// Rows are appended to the database, and the _start and _stop rows carry data themselves, which
// gives two entries.
TEST(ShopSheets, PriceAndSkuRowsLeaveZeroForBadNumbers) {
  LocalizePriceDatabase prices;
  ImportLog log(true);
  ShopSheets::LocalizePricing(SheetFile("price.csv",
                                        "B,Import,PurchaseCostId,Platform,Country,CountryCode,Currency,"
                                        "DisplayPrice\n"
                                        "_start,y,1,android,Thailand,TH,THB,35\n"
                                        "_stop,Y,abc,ios,France,FR,EUR,n/a\n"),
                              prices, log);
  ASSERT_EQ(prices.localizePricingDatas.size(), 2u);
  // The import flag is set by a lower-case y; the capital Y in the second row leaves it false.
  EXPECT_TRUE(prices.localizePricingDatas[0].isImport);
  EXPECT_FALSE(prices.localizePricingDatas[1].isImport);
  // Neither abc nor n/a is reported, as the strict log would have thrown; the fields just read 0.
  EXPECT_EQ(prices.localizePricingDatas[1].id, 0);
  EXPECT_EQ(prices.localizePricingDatas[1].displayPrice, 0.0f);
  ShopSheets::Sku(SheetFile("sku.csv", "B,ReferenceName,Sku,PurchaseCostId\n_start,Gems,g,2"), prices, log);
  ASSERT_EQ(prices.skuDatas.size(), 1u);
  EXPECT_EQ(prices.skuDatas[0].id, 2);
  // A bad number is tolerated, but a missing PurchaseCostId column is a fault of the sheet itself
  // and throws.
  EXPECT_THROW(ShopSheets::Sku(SheetFile("sku.csv", "B,ReferenceName,Sku\n_start,Gems,g"), prices, log), SheetError);
}

}  // namespace
}  // namespace thornveil
