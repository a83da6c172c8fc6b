#include "game/autobattler/AbilityData.hpp"

#include <gtest/gtest.h>

namespace thornveil {
namespace {

using A = autobattler_data::Ability;

// A row's extra damage adds to the base, its fixed damage replaces it, and a row with neither (or
// no row) leaves the base.
TEST(AbilityDataTest, AHitAddsTheRowsExtraDamageElseTakesItsFixedDamageElseKeepsTheBase) {
  struct Case {
    const char* name;
    bool hasRow;
    float additional, fixed;
    float expected;
  };
  const Case cases[] = {
      {"no row", false, 0.0f, 0.0f, 10.0f},
      {"an empty row", true, 0.0f, 0.0f, 10.0f},
      {"extra damage", true, 3.0f, 0.0f, 13.0f},
      {"fixed damage", true, 0.0f, 4.0f, 4.0f},
      {"both: the extra wins", true, 3.0f, 4.0f, 13.0f},
      {"negative values count as none", true, -2.0f, -1.0f, 10.0f},
  };
  for (const Case& c : cases) {
    AbilityData table;
    AbilityData::Data other;
    other.ability = A::PierceShot;
    other.additionalDamage = 50.0f;
    table.datas.push_back(other);
    if (c.hasRow) {
      AbilityData::Data row;
      row.ability = A::None;
      row.additionalDamage = c.additional;
      row.fixedDamage = c.fixed;
      table.datas.push_back(row);
    }
    EXPECT_FLOAT_EQ(table.GetDamage(10.0f, A::None), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace thornveil
