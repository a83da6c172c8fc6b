/*
 * Reads the game's battle field and then a series of small faulty ones. The first test pins what
 * the rest of the battle counts on: the number of cells, the item pictures, the tag and layer of
 * the bodies and the spacing of the cells. The second builds JSON text from shared pieces, proves
 * that the sound combination reads, and then expects each faulty text to be refused with a message
 * that starts at its JSON path, while the field read before stays in place.
 */
#include "game/scenes/Battle_Field.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace thornveil {
namespace {

TEST(Battle_FieldTest, TheGamesFieldReadsWithBothHalvesAndTheBossArea) {
  Battle_Field field;
  std::string error;
  ASSERT_TRUE(Battle_Field::ReadFile(Battle_Field::DefaultPath(), field, error)) << error;
  EXPECT_EQ(field.playerCells.size(), 15u);
  EXPECT_EQ(field.opponentCells.size(), 15u);
  EXPECT_EQ(field.bossCells.size(), 3u);
  EXPECT_EQ(field.invaderDecorations.empty(), false);
  EXPECT_EQ(field.dungeonDecorations.empty(), false);
  // The thrown items' looks, each with its own picture.
  AbilitySkinData skins;
  // The rows go straight into the skin table's list, so the lookup by ability is tested on the
  // same data the file supplied.
  skins._datas = field.skins;
  for (auto [ability, picture] : {std::pair{autobattler_data::Ability::Carrot, "skin_carrot"},
                                  std::pair{autobattler_data::Ability::Egg, "skin_egg"}}) {
    const AbilitySkinData::Data* row = skins.GetData(ability);
    ASSERT_NE(row, nullptr) << picture;
    // Both items share the asset key and differ only in the name of the picture inside it, so a
    // mixed-up row shows in the second comparison.
    EXPECT_EQ(row->skinSpriteAA.runtimeKey, "effects");
    EXPECT_EQ(row->skinSpriteAA.subObjectName, picture);
  }
  // The fighters' bodies are found by the battle's probes.
  EXPECT_EQ(field.bodies.senseTag, "Worker");
  EXPECT_EQ(field.bodies.senseLayer, 8);
  // Neighbours in a row are one cell apart.
  EXPECT_FLOAT_EQ(field.playerCells[1].x - field.playerCells[0].x, Battle_Field::SLOT_DISTANCE);
}

// A field of one cell a side; each case breaks one thing.
TEST(Battle_FieldTest, AFaultNamesItsJsonPath) {
  // The text stops after a comma, still open, so that a helper below can add the skins and close
  // the object.
  const std::string cells =
      R"({"playerCells": [{"x": 0, "y": 0, "z": -1.5}], "opponentCells": [{"x": 0, "y": 0, "z": 1.5}],)"
      R"( "walkable": {"min": {"x": -5, "y": 0, "z": -5}, "max": {"x": 5, "y": 0, "z": 5}}, )";
  const std::string carrot = R"({"ability": "Carrot", "skinSprite": {"runtimeKey": "effects"}})";
  const std::string egg = R"({"ability": "Egg", "skinSprite": {"runtimeKey": "effects"}})";
  auto withSkins = [&](const std::string& rows) { return cells + R"("skins": [)" + rows + "]}"; };
  const std::string good = withSkins(carrot + ", " + egg);
  // Both skin rows are in place here, which leaves the bodies as the only part that can be at
  // fault.
  auto withBodies = [&](const std::string& bodies) {
    return cells + R"("skins": [)" + carrot + ", " + egg + R"(], "bodies": )" + bodies + "}";
  };
  Battle_Field field;
  std::string error;
  ASSERT_TRUE(Battle_Field::Read(good, field, error)) << error;
  // The texts that fail on their cells leave out the walkable ground and the skins, so the cells
  // must be judged before those. Cells need not coincide to clash: the boss cell at x 0.5 counts
  // as on the opponent cell at x 0, both at z 1.5.
  struct Case {
    const char* name;
    std::string text;
    const char* path;
  } cases[] = {
      {"not JSON", "{", "$"},
      {"a wrong type", R"({"playerCells": 3})", "$.playerCells"},
      {"no player cells", R"({"opponentCells": [{"x": 0, "y": 0, "z": 1.5}]})", "$.playerCells: no cells"},
      {"no opponent cells", R"({"playerCells": [{"x": 0, "y": 0, "z": -1.5}]})", "$.opponentCells: no cells"},
      {"past the player's end",
       R"({"playerCells": [{"x": 0, "y": 0, "z": -1.5}], "opponentCells": [{"x": 0, "y": 0, "z": 11.5}]})",
       "$.opponentCells[0]: beyond"},
      {"past the opponent's end",
       R"({"playerCells": [{"x": 0, "y": 0, "z": -10.5}], "opponentCells": [{"x": 0, "y": 0, "z": 1.5}]})",
       "$.playerCells[0]: beyond"},
      {"two cells on one spot",
       R"({"playerCells": [{"x": 0, "y": 0, "z": -1.5}], "opponentCells": [{"x": 0, "y": 0, "z": 1.5}],)"
       R"( "bossCells": [{"x": 0.5, "y": 0, "z": 1.5}]})",
       "$.bossCells[0]: on the cell opponentCells[0]"},
      {"a player cell on the opponent's half",
       R"({"playerCells": [{"x": 0, "y": 0, "z": 1.5}], "opponentCells": [{"x": 0, "y": 0, "z": 4.5}]})",
       "$.playerCells[0]: on the opponent's half"},
      {"no walkable ground",
       R"({"playerCells": [{"x": 0, "y": 0, "z": -1.5}], "opponentCells": [{"x": 0, "y": 0, "z": 1.5}]})",
       "$.walkable: an empty rectangle"},
      {"no egg", withSkins(carrot), "$.skins: no row for Egg"},
      {"a skin for what throws nothing", withSkins(carrot + ", " + egg + R"(, {"ability": "FireBolt"})"),
       "$.skins[2].ability: FireBolt throws no item"},
      {"an unknown ability", withSkins(R"({"ability": "Turnip"})"), "$.skins[0].ability"},
      {"a skin without a picture", withSkins(carrot + R"(, {"ability": "Egg"})"), "$.skins[1].skinSprite: no picture"},
      {"a second carrot", withSkins(carrot + ", " + egg + ", " + carrot), "$.skins[2].ability: repeats skins[0]"},
      {"bodies the decorations would not stop", withBodies(R"({"senseTag": "Fighter"})"), "$.bodies.senseTag"},
      {"bodies the spreading probe would miss", withBodies(R"({"senseLayer": 9})"), "$.bodies.senseLayer"},
      {"bodies without a movement probe", withBodies(R"({"movementDetectRadius": 0})"),
       "$.bodies.movementDetectRadius: not above 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    error.clear();
    // The field still holds the sound layout with its one player cell. A reader that emptied it
    // before finding the fault would turn that count from 1 to 0.
    Battle_Field before = field;
    EXPECT_FALSE(Battle_Field::Read(c.text, field, error));
    EXPECT_EQ(error.rfind(c.path, 0), 0u) << error;
    EXPECT_EQ(field.playerCells.size(), before.playerCells.size()) << "a faulty field leaves the old one";
  }
  EXPECT_FALSE(Battle_Field::ReadFile("/nonexistent/field.json", field, error));
  // When the file itself cannot be read there is no JSON path to give, so the message starts with
  // the file's path.
  EXPECT_EQ(error.rfind("/nonexistent/field.json: ", 0), 0u) << error;
}

}  // namespace
}  // namespace thornveil
