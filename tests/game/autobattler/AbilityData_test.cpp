/*
 * Checks how a table of ability rows answers damage, value, duration and cast-name look-ups. Each
 * test fills the row list by hand and asks through the table's getters, which search by ability.
 * The localization table is shared state, so the test that loads it resets it before and after.
 */
#include "game/autobattler/AbilityData.hpp"

#include <gtest/gtest.h>

#include "engine/loc/Localization.hpp"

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
    // A row of another ability stands first, so a look-up that took the first row without
    // comparing abilities would answer 10 + 50 = 60.
    AbilityData::Data other;
    other.ability = A::PierceShot;
    other.additionalDamage = 50.0f;
    table.datas.push_back(other);
    if (c.hasRow) {
      AbilityData::Data row;
      // None is an ordinary key here: a row stored under it is found like any other.
      row.ability = A::None;
      row.additionalDamage = c.additional;
      row.fixedDamage = c.fixed;
      table.datas.push_back(row);
    }
    EXPECT_FLOAT_EQ(table.GetDamage(10.0f, A::None), c.expected) << c.name;
  }
}

// Every look-up takes the first row of its ability; without a row the answers are neutral.
TEST(AbilityDataTest, LookUpsUseTheFirstRowAndAnAbilityWithoutARowAnswersNothing) {
  engine::Localization::Reset();
  ASSERT_TRUE(engine::Localization::LoadTableText("Key,English\nCode,en\nab_FireBolt,Fire bolt\n"));
  AbilityData table;
  AbilityData::Data first;
  first.ability = A::FireBolt;
  // The cast name and the table's text differ in the capital B, so the lower-case answer expected
  // below shows that the text came from the localization table.
  first.castName = "Fire Bolt";
  first.fixedDamage = 5.0f;
  first.value = 50.0f;
  first.duration = 120.0f;
  AbilityData::Data second = first;
  second.fixedDamage = 9.0f;
  second.value = 7.0f;
  second.duration = 3.0f;
  table.datas = {first, second};

  // The look-up hands out a pointer into the row list itself, so adding or removing rows can leave
  // an earlier answer dangling.
  EXPECT_EQ(table.GetAbilityData(A::FireBolt), &table.datas[0]);
  EXPECT_FLOAT_EQ(table.GetDamage(12.0f, A::FireBolt), 5.0f);
  EXPECT_FLOAT_EQ(table.GetValue(A::FireBolt), 50.0f);
  EXPECT_FLOAT_EQ(table.GetDuration(A::FireBolt), 120.0f);
  EXPECT_EQ(table.GetCastName(A::FireBolt), "Fire bolt");

  EXPECT_EQ(table.GetAbilityData(A::Bash), nullptr);
  EXPECT_FLOAT_EQ(table.GetDamage(12.0f, A::Bash), 12.0f);
  EXPECT_FLOAT_EQ(table.GetValue(A::Bash), 0.0f);
  EXPECT_FLOAT_EQ(table.GetDuration(A::Bash), 0.0f);
  EXPECT_EQ(table.GetCastName(A::Bash), "");
  engine::Localization::Reset();
}

}  // namespace
}  // namespace thornveil
