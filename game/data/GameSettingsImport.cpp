/*
 * Copies the key and value rows of a settings sheet into the tuning record by field name. The
 * record hands its fields to a FieldBinder, which keeps a typed pointer to each supported one, and
 * the key tables turn a sheet key into a field name. Run joins the two for each row, and Store
 * picks the reader from the pointer's type and the field's name. Pile tier keys bypass this route
 * because they append to a list. The pointers aim into the record, so it must stay in place while
 * rows are read.
 */
#include "game/data/GameSettingsImport.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/data/SheetRow.hpp"
#include "game/data/SheetValue.hpp"

namespace thornveil {

namespace {

// Keys that are the field's own name.
constexpr std::string_view SAME_NAME_KEYS[] = {
    "advancedWorkersResourcesPerOrderMultiplier",
    "heroWorkersResourcesPerOrderMultiplier",
    "autoBattlerPack2Dungeon1Id",
    "autoBattlerPack2Dungeon1Floor",
    "autoBattlerPack2Dungeon2Id",
    "autoBattlerPack2Dungeon2Floor",
    "autoBattlerPack3Dungeon1Id",
    "autoBattlerPack3Dungeon1Floor",
    "autoBattlerPack3Dungeon2Id",
    "autoBattlerPack3Dungeon2Floor",
    "autoBattlerPack4Dungeon1Id",
    "autoBattlerPack4Dungeon1Floor",
    "autoBattlerPack4Dungeon2Id",
    "autoBattlerPack4Dungeon2Floor",
    "workerDismissMinimum",
    "permanentDismissIAP1Time",
    "permanentDismissIAP2Time",
    "permanentDismissIAP3Time",
    "permanentDismissIAP4Time",
    "builderCap",
    "builderReducePercentage",
    "isPermanentDead",
    "isDeadRemoveCard",
    "isOneAmountPerUnit",
    "isDamageTurnToCharge",
    "damageTurnToChargeMultiplier",
    "findNextTargetTimer",
    "safeRound",
    "invaderTimeToSpawn",
    "maximumInvaderPerWorldLv1",
    "maximumInvaderPerWorldLv2",
    "maximumInvaderPerWorldLv3",
    "maximumInvaderPerWorldLv4",
    "maximumInvaderPerWorldLv5",
    "freeWorkerCooldown",
    "godModeMaxEnergyTrial",
    "godModeMaxEnergy",
    "godModeTimeToRefillOneEnergy",
    "godMoveSpeed",
    "godNotBuyTimeToComebackToVillage",
    "godTimeToLeaveVillage",
    "godTimeToComebackToVillage",
    "meteorLoopSpawnAmount",
    "meteorAmountPerLoop",
    "meteorMarbleChance",
    "meteorOuterRingChance",
    "meteorOutingRingMinimumDamageTier",
    "meteorOutingRingMaximumDamageTier",
    "meteorScatterAmount",
    "meteorScatterSpawnChance",
    "meteorScatterEffectChance",
    "meteorScatterEffectRange",
    "meteorScatterEmptyAreaRange",
    "meteorScatterSpeed",
    "meteorPushPower",
    "meteorPushTimer",
    "rainfallLoopSpawnTreeAmount",
    "rainfallLoopSpawnBushAmount",
    "rainfallTreeAmountPerLoop",
    "rainfallBushAmountPerLoop",
    "rainfallPondRangeMultiplier",
    "rainfallPondSmallSizeAmount",
    "rainfallPondSmallSizeMultiplier",
    "rainfallPondMediumSizeAmount",
    "rainfallPondMediumSizeMultiplier",
    "rainfallPondBigSizeAmount",
    "thunderResourceFireScatterCooldown",
    "thunderResourceFireScatterEffectRange",
    "thunderResourceFireScatterEmptyAreaRange",
    "thunderWaterDamage",
    "thunderFireHp",
    "thunderFireWorkerHp",
    "thunderFireKingHp",
    "thunderFireScatterMaximumFireOnEmptyArea",
    "thunderFireScatterDefaultEffectRange",
    "thunderFireScatterDefaultEmptyAreaRange",
    "thunderFireScatterSpeed",
    "thunderFireScatterEmptyAreaSpawnChance",
    "thunderDamageOverTime",
    "thunderDamageOverTimeFrequency",
    "thunderDamageOverTimeTimer",
    "thunderBeastDamageOverTimeTimer",
    "thunderBeastBurningMoveSpeedBuff",
    "thunderBeastBurningMoveSpeedBuffTimer",
    "zombieMinimumSpawn",
    "zombieMaximumSpawn",
    "workerExciteTimer",
    "workerExciteTimerRandomize",
    "workerExciteWaitToAct",
    "workerExcitePanicTimer",
    "workerExcitePanicTimerRandomize",
    "workerExcitePanicRunRange",
    "workerExcitePanicRunCooldown",
    "workerExcitePanicRunSpeedBonus",
    "workerExcitePanicRunSpeedBonusRandomize",
    "workerExcitePanicEmojiChance",
    "workerExciteTimeToPanicAfterBurn",
    "workerExciteTimeToPanicAfterBurnRandomize",
    "workerExciteChanceToRemoveFright",
    "workerExciteThunderIdeaEmojiChance",
    "workerExciteWaterThrowRange",
    "workerExciteZombieHp",
    "workerExciteZombieDamage",
    "workerExciteZombieFindChickenChance",
    "workerExciteMeleeAttackRange",
    "workerExciteCooldownAfterKill",
    "workerExciteRunAwayFromZombieRange",
    "workerExciteZombieSleepTimer",
    "workerExciteTurnToZombieTimer",
    "workerExciteKingHpOnZombieMultiplier",
    "beanPerTap",
    "beanTimerPerBean",
    "minBeanTimerToActive",
    "beanSpeedMultiplier",
    "timeToSpawnPinkBean",
    "maxPinkBeanPerWorld",
    "petFeedingBubbleShowChance",
    "petFeedingCostType",
    "petFeedingCostAmount",
    "petLoyaltyPerFeed",
    "petLoyaltyToEvolution",
    "petEvolutionCostType",
    "petEvolutionCostAmount",
    "petMaxIdleTimeAfterMove",
    "petPickupInterval",
    "petBabyDinoPickupInterval",
    "dinoHatchingTimer",
    "dinoHatchingSkipCostType",
    "dinoHatchingSkipCostAmount",
    "buffCasterWorkTimer",
    "buffCasterBuffTimer",
    "buffCasterCastingTime",
    "speedBuffCasterMovementSpeedMultiplier",
    "speedBuffCasterAttackSpeedMultiplier",
    "damageBuffCasterDamageMultiplier",
    "isOverkillDamage",
    "heroWorkerDamageIncreasePercent",
    "heroWorkerAttackSpeedIncreasePercent",
    "heroWorkerMovementSpeedIncreasePercent",
    "chargeAttackDelay",
    "heroWorkerChargeAttackDamageIncreasePercent",
    "heroWorkerRapidAttackAttackSpeedIncreasePercent",
    "heroBuilderBuildSpeedIncreasePercent",
    "isHeroHunterChargeAttack",
    "isHeroHunterRapidAttack",
    "isHeroHarvesterChargeAttack",
    "isHeroHarvesterRapidAttack",
    "isHeroWoodcutterChargeAttack",
    "isHeroWoodcutterRapidAttack",
    "isHeroFarmerChargeAttack",
    "isHeroFarmerRapidAttack",
    "isHeroMinerChargeAttack",
    "isHeroMinerRapidAttack",
    "isHeroBuilderChargeAttack",
    "isHeroBuilderRapidAttack",
    "advancedWorkerDamageIncreasePercent",
    "advancedWorkerAttackSpeedIncreasePercent",
    "advancedWorkerMovementSpeedIncreasePercent",
    "hiringBoardSpecialTypeRerollCooldown",
    "hiringBoardSpecialTypeCostType",
    "hiringBoardSpecialTypeCostAmount",
    "timeToSpawnBoss",
    "maxBossPerMap",
    "bossAdvancedWorkerHpMultiplier",
    "bossHeroWorkerHpMultiplier",
    "maxBossHp",
    "museumBossCompleteRewardType",
    "museumBossCompleteRewardAmount",
    "museumEntranceRewardCooldown",
    "museumEntranceRewardAmount",
    "workerAmountRequiredToUnlockMiner",
    "workerAmountRequiredToUnlockBoar",
    "workerAmountRequiredToUnlockBoss",
    "workerAmountRequiredToUnlockHiringBoard",
    "workerAmountRequiredToUnlockSpecialGachapon",
    "workerAmountRequiredToSpawnThunderGod",
    "workerAmountRequiredToSpawnRainfallGod",
    "workerAmountRequiredToSpawnMeteorGod",
    "workerAmountRequiredToSpawnZombieGod",
    "workerAmountRequiredToUnlockInvaderLv1",
    "workerAmountRequiredToUnlockInvaderLv2",
    "workerAmountRequiredToUnlockInvaderLv3",
    "workerAmountRequiredToUnlockInvaderLv4",
    "workerAmountRequiredToUnlockInvaderLv5",
    "workerAmountToSpawnExplorer",
    "workerAmountBuilderPackMan1NoBuyStarter",
    "workerAmountBuilderPackMan1BuyStarter",
    "workerAmountBuilderPackMan2",
    "workerAmountBuilderPackMan3",
    "workerAmountRequiredToSpawnCommander",
    "maxCommanderPerMap",
    "commanderMaxEnergy",
    "commanderMoveSpeed",
    "commanderActiveTimerPerEnergy",
    "commanderOrderSpeedPerWorkerGroup",
    "commanderWatchAdsTimer",
    "workerAmountToUseTraveller",
    "timeToSpawnTraveller",
    "travellerStayTimer",
    "travellerCostPercent",
    "workerCountToShowVIPBubble",
    "vipJoinReward",
    "vipJoinRewardType",
    "iapSpeedBoostMultiplier",
    "stumpP",
    "L5P",
    "L4P",
    "L3P",
    "L2P",
    "newHouseP",
    "chanceToGatherMarble",
    "isBuilderCanCleanStump",
    "isBuilderCanCyclingRequest",
    "minStoneToPopStoneBuildingRequest",
    "minMarbleToPopMarbleBuildingRequest",
    "healingFoodCost",
    "isUseWorkerCountInGroupForHealCost",
    "workerAmountToSpawnDoubleSpeedMan",
    "workerCountNeedToShowIAPShopButton",
    "workerAmountRequiredToUnlockStamina",
    "workerCountNeedToSpawnIAPWorker",
    "newcomerAcceptedChanceToAppearOnNextRound",
    "newcomerDeclinedChanceToNotAppearOnNextRound",
    "wisemanCooldown",
    "wisemanAdditionalCooldownMin",
    "wisemanAdditionalCooldownMax",
    "wisemanSpeedCooldown",
    "wisemanSpeedAdditionalCooldownMin",
    "wisemanSpeedAdditionalCooldownMax",
    "wisemanTimeOut",
    "wisemanChance",
    "wisemanRewardFirstTime",
    "wisemanRewardMin",
    "wisemanRewardMax",
    "wisemanAllResourcesMinBeforePopGem",
    "wisemanSuperSpeedMultiplier",
    "wisemanSuperSpeedTimer",
    "smallBuildingCostMultiplier",
    "mediumBuildingCostMultiplier",
    "largeBuildingCostMultiplier",
    "smallBuildingTimeCostMultiplier",
    "mediumBuildingTimeCostMultiplier",
    "largeBuildingTimeCostMultiplier",
    "dungeonHpPlusPerArtifactCollect",
    "explorerCost",
    "timerToAddNewStep",
    "stumpFinderMultiplier",
    "aggressiveBeastSpawnTimer",
    "aggBeastWorkerCount",
    "aggBeastWorkerCondition",
    "aggBeastHouseCondition",
    "aggBeastDiscoveryCondition",
    "userDamageOnAggressiveBeast",
    "isInjuredWhenLose",
    "injuredSpeedMultiplier",
};

// Keys that differ from the field they write.
constexpr std::pair<std::string_view, std::string_view> RENAMED_KEYS[] = {
    {"Rewarded Request Timer Restart Instantly", "isRewardedRequestTimerRestartInstantly"},
    {"Rewarded Request Minimum Cost", "rewardedRequestMinimumCost"},
    {"First Rewarded Request Cooldown", "firstRewardedRequest"},
    {"Rewarded Request Time Out", "rewardedRequestTimeOut"},
    {"Rewarded Request Chance", "rewardedRequestChance"},
    {"Rewarded Request Per Game", "rewardedRequestPerGame"},
    {"Second And Later Rewarded Request Cooldown", "secondAndLaterRewardedRequest"},
    {"Reviewman Stay Timer", "reviewManStayTimer"},
    {"Reviewman Cooldown", "reviewManTimeToSpawn"},
    {"Chance To Build Stone Or Marble Decoration", "chanceToBuildStoneOrMarbleDecoration"},
    {"Max Worker Group Size", "maxWorkerPerGroup"},
    {"Worker Base Speed", "workerBaseSpeed"},
    {"Worker Random Speed", "workerRandomSpeed"},
    {"Worker Carry Speed", "workerCarrySpeedMultiplier"},
    {"Min Drop Range", "minDropRange"},
    {"Max Drop Range", "maxDropRange"},
    {"Initial Food", "initialFood"},
    {"Stone Build Discovery Percentage", "stoneBuild_discoveryPercentage"},
    {"Marble Build Discovery Percentage", "marbleBuild_discoveryPercentage"},
    {"Timer to Hide Panel", "timeToHideMenu"},
    {"Camara Follow Worker", "isCameraFollowable"},
    {"Camera Follow on Request", "isHintable"},
    {"Camera Follow on Accepted Request", "isCameraFollowOnRequestAccepted"},
    {"Camera Follow on Request X Times", "automaticFollowAfterRequestAcceptedCount"},
};

// Float fields whose key is read as a percent number (never scaled).
constexpr std::string_view PERCENT_FIELDS[] = {
    "damageTurnToChargeMultiplier",
    "meteorMarbleChance",
    "meteorOuterRingChance",
    "meteorScatterSpawnChance",
    "meteorScatterEffectChance",
    "thunderFireScatterEmptyAreaSpawnChance",
    "workerExcitePanicRunSpeedBonus",
    "workerExcitePanicRunSpeedBonusRandomize",
    "workerExcitePanicEmojiChance",
    "workerExciteChanceToRemoveFright",
    "workerExciteThunderIdeaEmojiChance",
    "workerExciteZombieFindChickenChance",
    "beanSpeedMultiplier",
    "petFeedingBubbleShowChance",
    "speedBuffCasterMovementSpeedMultiplier",
    "speedBuffCasterAttackSpeedMultiplier",
    "damageBuffCasterDamageMultiplier",
    "heroWorkerDamageIncreasePercent",
    "heroWorkerAttackSpeedIncreasePercent",
    "heroWorkerMovementSpeedIncreasePercent",
    "chargeAttackDelay",
    "heroWorkerChargeAttackDamageIncreasePercent",
    "heroWorkerRapidAttackAttackSpeedIncreasePercent",
    "heroBuilderBuildSpeedIncreasePercent",
    "advancedWorkerDamageIncreasePercent",
    "advancedWorkerAttackSpeedIncreasePercent",
    "advancedWorkerMovementSpeedIncreasePercent",
    "bossAdvancedWorkerHpMultiplier",
    "bossHeroWorkerHpMultiplier",
    "travellerCostPercent",
    "rewardedRequestChance",
    "chanceToBuildStoneOrMarbleDecoration",
};

// Float fields that hold a whole number: a decimal point is refused.
constexpr std::string_view WHOLE_FLOAT_FIELDS[] = {"freeWorkerCooldown", "wisemanSuperSpeedMultiplier",
                                                   "wisemanSuperSpeedTimer"};

// The trailing space is part of the key: Run appends a number from 1 to 5, giving for example
// "Pile Resource Amount Tier 3". These keys stand outside both tables, so KeyCount and UnboundKeys
// do not cover them.
constexpr std::string_view PILE_TIER_KEY = "Pile Resource Amount Tier ";

using FieldRef = std::variant<int*, float*, bool*, CurrencyType*>;

// Collects the record's fields by name through its own field list.
struct FieldBinder {
  // Names are views and values are raw pointers, so the text of the names and the bound record
  // must both outlive the binder. emplace keeps the first entry if a record lists one name twice.
  std::map<std::string_view, FieldRef> fields;
  template <class T>
  FieldBinder& Field(std::string_view name, T& value) {
    // Fields of other types are passed over without an entry, so the record can list them although
    // Store could not write them. A key aimed at such a field counts as unbound in UnboundKeys and
    // as unknown in Run.
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, bool>)
      fields.emplace(name, &value);
    return *this;
  }
  template <class T>
  FieldBinder& Named(std::string_view name, T& value) {
    // Of the values offered through Named, only a CurrencyType gets an entry; another enum is
    // skipped at compile time, since Store has no reader for it.
    if constexpr (std::is_same_v<T, CurrencyType>) fields.emplace(name, &value);
    return *this;
  }
};

template <std::size_t N>
bool Contains(const std::string_view (&list)[N], std::string_view name) {
  return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

// Tries each declared enum name in turn and writes out only on a match, so on false the caller's
// starting value survives. The museum branch of Store depends on that for its None default.
bool CurrencyIgnoringCase(std::string_view text, CurrencyType& out) {
  for (auto& [value, name] : engine::json::EnumNames<CurrencyType>::entries)
    if (SheetValue::EqualsIgnoreCase(name, text)) {
      out = value;
      return true;
    }
  return false;
}

// Writes one cell through the bound pointer. The pointer's type decides first, and the field name
// only refines the choice for floats and currencies, so an int field listed in PERCENT_FIELDS
// would still be read with Whole.
void Store(const SheetRow& row, std::string_view field, const FieldRef& ref) {
  constexpr std::string_view V = "Value";
  if (auto p = std::get_if<int*>(&ref)) {
    **p = row.Whole(V);
  } else if (auto f = std::get_if<float*>(&ref)) {
    // Both lists hold field names, not sheet keys: the key "Rewarded Request Chance" arrives here
    // as rewardedRequestChance and so is read with Percent. PERCENT_FIELDS is asked first and
    // would win if a field stood in both lists. A field in neither is read with Decimal.
    if (Contains(PERCENT_FIELDS, field))
      **f = row.Percent(V);
    else if (Contains(WHOLE_FLOAT_FIELDS, field))
      **f = row.WholeAsFloat(V);
    else
      **f = row.Decimal(V);
  } else if (auto b = std::get_if<bool*>(&ref)) {
    **b = row.Boolean(V);
  } else if (auto c = std::get_if<CurrencyType*>(&ref)) {
    // Currency cells have three readings. This field passes None to EnumOr as its fallback, the
    // museum reward accepts an empty cell and any letter case, and the remaining currency fields
    // use Enum without a fallback value.
    if (field == "vipJoinRewardType") {
      **c = row.EnumOr(V, CurrencyType::None);
    } else if (field == "museumBossCompleteRewardType") {
      const auto& cell = row.Text(V);
      // An empty cell leaves None in place without a complaint. A cell that differs from a
      // currency name only in letter case still finds it, while text that matches no name goes to
      // Fail.
      CurrencyType value = CurrencyType::None;
      if (!cell.empty() && !CurrencyIgnoringCase(cell, value)) row.Fail(V, "not a currency name");
      **c = value;
    } else {
      **c = row.Enum<CurrencyType>(V);
    }
  }
}

}  // namespace

// Compares the key tables with the record's own field list, using a default record that is built
// just to be listed and then dropped. An empty result means that every table key has a field Store
// can write.
std::vector<std::string> GameSettingsImport::UnboundKeys() {
  GameSettingData data;
  FieldBinder binder;
  data.Fields(binder);
  std::vector<std::string> out;
  for (auto key : SAME_NAME_KEYS)
    if (!binder.fields.count(key)) out.emplace_back(key);
  // The look-up uses the field name but the report gives the sheet key: if maxWorkerPerGroup were
  // absent, the result would hold "Max Worker Group Size".
  for (auto& [key, field] : RENAMED_KEYS)
    if (!binder.fields.count(field)) out.emplace_back(key);
  return out;
}

std::size_t GameSettingsImport::KeyCount() { return std::size(SAME_NAME_KEYS) + std::size(RENAMED_KEYS); }

// Writes straight into data with no staging copy, so rows already stored stay in effect whatever
// happens on a later row. Duplicates are tracked by key, so two different keys for one field would
// overwrite each other without a warning.
void GameSettingsImport::Run(const SheetFile& sheet, GameSettingData& data, ImportLog& log, bool echo) {
  FieldBinder binder;
  data.Fields(binder);
  // Merges both tables into one look-up from sheet key to field name. The views refer to
  // constants, so no text is copied. emplace does not replace, so a key in both tables would keep
  // its same-name meaning.
  std::map<std::string_view, std::string_view> keyToField;
  for (auto key : SAME_NAME_KEYS) keyToField.emplace(key, key);
  for (auto& [key, field] : RENAMED_KEYS) keyToField.emplace(key, field);

  // Tier rows append, so the old list has to go first; otherwise a second import of five tiers
  // into the same record would leave ten. A sheet with no tier rows leaves the list empty.
  data.totalResourcesAmountTiers.clear();
  // Holds the recognised keys of earlier rows. It owns copies of the strings, so it does not rely
  // on a row's text staying alive once that row is done.
  std::set<std::string, std::less<>> seen;
  for (auto& r : sheet.Rows()) {
    SheetRow row(sheet, r, log);
    if (echo) row.Echo({"Key", "Value"});
    const auto& key = row.Text("Key");
    bool known = false;
    if (auto it = keyToField.find(key); it != keyToField.end()) {
      // The key may be in a table while the record has no bound field of that name. Nothing is
      // stored then, and known stays false, so the row is reported like an unrecognised one.
      auto field = binder.fields.find(it->second);
      if (field != binder.fields.end()) {
        Store(row, it->second, field->second);
        known = true;
      }
    }
    // Builds the five accepted tier keys and compares whole strings, so a key ending in 6 or in 01
    // is not taken.
    for (int n = 1; n <= 5; ++n) {
      if (key == std::string(PILE_TIER_KEY) + std::to_string(n)) {
        // The number in the key only admits the row and is not used as an index. Rows in the order
        // tier 1, 2, 3 land at indexes 0, 1, 2, so the sheet must keep its tiers in ascending
        // order if position is to match number.
        data.totalResourcesAmountTiers.push_back(row.Whole("Value"));
        known = true;
      }
    }
    // A blank key has matched nothing above, as no table entry is empty and tier keys are longer,
    // so the row is dropped without a warning.
    if (key.empty()) continue;
    if (!known) {
      if (!row.IsMarker()) row.Warn("Key", "unknown key");
    } else if (!seen.insert(key).second) {
      // The check comes after the row was stored, so a bound field already holds the newer value.
      // Only recognised keys enter the set: an unknown key on three ordinary rows gives three
      // unknown key warnings and no duplicate one.
      row.Warn("Key", "duplicate key, the last row wins");
    }
  }
}

}  // namespace thornveil
