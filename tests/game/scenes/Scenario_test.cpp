// The scenario files the runner plays: the shipped fixtures read whole, and a faulty one names
// its file and the field at fault.
#include "game/scenes/Scenario.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/Storage.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;

const fs::path SCENARIOS = fs::path(TEST_SOURCE_ROOT) / "tests/app/fixtures/scenarios";

TEST(ScenarioTest, TheWalkFixturesReadWithTheirOwnWorldAndSave) {
  for (const auto& [file, speed] : {std::pair{"walk.json", 1.0f}, std::pair{"walk_speed2.json", 2.0f}}) {
    SCOPED_TRACE(file);
    Scenario s;
    std::string error;
    ASSERT_TRUE(Scenario::Load(SCENARIOS / file, s, error)) << error;
    EXPECT_FLOAT_EQ(s.gameSpeed, speed);
    EXPECT_EQ(s.WorldPath(), SCENARIOS / "walk_world.json");
    EXPECT_TRUE(fs::is_directory(s.SavePath()));
    ASSERT_EQ(s.units.size(), 2u);
    EXPECT_EQ(s.units[0].unitTemplate, "worker");
    EXPECT_EQ(s.units[1].unitTemplate, "visitor");
    EXPECT_EQ(s.units[1].moves.size(), 2u);
    EXPECT_EQ(s.units[1].buffs.size(), 1u);
  }
}

TEST(ScenarioTest, AFaultNamesTheFileAndTheFieldAndLeavesTheRecord) {
  testing::TempFolder folder;
  const fs::path file = folder.Path() / "s.json";
  ASSERT_TRUE(static_cast<bool>(engine::Storage::Write(
      file, "{\"world\": \"world0.json\", \"units\": [{}, {\"moves\": [{}, {\"time\": -2}]}]}")));
  Scenario s;
  s.gameSpeed = 3.0f;
  std::string error;
  EXPECT_FALSE(Scenario::Load(file, s, error));
  EXPECT_NE(error.find(file.string()), std::string::npos) << error;
  EXPECT_NE(error.find("$.units[1].moves[1].time"), std::string::npos) << error;
  EXPECT_FLOAT_EQ(s.gameSpeed, 3.0f);
}

}  // namespace
}  // namespace thornveil
