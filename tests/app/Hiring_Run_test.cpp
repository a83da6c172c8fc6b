// Recruits in a played village: the mid-game save, whose first special hire is not made yet,
// left to automatic orders. The merchant offers its free egg, leaves after its stay and comes
// back with the same offer; the normal pair and the explorer wait near the king.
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
// The same village with food enough for the normal pair's price.
const fs::path MIDGAME_FED = fs::path(TEST_SOURCE_ROOT) / "tests" / "app" / "fixtures" / "saves" / "world0_midgame_fed";
constexpr float MERCHANT_STAY = 180.0f;

class HiringRun : public ::testing::Test {
 protected:
  HiringRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  // Starts seconds of automatic play on a fresh copy of the save; FinishHiring reads the run, so
  // the runs of one test play side by side. With a picture path the run takes the window's
  // picture of its last frame.
  testing::StartedProcess StartHiring(int seconds, const std::string& script = "", const fs::path& picture = {},
                                      const fs::path& save = MIDGAME) {
    const fs::path folder = data_.Path() / ("run" + std::to_string(seconds) + "_" + std::to_string(++runs_));
    fs::copy(save, folder, fs::copy_options::recursive);
    // The review visitor's stay also ends in the newcomers' pause; rated, he stays away and the
    // merchant's own absence is what these runs time.
    {
      json record = json::parse(*engine::Storage::Read(folder / "qen"));
      record["isReview5Star"] = true;
      EXPECT_TRUE(engine::Storage::Write(folder / "qen", record.dump()));
    }
    const std::vector<std::string> args{std::string(TEST_BIN_DIR) + "/thornveil",
                                        "--headless",
                                        "--seconds",
                                        std::to_string(seconds),
                                        "--seed",
                                        "3",
                                        "--data-dir",
                                        folder.string(),
                                        "--auto-order"};
    std::vector<std::string> all = args;
    if (!picture.empty()) {
      all.erase(all.begin() + 1);  // the window's run, on the dummy video driver
      all.push_back("--screenshot");
      all.push_back(picture.string());
    }
    if (!script.empty()) {
      const fs::path file =
          scratch_.Path() / ("hire" + std::to_string(seconds) + "_" + std::to_string(runs_) + ".script");
      EXPECT_TRUE(engine::Storage::Write(file, script));
      all.push_back("--script");
      all.push_back(file.string());
    }
    return testing::StartedProcess(all, scratch_.Path());
  }
  // The hiring block of the started run's summary; the summary is the last one read.
  json FinishHiring(testing::StartedProcess& run) {
    last_ = json();
    testing::ProcessRun process = run.Wait();
    EXPECT_TRUE(process.started);
    EXPECT_EQ(process.exitCode, 0) << process.err;
    std::string out = process.out;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    const auto nl = out.rfind('\n');
    const json summary = json::parse(nl == std::string::npos ? out : out.substr(nl + 1), nullptr, false);
    last_ = summary;
    return summary.is_object() && summary.contains("hiring") ? summary["hiring"] : json();
  }
  // The hiring block of the summary after seconds of automatic play on a fresh copy of the save.
  json Hiring(int seconds, const std::string& script = "", const fs::path& picture = {},
              const fs::path& save = MIDGAME) {
    testing::StartedProcess run = StartHiring(seconds, script, picture, save);
    return FinishHiring(run);
  }
  static const json* Recruit(const json& hiring, const std::string& name) {
    for (const auto& r : hiring["recruits"])
      if (r["name"] == name) return &r;
    return nullptr;
  }

  bool Clickable(const std::string& path) const {
    if (!last_.is_object() || !last_.contains("clickable")) return false;
    for (const auto& c : last_["clickable"])
      if (c == path) return true;
    return false;
  }

  double Stored(const char* currency) const { return last_["storage"][currency].get<double>(); }

  testing::TempFolder scratch_, data_;
  json last_;
  int runs_ = 0;
};

