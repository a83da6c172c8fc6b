// The day's free double speed in play: on a copy of the mid-game village whose discounted offer
// has run out, a script taps the toggle's ad button, the offer's and the free panel's; the fake
// network pays. The boost's 900 s run at double speed, then the game returns to normal speed.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/storage/Storage.hpp"
#include "tests/support/Game_Run.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path MIDGAME = fs::path(TEST_SOURCE_ROOT) / "tests" / "app" / "fixtures" / "saves" / "world0_midgame";
constexpr int PLAY_SECONDS = 1500;
constexpr const char* TAPS =
    "4 click HudCanvas/IAP_Speed_Toggle/Toggle/AdButton\n"
    "7 click HudCanvas/panel_free_double_speed/Window/AdButton\n"
    "10 click HudCanvas/panel_free_double_speed_stack/Window/AdButton\n";

class DoubleSpeedRun : public ::testing::Test {
 protected:
  DoubleSpeedRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  // The mid-game village with the shop unlocked and the discounted double speed timed out.
  fs::path Village() {
    const fs::path folder = data_.Path() / "village";
    fs::copy(MIDGAME, folder, fs::copy_options::recursive);
    json save = json::parse(engine::Storage::Read(folder / "qen").value_or(""), nullptr, false);
    EXPECT_TRUE(save.is_object());
    save["unlockedFeatures"].push_back("IAP");
    save["iap_Inventory"]["datas"].push_back(
        {{"uid", "IAP_018"}, {"isBought", false}, {"timeLeft", 0}, {"isHadTimer", true}, {"isTimeOut", true}});
    EXPECT_TRUE(engine::Storage::Write(folder / "qen", save.dump()));
    return folder;
  }

  testing::TempFolder scratch_, data_;
};

TEST_F(DoubleSpeedRun, TheDaysFreeBoostRunsFifteenMinutesAtDoubleSpeedAndThenEnds) {
  const fs::path script = testing::WriteScript(scratch_.Path(), "free_boost.script", TAPS);
  const testing::GameRun run = testing::RunGame(
      testing::HeadlessArgs(PLAY_SECONDS, 5, Village(), {"--ads", "rewarded", "--script", script.string()}),
      scratch_.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const json& speed = run.summary["speed"];
  ASSERT_TRUE(speed.is_object()) << run.summary.dump();
  EXPECT_EQ(run.summary["ads"]["shows"]["rewarded"], 1) << "the taps reached the free panel's ad";
  // The 900 s boost counts twice, the rest of the run once; the advert itself stops the clock.
  EXPECT_NEAR(speed["gameTimeAdvanced"].get<double>(), 2400.0, 40.0) << speed.dump();
  EXPECT_DOUBLE_EQ(speed["freeBoostSeconds"].get<double>(), 0.0);
  EXPECT_EQ(speed["boostActive"], false);
  EXPECT_EQ(speed["owned"], false);
  EXPECT_DOUBLE_EQ(speed["gameSpeed"].get<double>(), 1.0);
}

}  // namespace
}  // namespace thornveil
