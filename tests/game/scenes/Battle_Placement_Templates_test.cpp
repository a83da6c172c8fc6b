/*
 * Checks the placement layout against its own rules and against the fighter database. The first
 * test edits the text of the game's file, one replacement at a time, and expects Read to refuse it
 * with the matching path. The second counts the fighter records in the database and compares them
 * with the layout's training cards, first with the real numbers and then with chosen ones.
 */
#include "game/scenes/Battle_Placement_Templates.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetFolder.hpp"
#include "engine/storage/Storage.hpp"

namespace thornveil {
namespace {

// An unreadable file comes back as empty text, which then fails at the first Read assertion of the
// test that asked for it.
std::string GameLayout() {
  auto text = engine::Storage::Read(std::string(TEST_SOURCE_ROOT) + "/assets/battle/placement.json");
  return text ? *text : std::string();
}

TEST(Battle_Placement_Templates, TheGamesLayoutPassesAndEachFaultNamesItsPath) {
  Battle_Placement_Templates::Layout layout;
  std::string error;
  ASSERT_TRUE(Battle_Placement_Templates::Read(GameLayout(), layout, error)) << error;
  EXPECT_EQ(layout.layer, Battle_Placement_Templates::CARD_PANEL_LAYER);
  // The patterns are matched as plain text, so spacing, key order and values must be spelled
  // exactly as in the game's file. Changing one of these numbers there means changing it here too.
  struct Case {
    const char* pattern;
    const char* replacement;
    const char* error;
  } cases[] = {
      {"\"layer\": 15", "\"layer\": 5", "$.layer: 5 is not 15"},
      {"\"cardTemplate\": \"template_auto_battler_card\"", "\"cardTemplate\": \"\"",
       "$.cardTemplate: no card template"},
      {"\"cardHeight\": 260", "\"cardHeight\": 400", "$.cardHeight: taller than the row"},
      {"\"cardSpacing\": 40", "\"cardSpacing\": -1", "$.cardSpacing: below 0"},
      {"\"fight\": {\"x\": 0, \"y\": 800, \"width\": 560", "\"fight\": {\"x\": 0, \"y\": 800, \"width\": 0",
       "$.fight: not a rectangle of positive size"},
      {"\"trainingCardCount\": 46", "\"trainingCardCount\": 0", "$.trainingCardCount: no training card"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    std::string text = GameLayout();
    if (const std::size_t at = text.find(c.pattern); at != std::string::npos)
      text.replace(at, std::string(c.pattern).size(), c.replacement);
    // A pattern that is no longer found leaves the text as it was. The test stops here then,
    // rather than blaming Read for accepting a sound layout.
    ASSERT_NE(text, GameLayout());
    std::string fault;
    EXPECT_FALSE(Battle_Placement_Templates::Read(text, layout, fault));
    EXPECT_EQ(fault.rfind(c.error, 0), 0u) << fault;
  }
}

// The training ground shows every fighter record on a card of its own: the game's layout holds as
// many cards as the database has records, and a layout short of them is named with its count.
TEST(Battle_Placement_Templates, TheTrainingCardsCoverEveryFighterRecord) {
  Battle_Placement_Templates::Layout layout;
  std::string error;
  ASSERT_TRUE(Battle_Placement_Templates::Read(GameLayout(), layout, error)) << error;
  // The database is looked up in the data folder beside the test binaries' folder, not in the
  // source tree as the layout is.
  const auto database = engine::Storage::Read(
      (std::filesystem::path(TEST_BIN_DIR).parent_path() / "data" / "Game_Database.json").string());
  ASSERT_TRUE(database);
  const std::size_t records = nlohmann::json::parse(*database)["autoBattlerDatas"].size();
  // If the key were absent, the lookup would yield a null value of size 0, and every layout would
  // cover it. This assertion keeps such a count from passing.
  ASSERT_GT(records, 1u);
  EXPECT_EQ(Battle_Placement_Templates::TrainingCardsFault(layout, records), "");
  // Spare cards are fine, a shortage is not: 47 cards for 46 records gives no fault, 45 does. The
  // -1 case guards the mix of signed and unsigned counts, where -1 converted to an unsigned size
  // would be huge and seem to be enough.
  struct Case {
    int cards;
    std::size_t records;
    const char* fault;
  } cases[] = {
      {46, 46, ""},
      {47, 46, ""},
      {45, 46, "$.trainingCardCount: 45 training cards for 46 fighter records"},
      {12, 46, "$.trainingCardCount: 12 training cards for 46 fighter records"},
      {-1, 1, "$.trainingCardCount: -1 training cards for 1 fighter records"},
  };
  for (const Case& c : cases) {
    // The count is set directly on the layout, past Read, which would already have refused a count
    // of 0.
    layout.trainingCardCount = c.cards;
    EXPECT_EQ(Battle_Placement_Templates::TrainingCardsFault(layout, c.records), c.fault) << c.cards;
  }
}

}  // namespace
}  // namespace thornveil