TEST_F(HiringRun, TheMerchantOffersItsFreeEggLeavesAfterItsStayAndComesBackWithTheSameOffer) {
  testing::StartedProcess earlyRun = StartHiring(120), awayRun = StartHiring(400), backRun = StartHiring(900);
  // Before its stay ends: the pair, the merchant and the explorer wait near the king.
  const json early = FinishHiring(earlyRun);
  ASSERT_TRUE(early.is_object());
  EXPECT_EQ(early["special"]["left"], "DinoEgg1");
  EXPECT_EQ(early["special"]["right"], "None");
  EXPECT_TRUE(early["special"]["free"]);
  const json* merchant = Recruit(early, "LeftSideSpecialWorker");
  ASSERT_NE(merchant, nullptr);
  EXPECT_TRUE((*merchant)["waiting"]);
  EXPECT_GT((*merchant)["stayLeft"].get<float>(), 0.0f);
  EXPECT_LT((*merchant)["stayLeft"].get<float>(), MERCHANT_STAY);
  const json* left = Recruit(early, "LeftSideNormalWorker");
  const json* right = Recruit(early, "RightSideNormalWorker");
  ASSERT_TRUE(left && right);
  EXPECT_TRUE((*left)["waiting"]);
  EXPECT_FALSE((*right)["waiting"]) << "the right job seeker never shows a bubble";
  EXPECT_NE(early["offer"]["left"], "None");
  EXPECT_NE(early["offer"]["right"], "None");
  EXPECT_GT(early["offer"]["cost"].get<int>(), 0);
  EXPECT_NE(Recruit(early, "ExplorerWorker"), nullptr) << "the save has no explorer yet";
  EXPECT_EQ(Recruit(early, "RightSideSpecialWorker"), nullptr);

  // Its stay over, it is away and counting its absence.
  const json away = FinishHiring(awayRun);
  ASSERT_TRUE(away.is_object());
  EXPECT_EQ(Recruit(away, "LeftSideSpecialWorker"), nullptr);
  EXPECT_GT(away["specialUnitCooldown"].get<float>(), 0.0f);
  EXPECT_EQ(away["special"], early["special"]);

  // Back within the fifteen minutes, the same offer, a fresh stay under way.
  const json back = FinishHiring(backRun);
  ASSERT_TRUE(back.is_object());
  merchant = Recruit(back, "LeftSideSpecialWorker");
  ASSERT_NE(merchant, nullptr);
  EXPECT_EQ(back["special"], early["special"]);
  EXPECT_EQ(back["specialUnitCooldown"].get<float>(), 0.0f);
  EXPECT_GT((*merchant)["stayLeft"].get<float>(), 0.0f);
  EXPECT_EQ(back["workers"], early["workers"]) << "nobody traded";
  EXPECT_EQ(back["offer"], early["offer"]) << "the normal offer stays until a trade";
  EXPECT_EQ(back["eggs"], 0);
}

// The merchant tapped and traded with: its free egg is saved without a gem paid, and the next
// merchant walks in at once with two different paid kinds. The finger taps the hire bubble over the
// merchant, as a player does: at its feet a passing worker's collider outranks the recruit's.
TEST_F(HiringRun, TradingWithTheMerchantSavesTheFreeEggAndBringsAPaidPair) {
  const json hiring =
      Hiring(70, "29 tapobject LeftSideSpecialWorker/Bubble\n30 click HudCanvas/NewWorkerPanel/Window/Trade\n");
  ASSERT_TRUE(hiring.is_object());
  EXPECT_EQ(hiring["eggs"], 1);
  EXPECT_FALSE(hiring["special"]["free"]);
  const std::string left = hiring["special"]["left"], right = hiring["special"]["right"];
  EXPECT_NE(left, "None");
  EXPECT_NE(right, "None");
  EXPECT_NE(left, right);
  const json* merchant = Recruit(hiring, "LeftSideSpecialWorker");
  ASSERT_NE(merchant, nullptr);
  EXPECT_GT((*merchant)["stayLeft"].get<float>(), 0.0f) << "the new merchant has arrived and waits";
}

// The job seeker's hire bubble tapped and its trade made: one worker more, the price in food paid.
// The recruits wait behind the throne, clear of the idle groups' request bubbles in front of it,
// which outrank a recruit's and would take the tap.
TEST_F(HiringRun, TradingWithTheJobSeekerHiresOneWorkerForItsFoodPrice) {
  testing::StartedProcess beforeRun = StartHiring(33, "", {}, MIDGAME_FED);
  testing::StartedProcess afterRun = StartHiring(
      33,
      "30 tapobject LeftSideNormalWorker/Bubble\n31 click HudCanvas/NewWorkerPanel/Window/TwoChoice/LeftSide\n"
      "32 click HudCanvas/NewWorkerPanel/Window/Trade\n",
      {}, MIDGAME_FED);
  const json before = FinishHiring(beforeRun);
  ASSERT_TRUE(before.is_object());
  const double untradedFood = Stored("Food");
  const int price = before["offer"]["cost"];
  ASSERT_GT(price, 0);
  ASSERT_GE(untradedFood, price) << "the fixture must afford the pair";

  const json after = FinishHiring(afterRun);
  ASSERT_TRUE(after.is_object());
  EXPECT_EQ(after["workers"].get<int>(), before["workers"].get<int>() + 1);
  // The second of play after the trade gathers far less than a price.
  EXPECT_NEAR(untradedFood - Stored("Food"), price, price * 0.05);
}

