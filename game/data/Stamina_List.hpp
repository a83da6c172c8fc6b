/*
 * Holds the stamina table as plain data together with the queries that interpret it.
 * StaminaListImport fills the members from a sheet, and the Fields templates hand them by name to
 * a visitor. The queries are const and read the members at each call, so a changed value takes
 * effect on the next call. Two conventions tie the parts together: the bands lie in descending
 * percent, and house levels start at 0 for wood.
 */
#pragma once
// Stamina bands, rest times and house healing. Rest times are in minutes; Lv1 to Lv3 are the
// wood, stone and marble house.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

// A forward declaration is enough because the class appears here only as a pointer; the source
// file includes the full type.
class Healing_Place;

// One table of stamina settings. Members start at zero, false or empty, so the queries give
// meaningful results only after it has been filled.
class Stamina_List {
 public:
  // One stamina band with its penalties and its flags for display and rest.
  struct Data {
    int staminaId = 0;
    // Upper edge of the band: a fill equal to it still belongs here, a slightly higher one to the
    // next band up.
    float percent = 0.0f;
    float moveSpeedPenalty = 0.0f;
    float attackSpeedPenalty = 0.0f;
    bool isColorChange = false;
    bool isHealPopUpBubble = false;
    // On the last band this is also the answer of IsZeroStaminaForceRest.
    bool isRequestForceRest = false;

    // Passes each member by name and non-const reference, so a visitor can read the value or write
    // it. A member left out here stays unknown to the visitor.
    template <class V>
    void Fields(V& v) {
      v.Field("staminaId", staminaId);
      v.Field("percent", percent);
      v.Field("moveSpeedPenalty", moveSpeedPenalty);
      v.Field("attackSpeedPenalty", attackSpeedPenalty);
      v.Field("isColorChange", isColorChange);
      v.Field("isHealPopUpBubble", isHealPopUpBubble);
      v.Field("isRequestForceRest", isRequestForceRest);
    }
  };
  // Maximum stamina by worker class, read by GetMaximumStamina. The import resets the whole struct
  // before it reads any row.
  struct BoxData {
    int woodcutter = 0;
    int harvester = 0;
    int miner = 0;
    int builder = 0;
    int farmer = 0;
    int hunter = 0;
    int buffCaster = 0;

    template <class V>
    void Fields(V& v) {
      v.Field("woodcutter", woodcutter);
      v.Field("harvester", harvester);
      v.Field("miner", miner);
      v.Field("builder", builder);
      v.Field("farmer", farmer);
      v.Field("hunter", hunter);
      v.Field("buffCaster", buffCaster);
    }
  };
  int GetMaximumStamina(worker_group::Classes classes) const;
  // The band of a fill in 0..1: the band with the smallest percent not below it, else the last.
  // Null only when there are no bands (the loader refuses such a table).
  const Data* GetData(float fillAmount) const;
  // Whether the lowest band, stored last, asks for a forced rest; false when there are no bands.
  bool IsZeroStaminaForceRest() const;
  // Translated hint for a band id, where 0 stands for the lowest stamina text key family,
  // "stamina_lv4"; isAlone selects the variant ending in "_alone".
  std::string GetStaminaHint(int id, bool isAlone) const;
  // Seconds of rest in a house (null or no level: the hotspring).
  float GetHealTimer(const Healing_Place* house, bool isInjured) const;
  // How many can be healed per round with the upgrades bought so far, counted up to
  // houseHealingMaxUpgradePerTier; without a house level this is hotspringCapacity.
  int GetMaxHealPerRound(const Healing_Place* house) const;
  // The same sum as if two bed upgrades were bought, whatever the house really has.
  int GetFullCapacityOfCurrentTier(const Healing_Place* house) const;
  // The speed for the house's level plus a bonus for each bed upgrade; 0 without a house level.
  float GetHealingSpeed(const Healing_Place* house) const;
  // Multiplier for the next bed upgrade: 1 without a house level, 0 once two are bought.
  float GetCostMultiplier(const Healing_Place* house) const;

