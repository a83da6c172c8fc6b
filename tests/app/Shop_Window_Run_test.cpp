// The player's path through the shop in a played village: the mid-game save with the shop
// unlocked and 100 gems. The HUD button opens the window, a money gem product passes the sandbox
// store's confirmation, a hiring-board worker is bought with gems, and the window opens again
// and its info button opens the detail panel, which is closed.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/Storage.hpp"
#include "tests/support/Run_Process.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path MIDGAME = fs::path(TEST_SOURCE_ROOT) / "tests" / "app" / "fixtures" / "saves" / "world0_midgame";
const std::string CONTENT = "HudCanvas/panel_shop/Window/Scroll/Content/";

class ShopWindowRun : public ::testing::Test {
 protected:
  ShopWindowRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  // The whole exit summary of a 60 s run of the script on a fresh copy of the village.
  // With emptyFood the village starts with no food and plays on automatic orders, so the recruits
  // come by.
  json Run(const std::string& script, bool emptyFood = false) {
    const fs::path folder = data_.Path() / ("run" + std::to_string(++runs_));
    fs::copy(MIDGAME, folder, fs::copy_options::recursive);
    const auto text = engine::Storage::Read(folder / "qen");
    EXPECT_TRUE(text.has_value());
    json save = json::parse(text.value_or(""), nullptr, false);
    EXPECT_TRUE(save.is_object());
    save["unlockedFeatures"].push_back("IAP");
    save["gem"] = 100;
    // The first load takes the larger of the saved gems and world 0's stored ones.
    save["datas"][0]["inventory"]["gem_Inventory"]["storageAmount"] = 100;
    if (emptyFood) save["datas"][0]["inventory"]["food_Inventory"]["storageAmount"] = 0;
    EXPECT_TRUE(engine::Storage::Write(folder / "qen", save.dump()));
    const fs::path file = scratch_.Path() / ("shop" + std::to_string(runs_) + ".script");
    EXPECT_TRUE(engine::Storage::Write(file, script));
    std::vector<std::string> args{std::string(TEST_BIN_DIR) + "/thornveil",
                                  "--headless",
                                  "--seconds",
                                  "60",
                                  "--seed",
                                  "5",
                                  "--data-dir",
                                  folder.string(),
                                  "--script",
                                  file.string(),
                                  "--store-answer",
                                  "confirm"};
    if (emptyFood) args.push_back("--auto-order");
    testing::ProcessRun process = testing::RunProcess(args, scratch_.Path());
    EXPECT_TRUE(process.started);
    EXPECT_EQ(process.exitCode, 0) << process.err;
    std::string out = process.out;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    const auto nl = out.rfind('\n');
    return json::parse(nl == std::string::npos ? out : out.substr(nl + 1), nullptr, false);
  }
  static const json* Tile(const json& shop, const std::string& uid) {
    if (!shop.contains("window") || !shop["window"].is_object()) return nullptr;
    for (const auto& t : shop["window"]["tiles"])
      if (t["uid"] == uid) return &t;
    return nullptr;
  }

  testing::TempFolder scratch_, data_;
  int runs_ = 0;
};

TEST_F(ShopWindowRun, GemsBoughtOnceAWorkerHiredForGemsAndTheWindowClosed) {
  const json summary =
      Run("3 click HudCanvas/ShopButton\n"
          "6 click " +
          CONTENT +
          "Tile_IAP_009/BuyButton\n"
          "10 click " +
          CONTENT +
          "Tile_HB_BUILDER/BuyButton\n"
          "14 click HudCanvas/ShopButton\n"
          "17 click " +
          CONTENT +
          "Tile_IAP_044/ShopInfo_Other\n"
          "19 click HudCanvas/panel_shop_information/Window/Close\n");
  ASSERT_TRUE(summary.is_object() && summary.contains("shop"));
  const json& shop = summary["shop"];
  // 100 + 20 bought once, less the builder's 25.
  EXPECT_EQ(shop["gems"], 95);
  EXPECT_EQ(shop["buyCounts"]["IAP_009"], 1);
  EXPECT_EQ(shop["buyCounts"]["HB_BUILDER"], 1);
  ASSERT_TRUE(shop["window"].is_object());
  EXPECT_EQ(shop["window"]["shown"], false);
  // The info button hid the window and opened the detail panel of its product, which was closed.
  ASSERT_TRUE(shop["information"].is_object()) << "the info button opened no detail panel";
  EXPECT_EQ(shop["information"]["uid"], "IAP_044");
  EXPECT_EQ(shop["information"]["shown"], false);
  EXPECT_EQ(shop["window"]["badge"], 0) << "the shop was opened";
  const json* builder = Tile(shop, "HB_BUILDER");
  ASSERT_NE(builder, nullptr);
  EXPECT_EQ((*builder)["label"], "31") << "25 and a quarter of it after one buy";
  EXPECT_EQ((*builder)["shown"], true);
  const json* gems = Tile(shop, "IAP_009");
  ASSERT_NE(gems, nullptr);
  EXPECT_NE((*gems)["label"], "");
  const json* free = Tile(shop, "IAP_038");
  ASSERT_NE(free, nullptr);
  EXPECT_EQ((*free)["shown"], false);
}

// A recruit priced in food, with no food in store: the trade opens the shop at its resource
// offer instead.
TEST_F(ShopWindowRun, ARecruitTooDearForTheFoodInStoreOpensTheShopAtTheResourceOffer) {
  const json summary =
      Run("30 tapobject LeftSideNormalWorker/Bubble\n31 click HudCanvas/NewWorkerPanel/Window/TwoChoice/LeftSide\n"
          "32 click HudCanvas/NewWorkerPanel/Window/Trade\n",
          true);
  ASSERT_TRUE(summary.is_object() && summary.contains("shop"));
  const json& window = summary["shop"]["window"];
  ASSERT_TRUE(window.is_object());
  EXPECT_EQ(window["shown"], true);
  EXPECT_EQ(window["resourceOfferScrolls"], 1);
}

// One run gives several pictures: a script scrolls the window to its gem section and takes a
// picture of the frame after each step that asks for one.
TEST_F(ShopWindowRun, AScriptScrollsToTheGemSectionAndTakesAPictureAtEachStep) {
  const fs::path top = scratch_.Path() / "top.png", gems = scratch_.Path() / "gems.png";
  const json summary = Run("3 click HudCanvas/ShopButton\n5 screenshot " + top.string() + "\n6 scrollto " + CONTENT +
                           "GemsHeader\n7 screenshot " + gems.string() + "\n");
  ASSERT_TRUE(summary.is_object() && summary.contains("shop"));
  EXPECT_EQ(summary["shop"]["window"]["shown"], true);
  for (const fs::path& file : {top, gems}) {
    SCOPED_TRACE(file.string());
    const auto bytes = engine::Storage::Read(file);
    ASSERT_TRUE(bytes.has_value()) << "no picture written";
    EXPECT_EQ(bytes->substr(0, 4), "\x89PNG");
  }
}

}  // namespace
}  // namespace thornveil
