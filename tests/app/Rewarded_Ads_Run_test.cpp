// The mid-game village under automatic orders for ten game minutes, with the advert service and
// the consent flow live: what the summary line's ads block reports for each consent answer, and
// how the runner refuses an unknown advert outcome.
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

constexpr int PLAY_SECONDS = 600;

class RewardedAdsRun : public ::testing::Test {
 protected:
  RewardedAdsRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  using Run = testing::GameRun;
  // A run on its own copy of the village, started to play beside the test's other runs.
  testing::StartedProcess Start(const std::vector<std::string>& extra, int seconds = PLAY_SECONDS) {
    const fs::path folder =
        testing::CopyFixtureSave("world0_midgame", data_.Path() / ("village" + std::to_string(++runs_)));
    std::vector<std::string> args{"--auto-order"};
    args.insert(args.end(), extra.begin(), extra.end());
    return testing::StartGame(testing::HeadlessArgs(seconds, 3, folder, args), scratch_.Path());
  }
  Run Play(const std::vector<std::string>& extra, int seconds = PLAY_SECONDS) {
    testing::StartedProcess game = Start(extra, seconds);
    return testing::FinishGame(game);
  }
  testing::TempFolder scratch_, data_;
  int runs_ = 0;
};

TEST_F(RewardedAdsRun, WithoutAConsentRegionTheSdkStartsWithTheSceneAndAnAdvertStaysLoaded) {
  const Run run = Play({});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const json& ads = run.summary["ads"];
  ASSERT_TRUE(ads.is_object()) << run.summary.dump();
  EXPECT_EQ(ads["consent"], "notRequired");
  EXPECT_GE(ads["sdkStarts"].get<int>(), 1);
  EXPECT_GE(ads["fills"].get<int>(), 1);
  EXPECT_TRUE(ads["loaded"].get<bool>()) << ads.dump();
  EXPECT_EQ(ads["personalisedLoads"], ads["loads"]);
  EXPECT_EQ(ads["shows"]["requests"], 0) << "nothing is shown unasked";
  EXPECT_EQ(ads["rewards"], 0);
  EXPECT_EQ(ads["doNotSell"], 0);
  EXPECT_EQ(ads["restrictedLoads"], 0);
  EXPECT_GE(ads["rewardedRequestCooldown"].get<double>(), 0.0);
}

// Whatever the answer the village loads; an accept gets personalised adverts, a decline
// non-personalised ones, an error
// leaves the status unknown and nothing asks the ad network.
TEST_F(RewardedAdsRun, TheConsentAnswerDecidesWhatTheAdNetworkIsAsked) {
  struct Case {
    const char* answer;
    const char* status;
    bool loads;
    bool personalised;
  };
  const Case cases[] = {Case{"accept", "obtained", true, true}, Case{"decline", "obtained", true, false},
                        Case{"error", "unknown", false, false}};
  std::vector<testing::StartedProcess> games;
  for (const Case& c : cases) games.push_back(Start({"--consent", c.answer}));
  for (std::size_t i = 0; i < games.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.answer);
    const Run run = testing::FinishGame(games[i]);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json& ads = run.summary["ads"];
    ASSERT_TRUE(ads.is_object()) << run.summary.dump();
    EXPECT_EQ(ads["consent"], c.status);
    EXPECT_GT(run.summary["requestOrder"].get<int>(), 0) << "the village was played";
    if (c.loads) {
      EXPECT_EQ(ads["answer"], c.personalised ? "accepted" : "declined");
      EXPECT_GE(ads["sdkStarts"].get<int>(), 1);
      EXPECT_GE(ads["loads"].get<int>(), 1);
      EXPECT_EQ(ads["personalisedLoads"], c.personalised ? ads["loads"] : json(0)) << ads.dump();
    } else {
      EXPECT_EQ(ads["sdkStarts"], 0);
      EXPECT_EQ(ads["loads"], 0);
    }
  }
}

TEST_F(RewardedAdsRun, AnUnknownAdvertOutcomeIsRefusedByName) {
  const fs::path script = scratch_.Path() / "ads.script";
  ASSERT_TRUE(engine::Storage::Write(script, "1 ad rewarded\n2 ad skipped\n"));
  struct Case {
    std::vector<std::string> args;
    const char* named;
  };
  for (const Case& c : {Case{{"--ads", "rewarded,bogus"}, "'bogus'"}, Case{{"--consent", "maybe"}, "'maybe'"},
                        Case{{"--script", script.string()}, "'skipped'"}}) {
    SCOPED_TRACE(c.named);
    const Run run = Play(c.args, 1);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace thornveil
