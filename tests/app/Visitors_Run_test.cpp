// The review visitor and the double-speed seller in play, on copies of the mid-game village with
// the first tutorial done and the shop unlocked: over 1,500 s the review visitor comes again and
// again; a player who gives five stars sees the sandbox review and the visitor never again. The
// seller sells his offer, or is sent away for a snooze by its closed panel and comes back.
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

// Taps the seller once he stands with his bubble, and buys in the offer his tap opens.
constexpr const char* BUY_FROM_THE_SELLER =
    "0 watch tag DoubleSpeedMan\n"
    "0 watch click HudCanvas/panel_shop_information/Window/BuyButton\n";
constexpr int SECOND_RUN_SECONDS = 600;

// Closes the offer the seller's tap opens, without buying; the taps on his bubble try every few
// seconds until one finds him standing with it.
std::string CloseTheSellersOffer(int seconds) {
  std::string script = "0 watch click HudCanvas/panel_shop_information/Window/Close\n";
  for (int at = 5; at < seconds; at += 5)
    script += std::to_string(at) + " tapobject DoubleSpeedManSpawner/template_double_speed_man/Bubble\n";
  return script;
}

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
  // Starts a run on its own copy of the village; the runs of one test play side by side.
  testing::StartedProcess Start(const std::string& name, const std::string& script) {
    std::vector<std::string> extra{"--store-answer", "confirm"};
    if (!script.empty()) {
      const fs::path file = scratch_.Path() / (name + ".script");
      EXPECT_TRUE(engine::Storage::Write(file, script));
      extra.push_back("--script");
      extra.push_back(file.string());
    }
    return testing::StartGame(testing::HeadlessArgs(PLAY_SECONDS, 5, Village(name), extra), scratch_.Path());
  }

  testing::TempFolder scratch_, data_;
};

TEST_F(VisitorsRun, TheReviewVisitorComesAgainAndAgainUntilFiveStarsAreGiven) {
  testing::StartedProcess idleGame = Start("idle", ""), ratedGame = Start("rated", FIVE_STARS);
  const testing::GameRun idle = testing::FinishGame(idleGame);
  ASSERT_EQ(idle.exitCode, 0) << idle.err;
  const json& review = idle.summary["visitors"]["review"];
  ASSERT_TRUE(review.is_object()) << idle.summary.dump();
  EXPECT_GE(review["visits"].get<int>(), 3);
  EXPECT_FALSE(review["isReview5Star"].get<bool>());
  // The double-speed seller came to the big village and stands with his countdown.
  EXPECT_EQ(idle.summary["visitors"]["seller"]["state"], "standing");
  EXPECT_TRUE(idle.summary["visitors"]["seller"]["bubble"].get<bool>());

  const testing::GameRun rated = testing::FinishGame(ratedGame);
  ASSERT_EQ(rated.exitCode, 0) << rated.err;
  const json& after = rated.summary["visitors"]["review"];
  EXPECT_TRUE(after["isReview5Star"].get<bool>()) << rated.summary.dump();
  EXPECT_EQ(after["visits"], 1) << "no visit after the five stars";
  EXPECT_FALSE(after["out"].get<bool>());
  // No review dialog took the focus, so the in-game check opened the store page.
  EXPECT_EQ(rated.summary["links"], json::array({"https://play.google.com/store/apps/details?id=com.thornveil.game"}));
}

