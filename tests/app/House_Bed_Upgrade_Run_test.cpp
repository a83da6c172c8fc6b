// A headless run of the mid-game village in which the player taps the second house's gem bubble
// and pays for its first bed upgrade twice in a row: the gems go once, an idle builder takes the
// bed-upgrade pile, and the house ends one bed level up.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/Game_Run.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* SECOND_HOUSE = "RES_Builder_10_0_14";
// Long enough for the one builder to carry the bed pile's gems and hammer it.
constexpr int RUN_SECONDS = 1500;

const json* Level(const json& summary, const std::string& uid) {
  for (const json& l : summary["buildings"]["levels"])
    if (l["uid"] == uid) return &l;
  return nullptr;
}

json RunVillage(int seconds, const std::string& scriptText) {
  testing::TempFolder data, scratch;
  const fs::path folder = testing::CopyFixtureSave("world0_midgame", data.Path() / "village");
  const fs::path script = testing::WriteScript(scratch.Path(), "beds.script", scriptText);
  // A fixed seed: the workers' places decide which builder is idle when Pay is pressed.
  auto run = testing::RunGame(testing::HeadlessArgs(seconds, 1, folder, {"--script", script.string()}), scratch.Path());
  EXPECT_TRUE(run.started);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return run.summary;
}

TEST(HouseBedUpgradeRun, PayingTheSecondHousesBubbleSpendsThirtyGemsOnceAndRaisesItsBeds) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The camera is panned towards the house so its bubble stands on screen.
  const std::string script = std::string("3 pan -1500 0\n4 pan -1500 0\n8 tapobject World_Controller/") + SECOND_HOUSE +
                             "/HouseHealingUpgradeBubble\n"
                             "10 click HudCanvas/panel_house_bed_upgrade/Window/EnoughButton\n"
                             "11 click HudCanvas/panel_house_bed_upgrade/Window/EnoughButton\n";
  const json summary = RunVillage(RUN_SECONDS, script);
  ASSERT_TRUE(summary.is_object());
  const json* house = Level(summary, SECOND_HOUSE);
  ASSERT_NE(house, nullptr) << summary["buildings"].dump();
  EXPECT_EQ(summary["hud"]["storage"]["Gem"].get<int>(), 200 - 30) << "the fixture's 200 gems, 30 paid once";
  EXPECT_EQ((*house)["beds"].get<int>(), 1) << house->dump();
}

}  // namespace
}  // namespace thornveil