  int staminaBoxPerRequest = 0;
  int staminaBoxRecoveryPerWorkerAdded = 0;
  bool isDynamicRestTimeCost = false;
  int restCostPerWorker = 0;
  bool isDynamicRestCost = false;
  bool isZeroStaminaWorkable = false;
  int freeStaminaRequestPerUser = 0;
  // ShortRest times apply to workers who are not injured, LongRest times to injured ones. The
  // import reads them as whole numbers although they are floats.
  float ShortRest_RestTime_Lv1 = 0.0f;
  float ShortRest_RestTime_Lv2 = 0.0f;
  float ShortRest_RestTime_Lv3 = 0.0f;
  float LongRest_RestTime_Lv1 = 0.0f;
  float LongRest_RestTime_Lv2 = 0.0f;
  float LongRest_RestTime_Lv3 = 0.0f;
  // Used by GetHealTimer when the house is null or has no level.
  float ShortRest_RestTime_Hotspring = 0.0f;
  float LongRest_RestTime_Hotspring = 0.0f;
  // Constant part of the rest time factor, which is restTimeFormula1 + share * restTimeFormula2.
  // If both are 0, each rest time comes out as 0 seconds.
  float restTimeFormula1 = 0.0f;
  float restTimeFormula2 = 0.0f;
  bool isUsingHouseQueuing = false;
  int houseMaxQueuing = 0;
  int wisemanHealerMaxHealCount = 0;
  float wisemanHealerTimerToSpawn1stTime = 0.0f;
  float wisemanHealerTimerToSpawn = 0.0f;
  int maxWisemanPerGame = 0;
  float wisemanTimerPerSpawn = 0.0f;
  int maxHealPerRound_Base = 0;
  // Limits the upgrades counted by GetMaxHealPerRound; 0 switches the bonus off and leaves the
  // base value.
  int houseHealingMaxUpgradePerTier = 0;
  // Added once per counted upgrade; IsSmallHouse decides between this and the large-house value.
  int smallHouseMaxHealPerRoundBonusPerUpgrade = 0;
  int largeHouseMaxHealPerRoundBonusPerUpgrade = 0;
  // Base speeds for levels 0, 1 and 2 in this order; the small or large bonus below is added per
  // upgrade.
  float healSpeed_House_Wood = 0.0f;
  float healSpeed_House_Stone = 0.0f;
  float healSpeed_House_Marble = 0.0f;
  float smallHouseHealSpeedBonusPerUpgrade = 0.0f;
  float largeHouseHealSpeedBonusPerUpgrade = 0.0f;
  // In these six names Lv2 and Lv3 mean the first and second bed upgrade within one house kind. In
  // the rest times above, Lv means the house kind itself.
  float woodHouseUpgradeCostLv2Multiplier = 0.0f;
  float woodHouseUpgradeCostLv3Multiplier = 0.0f;
  float stoneHouseUpgradeCostLv2Multiplier = 0.0f;
  float stoneHouseUpgradeCostLv3Multiplier = 0.0f;
  float marbleHouseUpgradeCostLv2Multiplier = 0.0f;
  float marbleHouseUpgradeCostLv3Multiplier = 0.0f;
  // Must stay in descending percent, lowest band last: GetData searches from the back, and
  // IsZeroStaminaForceRest takes the last entry.
  std::vector<Data> datas;
  BoxData boxDatas;
  float emergencyFundCooldown = 0.0f;
  bool isEmergencyFundCheckRedIcon = false;
  bool isEmergencyFundCheckCostNotEnough = false;
  bool isEmergencyFundCheckAllHouseFull = false;
  bool isEmergencyFundCheckWisemanAmount = false;
  bool isEmergencyFundSpawnBothWiseman = false;
  float emergencyFundPlayerStuckDuration = 0.0f;
  int hotspringCapacity = 0;