// The window's pictures: the merchant waiting near the king with its stay ring, then the trade
// panel open on the next merchant's two choices.
TEST_F(HiringRun, TheWindowShowsTheWaitingMerchantAndTheTradePanelWithTwoChoices) {
  const fs::path merchantPicture = scratch_.Path() / "merchant.png";
  const fs::path panelPicture = scratch_.Path() / "trade_panel.png";
  testing::StartedProcess waitingRun = StartHiring(25, "", merchantPicture);
  testing::StartedProcess openRun =
      StartHiring(52,
                  "29 tapobject LeftSideSpecialWorker/Bubble\n30 click HudCanvas/NewWorkerPanel/Window/Trade\n"
                  "50 tapobject LeftSideSpecialWorker/Bubble\n",
                  panelPicture);
  const json waiting = FinishHiring(waitingRun);
  ASSERT_TRUE(waiting.is_object());
  const json* merchant = Recruit(waiting, "LeftSideSpecialWorker");
  ASSERT_NE(merchant, nullptr);
  EXPECT_TRUE((*merchant)["waiting"]);
  EXPECT_GT(fs::file_size(merchantPicture), 0u);

  const json open = FinishHiring(openRun);
  ASSERT_TRUE(open.is_object());
  EXPECT_TRUE(Clickable("HudCanvas/NewWorkerPanel/Window/TwoChoice/LeftSide"));
  EXPECT_TRUE(Clickable("HudCanvas/NewWorkerPanel/Window/TwoChoice/RightSide"));
  EXPECT_TRUE(Clickable("HudCanvas/NewWorkerPanel/Window/Trade"));
  EXPECT_GT(fs::file_size(panelPicture), 0u);
}

// A quarter of an hour of the fed village with both trades played early: the job seeker's pair at
// 30 s, the merchant's free egg at 60 s. The hire adds one worker and a new pair walks in, the egg
// is saved, and the next merchant, left alone, stays its 180 s, walks off, and is back with the
// same two paid kinds once its 600 s away have passed.
TEST_F(HiringRun, BothTradesPlayedThenTheNextMerchantLeftAloneLeavesAndComesBackWithItsOffer) {
  const std::string script =
      "30 tapobject LeftSideNormalWorker/Bubble\n31 click HudCanvas/NewWorkerPanel/Window/TwoChoice/LeftSide\n"
      "32 click HudCanvas/NewWorkerPanel/Window/Trade\n"
      "60 tapobject LeftSideSpecialWorker/Bubble\n61 click HudCanvas/NewWorkerPanel/Window/Trade\n";
  testing::StartedProcess untradedRun = StartHiring(29, "", {}, MIDGAME_FED);
  testing::StartedProcess tradedRun = StartHiring(120, script, {}, MIDGAME_FED);
  testing::StartedProcess awayRun = StartHiring(400, script, {}, MIDGAME_FED);
  testing::StartedProcess lateRun = StartHiring(900, script, {}, MIDGAME_FED);
  const json untraded = FinishHiring(untradedRun);
  ASSERT_TRUE(untraded.is_object());
  const json traded = FinishHiring(tradedRun);
  ASSERT_TRUE(traded.is_object());
  EXPECT_EQ(traded["workers"].get<int>(), untraded["workers"].get<int>() + 1);
  EXPECT_EQ(traded["eggs"], 1);
  const json* pair = Recruit(traded, "LeftSideNormalWorker");
  ASSERT_NE(pair, nullptr) << "a new pair walked in after the hire";
  EXPECT_TRUE((*pair)["waiting"]);
  EXPECT_FALSE(traded["special"]["free"]);
  EXPECT_NE(traded["special"]["left"], "None");
  EXPECT_NE(traded["special"]["right"], "None");
  EXPECT_NE(traded["special"]["left"], traded["special"]["right"]);
  const json* merchant = Recruit(traded, "LeftSideSpecialWorker");
  ASSERT_NE(merchant, nullptr);
  EXPECT_GT((*merchant)["stayLeft"].get<float>(), MERCHANT_STAY - 70.0f) << "arrived just after the trade";

  const json away = FinishHiring(awayRun);
  ASSERT_TRUE(away.is_object());
  EXPECT_EQ(Recruit(away, "LeftSideSpecialWorker"), nullptr) << "its stay ran out and it walked off";
  EXPECT_GT(away["specialUnitCooldown"].get<float>(), 0.0f);
  EXPECT_EQ(away["special"], traded["special"]);

  const json late = FinishHiring(lateRun);
  ASSERT_TRUE(late.is_object());
  merchant = Recruit(late, "LeftSideSpecialWorker");
  ASSERT_NE(merchant, nullptr) << "back from its absence";
  EXPECT_TRUE((*merchant)["waiting"]);
  EXPECT_GT((*merchant)["stayLeft"].get<float>(), 0.0f);
  EXPECT_LT((*merchant)["stayLeft"].get<float>(), MERCHANT_STAY) << "a fresh stay under way";
  EXPECT_EQ(late["specialUnitCooldown"].get<float>(), 0.0f);
  EXPECT_EQ(late["special"], traded["special"]);
  EXPECT_EQ(late["eggs"], 1);
  EXPECT_EQ(late["workers"], traded["workers"]);
}

}  // namespace
}  // namespace thornveil
