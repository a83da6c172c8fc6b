/*
 * Checks the stamina rules computed from a filled Stamina_List: the band for a fill level, stamina
 * per class, rest times, house capacity and speed, upgrade prices and hint texts. The house tests
 * share a fixture that builds scene objects and gives the settings distinct values, so a wrong
 * lookup shows as a wrong number. Set changes the house between checks, and each check reads the
 * state left by the latest Set.
 */
#include "game/data/Stamina_List.hpp"

#include <gtest/gtest.h>

#include "engine/loc/Localization.hpp"
#include "game/buildings/Building_Upgrade.hpp"
#include "game/buildings/House_Healing_Upgrade.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/king/King.hpp"
#include "game/world/King_Discovery.hpp"
#include "game/world/Object_Resources.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

// Builds five bands from full to empty, with ids 0 to 4 in descending order of percent, and flags
// the empty one to force a rest.
Stamina_List Bands() {
  Stamina_List list;
  int id = 0;
  for (float p : {1.0f, 0.75f, 0.5f, 0.25f, 0.0f}) {
    Stamina_List::Data d;
    d.staminaId = id++;
    d.percent = p;
    list.datas.push_back(d);
  }
  list.datas.back().isRequestForceRest = true;
  return list;
}

TEST(Stamina_List, BandsAreTheSmallestPercentNotBelowTheFill) {
  Stamina_List list = Bands();
  struct Case {
    float fill;
    int band;
  };
  // A fill of 0.6 lies between 0.5 and 0.75 and takes 0.75, which is id 1; an exact 0.25 keeps its
  // own band. Above 1 no band is large enough and the last one, id 4, is returned.
  for (Case c : {Case{0.0f, 4}, {0.6f, 1}, {1.2f, 4}, {1.0f, 0}, {0.25f, 3}, {0.26f, 2}, {-1.0f, 4}})
    EXPECT_EQ(list.GetData(c.fill)->staminaId, c.band) << c.fill;
  EXPECT_TRUE(list.IsZeroStaminaForceRest());
  // A list without rows has no band to return, so callers need to check for null.
  EXPECT_EQ(Stamina_List().GetData(0.5f), nullptr);
  EXPECT_FALSE(Stamina_List().IsZeroStaminaForceRest());
}

TEST(Stamina_List, MaximumStaminaOfTheSixWorkingClassesComesFromTheBoxes) {
  Stamina_List list;
  // The values are positional, following the field order of the box struct. The seventh, 77, comes
  // back for none of the classes asked below.
  list.boxDatas = {1, 2, 3, 4, 5, 6, 77};
  using C = worker_group::Classes;
  EXPECT_EQ(list.GetMaximumStamina(C::Woodcutter), 1);
  EXPECT_EQ(list.GetMaximumStamina(C::Harvester), 2);
  EXPECT_EQ(list.GetMaximumStamina(C::Miner), 3);
  EXPECT_EQ(list.GetMaximumStamina(C::Builder), 4);
  EXPECT_EQ(list.GetMaximumStamina(C::Farmer), 5);
  EXPECT_EQ(list.GetMaximumStamina(C::Hunter), 6);
  EXPECT_EQ(list.GetMaximumStamina(C::BuffCaster), 5);
  EXPECT_EQ(list.GetMaximumStamina(C::Pet), 5);
}

