/*
 * Checks with a table of records that character and level together choose a beast's health bar
 * type, without needing an engine or a scene.
 */
#include "game/beasts/Beast_HUD.hpp"

#include <gtest/gtest.h>

#include "game/beasts/Beast_Data.hpp"

namespace thornveil {
namespace {

using Type = Base_HP_HUD::Type;
using Character = autobattler_data::Character;

TEST(Beast_HUDTest, ABeastsTemplateTakesTheBarOfItsKindAndLevel) {
  struct Case {
    const char* name;
    Character character;
    int level;
    Type expected;
  };
  // The rows fix which rule wins: level 99 gives Boss even to a SmallChicken, both boar kinds give
  // Boar, and otherwise the level picks the bar, with 0 taken as 1 and 7 held at 5.
  const Case cases[] = {
      {"a small hen", Character::SmallChicken, 1, Type::ChickenLv1},
      {"a blue hen of level 2", Character::BlueChicken, 2, Type::ChickenLv2},
      {"a piglet", Character::SmallBoar, 3, Type::Boar},
      {"a boar of level 5", Character::Boar, 5, Type::Boar},
      {"a boss, whatever its character", Character::SmallChicken, 99, Type::Boss},
      {"a level past 5 that is no boss", Character::None, 7, Type::ChickenLv5},
      {"a record without a level", Character::None, 0, Type::ChickenLv1},
  };
  for (const Case& c : cases) {
    Beast_Data data;
    data.character = c.character;
    data.level = c.level;
    EXPECT_EQ(Beast_HUD::TypeFor(data), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace thornveil
