// Headless runs of the after-load replay on a copy of the mid-game village: a run under automatic
// orders quits with work under way; a little later the next run gives every working group its
// work back by itself, paying nothing and counting no request.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/Game_Run.hpp"
#include "tests/support/Run_Process.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class ReplayRun : public ::testing::Test {
 protected:
  ReplayRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void Away(const fs::path& folder, int seconds) { testing::AwayFor(folder, seconds, scratch_.Path()); }
  testing::GameRun Play(const fs::path& folder, int seconds, std::vector<std::string> extra = {}) {
    return testing::RunGame(testing::HeadlessArgs(seconds, 7, folder, extra), scratch_.Path());
  }
  testing::TempFolder scratch_, data_;
};

TEST_F(ReplayRun, WorkCutOffByAQuitComesBackUnpaidAfterALoad) {
  const fs::path folder = testing::CopyFixtureSave("world0_midgame", data_.Path() / "village");
  const auto first = Play(folder, 40, {"--auto-order"});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const json saved = testing::ReadSave(folder);
  ASSERT_TRUE(saved.is_object());
  const json& works = saved["datas"][0]["save_Work_Lists"]["datas"];
  ASSERT_FALSE(works.empty()) << "the run quit with work under way";

  Away(folder, 20);
  const auto again = Play(folder, 5);
  ASSERT_EQ(again.exitCode, 0) << again.err;
  const json& replay = again.summary["replay"];
  ASSERT_TRUE(replay.is_object()) << again.summary.dump();
  EXPECT_GT(replay["records"].get<int>(), 0) << replay.dump();
  const json& offered = replay["reOffered"];
  EXPECT_GT(offered["gatherers"].get<int>() + offered["hunters"].get<int>() + offered["builders"].get<int>() +
                offered["farmers"].get<int>(),
            0)
      << replay.dump();
  EXPECT_EQ(replay["skipped"], 0);
  // Each group offered its work again took it once: the orders the request panel handed the king
  // in these five seconds are the replay's (a resumed upgrade goes to the king directly).
  int orders = 0;
  for (const json& group : again.summary["orders"]) orders += group["orders"].get<int>();
  EXPECT_EQ(orders, offered["gatherers"].get<int>() + offered["hunters"].get<int>() + offered["builders"].get<int>() +
                        offered["farmers"].get<int>())
      << again.summary["orders"].dump() << replay.dump();
  // Nobody tapped anything in the second run: what it counted and paid is the replay's, nothing.
  EXPECT_EQ(again.summary["requestOrder"], saved["requestOrder"]) << replay.dump();
  EXPECT_TRUE(again.summary["spent"].empty()) << again.summary["spent"].dump();
}

// Ten minutes of automatic orders leave a farm's paid stone upgrade part delivered; after the quit
// the load sends its builders back to that pile, which keeps its kind and what it held and grows,
// and nothing is paid for it again.
TEST_F(ReplayRun, APaidLevelUpgradeCutOffByAQuitGoesOnUnpaidAndFinishesAfterTimeAway) {
  std::string taps;
  for (int s = 60; s <= 600; s += 60) taps += std::to_string(s) + " tapobject king_throne\n";
  const fs::path script = testing::WriteScript(scratch_.Path(), "king.script", taps);
  // With this seed the ten minutes end inside an upgrade.
  const fs::path folder = testing::CopyFixtureSave("world0_midgame", data_.Path() / "upgrade");
  const auto first = testing::RunGame(
      testing::HeadlessArgs(600, 6, folder, {"--auto-order", "--script", script.string()}), scratch_.Path());
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const json& buildings = first.summary["buildings"];
  std::string uid;
  int delivered = 0;
  for (const json& pile : buildings["piles"])
    if (pile["kind"] == "BuildingUpgrade" && pile["delivered"].get<int>() > 0) {
      uid = pile["uid"];
      delivered = pile["delivered"].get<int>();
    }
  ASSERT_FALSE(uid.empty()) << "the run quit with no paid level upgrade under way " << buildings.dump();
  const json saved = testing::ReadSave(folder);
  ASSERT_TRUE(saved.is_object());
  const fs::path later = data_.Path() / "upgrade_later";
  fs::copy(folder, later, fs::copy_options::recursive);

  Away(folder, 20);
  const auto again = Play(folder, 120);
  ASSERT_EQ(again.exitCode, 0) << again.err;
  const json& replay = again.summary["replay"];
  EXPECT_EQ(replay["upgradesResumed"]["levels"], 1) << replay.dump();
  bool found = false;
  for (const json& pile : again.summary["buildings"]["piles"]) {
    if (pile["uid"] != uid) continue;
    found = true;
    EXPECT_EQ(pile["kind"], "BuildingUpgrade");
    EXPECT_GT(pile["delivered"].get<int>(), delivered) << "the builders carry to it again";
  }
  EXPECT_TRUE(found) << again.summary["buildings"].dump();
  EXPECT_TRUE(again.summary["spent"].empty()) << again.summary["spent"].dump();
  EXPECT_EQ(again.summary["requestOrder"], saved["requestOrder"]);

  // The same quit left five hours: construction went on while away, the income panel opens by
  // itself and its advert is taken; the builders sent back finish the upgrade, the farm stands a
  // level higher and its pile is at rest. A third run with no time away opens nothing.
  Away(later, 5 * 3600);
  const fs::path adScript =
      testing::WriteScript(scratch_.Path(), "ad.script", "20 click HudCanvas/panel_passive_income/Window/AdButton\n");
  const auto back = Play(later, 120, {"--ads", "rewarded", "--script", adScript.string()});
  ASSERT_EQ(back.exitCode, 0) << back.err;
  EXPECT_EQ(back.summary["replay"]["upgradesResumed"]["levels"], 1) << back.summary["replay"].dump();
  int level = -1;
  for (const json& row : back.summary["buildings"]["levels"])
    if (row["uid"] == uid) level = row["level"].get<int>();
  EXPECT_EQ(level, 1) << back.summary["buildings"].dump();
  for (const json& pile : back.summary["buildings"]["piles"]) EXPECT_NE(pile["uid"], uid) << "the pile is at rest";
  const json& income = back.summary["passiveIncome"]["lastCollection"];
  ASSERT_TRUE(income.is_object()) << back.summary["passiveIncome"].dump();
  EXPECT_EQ(income["seconds"], 14400);
  EXPECT_EQ(income["payment"], "ad");
  EXPECT_TRUE(back.summary["spent"].empty()) << back.summary["spent"].dump();

  const auto still = Play(later, 20);
  ASSERT_EQ(still.exitCode, 0) << still.err;
  EXPECT_FALSE(still.summary["passiveIncome"]["shown"].get<bool>());
  EXPECT_TRUE(still.summary["passiveIncome"]["lastCollection"].is_null());
  EXPECT_EQ(still.summary["replay"]["upgradesResumed"]["levels"], 0);
}

}  // namespace
}  // namespace thornveil