// Prepares a house with both upgrade components and a hotspring with neither, so the same calls
// can be compared on the two. The house points at the fixture's own data member, which lets Set
// change its size in place.
class StaminaHouses : public testing::EngineTest {
 protected:
  StaminaHouses() {
    list.ShortRest_RestTime_Lv1 = 1;
    list.ShortRest_RestTime_Lv2 = 2;
    list.ShortRest_RestTime_Lv3 = 3;
    list.LongRest_RestTime_Lv1 = 10;
    list.LongRest_RestTime_Lv2 = 20;
    list.LongRest_RestTime_Lv3 = 30;
    list.ShortRest_RestTime_Hotspring = 4;
    list.LongRest_RestTime_Hotspring = 40;
    list.restTimeFormula1 = 0.5f;
    list.restTimeFormula2 = 1.0f;
    list.maxHealPerRound_Base = 2;
    list.houseHealingMaxUpgradePerTier = 1;
    list.smallHouseMaxHealPerRoundBonusPerUpgrade = 1;
    list.largeHouseMaxHealPerRoundBonusPerUpgrade = 3;
    list.hotspringCapacity = 9;
    list.healSpeed_House_Wood = 0.1f;
    list.healSpeed_House_Stone = 0.2f;
    list.healSpeed_House_Marble = 0.3f;
    list.smallHouseHealSpeedBonusPerUpgrade = 0.01f;
    list.largeHouseHealSpeedBonusPerUpgrade = 0.05f;
    list.woodHouseUpgradeCostLv2Multiplier = 1.5f;
    list.woodHouseUpgradeCostLv3Multiplier = 2.5f;
    list.stoneHouseUpgradeCostLv2Multiplier = 3.5f;
    list.stoneHouseUpgradeCostLv3Multiplier = 4.5f;
    list.marbleHouseUpgradeCostLv2Multiplier = 5.5f;
    list.marbleHouseUpgradeCostLv3Multiplier = 6.5f;
    auto* go = engine::GameObject::Create("house");
    house = go->AddComponent<Object_Resources>();
    house->building_Upgrade = go->AddComponent<Building_Upgrade>();
    house->house_Healing_Upgrade = go->AddComponent<House_Healing_Upgrade>();
    house->object_Resources_Data = &data;
    auto* spring = engine::GameObject::Create("hotspring");
    hotspring = spring->AddComponent<Object_Resources>();
  }
  // The level is a zero-based count: 0 reads the wood and Lv1 settings, 1 stone and Lv2, 2 marble.
  void Set(int level, int upgrades, Object_Resources_Data::ObjectSize size) {
    house->building_Upgrade->_upgradeCount = level;
    house->house_Healing_Upgrade->upgradeCount = upgrades;
    data.objectSize = size;
  }
  Stamina_List list;
  Object_Resources_Data data;
  Object_Resources* house = nullptr;
  Object_Resources* hotspring = nullptr;
};

// Rest settings are minutes and the result is seconds, scaled by formula1 + share × formula2. The
// hotspring's long rest is 40 × 60 × 1.5 = 3600.
TEST_F(StaminaHouses, HealTimerByLevelWithTheExploredShare) {
  // Without a king the share is 1: factor 0.5 + 1 × 1.
  EXPECT_FLOAT_EQ(list.GetHealTimer(hotspring, true), 40 * 60 * 1.5f);
  // A null building is timed as a hotspring: 4 × 60 × 1.5 = 360.
  EXPECT_FLOAT_EQ(list.GetHealTimer(nullptr, false), 4 * 60 * 1.5f);
  Set(1, 0, Object_Resources_Data::ObjectSize::Small);
  EXPECT_FLOAT_EQ(list.GetHealTimer(house, true), 20 * 60 * 1.5f);
  Set(5, 0, Object_Resources_Data::ObjectSize::Small);
  // A level beyond the three known ones has no rest time and gives 0 instead of reading past the
  // settings.
  EXPECT_FLOAT_EQ(list.GetHealTimer(house, true), 0.0f);

  // The king is made last because his presence changes the factor for every later call.
  auto* k = engine::GameObject::Create("king");
  auto* king = k->AddComponent<King>();
  king->kingDiscovery->discoveryPercentage = 0.25f;
  Set(-1, 0, Object_Resources_Data::ObjectSize::Small);
  // A level of -1 counts as the first. The factor is 0.5 + 0.25 × 1 = 0.75, so one minute becomes
  // 45 seconds.
  EXPECT_FLOAT_EQ(list.GetHealTimer(house, false), 1 * 60 * 0.75f);
}

