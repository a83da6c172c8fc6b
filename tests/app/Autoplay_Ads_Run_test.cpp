// The playtest instrument and rewarded adverts: back at the mid-game village after two hours away,
// the welcome-back income window is answered with its advert only while the run's --ads outcomes
// last, and shut with its plain collect otherwise.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/Game_Run.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class AutoplayAdsRun : public ::testing::Test {
 protected:
  AutoplayAdsRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  json BackAfterTwoHours(const std::string& name, const std::vector<std::string>& extra) {
    const fs::path folder = testing::CopyFixtureSave("world0_midgame", data_.Path() / name);
    // A first run leaves stamps for the time away to count from.
    const auto first = testing::RunGame(testing::HeadlessArgs(5, 1, folder), scratch_.Path());
    EXPECT_EQ(first.exitCode, 0) << first.err;
    testing::AwayFor(folder, 7200, scratch_.Path());
    std::vector<std::string> args{"--autoplay"};
    args.insert(args.end(), extra.begin(), extra.end());
    const auto back = testing::RunGame(testing::HeadlessArgs(20, 1, folder, args), scratch_.Path());
    EXPECT_EQ(back.exitCode, 0) << back.err;
    return back.summary;
  }
  testing::TempFolder scratch_, data_;
};

TEST_F(AutoplayAdsRun, AnOfferIsAnsweredWithItsAdvertOnlyWhileTheRunGrantsOne) {
  const json watched = BackAfterTwoHours("watched", {"--ads", "rewarded"});
  ASSERT_TRUE(watched.is_object());
  EXPECT_EQ(watched["autoplay"].value("ad", 0), 1) << watched["autoplay"].dump();
  EXPECT_EQ(watched["ads"]["shows"]["rewarded"], 1) << watched["ads"].dump();

  const json declined = BackAfterTwoHours("declined", {});
  ASSERT_TRUE(declined.is_object());
  EXPECT_FALSE(declined["autoplay"].contains("ad")) << declined["autoplay"].dump();
  EXPECT_GE(declined["autoplay"].value("close", 0), 1) << declined["autoplay"].dump();
  EXPECT_EQ(declined["ads"]["shows"]["rewarded"], 0) << declined["ads"].dump();
}

}  // namespace
}  // namespace thornveil
