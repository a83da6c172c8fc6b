/*
 * Follows the line-ups from the game's file to units standing in the scene. One set of line-ups is
 * registered as templates and also fills the dungeon and boss packs; a stage name found through a
 * pack then leads both to the authored data and to the template built from it, and the two are
 * compared preset by preset. The second test covers files that are absent or hold an unknown
 * character.
 */
#include "game/scenes/Battle_Lineups.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/Object.hpp"
#include "engine/storage/Storage.hpp"
#include "game/autobattler/AutoBattlerBossPack.hpp"
#include "game/autobattler/AutoBattlerDungeon.hpp"
#include "game/autobattler/AutoBattlerDungeonPack.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using C = autobattler_data::Character;

class Battle_LineupsTest : public testing::EngineTest {};

// The game's line-ups fill both packs, and a floor's template becomes units at its points.
TEST_F(Battle_LineupsTest, TheGamesLineupsFillThePacksAndTheirTemplatesStandTheirUnits) {
  AutoBattlerLineups lineups;
  std::string error;
  ASSERT_TRUE(Battle_Lineups::ReadFile(Battle_Lineups::DefaultPath(), lineups, error)) << error;
  // Registration has to come before the Instantiate call below, which finds the line-up by its key
  // alone.
  Battle_Lineups::RegisterTemplates(lineups);
  auto* holder = GameObject::Create("Packs");
  auto* dungeons = holder->AddComponent<AutoBattlerDungeonPack>();
  auto* bosses = holder->AddComponent<AutoBattlerBossPack>();
  Battle_Lineups::Fill(lineups, *dungeons, *bosses);
  EXPECT_EQ(AutoBattlerDungeonPack::Instance.Get(), dungeons);
  EXPECT_EQ(AutoBattlerBossPack::Instance.Get(), bosses) << "each pack has its own slot";
  for (int world = 0; world < 3; ++world) EXPECT_NE(dungeons->GetData(world, 1), nullptr) << world;

  const AutoBattlerLineups::FloorData* nian = bosses->GetBossFloor(BossType::Nian);
  ASSERT_NE(nian, nullptr);
  const AutoBattlerLineups::TemplateData* authored = lineups.GetTemplate(nian->stage1);
  ASSERT_NE(authored, nullptr);
  // A stage is stored by its bare name, while the template library knows it under the prefix
  // followed by that name.
  const Template key{AutoBattlerLineups::TEMPLATE_KEY_PREFIX + nian->stage1, nullptr};
  GameObject* copy = TemplateLibrary::Instantiate(&key, nullptr, false);
  ASSERT_NE(copy, nullptr);
  const AutoBattlerDungeon* lineup = copy->GetComponent<AutoBattlerDungeon>();
  ASSERT_NE(lineup, nullptr);
  // The sizes must agree before the loop, which uses one index for both lists.
  ASSERT_EQ(lineup->AutoBattlerPresets().size(), authored->presets.size());
  for (std::size_t i = 0; i < authored->presets.size(); ++i) {
    const AutoBattlerPreset* preset = lineup->AutoBattlerPresets()[i].Get();
    EXPECT_EQ(preset->Character(), authored->presets[i].character);
    // The copy is made without a parent, so its position can be compared directly with the
    // authored one.
    EXPECT_EQ(preset->transform().Position(), authored->presets[i].position);
  }
  // The boss itself has to be the first preset of its stage.
  EXPECT_EQ(lineup->AutoBattlerPresets()[0]->Character(), C::Nian);
}

TEST_F(Battle_LineupsTest, AFileThatDoesNotReadNamesItself) {
  testing::TempFolder folder;
  const std::string path = (folder.Path() / "lineups.json").string();
  AutoBattlerLineups lineups;
  std::string error;
  // Nothing has been written to the folder yet, so this first read fails on the file and not on
  // its content.
  EXPECT_FALSE(Battle_Lineups::ReadFile(path, lineups, error));
  EXPECT_EQ(error, path + ": cannot be read");
  // The same path now holds valid JSON whose character name is unknown. The message keeps the
  // file's path in front and adds the JSON path down to the preset's index.
  Storage::Write(path, R"({"templates": [{"name": "a", "presets": [{"character": "Nobody"}]}]})");
  EXPECT_FALSE(Battle_Lineups::ReadFile(path, lineups, error));
  EXPECT_EQ(error.rfind(path + ": $.templates[0].presets[0].character", 0), 0u) << error;
}

}  // namespace
}  // namespace thornveil