TEST_F(StaminaHouses, BedsSpeedAndUpgradePrices) {
  // Without upgrade components the hotspring uses its own capacity, while the other calls fall
  // back to neutral values: the base of 2, no speed and a multiplier of 1.
  EXPECT_EQ(list.GetMaxHealPerRound(hotspring), 9);
  EXPECT_EQ(list.GetFullCapacityOfCurrentTier(hotspring), 2);
  EXPECT_FLOAT_EQ(list.GetHealingSpeed(hotspring), 0.0f);
  EXPECT_FLOAT_EQ(list.GetCostMultiplier(hotspring), 1.0f);

  Set(1, 2, Object_Resources_Data::ObjectSize::Medium);  // medium counts as large; upgrades capped at 1
  // The cap limits the beds in use but not the full capacity or the speed, which both count two
  // steps here: 2 + 2 × 3 = 8 and 0.2 + 2 × 0.05 = 0.3.
  EXPECT_EQ(list.GetMaxHealPerRound(house), 2 + 1 * 3);
  EXPECT_EQ(list.GetFullCapacityOfCurrentTier(house), 2 + 2 * 3);
  EXPECT_FLOAT_EQ(list.GetHealingSpeed(house), 0.2f + 2 * 0.05f);
  // Two upgrades leave no further step to price at this tier, so the multiplier is 0.
  EXPECT_FLOAT_EQ(list.GetCostMultiplier(house), 0.0f);

  Set(1, 1, Object_Resources_Data::ObjectSize::Small);
  EXPECT_EQ(list.GetMaxHealPerRound(house), 3);
  // The multiplier is that of the next step: with one upgrade done the stone house pays its Lv3
  // value, and with none the marble house below pays Lv2.
  EXPECT_FLOAT_EQ(list.GetCostMultiplier(house), 4.5f);
  Set(2, 0, Object_Resources_Data::ObjectSize::Large);
  EXPECT_EQ(list.GetMaxHealPerRound(house), 2);
  EXPECT_FLOAT_EQ(list.GetHealingSpeed(house), 0.3f);
  EXPECT_FLOAT_EQ(list.GetCostMultiplier(house), 5.5f);
  Set(0, 1, Object_Resources_Data::ObjectSize::Small);
  EXPECT_FLOAT_EQ(list.GetCostMultiplier(house), 2.5f);

  house->house_Healing_Upgrade = nullptr;
  // Without the healing component the base speed of the tier remains.
  EXPECT_FLOAT_EQ(list.GetHealingSpeed(house), 0.1f);
}

// Hint keys count down as the level goes up: level 1 reads stamina_lv3 and level 3 reads
// stamina_lv1. Levels below 0 are treated as 0, and 7 ends at stamina_lv0. The flag appends _alone
// to the key.
TEST(Stamina_List, HintKeysByLevel) {
  engine::Localization::Reset();
  ASSERT_TRUE(engine::Localization::LoadTableText(
      "Key,English\nCode,en\nstamina_lv4,four\nstamina_lv3,three\nstamina_lv2,two\nstamina_lv1,one\n"
      "stamina_lv0,zero\nstamina_lv0_alone,zero alone\nstamina_lv3_alone,three alone\n"));
  engine::Localization::SetLanguageAndCode("English", "en");
  Stamina_List list;
  EXPECT_EQ(list.GetStaminaHint(-1, false), "four");
  EXPECT_EQ(list.GetStaminaHint(0, false), "four");
  EXPECT_EQ(list.GetStaminaHint(1, true), "three alone");
  EXPECT_EQ(list.GetStaminaHint(2, false), "two");
  EXPECT_EQ(list.GetStaminaHint(3, false), "one");
  EXPECT_EQ(list.GetStaminaHint(7, true), "zero alone");
  // The loaded table is global state, so it is cleared again for later tests.
  engine::Localization::Reset();
}

}  // namespace
}  // namespace thornveil
