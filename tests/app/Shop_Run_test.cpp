// Paid purchases waiting in the store's ledger when the mid-game village starts: half an hour of
// automatic play grants each once, empties the ledger and refills a god power on the way; the
// next start from that save grants nothing again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/sdk/SandboxStore.hpp"
#include "engine/storage/Storage.hpp"
#include "tests/support/Run_Process.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path MIDGAME = fs::path(TEST_SOURCE_ROOT) / "tests" / "app" / "fixtures" / "saves" / "world0_midgame";
const char* GEMS_SKU = "thornveil_gems_small";  // 50 gems and a bonus of 5
const char* PACK_SKU = "thornveil_builder_pack_01";
const char* PACK_UID = "IAP_004";
const char* GOD_UID = "GOD_RAINFALL";

class ShopRun : public ::testing::Test {
 protected:
  ShopRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  // The build's design data with the first builder pack sold as two builders: the shipped
  // catalogue holds no worker pack on sale yet.
  fs::path DesignData() {
    const fs::path built = fs::path(TEST_BIN_DIR) / ".." / "data";
    const fs::path design = scratch_.Path() / "design";
    fs::copy(built, design, fs::copy_options::recursive);
    const fs::path file = design / "Game_Database.json";
    json db = json::parse(engine::Storage::Read(file).value_or(""), nullptr, false);
    EXPECT_TRUE(db.is_object());
    bool found = false;
    for (auto& pack : db["iap_Pack_Datas"])
      if (pack["uid"] == PACK_UID) {
        pack["sku"] = PACK_SKU;
        pack["datas"] = json::array({{{"_class", "Builder"},
                                      {"subClasses", "None"},
                                      {"costOrReward", 2},
                                      {"currency", "None"},
                                      {"isAdvance", false},
                                      {"isHero", false},
                                      {"isRare", false}}});
        found = true;
      }
    EXPECT_TRUE(found) << "no record " << PACK_UID;
    // Priced like the gems, so the pack is a money-priced product in every respect.
    int priceId = 0;
    for (const auto& row : db["localizePriceDatabase"]["skuDatas"])
      if (row["sku"] == GEMS_SKU) priceId = row["id"].get<int>();
    EXPECT_NE(priceId, 0);
    db["localizePriceDatabase"]["skuDatas"].push_back(
        {{"referenceName", "Builder pack"}, {"sku", PACK_SKU}, {"id", priceId}});
    EXPECT_TRUE(engine::Storage::Write(file, db.dump()));
    return design;
  }

  testing::ProcessRun Run(const std::vector<std::string>& args) {
    testing::ProcessRun r = testing::RunProcess(args, scratch_.Path());
    EXPECT_TRUE(r.started);
    return r;
  }

