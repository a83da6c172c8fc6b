// The speed wiseman in play: a village whose "wisemanSpeedTimer" is near its end, played headless
// under automatic orders; a script taps his bubble at the throne and then the offer's watch-ad button.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/Storage.hpp"
#include "tests/support/Game_Run.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Must outlast the last scripted step at 37 s. The 13 s left after it also fix the bounds on the
// free boost below: 600 - 13 = 587, which clears the 580 floor.
constexpr int PLAY_SECONDS = 50;
// The first tap comes 15 s after the 20 s countdown can run out, which leaves him time to appear.
// The click follows 2 s later because the button belongs to the offer that the first tap opens.
constexpr const char* TAPS =
    "35 tapobject Wandering_Worker_Bubble_Pooling/Wandering_Worker_Bubble/Bubble/WisemanBubble/Tap\n"
    "37 click HudCanvas/panel_wiseman_speed/Window/WatchAdsButton\n";

class WisemanSpeedRun : public ::testing::Test {
 protected:
  // The last argument of 1 replaces any driver already set in the environment, so a desktop
  // session's own settings don't win.
  WisemanSpeedRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  // A village with workers enough for the first tutorial to finish under automatic orders, his
  // countdown 20 s from its end; the save tool writes it.
  fs::path Village(const std::string& name) {
    const fs::path folder = data_.Path() / name;
    const auto made = testing::RunProcess({std::string(TEST_BIN_DIR) + "/thornveil-save",
                                           "village",
                                           folder.string(),
                                           "2",
                                           "0",
                                           "--group",
                                           "Woodcutter:5",
                                           "--group",
                                           "Woodcutter:5",
                                           "--group",
                                           "Miner:5",
                                           "--group",
                                           "Harvester:5",
                                           "--group",
                                           "Hunter:4",
                                           "--unlock",
                                           "MINER",
                                           "--unlock",
                                           "STAMINA",
                                           "--unlock",
                                           "HIRING",
                                           "--vip-join",
                                           "--storage",
                                           "Food=180",
                                           "--wiseman-timer",
                                           "wisemanSpeedTimer=20"},
                                          scratch_.Path());
    // An EXPECT, since gtest's ASSERT macros can't be used in a function that returns a value.
    // After a failure the caller still gets the folder and plays on.
    EXPECT_EQ(made.exitCode, 0) << made.err;
    return folder;
  }
  // The name picks both the village folder and the script file, so each call within a test needs
  // its own. The seed is fixed at 3, which keeps the cases comparable.
  testing::GameRun Play(const std::string& name, const std::string& script, const std::string& ads) {
    const fs::path file = scratch_.Path() / (name + ".script");
    EXPECT_TRUE(engine::Storage::Write(file, script));
    return testing::RunGame(testing::HeadlessArgs(PLAY_SECONDS, 3, Village(name),
                                                  {"--auto-order", "--ads", ads, "--script", file.string()}),
                            scratch_.Path());
  }

  testing::TempFolder scratch_, data_;
};

TEST_F(WisemanSpeedRun, HisWatchedAdRunsTheGameAtDoubleSpeedAndAFailedOneChangesNothing) {
  // Both cases play the same taps and differ only in how the ad ends. The reward count also
  // selects which boost checks apply.
  struct Case {
    const char* ads;
    int rewards;
    double speed;
  } cases[] = {{"rewarded", 1, 2.0}, {"failed", 0, 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ads);
    const testing::GameRun run = Play(c.ads, TAPS, c.ads);
    // A failed ASSERT leaves the whole test, so a broken rewarded run also skips the failed-ad
    // case.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json& wisemen = run.summary["wisemen"];
    ASSERT_TRUE(wisemen.is_object()) << run.summary.dump();
    EXPECT_EQ(wisemen["speed"]["visits"], 1);
    EXPECT_EQ(wisemen["speed"]["rewards"], c.rewards);
    EXPECT_EQ(wisemen["resource"]["visits"], 0);
    // Expected in both cases: without it, the failed-ad case could pass just because a tap missed
    // and no ad was ever asked for.
    EXPECT_EQ(run.summary["ads"]["shows"]["requests"], 1) << "the tap reached his offer";
    EXPECT_EQ(run.summary["ads"]["adWatched"], c.rewards) << "a watched ad counts on the game's ad counter";
    const json& speed = run.summary["speed"];
    EXPECT_DOUBLE_EQ(speed["gameSpeed"].get<double>(), c.speed);
    EXPECT_EQ(speed["boostActive"], c.rewards == 1);
    if (c.rewards) {
      // 600 s from the reward on, counted in frame time: the last few seconds of the run are gone.
      EXPECT_GT(wisemen["freeBoostSeconds"].get<double>(), 580.0);
      // Strictly below 600, so the boost has to be counting down already and not merely granted.
      EXPECT_LT(wisemen["freeBoostSeconds"].get<double>(), 600.0);
    } else {
      EXPECT_DOUBLE_EQ(wisemen["freeBoostSeconds"].get<double>(), 0.0);
    }
  }
}

}  // namespace
}  // namespace thornveil
