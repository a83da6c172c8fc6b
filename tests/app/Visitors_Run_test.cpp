// The review visitor in play, on copies of the mid-game village with the first tutorial done and
// the shop unlocked: over 1,500 s he comes again and again; a player who gives five stars sees
// the sandbox review and the visitor never again.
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

const fs::path MIDGAME = fs::path(TEST_SOURCE_ROOT) / "tests" / "app" / "fixtures" / "saves" / "world0_midgame";
constexpr int PLAY_SECONDS = 1500;
constexpr const char* FIVE_STARS =
    "0 watch tag ReviewmanBubble\n"
    "0 watch click HudCanvas/panel_reviewman/Window/RateUsPanel/FiveStars\n";

class VisitorsRun : public ::testing::Test {
 protected:
  VisitorsRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  fs::path Village(const std::string& name) {
    const fs::path folder = data_.Path() / name;
    fs::copy(MIDGAME, folder, fs::copy_options::recursive);
    const fs::path file = folder / "qen";
    json save = json::parse(*engine::Storage::Read(file));
    save["tutorial_Inventory"]["datas"] = json::array({{{"id", 1}, {"progress", -1}, {"isDone", true}}});
    save["unlockedFeatures"].push_back("IAP");
    EXPECT_TRUE(engine::Storage::Write(file, save.dump()));
    return folder;
  }
  testing::GameRun Play(const std::string& name, const std::string& script) {
    std::vector<std::string> extra{"--store-answer", "confirm"};
    if (!script.empty()) {
      const fs::path file = scratch_.Path() / (name + ".script");
      EXPECT_TRUE(engine::Storage::Write(file, script));
      extra.push_back("--script");
      extra.push_back(file.string());
    }
    return testing::RunGame(testing::HeadlessArgs(PLAY_SECONDS, 5, Village(name), extra), scratch_.Path());
  }

  testing::TempFolder scratch_, data_;
};

TEST_F(VisitorsRun, TheReviewVisitorComesAgainAndAgainUntilFiveStarsAreGiven) {
  const testing::GameRun idle = Play("idle", "");
  ASSERT_EQ(idle.exitCode, 0) << idle.err;
  const json& review = idle.summary["visitors"]["review"];
  ASSERT_TRUE(review.is_object()) << idle.summary.dump();
  EXPECT_GE(review["visits"].get<int>(), 3);
  EXPECT_FALSE(review["isReview5Star"].get<bool>());
  // The double-speed seller came to the big village and stands with his countdown.
  EXPECT_EQ(idle.summary["visitors"]["seller"]["state"], "standing");
  EXPECT_TRUE(idle.summary["visitors"]["seller"]["bubble"].get<bool>());

  const testing::GameRun rated = Play("rated", FIVE_STARS);
  ASSERT_EQ(rated.exitCode, 0) << rated.err;
  const json& after = rated.summary["visitors"]["review"];
  EXPECT_TRUE(after["isReview5Star"].get<bool>()) << rated.summary.dump();
  EXPECT_EQ(after["visits"], 1) << "no visit after the five stars";
  EXPECT_FALSE(after["out"].get<bool>());
  // No review dialog took the focus, so the in-game check opened the store page.
  EXPECT_EQ(rated.summary["links"], json::array({"https://play.google.com/store/apps/details?id=com.thornveil.game"}));
}

}  // namespace
}  // namespace thornveil
