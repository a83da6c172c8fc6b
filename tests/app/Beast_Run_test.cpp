// Hunts run end to end: the hunt scenario's hunters kill their two hens and carry the food home,
// and the mid-game village under automatic orders finds beasts on the rings from the start and
// hunts them.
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
using json = nlohmann::json;

const fs::path FIXTURES = fs::path(TEST_SOURCE_ROOT) / "tests" / "app" / "fixtures";

class BeastRun : public ::testing::Test {
 protected:
  BeastRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  // exitCode keeps -1 for a process that never started, so a test's check for 0 fails there as it
  // does for a run that ended badly.
  struct Run {
    int exitCode = -1;
    std::string err;
    json summary;
  };
  // Plays the game headless for the given seconds with seed 5 on the save in dataDir. The extra
  // arguments go in after the fixed ones, so an option and its value must be neighbours in the
  // list. The folder outlives the call, which lets a test read the save back afterwards.
  Run Play(const fs::path& dataDir, std::vector<std::string> extra, int seconds) {
    std::vector<std::string> args{std::string(TEST_BIN_DIR) + "/thornveil",
                                  "--headless",
                                  "--seconds",
                                  std::to_string(seconds),
                                  "--seed",
                                  "5",
                                  "--data-dir",
                                  dataDir.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    testing::ProcessRun process = testing::RunProcess(args, scratch_.Path());
    Run run;
    run.exitCode = process.started ? process.exitCode : -1;
    run.err = process.err;
    std::string out = process.out;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    // The summary is the last line of the output. Trailing newlines had to go first, or this
    // search would stop at the final one and leave an empty line: "log\n{}\n" is cut to "log\n{}",
    // and the text after the remaining newline is "{}". Output of a single line has no newline
    // left and is parsed whole.
    const auto nl = out.rfind('\n');
    // With exceptions off, text that isn't JSON gives a discarded value, which the tests catch by
    // asking for an object before they index it.
    run.summary = json::parse(nl == std::string::npos ? out : out.substr(nl + 1), nullptr, false);
    return run;
  }
  // The food on the throne's floor in the newer save slot of the folder.
  static int FloorFood(const fs::path& folder) {
    // Stays -1 when neither slot can be read and parsed, which keeps a lost save apart from a
    // floor with 0 food.
    int best = -1;
    std::string bestStamp;
    for (const char* name : {"qen", "qen_path_b"}) {
      auto text = engine::Storage::Read(folder / name);
      if (!text) continue;
      const json save = json::parse(*text, nullptr, false);
      if (!save.is_object()) continue;
      const std::string stamp = save["save_Time_Inventory"].value("dtOnSave", "");
      // The first readable slot is taken even without a stamp; the second replaces it only with a
      // stamp that is greater as text, so on a tie the first stays.
      if (best < 0 || stamp > bestStamp) {
        best = save["datas"][0]["inventory"]["food_Inventory"].value("onTheFloorAmount", 0);
        bestStamp = stamp;
      }
    }
    return best;
  }
  testing::TempFolder scratch_, data_;
};

TEST_F(BeastRun, ThreeHuntersKillBothHensCarryTheirFoodToTheFloorAndStandIdle) {
  const Run run = Play(data_.Path(), {"--scenario", (FIXTURES / "scenarios" / "hunt.json").string()}, 120);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_TRUE(run.summary.is_object());
  const json& units = run.summary["units"];
  // Checked before the loop, which would pass without looking at anything if the list were empty.
  ASSERT_EQ(units.size(), 2u);
  for (const json& hen : units) EXPECT_EQ(hen["state"], 5) << hen.dump() << " (dead)";
  const json& beasts = run.summary["beasts"];
  EXPECT_GE(beasts["killsByHunters"].get<int>(), 2) << beasts.dump();
  EXPECT_EQ(beasts["killsByOthers"].get<int>(), 0);
  EXPECT_EQ(beasts["shotsInFlight"].get<int>(), 0) << "no shot is left in the air";
  ASSERT_EQ(run.summary["groups"].size(), 1u);
  EXPECT_TRUE(run.summary["groups"][0]["jobDone"].get<bool>()) << "the hunters stand idle";
  EXPECT_EQ(FloorFood(data_.Path()), 2) << "a hen's one food each, on the throne's floor";
  EXPECT_EQ(beasts["huntFoodDelivered"].get<int>(), 2) << beasts.dump();
  EXPECT_EQ(beasts["huntsRunning"].get<int>(), 0) << beasts.dump();
}

TEST_F(BeastRun, TheMidGameVillageFindsBeastsOnTheRingsAndItsHuntersCarryAKillHome) {
  const fs::path folder = data_.Path() / "village";
  // The village is played on a copy, so the run's saving leaves the fixture as it was.
  fs::copy(FIXTURES / "saves" / "world0_midgame", folder, fs::copy_options::recursive);
  const Run run = Play(folder, {"--auto-order"}, 300);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_TRUE(run.summary.is_object());
  const json& beasts = run.summary["beasts"];
  EXPECT_GT(beasts["spawned"].get<int>(), 0) << "beasts stand on the rings from the start: " << beasts.dump();
  EXPECT_GT(beasts["killsByHunters"].get<int>(), 0);
  EXPECT_GT(beasts["huntFoodDropped"].get<int>(), 0);
  int hunts = 0;
  // A hunter group's orders include heals, which are no hunts: 5 orders with 2 heals count as 3.
  for (const json& group : run.summary["orders"])
    if (group["class"] == "Hunter") hunts += group["orders"].get<int>() - group["heals"].get<int>();
  EXPECT_GE(hunts, 1) << "the hunter group hunted";
  // Carried home, not only dropped; never more than was dropped.
  EXPECT_GT(beasts["huntFoodDelivered"].get<int>(), 0) << beasts.dump();
  EXPECT_LE(beasts["huntFoodDelivered"].get<int>(), beasts["huntFoodDropped"].get<int>()) << beasts.dump();
  // No hunt is lost on the way: each one ordered came to its close or is the one still running.
  EXPECT_EQ(beasts["huntsOrdered"].get<int>(), hunts) << beasts.dump();
  // With 4 ordered and 1 still running at the end, 3 must have closed.
  EXPECT_EQ(beasts["huntsOrdered"].get<int>(), beasts["huntsClosed"].get<int>() + beasts["huntsRunning"].get<int>())
      << beasts.dump();
}

}  // namespace
}  // namespace thornveil
