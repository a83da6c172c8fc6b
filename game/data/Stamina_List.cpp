/*
 * Answers gameplay questions from the loaded stamina table: the stamina cap of a class, the band
 * for a fill level, and the rest time, capacity, speed and upgrade cost of a house. The methods
 * change nothing in the table; the house figures combine its values with the house's level, size
 * and bed upgrades, and a null house or one without a level takes a separate branch in each.
 */
#include "game/data/Stamina_List.hpp"

#include <algorithm>

#include "engine/loc/Localization.hpp"
#include "game/data/Discovered_Share.hpp"
#include "game/data/Healing_Place.hpp"

namespace thornveil {

using worker_group::Classes;

// Classes without a case of their own get the fixed value 5, whatever the table says.
int Stamina_List::GetMaximumStamina(Classes classes) const {
  switch (classes) {
    case Classes::Builder:
      return boxDatas.builder;
    case Classes::Farmer:
      return boxDatas.farmer;
    case Classes::Harvester:
      return boxDatas.harvester;
    case Classes::Hunter:
      return boxDatas.hunter;
    case Classes::Miner:
      return boxDatas.miner;
    case Classes::Woodcutter:
      return boxDatas.woodcutter;
    default:
      return 5;
  }
}

// Walks from the last band to the first and stops at the first percent that reaches the fill, so
// it relies on the bands being stored in descending percent. With 1.0, 0.5, 0.2 and 0, a fill of
// 0.4 passes 0 and 0.2 and returns the 0.5 band.
const Stamina_List::Data* Stamina_List::GetData(float fillAmount) const {
  for (auto it = datas.rbegin(); it != datas.rend(); ++it)
    if (it->percent >= fillAmount) return &*it;
  return datas.empty() ? nullptr : &datas.back();
}

bool Stamina_List::IsZeroStaminaForceRest() const { return !datas.empty() && datas.back().isRequestForceRest; }

// The key numbers run against the id: 0 or less gives lv4 and 4 or more gives lv0. Id 3 with
// isAlone looks up "stamina_lv1_alone".
std::string Stamina_List::GetStaminaHint(int id, bool isAlone) const {
  const char* key = id <= 0   ? "stamina_lv4"
                    : id == 1 ? "stamina_lv3"
                    : id == 2 ? "stamina_lv2"
                    : id == 3 ? "stamina_lv1"
                              : "stamina_lv0";
  std::string k = key;
  if (isAlone) k += "_alone";
  return engine::Localization::GetTranslation(k);
}

float Stamina_List::GetHealTimer(const Healing_Place* house, bool isInjured) const {
  float minutes = 0.0f;
  if (!house || !house->HasHouseLevel()) {
    minutes = isInjured ? LongRest_RestTime_Hotspring : ShortRest_RestTime_Hotspring;
  } else {
    int level = house->HouseLevel();
    // House levels count from 0, so level 0 uses the Lv1 times and level 2 the Lv3 times.
    if (level <= 0)
      minutes = isInjured ? LongRest_RestTime_Lv1 : ShortRest_RestTime_Lv1;
    else if (level == 1)
      minutes = isInjured ? LongRest_RestTime_Lv2 : ShortRest_RestTime_Lv2;
    else if (level == 2)
      minutes = isInjured ? LongRest_RestTime_Lv3 : ShortRest_RestTime_Lv3;
  }
  float seconds = minutes * 60.0f;
  // Without a current share object the share counts as full, making the factor restTimeFormula1 +
  // restTimeFormula2.
  float share = 1.0f;
  if (Discovered_Share::current) share = Discovered_Share::current.Get()();
  float factor = share * restTimeFormula2;
  // For 10 minutes, formulas 0.5 and 0.5 and a share of 0.4, the result is 600 * (0.5 + 0.2) = 420
  // seconds.
  factor = restTimeFormula1 + factor;
  return seconds * factor;
}

int Stamina_List::GetMaxHealPerRound(const Healing_Place* house) const {
  if (!house || !house->HasHouseLevel()) return hotspringCapacity;
  // Upgrades beyond the cap add nothing: base 3, bonus 2, cap 2 and 5 upgrades give 3 + 2 * 2 = 7.
  int n = std::min(house->HouseBedUpgrades(), houseHealingMaxUpgradePerTier);
  if (n <= 0) return maxHealPerRound_Base;
  int bonus =
      house->IsSmallHouse() ? smallHouseMaxHealPerRoundBonusPerUpgrade : largeHouseMaxHealPerRoundBonusPerUpgrade;
  return maxHealPerRound_Base + n * bonus;
}

int Stamina_List::GetFullCapacityOfCurrentTier(const Healing_Place* house) const {
  if (!house || !house->HasHouseLevel()) return maxHealPerRound_Base;
  int bonus =
      house->IsSmallHouse() ? smallHouseMaxHealPerRoundBonusPerUpgrade : largeHouseMaxHealPerRoundBonusPerUpgrade;
  // Counts a fixed two upgrades, the same number GetCostMultiplier has prices for, and does not
  // consult houseHealingMaxUpgradePerTier.
  return maxHealPerRound_Base + 2 * bonus;
}

float Stamina_List::GetHealingSpeed(const Healing_Place* house) const {
  if (!house || !house->HasHouseLevel()) return 0.0f;
  int level = house->HouseLevel();
  float speed = level == 2 ? healSpeed_House_Marble : level == 1 ? healSpeed_House_Stone : healSpeed_House_Wood;
  int n = house->HouseBedUpgrades();
  if (n <= 0) return speed;
  float bonus = house->IsSmallHouse() ? smallHouseHealSpeedBonusPerUpgrade : largeHouseHealSpeedBonusPerUpgrade;
  // The bonus is added, not multiplied: speed 20 with two upgrades of 5 gives 30.
  return speed + static_cast<float>(n) * bonus;
}

float Stamina_List::GetCostMultiplier(const Healing_Place* house) const {
  if (!house || !house->HasHouseLevel()) return 1.0f;
  int level = house->HouseLevel();
  int bought = house->HouseBedUpgrades();
  float lv2 = level == 2   ? marbleHouseUpgradeCostLv2Multiplier
              : level == 1 ? stoneHouseUpgradeCostLv2Multiplier
                           : woodHouseUpgradeCostLv2Multiplier;
  float lv3 = level == 2   ? marbleHouseUpgradeCostLv3Multiplier
              : level == 1 ? stoneHouseUpgradeCostLv3Multiplier
                           : woodHouseUpgradeCostLv3Multiplier;
  // Prices the next upgrade: none bought yet uses the Lv2 multiplier, one bought the Lv3, and from
  // two on the result is 0.
  if (bought <= 0) return lv2;
  if (bought == 1) return lv3;
  return 0.0f;
}

}  // namespace thornveil
