#include "game/scenes/Battle_Placement_Templates.hpp"

#include <gtest/gtest.h>

#include <regex>

#include "engine/assets/AssetFolder.hpp"
#include "engine/storage/Storage.hpp"

namespace thornveil {
namespace {

std::string GameLayout() {
  auto text = engine::Storage::Read(std::string(TEST_SOURCE_ROOT) + "/assets/battle/placement.json");
  return text ? *text : std::string();
}

TEST(Battle_Placement_Templates, TheGamesLayoutPassesAndEachFaultNamesItsPath) {
  Battle_Placement_Templates::Layout layout;
  std::string error;
  ASSERT_TRUE(Battle_Placement_Templates::Read(GameLayout(), layout, error)) << error;
  EXPECT_EQ(layout.layer, Battle_Placement_Templates::CARD_PANEL_LAYER);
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
      {"\"fight\": \\{\"x\": 0, \"y\": 800, \"width\": 560", "\"fight\": {\"x\": 0, \"y\": 800, \"width\": 0",
       "$.fight: not a rectangle of positive size"},
      {"\"trainingCardCount\": 12", "\"trainingCardCount\": 0", "$.trainingCardCount: no training card"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    const std::string text = std::regex_replace(GameLayout(), std::regex(c.pattern), c.replacement);
    ASSERT_NE(text, GameLayout());
    std::string fault;
    EXPECT_FALSE(Battle_Placement_Templates::Read(text, layout, fault));
    EXPECT_EQ(fault.rfind(c.error, 0), 0u) << fault;
  }
}

}  // namespace
}  // namespace thornveil