TEST_F(VisitorsRun, TheSellersOfferBoughtRunsTheGameAtDoubleSpeedFromThenOn) {
  const fs::path village = Village("seller");
  const fs::path script = testing::WriteScript(scratch_.Path(), "buy.script", BUY_FROM_THE_SELLER);
  const testing::GameRun bought = testing::RunGame(
      testing::HeadlessArgs(PLAY_SECONDS, 5, village, {"--store-answer", "confirm", "--script", script.string()}),
      scratch_.Path());
  ASSERT_EQ(bought.exitCode, 0) << bought.err;
  const json& speed = bought.summary["speed"];
  ASSERT_TRUE(speed.is_object()) << bought.summary.dump();
  EXPECT_GE(bought.summary["visitors"]["seller"]["taps"].get<int>(), 1) << bought.summary.dump();
  EXPECT_EQ(speed["owned"], true) << speed.dump();
  EXPECT_EQ(speed["boostActive"], true) << speed.dump();
  // Bought, he walked out and never came back.
  EXPECT_EQ(bought.summary["visitors"]["seller"]["state"], "none") << bought.summary.dump();

  // The same village played on: the owned boost doubles every second of game time.
  const testing::GameRun after = testing::RunGame(
      testing::HeadlessArgs(SECOND_RUN_SECONDS, 5, village, {"--store-answer", "confirm"}), scratch_.Path());
  ASSERT_EQ(after.exitCode, 0) << after.err;
  const json& later = after.summary["speed"];
  EXPECT_EQ(later["owned"], true) << later.dump();
  EXPECT_DOUBLE_EQ(later["gameSpeed"].get<double>(), 2.0) << later.dump();
  EXPECT_NEAR(later["gameTimeAdvanced"].get<double>(), 2.0 * SECOND_RUN_SECONDS, 20.0) << later.dump();
  EXPECT_EQ(after.summary["visitors"]["seller"]["state"], "none");
}

TEST_F(VisitorsRun, TheSellerSentAwayByTheClosedOfferComesBackWithTheCountdownHeHadLeft) {
  constexpr int FIRST_SECONDS = 180, SECOND_SECONDS = 120;
  constexpr double DAY = 86400.0, SHOW_TIMER = 259200.0;
  const fs::path village = Village("snooze");
  const fs::path script = testing::WriteScript(scratch_.Path(), "close.script", CloseTheSellersOffer(FIRST_SECONDS));
  const testing::GameRun closed = testing::RunGame(
      testing::HeadlessArgs(FIRST_SECONDS, 5, village,
                            {"--store-answer", "confirm", "--date", "2027/01/12", "--script", script.string()}),
      scratch_.Path());
  ASSERT_EQ(closed.exitCode, 0) << closed.err;
  const json& gone = closed.summary["visitors"]["seller"];
  EXPECT_EQ(gone["taps"], 1) << gone.dump();
  EXPECT_EQ(gone["state"], "none") << gone.dump();
  EXPECT_EQ(closed.summary["speed"]["owned"], false) << "closed without buying";
  // Snoozed, and his offer's countdown started when he first stood.
  ASSERT_TRUE(gone["snooze"].is_number()) << gone.dump();
  EXPECT_GT(gone["snooze"].get<double>(), 0.0);
  ASSERT_TRUE(gone["countdown"].is_number()) << gone.dump();
  const double left = gone["countdown"].get<double>();
  EXPECT_LT(left, SHOW_TIMER);
  EXPECT_GT(left, SHOW_TIMER - FIRST_SECONDS);
  ASSERT_LT(gone["snooze"].get<double>(), DAY - FIRST_SECONDS) << "a day away must outlast the snooze";

  // The next day at the same hour: the snooze has run out while the game was closed.
  const testing::GameRun back = testing::RunGame(
      testing::HeadlessArgs(SECOND_SECONDS, 5, village, {"--store-answer", "confirm", "--date", "2027/01/13"}),
      scratch_.Path());
  ASSERT_EQ(back.exitCode, 0) << back.err;
  const json& seller = back.summary["visitors"]["seller"];
  EXPECT_EQ(seller["state"], "standing") << seller.dump();
  EXPECT_TRUE(seller["snooze"].is_null()) << seller.dump();
  ASSERT_TRUE(seller["bubble"].get<bool>()) << seller.dump();
  // The offer counted on through the time away and again since he stood, never anew from the
  // full three days; his bubble shows what the offer has left.
  const double away = DAY - FIRST_SECONDS;
  const double sinceHeStood = left - away - seller["countdown"].get<double>();
  EXPECT_GT(sinceHeStood, 0.0) << seller.dump();
  EXPECT_LE(sinceHeStood, SECOND_SECONDS + 2.0) << seller.dump();
  EXPECT_NEAR(seller["bubbleTimer"].get<double>(), seller["countdown"].get<double>(), 2.0) << seller.dump();
}

}  // namespace
}  // namespace thornveil
