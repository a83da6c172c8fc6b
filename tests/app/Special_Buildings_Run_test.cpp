// The mid-game village with its special buildings under automatic orders: a tap on the
// woodcutters' statue throws five beans and buffs the woodcutters; a tap on the bean shrine's
// ready bubble collects its beans and starts it again. Two hours away then ready the flowerbed
// and leave the statue's time as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/Game_Run.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The first-statue hint glides the camera to the statue; once it rests there the statue is
// tapped. Then the camera is dragged south to the shrine, whose ready bubble is tapped.
const char* const TAPS =
    "6 watch tag Statue\n"
    "10 pan -43 -156\n"
    "12 watch tag DecorationBonusBubble\n";

class SpecialBuildingsRun : public ::testing::Test {
 protected:
  SpecialBuildingsRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  json Play(const fs::path& folder, int seconds, std::vector<std::string> extra) {
    extra.insert(extra.begin(), "--auto-order");
    testing::GameRun run = testing::RunGame(testing::HeadlessArgs(seconds, 7, folder, extra), scratch_.Path());
    EXPECT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.summary["specialBuildings"];
  }
  static const json* Find(const json& list, const char* key, const std::string& value) {
    for (const json& e : list)
      if (e.value(key, std::string()) == value) return &e;
    return nullptr;
  }
  testing::TempFolder scratch_, data_;
};

TEST_F(SpecialBuildingsRun, TheStatueTakesFiveBeansAndTheShrineStartsAgainThenTimeAwayCountsOnlyForTheShrines) {
  const fs::path folder = testing::CopyFixtureSave("world0_midgame_special", data_.Path() / "village");
  const fs::path script = testing::WriteScript(scratch_.Path(), "special.script", TAPS);
  const json special = Play(folder, 20, {"--script", script.string()});
  ASSERT_TRUE(special.is_object());

  const json* statue = Find(special["statues"], "class", "Woodcutter");
  ASSERT_NE(statue, nullptr) << special.dump();
  EXPECT_EQ((*statue)["beansTaken"], 5) << special.dump();
  EXPECT_TRUE((*statue)["buff"].get<bool>());
  const double timeLeft = (*statue)["timeLeft"].get<double>();
  EXPECT_GT(timeLeft, 250.0);
  EXPECT_LE(timeLeft, 300.0);
  EXPECT_GT((*statue)["buffedWorkers"].get<int>(), 0) << "the woodcutters carry the buff";
  for (const json& s : special["statues"])
    EXPECT_TRUE(&s == statue || !s["buff"].get<bool>()) << "only the woodcutters' statue: " << s.dump();
  const json* shrine = Find(special["decorations"], "currency", "Bean");
  ASSERT_NE(shrine, nullptr) << special.dump();
  EXPECT_GE((*shrine)["collected"].get<int>(), 1) << shrine->dump();
  EXPECT_LE((*shrine)["collected"].get<int>(), 3);
  EXPECT_FALSE((*shrine)["ready"].get<bool>());
  EXPECT_GT((*shrine)["timer"].get<double>(), 280.0) << "a full production again";
  const json* flowerbed = Find(special["decorations"], "uid", "RES_Builder_20_0_-12");
  ASSERT_NE(flowerbed, nullptr) << special.dump();
  EXPECT_FALSE((*flowerbed)["ready"].get<bool>());

  auto tool = testing::RunProcess({std::string(TEST_BIN_DIR) + "/thornveil-save", "away", folder.string(), "7200"},
                                  scratch_.Path());
  ASSERT_EQ(tool.exitCode, 0) << tool.err;
  const json again = Play(folder, 3, {});
  ASSERT_TRUE(again.is_object());
  const json* bed = Find(again["decorations"], "uid", "RES_Builder_20_0_-12");
  ASSERT_NE(bed, nullptr);
  EXPECT_TRUE((*bed)["ready"].get<bool>()) << bed->dump();
  const json* statueAgain = Find(again["statues"], "class", "Woodcutter");
  ASSERT_NE(statueAgain, nullptr);
  EXPECT_LE((*statueAgain)["timeLeft"].get<double>(), timeLeft);
  EXPECT_GT((*statueAgain)["timeLeft"].get<double>(), timeLeft - 5.0) << "time away leaves the buff";
}

}  // namespace
}  // namespace thornveil
