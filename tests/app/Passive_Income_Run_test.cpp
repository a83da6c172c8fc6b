// Headless runs of the offline income on a copy of the mid-game village: five hours away are
// counted as four, the panel opens by itself at the village start and its advert doubles the
// income into storage; a return to the game after an hour opens it too; no time away, no panel.
#include <gtest/gtest.h>

#include <cmath>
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

constexpr const char* AD_BUTTON = "HudCanvas/panel_passive_income/Window/AdButton";
constexpr const char* COLLECT_BUTTON = "HudCanvas/panel_passive_income/Window/NoAdButton";

struct Income {
  int food = 0, wood = 0, stone = 0;
};

// The fixture's income for that many counted seconds: ordinary hunters and harvesters bring
// food, woodcutters wood, miners stone, by the square root of the whole hundreds of seconds.
Income IncomeOf(const json& save, int seconds) {
  int food = 0, wood = 0, stone = 0;
  for (const json& worker : save["datas"][0]["save_Workers"]["datas"]) {
    if (worker["isAdvanced"].get<bool>() || worker["isHero"].get<bool>()) continue;
    const int type = worker["worker_Group_Type"].get<int>();
    // Miner 0, Woodcutter 1, Harvester 2, Hunter 5 in the saved class numbers.
    if (type == 1) ++wood;
    if (type == 0) ++stone;
    if (type == 2 || type == 5) ++food;
  }
  const float x = std::sqrt(static_cast<float>(seconds / 100));
  return {static_cast<int>(static_cast<float>(food) * x * 0.5f), static_cast<int>(static_cast<float>(wood) * x * 0.5f),
          static_cast<int>(x * static_cast<float>(stone) * 0.5f)};
}

class PassiveIncomeRun : public ::testing::Test {
 protected:
  PassiveIncomeRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  fs::path Village(const char* name, int secondsAway) {
    const fs::path folder = testing::CopyFixtureSave("world0_midgame", data_.Path() / name);
    if (secondsAway > 0) testing::AwayFor(folder, secondsAway, scratch_.Path());
    return folder;
  }
  testing::GameRun Play(const fs::path& folder, int seconds, const std::string& script,
                        std::vector<std::string> extra = {}) {
    const fs::path file = testing::WriteScript(scratch_.Path(), folder.filename().string() + ".script", script);
    extra.insert(extra.end(), {"--script", file.string()});
    return testing::RunGame(testing::HeadlessArgs(seconds, 5, folder, extra), scratch_.Path());
  }
  testing::TempFolder scratch_, data_;
};

TEST_F(PassiveIncomeRun, FiveHoursAwayPayFourHoursDoubledByTheAdvert) {
  const fs::path folder = Village("away", 5 * 3600);
  const json before = testing::ReadSave(folder);
  ASSERT_TRUE(before.is_object());
  const Income income = IncomeOf(before, 14400);
  ASSERT_GT(income.food + income.wood + income.stone, 0);

  // The advert answers on its own clock; the run goes on long enough after the click for the
  // panel's exit to end however slowly the build runs.
  auto run = Play(folder, 45, std::string("20 click ") + AD_BUTTON + "\n", {"--ads", "rewarded"});
  ASSERT_TRUE(run.started);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err.find(AD_BUTTON), std::string::npos) << "the ad button stood open to click: " << run.err;
  const json& block = run.summary["passiveIncome"];
  ASSERT_TRUE(block.is_object()) << run.summary.dump();
  const json& last = block["lastCollection"];
  ASSERT_TRUE(last.is_object()) << block.dump();
  EXPECT_EQ(last["payment"], "ad");
  EXPECT_EQ(last["seconds"], 14400);
  EXPECT_EQ(last["Food"], 2 * income.food) << block.dump();
  EXPECT_EQ(last["Wood"], 2 * income.wood) << block.dump();
  EXPECT_EQ(last["Stone"], 2 * income.stone) << block.dump();
  EXPECT_EQ(block["stack"], 0);
  EXPECT_FALSE(block["shown"].get<bool>());

  // Stored and saved: the saved storage holds at least the doubled income over what it held.
  const json after = testing::ReadSave(folder);
  ASSERT_TRUE(after.is_object());
  EXPECT_EQ(after["datas"][0]["passiveIncomeSecondStack"], 0);
  EXPECT_EQ(after["passiveIncomeSecondStack"], 0);
  auto stored = [](const json& save, const char* store) {
    return save["datas"][0]["inventory"][store]["storageAmount"].get<int>();
  };
  EXPECT_GE(stored(after, "food_Inventory") - stored(before, "food_Inventory"), 2 * income.food);
  EXPECT_GE(stored(after, "wood_Inventory") - stored(before, "wood_Inventory"), 2 * income.wood);
  EXPECT_GE(stored(after, "stone_Inventory") - stored(before, "stone_Inventory"), 2 * income.stone);
}

TEST_F(PassiveIncomeRun, NoTimeAwayOpensNothingAndAReturnAfterAnHourOpensThePanel) {
  const fs::path folder = Village("here", 0);
  const json save = testing::ReadSave(folder);
  ASSERT_TRUE(save.is_object());

  auto here = Play(folder, 20, "");
  ASSERT_EQ(here.exitCode, 0) << here.err;
  const json& still = here.summary["passiveIncome"];
  ASSERT_TRUE(still.is_object()) << here.summary.dump();
  EXPECT_FALSE(still["shown"].get<bool>());
  EXPECT_TRUE(still["lastCollection"].is_null()) << still.dump();
  EXPECT_EQ(still["waiting"]["Food"], 0);

  const Income income = IncomeOf(save, 3600);
  auto back = Play(folder, 40, std::string("10 unfocus 3600\n30 click ") + COLLECT_BUTTON + "\n");
  ASSERT_EQ(back.exitCode, 0) << back.err;
  const json& last = back.summary["passiveIncome"]["lastCollection"];
  ASSERT_TRUE(last.is_object()) << back.summary["passiveIncome"].dump();
  EXPECT_EQ(last["payment"], "plain");
  EXPECT_EQ(last["seconds"], 3600);
  EXPECT_EQ(last["Food"], income.food);
  EXPECT_EQ(last["Wood"], income.wood);
  EXPECT_EQ(last["Stone"], income.stone);
}

}  // namespace
}  // namespace thornveil