  json Game(const fs::path& data, const fs::path& design, int seconds) {
    const testing::ProcessRun r =
        Run({std::string(TEST_BIN_DIR) + "/thornveil", "--headless", "--auto-order", "--seconds",
             std::to_string(seconds), "--seed", "11", "--data-dir", data.string(), "--design-data", design.string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::string out = r.out;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    const auto nl = out.rfind('\n');
    return json::parse(nl == std::string::npos ? out : out.substr(nl + 1), nullptr, false);
  }

  static std::vector<std::string> Ids(const json& list, const char* key = nullptr) {
    std::vector<std::string> ids;
    for (const auto& e : list) ids.push_back(key ? e[key].get<std::string>() : e.get<std::string>());
    std::sort(ids.begin(), ids.end());
    return ids;
  }

  testing::TempFolder scratch_, data_;
};

TEST_F(ShopRun, LedgerPurchasesAreGrantedOnceAndTheGodPowerRefills) {
  const fs::path design = DesignData();
  const fs::path village = data_.Path() / "village";
  // One energy of three, a third of the next already gathered.
  const testing::ProcessRun made =
      Run({std::string(TEST_BIN_DIR) + "/thornveil-save", "shop", MIDGAME.string(), village.string(), "--god",
           std::string(GOD_UID) + ":1/3:900:300", "--buy", GEMS_SKU, "--buy", PACK_SKU});
  ASSERT_EQ(made.exitCode, 0) << made.err;

  // The ledger as the store wrote it.
  const json ledger =
      json::parse(engine::Storage::Read(village / engine::SandboxStore::LEDGER_FILE).value_or(""), nullptr, false);
  ASSERT_TRUE(ledger.is_object());
  ASSERT_EQ(ledger["transactions"].size(), 2u);
  std::string gemsId, packId;
  for (const auto& t : ledger["transactions"]) (t["sku"] == GEMS_SKU ? gemsId : packId) = t["id"].get<std::string>();
  ASSERT_FALSE(gemsId.empty());
  ASSERT_FALSE(packId.empty());

  const json first = Game(village, design, 1800);
  ASSERT_TRUE(first.is_object() && first.contains("shop")) << first.dump();
  const json& shop = first["shop"];
  EXPECT_TRUE(shop["ledger"].empty()) << shop.dump();
  EXPECT_EQ(Ids(shop["grantedIds"]), Ids(json::array({gemsId, packId})));
  ASSERT_EQ(shop["granted"].size(), 2u) << shop.dump();
  EXPECT_EQ(Ids(shop["granted"], "id"), Ids(json::array({gemsId, packId}))) << "each id granted once";
  for (const auto& g : shop["granted"]) {
    if (g["id"] == gemsId) {
      EXPECT_EQ(g["sku"], GEMS_SKU);
      EXPECT_EQ(g["what"], json({{"Gem", 55}}));
    } else {
      EXPECT_EQ(g["sku"], PACK_SKU);
      EXPECT_EQ(g["uid"], PACK_UID);
      EXPECT_EQ(g["what"], json({{"Builder", 2}}));
    }
  }
  EXPECT_GE(shop["gems"].get<int>(), 55);
  EXPECT_EQ(shop["buyCounts"][PACK_UID], 1);
  EXPECT_EQ(shop["buyCounts"]["GEM_SMALL"], 1);
  EXPECT_NE(std::find(shop["bought"].begin(), shop["bought"].end(), PACK_UID), shop["bought"].end());
  // The fixture's two builders and the pack's two.
  EXPECT_EQ(first["roster"]["builders"], 4) << first["roster"].dump();
  ASSERT_EQ(shop["god"].size(), 1u);
  EXPECT_EQ(shop["god"][0]["uid"], GOD_UID);
  EXPECT_EQ(shop["god"][0]["amount"], 3);
  EXPECT_EQ(shop["god"][0]["amountMax"], 3);
  EXPECT_EQ(shop["god"][0]["cooldown"], 0.0) << "a full entry gathers nothing";

  // The next start has nothing to take up.
  const auto logBefore = engine::Storage::Read(village / "thornveil.log").value_or("").size();
  const json second = Game(village, design, 30);
  ASSERT_TRUE(second.is_object() && second.contains("shop")) << second.dump();
  EXPECT_TRUE(second["shop"]["granted"].empty()) << second["shop"].dump();
  EXPECT_TRUE(second["shop"]["ledger"].empty());
  EXPECT_EQ(second["shop"]["gems"], shop["gems"]);
  EXPECT_EQ(second["shop"]["grantedIds"], shop["grantedIds"]);
  EXPECT_EQ(second["roster"]["builders"], first["roster"]["builders"]);
  const std::string log = engine::Storage::Read(village / "thornveil.log").value_or("");
  EXPECT_EQ(log.find("BuyProductID: PASS", std::min(logBefore, log.size())), std::string::npos) << log;
}

// The mid-game village is a save from before gems were the account's: its 200 gems are stored in
// world 0 and move to the account at its first start. A pouch waiting in the ledger adds to them.
TEST_F(ShopRun, APouchWaitingOnASaveWithWorldGemsAddsToThem) {
  const fs::path village = data_.Path() / "village";
  const testing::ProcessRun made = Run(
      {std::string(TEST_BIN_DIR) + "/thornveil-save", "shop", MIDGAME.string(), village.string(), "--buy", GEMS_SKU});
  ASSERT_EQ(made.exitCode, 0) << made.err;
  const testing::ProcessRun r = Run({std::string(TEST_BIN_DIR) + "/thornveil", "--headless", "--seconds", "6", "--seed",
                                     "11", "--data-dir", village.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::string out = r.out;
  while (!out.empty() && out.back() == '\n') out.pop_back();
  const auto nl = out.rfind('\n');
  const json summary = json::parse(nl == std::string::npos ? out : out.substr(nl + 1), nullptr, false);
  ASSERT_TRUE(summary.is_object() && summary.contains("shop")) << r.out;
  ASSERT_EQ(summary["shop"]["grantedIds"].size(), 1u) << summary["shop"].dump();
  EXPECT_EQ(summary["shop"]["gems"], 200 + 55);
}

}  // namespace
}  // namespace thornveil