  // Lists every data member of the table once, so a new member has to be added here too. The bands
  // and box sizes are passed whole and have a Fields of their own. The strings are the names the
  // visitor sees, so changing one changes the key it works with even if the member keeps its name.
  template <class V>
  void Fields(V& v) {
    v.Field("staminaBoxPerRequest", staminaBoxPerRequest);
    v.Field("staminaBoxRecoveryPerWorkerAdded", staminaBoxRecoveryPerWorkerAdded);
    v.Field("isDynamicRestTimeCost", isDynamicRestTimeCost);
    v.Field("restCostPerWorker", restCostPerWorker);
    v.Field("isDynamicRestCost", isDynamicRestCost);
    v.Field("isZeroStaminaWorkable", isZeroStaminaWorkable);
    v.Field("freeStaminaRequestPerUser", freeStaminaRequestPerUser);
    v.Field("ShortRest_RestTime_Lv1", ShortRest_RestTime_Lv1);
    v.Field("ShortRest_RestTime_Lv2", ShortRest_RestTime_Lv2);
    v.Field("ShortRest_RestTime_Lv3", ShortRest_RestTime_Lv3);
    v.Field("LongRest_RestTime_Lv1", LongRest_RestTime_Lv1);
    v.Field("LongRest_RestTime_Lv2", LongRest_RestTime_Lv2);
    v.Field("LongRest_RestTime_Lv3", LongRest_RestTime_Lv3);
    v.Field("ShortRest_RestTime_Hotspring", ShortRest_RestTime_Hotspring);
    v.Field("LongRest_RestTime_Hotspring", LongRest_RestTime_Hotspring);
    v.Field("restTimeFormula1", restTimeFormula1);
    v.Field("restTimeFormula2", restTimeFormula2);
    v.Field("isUsingHouseQueuing", isUsingHouseQueuing);
    v.Field("houseMaxQueuing", houseMaxQueuing);
    v.Field("wisemanHealerMaxHealCount", wisemanHealerMaxHealCount);
    v.Field("wisemanHealerTimerToSpawn1stTime", wisemanHealerTimerToSpawn1stTime);
    v.Field("wisemanHealerTimerToSpawn", wisemanHealerTimerToSpawn);
    v.Field("maxWisemanPerGame", maxWisemanPerGame);
    v.Field("wisemanTimerPerSpawn", wisemanTimerPerSpawn);
    v.Field("maxHealPerRound_Base", maxHealPerRound_Base);
    v.Field("houseHealingMaxUpgradePerTier", houseHealingMaxUpgradePerTier);
    v.Field("smallHouseMaxHealPerRoundBonusPerUpgrade", smallHouseMaxHealPerRoundBonusPerUpgrade);
    v.Field("largeHouseMaxHealPerRoundBonusPerUpgrade", largeHouseMaxHealPerRoundBonusPerUpgrade);
    v.Field("healSpeed_House_Wood", healSpeed_House_Wood);
    v.Field("healSpeed_House_Stone", healSpeed_House_Stone);
    v.Field("healSpeed_House_Marble", healSpeed_House_Marble);
    v.Field("smallHouseHealSpeedBonusPerUpgrade", smallHouseHealSpeedBonusPerUpgrade);
    v.Field("largeHouseHealSpeedBonusPerUpgrade", largeHouseHealSpeedBonusPerUpgrade);
    v.Field("woodHouseUpgradeCostLv2Multiplier", woodHouseUpgradeCostLv2Multiplier);
    v.Field("woodHouseUpgradeCostLv3Multiplier", woodHouseUpgradeCostLv3Multiplier);
    v.Field("stoneHouseUpgradeCostLv2Multiplier", stoneHouseUpgradeCostLv2Multiplier);
    v.Field("stoneHouseUpgradeCostLv3Multiplier", stoneHouseUpgradeCostLv3Multiplier);
    v.Field("marbleHouseUpgradeCostLv2Multiplier", marbleHouseUpgradeCostLv2Multiplier);
    v.Field("marbleHouseUpgradeCostLv3Multiplier", marbleHouseUpgradeCostLv3Multiplier);
    v.Field("datas", datas);
    v.Field("boxDatas", boxDatas);
    v.Field("emergencyFundCooldown", emergencyFundCooldown);
    v.Field("isEmergencyFundCheckRedIcon", isEmergencyFundCheckRedIcon);
    v.Field("isEmergencyFundCheckCostNotEnough", isEmergencyFundCheckCostNotEnough);
    v.Field("isEmergencyFundCheckAllHouseFull", isEmergencyFundCheckAllHouseFull);
    v.Field("isEmergencyFundCheckWisemanAmount", isEmergencyFundCheckWisemanAmount);
    v.Field("isEmergencyFundSpawnBothWiseman", isEmergencyFundSpawnBothWiseman);
    v.Field("emergencyFundPlayerStuckDuration", emergencyFundPlayerStuckDuration);
    v.Field("hotspringCapacity", hotspringCapacity);
  }
};

}  // namespace thornveil
