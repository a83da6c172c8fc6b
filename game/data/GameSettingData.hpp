/*
 * Holds the tuning numbers as one flat record of public members and hands them by name to a
 * visitor. Fields calls the visitor once per member with the member's text name and the member
 * itself, so one routine can serve both reading values out and overwriting them in place. Other
 * code can read the members directly; the one computed value is the worker speed draw, which
 * combines two of them. Nothing here validates, clamps or caches, so limits and minimum/maximum
 * pairs hold only as far as the data keeps them.
 */
#pragma once
// The game's named tuning values: timers and cooldowns in seconds of game time, chances and
// *Percent / *P values as fractions from 0 to 1, speeds and ranges in world units, amounts in
// whole resource units. Values come from the tuning data; the defaults are those of a new record.
// thornveil:record
#include <vector>

#include "game/data/CurrencyType.hpp"

namespace thornveil {

// A new setting takes two edits, the member here and a line in Fields. With only the first, the
// code compiles but no visitor sees the setting, and it stays at its default. The members own
// their values, so a copied record can be changed without touching the one it came from.
class GameSettingData {
 public:
  // workerBaseSpeed plus a uniform draw in [-workerRandomSpeed, +workerRandomSpeed]; a new draw on every read.
  float GetRandomWorkerMovementSpeed() const;

  // Orders
  int advancedWorkersResourcesPerOrderMultiplier = 0;
  // A whole number, unlike the float bonuses for hero and advanced workers further down, so a
  // factor such as 1.5 cannot be stored. It is not derived from the advanced-worker factor above;
  // raising one leaves the other where it was.
  int heroWorkersResourcesPerOrderMultiplier = 0;

  // Auto-battler pack rewards, dungeon id and floor per pack
  int autoBattlerPack2Dungeon1Id = 0;
  // Belongs to the dungeon id just above. The two are separate ints tied only by their names, so
  // change them together.
  int autoBattlerPack2Dungeon1Floor = 0;
  int autoBattlerPack2Dungeon2Id = 0;
  int autoBattlerPack2Dungeon2Floor = 0;
  // Pack numbers start at 2, so code that maps a pack number to these members cannot count from 1.
  // Each pack is spelled out as two id and floor pairs instead of an array, so another pack means
  // four new members and four new lines in Fields.
  int autoBattlerPack3Dungeon1Id = 0;
  int autoBattlerPack3Dungeon1Floor = 0;
  int autoBattlerPack3Dungeon2Id = 0;
  int autoBattlerPack3Dungeon2Floor = 0;
  int autoBattlerPack4Dungeon1Id = 0;
  int autoBattlerPack4Dungeon1Floor = 0;
  int autoBattlerPack4Dungeon2Id = 0;
  int autoBattlerPack4Dungeon2Floor = 0;

  // Request panel
  int workerDismissMinimum = 0;

  // Visiting god
  float permanentDismissIAP1Time = 0.0f;
  // A float holds whole seconds exactly up to 16777216, about 194 days. Beyond that, neighbouring
  // values are 2 seconds apart. One day is 86400.
  float permanentDismissIAP2Time = 0.0f;
  float permanentDismissIAP3Time = 0.0f;
  float permanentDismissIAP4Time = 0.0f;

  // Builders
  int builderCap = 0;
  float builderReducePercentage = 0.0f;

  // Battle rules
  bool isPermanentDead = false;
  // The battle flags are independent bools, so the data can load them in any combination and this
  // record rejects none.
  bool isDeadRemoveCard = false;
  bool isOneAmountPerUnit = false;
  bool isDamageTurnToCharge = false;
  // Stored apart from the flag above, which can be on while this is still 0. A product with 0 is
  // 0, so data that turns the flag on needs to give this a value too.
  float damageTurnToChargeMultiplier = 0.0f;
  float findNextTargetTimer = 0.0f;
  int safeRound = 0;

  // Invaders
  float invaderTimeToSpawn = 0.0f;
  // One cap per level in five plain ints, so a reader has to map the level number to a member. The
  // same five levels have unlock thresholds in the worker-count group; a sixth level needs a
  // member in both groups and a Fields line for each.
  int maximumInvaderPerWorldLv1 = 0;
  int maximumInvaderPerWorldLv2 = 0;
  int maximumInvaderPerWorldLv3 = 0;
  int maximumInvaderPerWorldLv4 = 0;
  int maximumInvaderPerWorldLv5 = 0;

  // Shop
  float freeWorkerCooldown = 0.0f;

  // God powers and the visiting god
  int godModeMaxEnergyTrial = 0;
  int godModeMaxEnergy = 0;
  // Time for a single unit, not for the whole amount. With godModeMaxEnergy at 5 and 120 here,
  // refilling from empty one unit after another takes 5 * 120 = 600 seconds.
  float godModeTimeToRefillOneEnergy = 0.0f;
  float godMoveSpeed = 0.0f;
  // The return delay exists twice, here for the case without a purchase and as
  // godTimeToComebackToVillage below. Changing one does not move the other.
  float godNotBuyTimeToComebackToVillage = 0.0f;
  float godTimeToLeaveVillage = 0.0f;
  float godTimeToComebackToVillage = 0.0f;

  // Meteor
  int meteorLoopSpawnAmount = 0;
  int meteorAmountPerLoop = 0;
  // As a fraction, 0.25 is one in four. A value typed as 25 would be stored as it is, because
  // nothing here brings it back into range.
  float meteorMarbleChance = 0.0f;
  float meteorOuterRingChance = 0.0f;
  // Keep this at or below the maximum on the next line; a reversed pair is stored as given and not
  // swapped. The spelling differs from meteorOuterRingChance above, and Fields uses the same
  // spelling as the member, so search for both forms.
  int meteorOutingRingMinimumDamageTier = 0;
  int meteorOutingRingMaximumDamageTier = 0;
  int meteorScatterAmount = 0;
  float meteorScatterSpawnChance = 0.0f;
  float meteorScatterEffectChance = 0.0f;
  float meteorScatterEffectRange = 0.0f;
  // Held apart from the effect range above. The thunder group makes the same split between an
  // effect range and an empty-area range, with its own numbers.
  float meteorScatterEmptyAreaRange = 0.0f;
  float meteorScatterSpeed = 0.0f;
  float meteorPushPower = 0.0f;
  float meteorPushTimer = 0.0f;

  // Rainfall
  int rainfallLoopSpawnTreeAmount = 0;
  // Tree and bush values come in parallel pairs, here and in the two members below, so a change
  // meant for both kinds has to be made twice.
  int rainfallLoopSpawnBushAmount = 0;
  int rainfallTreeAmountPerLoop = 0;
  int rainfallBushAmountPerLoop = 0;
  float rainfallPondRangeMultiplier = 0.0f;
  int rainfallPondSmallSizeAmount = 0;
  float rainfallPondSmallSizeMultiplier = 0.0f;
  int rainfallPondMediumSizeAmount = 0;
  float rainfallPondMediumSizeMultiplier = 0.0f;
  // Small and medium ponds carry an amount and a multiplier, but big ponds have only this amount.
  // Code that loops over the three sizes has no big multiplier to read.
  int rainfallPondBigSizeAmount = 0;

  // Thunder and fire
  float thunderResourceFireScatterCooldown = 0.0f;
  // Resource fires have their own effect and empty-area ranges. The two thunderFireScatterDefault
  // ranges below are separate members, so changing those defaults does not reach this pair.
  float thunderResourceFireScatterEffectRange = 0.0f;
  float thunderResourceFireScatterEmptyAreaRange = 0.0f;
  float thunderWaterDamage = 0.0f;
  float thunderFireHp = 0.0f;
  float thunderFireWorkerHp = 0.0f;
  float thunderFireKingHp = 0.0f;
  // The one whole number in this group; the rest are floats. It is a cap on a count, so 0 in a new
  // record allows none.
  int thunderFireScatterMaximumFireOnEmptyArea = 0;
  float thunderFireScatterDefaultEffectRange = 0.0f;
  float thunderFireScatterDefaultEmptyAreaRange = 0.0f;
  float thunderFireScatterSpeed = 0.0f;
  float thunderFireScatterEmptyAreaSpawnChance = 0.0f;
  float thunderDamageOverTime = 0.0f;
  float thunderDamageOverTimeFrequency = 0.0f;
  float thunderDamageOverTimeTimer = 0.0f;
  // Beasts have their own time. The record does not fall back to thunderDamageOverTimeTimer above,
  // so a 0 here stays 0 even when the general time is set.
  float thunderBeastDamageOverTimeTimer = 0.0f;
  float thunderBeastBurningMoveSpeedBuff = 0.0f;
  float thunderBeastBurningMoveSpeedBuffTimer = 0.0f;

  // Zombie
  int zombieMinimumSpawn = 0;
  // Keep this at or above zombieMinimumSpawn. Both start at 0, so before data is loaded the pair
  // describes a range that holds only 0.
  int zombieMaximumSpawn = 0;

  // Worker reactions to god powers
  float workerExciteTimer = 0.0f;
  // A spread stored next to its base, a split repeated below for the panic timer, the run speed
  // bonus and the time to panic after a burn. Unlike the worker speed, no method here combines
  // these pairs; a plain read of the base gives the same value every time, and the reader has to
  // apply the spread.
  float workerExciteTimerRandomize = 0.0f;
  float workerExciteWaitToAct = 0.0f;
  float workerExcitePanicTimer = 0.0f;
  float workerExcitePanicTimerRandomize = 0.0f;
  // A distance, though the members just before and after it are seconds. All are floats, so the
  // compiler does not catch a mix-up.
  float workerExcitePanicRunRange = 0.0f;
  float workerExcitePanicRunCooldown = 0.0f;
  float workerExcitePanicRunSpeedBonus = 0.0f;
  float workerExcitePanicRunSpeedBonusRandomize = 0.0f;
  // One of the fractions in a group made up largely of times and distances: 0.3 is 30 percent.
  float workerExcitePanicEmojiChance = 0.0f;
  float workerExciteTimeToPanicAfterBurn = 0.0f;
  float workerExciteTimeToPanicAfterBurnRandomize = 0.0f;
  float workerExciteChanceToRemoveFright = 0.0f;
  float workerExciteThunderIdeaEmojiChance = 0.0f;
  float workerExciteWaterThrowRange = 0.0f;
  float workerExciteZombieHp = 0.0f;
  float workerExciteZombieDamage = 0.0f;
  float workerExciteZombieFindChickenChance = 0.0f;
  float workerExciteMeleeAttackRange = 0.0f;
  float workerExciteCooldownAfterKill = 0.0f;
  float workerExciteRunAwayFromZombieRange = 0.0f;
  float workerExciteZombieSleepTimer = 0.0f;
  float workerExciteTurnToZombieTimer = 0.0f;
  // The neutral value of a factor is 1, not the starting 0. A base of 50 hit points with 1.5 gives
  // 75; with 0 it gives 0.
  float workerExciteKingHpOnZombieMultiplier = 0.0f;

  // Pets and dinos
  float petFeedingBubbleShowChance = 0.0f;
  // Gives the currency of the amount on the next line, so read the two together. Wood is only the
  // starting value: data that sets the amount and leaves this out ends up with a price in wood.
  CurrencyType petFeedingCostType = CurrencyType::Wood;
  int petFeedingCostAmount = 0;
  int petLoyaltyPerFeed = 0;
  // Measured in the same points as petLoyaltyPerFeed. With 10 per feed and 95 here, nine feeds
  // give 90 and the tenth passes the mark at 100. With 0 per feed, feeding adds nothing.
  int petLoyaltyToEvolution = 0;
  // Independent of the feeding currency above, so feeding and evolution can be charged in
  // different resources.
  CurrencyType petEvolutionCostType = CurrencyType::Wood;
  int petEvolutionCostAmount = 0;
  float petMaxIdleTimeAfterMove = 0.0f;
  float petPickupInterval = 0.0f;
  // Not scaled from petPickupInterval; tuning that one leaves baby dinos at their own pace.
  float petBabyDinoPickupInterval = 0.0f;
  float dinoHatchingTimer = 0.0f;
  // An amount of 0 below makes the skip free whatever currency is named here.
  CurrencyType dinoHatchingSkipCostType = CurrencyType::Wood;
  int dinoHatchingSkipCostAmount = 0;

  // Buff casters
  float buffCasterWorkTimer = 0.0f;
  float buffCasterBuffTimer = 0.0f;
  float buffCasterCastingTime = 0.0f;
  // A factor of 1.2 turns a speed of 5 into 6. The starting 0 would bring it to a standstill, so
  // this needs loaded data before it is used in a product.
  float speedBuffCasterMovementSpeedMultiplier = 0.0f;
  float speedBuffCasterAttackSpeedMultiplier = 0.0f;
  float damageBuffCasterDamageMultiplier = 0.0f;

  // Advanced and hero workers
  bool isOverkillDamage = false;
  // An increase and not a factor, so 0 means no change. At 0.25, a damage of 100 becomes 100 * (1
  // + 0.25) = 125. Multiplying by the bare value would give 25.
  float heroWorkerDamageIncreasePercent = 0.0f;
  float heroWorkerAttackSpeedIncreasePercent = 0.0f;
  float heroWorkerMovementSpeedIncreasePercent = 0.0f;
  // Seconds, although it sits between two percentages.
  float chargeAttackDelay = 0.0f;
  float heroWorkerChargeAttackDamageIncreasePercent = 0.0f;
  float heroWorkerRapidAttackAttackSpeedIncreasePercent = 0.0f;
  float heroBuilderBuildSpeedIncreasePercent = 0.0f;
  // Six jobs have a charge and a rapid switch each: hunter, harvester, woodcutter, farmer, miner
  // and builder. The two switches of a job are independent, so both or neither can be on. Another
  // job needs two members here and two lines in Fields.
  bool isHeroHunterChargeAttack = false;
  bool isHeroHunterRapidAttack = false;
  bool isHeroHarvesterChargeAttack = false;
  bool isHeroHarvesterRapidAttack = false;
  bool isHeroWoodcutterChargeAttack = false;
  bool isHeroWoodcutterRapidAttack = false;
  bool isHeroFarmerChargeAttack = false;
  bool isHeroFarmerRapidAttack = false;
  bool isHeroMinerChargeAttack = false;
  bool isHeroMinerRapidAttack = false;
  bool isHeroBuilderChargeAttack = false;
  bool isHeroBuilderRapidAttack = false;
  // Advanced workers repeat the three basic hero bonuses for damage, attack speed and movement
  // speed, but have no charge or rapid bonus. The hero values are not built on these, so raising
  // this one can leave an advanced worker ahead of a hero.
  float advancedWorkerDamageIncreasePercent = 0.0f;
  float advancedWorkerAttackSpeedIncreasePercent = 0.0f;
  float advancedWorkerMovementSpeedIncreasePercent = 0.0f;

  // Hiring board
  float hiringBoardSpecialTypeRerollCooldown = 0.0f;
  CurrencyType hiringBoardSpecialTypeCostType = CurrencyType::Wood;
  int hiringBoardSpecialTypeCostAmount = 0;

  // Bosses
  float timeToSpawnBoss = 0.0f;
  int maxBossPerMap = 0;
  float bossAdvancedWorkerHpMultiplier = 0.0f;
  float bossHeroWorkerHpMultiplier = 0.0f;
  // An int beside two float factors. Scaling 101 by 1.5 gives 151.5, and storing that in an int
  // drops the fraction and leaves 151.
  int maxBossHp = 0;

  // Beans and pink beans
  int beanPerTap = 0;
  float beanTimerPerBean = 0.0f;
  float minBeanTimerToActive = 0.0f;
  float beanSpeedMultiplier = 0.0f;
  float timeToSpawnPinkBean = 0.0f;
  int maxPinkBeanPerWorld = 0;

  // Museum
  CurrencyType museumBossCompleteRewardType = CurrencyType::Wood;
  int museumBossCompleteRewardAmount = 0;
  float museumEntranceRewardCooldown = 0.0f;
  // Has no currency member of its own, whereas the boss reward above carries one. The code that
  // pays this out has to supply the currency.
  int museumEntranceRewardAmount = 0;

  // Worker-count thresholds
  int workerAmountRequiredToUnlockHiringBoard = 0;
  // At the starting 0, a test for at least this many workers passes at once. Before data is loaded
  // such a test therefore finds the feature open, not locked. The same holds for the other
  // thresholds in this group, whether they are named with Amount or Count.
  int workerAmountRequiredToUnlockSpecialGachapon = 0;
  int workerCountNeedToShowIAPShopButton = 0;
  int workerAmountRequiredToUnlockStamina = 0;
  int workerAmountToSpawnDoubleSpeedMan = 0;
  int workerAmountRequiredToSpawnRainfallGod = 0;
  int workerAmountRequiredToSpawnThunderGod = 0;
  int workerAmountRequiredToSpawnZombieGod = 0;
  int workerAmountRequiredToSpawnMeteorGod = 0;
  int workerCountToShowVIPBubble = 0;
  int workerCountNeedToSpawnIAPWorker = 0;
  int workerAmountToUseTraveller = 0;
  int workerAmountRequiredToUnlockBoss = 0;
  int workerAmountRequiredToUnlockMiner = 0;
  int workerAmountRequiredToSpawnCommander = 0;
  int workerAmountRequiredToUnlockBoar = 0;
  // Nothing forces the five levels to rise. For them to open in order the data has to keep them
  // ascending, for example 20, 40, 60, 80, 100.
  int workerAmountRequiredToUnlockInvaderLv1 = 0;
  int workerAmountRequiredToUnlockInvaderLv2 = 0;
  int workerAmountRequiredToUnlockInvaderLv3 = 0;
  int workerAmountRequiredToUnlockInvaderLv4 = 0;
  int workerAmountRequiredToUnlockInvaderLv5 = 0;
  int workerAmountToSpawnExplorer = 0;
  // The first pack has two thresholds, chosen by whether the starter was bought; packs 2 and 3
  // have one each. Only the choice for pack 1 needs the purchase state.
  int workerAmountBuilderPackMan1NoBuyStarter = 0;
  int workerAmountBuilderPackMan1BuyStarter = 0;
  int workerAmountBuilderPackMan2 = 0;
  int workerAmountBuilderPackMan3 = 0;

  // Commander
  int maxCommanderPerMap = 0;
  int commanderMaxEnergy = 0;
  // Starts at 1 while commanderMaxEnergy starts at 0, so a record without loaded data still grants
  // one unit of free energy.
  int commanderMaxEnergyFree = 1;
  float commanderMoveSpeed = 0.0f;
  float commanderActiveTimerPerEnergy = 0.0f;
  // Seconds per unit. With the default single unit this makes 1 * 60 = 60 seconds; three units
  // would make 180. The counterpart without Free starts at 0, so its product is 0 until data sets
  // it.
  float commanderActiveTimerPerEnergyFree = 60.0f;
  float commanderOrderSpeedPerWorkerGroup = 0.0f;
  float commanderWatchAdsTimer = 0.0f;

  // Rewarded requests
  bool isRewardedRequestTimerRestartInstantly = false;
  int rewardedRequestMinimumCost = 0;
  float firstRewardedRequest = 0.0f;
  float rewardedRequestTimeOut = 0.0f;
  float rewardedRequestChance = 0.0f;
  int rewardedRequestPerGame = 0;
  float secondAndLaterRewardedRequest = 0.0f;

  // Traveller
  float timeToSpawnTraveller = 0.0f;
  float travellerStayTimer = 0.0f;
  // At 0.2, a stock of 150 gives 30. A stock of 12 gives 2.4, which becomes 2 if it is cut to a
  // whole unit.
  float travellerCostPercent = 0.0f;

  // VIP
  int vipJoinReward = 0;
  // Comes after its amount, the reverse of the other currency pairs in this record, where the type
  // is declared first. Fields keeps the same reversed order.
  CurrencyType vipJoinRewardType = CurrencyType::Wood;

  // Request steps and building choice
  float stumpP = 0.0f;
  // A separate fraction, like stumpP, the next three and newHouseP. Nothing makes the six add up
  // to 1, so if they are meant to share one draw, the data has to see to it, as with 0.1, 0.1,
  // 0.2, 0.2, 0.2 and 0.2. The numbering runs from 5 down to 2, and there is no L1P.
  float L5P = 0.0f;
  float L4P = 0.0f;
  float L3P = 0.0f;
  float L2P = 0.0f;
  float newHouseP = 0.0f;
  float chanceToGatherMarble = 0.0f;
  float chanceToBuildStoneOrMarbleDecoration = 0.0f;
  bool isBuilderCanCleanStump = false;
  bool isBuilderCanCyclingRequest = false;
  // Stone and marble each have their own minimum stock. At the starting 0, an at-least test passes
  // even with nothing in store.
  int minStoneToPopStoneBuildingRequest = 0;
  int minMarbleToPopMarbleBuildingRequest = 0;

  // Healing
  int healingFoodCost = 0;
  bool isUseWorkerCountInGroupForHealCost = false;

  // Newcomers
  float newcomerAcceptedChanceToAppearOnNextRound = 0.0f;
  // Points the opposite way from the chance above: this one is for staying away. A value of 0.7
  // leaves 1 - 0.7 = 0.3 for appearing. With both at 0, an accepted newcomer has no chance to
  // appear and a declined one is not held back.
  float newcomerDeclinedChanceToNotAppearOnNextRound = 0.0f;

  // Wiseman
  float wisemanCooldown = 0.0f;
  // Lower bound of the extra time on top of wisemanCooldown. With a cooldown of 60 and bounds of
  // 10 and 30, the total lies between 70 and 90. No method here draws the extra time, and the
  // bounds are not checked for order.
  float wisemanAdditionalCooldownMin = 0.0f;
  float wisemanAdditionalCooldownMax = 0.0f;
  // The speed variant has its own base, minimum and maximum. A value missing from this set stays
  // at 0 and is not taken from the ordinary one.
  float wisemanSpeedCooldown = 0.0f;
  float wisemanSpeedAdditionalCooldownMin = 0.0f;
  float wisemanSpeedAdditionalCooldownMax = 0.0f;
  float wisemanTimeOut = 0.0f;
  float wisemanChance = 0.0f;
  // A single amount outside the minimum and maximum below, so it can be larger or smaller than
  // both without breaking that range.
  int wisemanRewardFirstTime = 0;
  int wisemanRewardMin = 0;
  // Keep this at or above wisemanRewardMin; equal values leave just one possible amount.
  int wisemanRewardMax = 0;
  int wisemanAllResourcesMinBeforePopGem = 0;
  float wisemanSuperSpeedMultiplier = 0.0f;
  float wisemanSuperSpeedTimer = 0.0f;

  // Building size multipliers
  float smallBuildingCostMultiplier = 0.0f;
  // Cost and time have separate sets of three factors. A base cost of 100 with 1.5 here becomes
  // 150, but the building time follows mediumBuildingTimeCostMultiplier, so a dearer size is not
  // slower unless both are raised.
  float mediumBuildingCostMultiplier = 0.0f;
  float largeBuildingCostMultiplier = 0.0f;
  float smallBuildingTimeCostMultiplier = 0.0f;
  float mediumBuildingTimeCostMultiplier = 0.0f;
  float largeBuildingTimeCostMultiplier = 0.0f;

  // Dungeons and explorers
  float dungeonHpPlusPerArtifactCollect = 0.0f;
  int explorerCost = 0;

  // Request step runner
  float timerToAddNewStep = 0.0f;
  // Whole steps only, and 0 in a new record multiplies to nothing.
  int stumpFinderMultiplier = 0;

  // Aggressive beasts
  float aggressiveBeastSpawnTimer = 0.0f;
  int aggBeastWorkerCount = 10;
  // One of three independent switches that start off. Only the worker condition has a number
  // beside it, the count above, which starts at 10 even though this switch is off.
  bool aggBeastWorkerCondition = false;
  bool aggBeastHouseCondition = false;
  bool aggBeastDiscoveryCondition = false;
  // Starts at 1 where the neighbouring numbers mostly start at 0, so a new record already has a
  // non-zero damage value.
  float userDamageOnAggressiveBeast = 1.0f;

  // Worker groups, movement and drops
  int maxWorkerPerGroup = 0;
  bool isInjuredWhenLose = false;
  // Values between 0 and 1 slow a worker down: 0.5 turns a speed of 2 into 1.
  float injuredSpeedMultiplier = 0.0f;
  // The centre of the draw in GetRandomWorkerMovementSpeed. With 2 here and a spread of 0.5,
  // results lie between 1.5 and 2.5. Keep it above workerRandomSpeed: with 1 and a spread of 2, a
  // draw could reach 1 - 2 = -1.
  float workerBaseSpeed = 0.0f;
  // Half the width of the range, not all of it. Keep it at 0 or above, because the getter negates
  // it for the lower bound and a negative value would put the bounds in reverse order. At 0 every
  // draw equals the base. A change affects later draws only; speeds already returned stay as they
  // are.
  float workerRandomSpeed = 0.0f;
  // Not applied by GetRandomWorkerMovementSpeed, and neither is injuredSpeedMultiplier. A caller
  // that wants either has to multiply the result, for example 2 * 0.8 = 1.6.
  float workerCarrySpeedMultiplier = 0.0f;
  float facingDistanceCheck = 0.5f;
  float minDropRange = 0.15f;
  // Forms a range with minDropRange, 0.15 to 0.5 by default. Take care when the data sets only one
  // of them: a maximum of 0.1 alone would fall below the default minimum.
  float maxDropRange = 0.5f;

  // Start of a world, the king and automatic orders
  int initialFood = 0;
  // The only member whose size comes from the data. It starts empty, so check the size before
  // indexing or taking the last entry.
  std::vector<int> totalResourcesAmountTiers;
  bool isAutomaticOrder = false;
  float cheatDeadAllInTimer = 1.0f;
  // The default shows the scale: 0.015 is 1.5 percent, or 15 in 1000. The underscore is part of
  // the text name in Fields as well.
  float stoneBuild_discoveryPercentage = 0.015f;
  // At 2 percent, the default is higher than the 1.5 percent for stone. The two are independent,
  // so data that sets only one can reverse that order.
  float marbleBuild_discoveryPercentage = 0.02f;

  // Review visitor
  float reviewManTimeToSpawn = 0.0f;
  float reviewManStayTimer = 0.0f;

  // Speed boost
  float iapSpeedBoostMultiplier = 0.0f;

  // HUD and camera
  float timeToHideMenu = 15.0f;
  // This switch, the hint switch and the follow-on-accept switch start on, while the other bools
  // in the record start off. Data has to state false to turn one off; leaving it out keeps it on.
  bool isCameraFollowable = true;
  bool isHintable = true;
  bool isCameraFollowOnRequestAccepted = true;
  // Stored apart from the switch above, so turning that off leaves this count at its value.
  int automaticFollowAfterRequestAcceptedCount = 3;

  // Visits the members in declaration order, which matters to a visitor that works by position and
  // not by name. The visitor must accept int, float, bool and std::vector<int> in Field and
  // CurrencyType in Named, or the instantiation does not compile. The method is not const, so a
  // const record cannot be passed through it. Results of the calls are ignored, so a visitor has
  // to remember its own errors.
  template <class V>
  void Fields(V& v) {
    // The text is what the visitor sees, and the compiler does not compare it with the member
    // beside it. When a member is renamed, changing the text too also changes the name that data
    // is matched by.
    v.Field("advancedWorkersResourcesPerOrderMultiplier", advancedWorkersResourcesPerOrderMultiplier);
    v.Field("heroWorkersResourcesPerOrderMultiplier", heroWorkersResourcesPerOrderMultiplier);
    // These twelve lines differ by a digit or by Id and Floor, and all twelve members are ints. A
    // copied line with only one half edited still compiles and ties a name to the wrong member.
    v.Field("autoBattlerPack2Dungeon1Id", autoBattlerPack2Dungeon1Id);
    v.Field("autoBattlerPack2Dungeon1Floor", autoBattlerPack2Dungeon1Floor);
    v.Field("autoBattlerPack2Dungeon2Id", autoBattlerPack2Dungeon2Id);
    v.Field("autoBattlerPack2Dungeon2Floor", autoBattlerPack2Dungeon2Floor);
    v.Field("autoBattlerPack3Dungeon1Id", autoBattlerPack3Dungeon1Id);
    v.Field("autoBattlerPack3Dungeon1Floor", autoBattlerPack3Dungeon1Floor);
    v.Field("autoBattlerPack3Dungeon2Id", autoBattlerPack3Dungeon2Id);
    v.Field("autoBattlerPack3Dungeon2Floor", autoBattlerPack3Dungeon2Floor);
    v.Field("autoBattlerPack4Dungeon1Id", autoBattlerPack4Dungeon1Id);
    v.Field("autoBattlerPack4Dungeon1Floor", autoBattlerPack4Dungeon1Floor);
    v.Field("autoBattlerPack4Dungeon2Id", autoBattlerPack4Dungeon2Id);
    v.Field("autoBattlerPack4Dungeon2Floor", autoBattlerPack4Dungeon2Floor);
    v.Field("workerDismissMinimum", workerDismissMinimum);
    v.Field("permanentDismissIAP1Time", permanentDismissIAP1Time);
    v.Field("permanentDismissIAP2Time", permanentDismissIAP2Time);
    v.Field("permanentDismissIAP3Time", permanentDismissIAP3Time);
    v.Field("permanentDismissIAP4Time", permanentDismissIAP4Time);
    v.Field("builderCap", builderCap);
    v.Field("builderReducePercentage", builderReducePercentage);
    v.Field("isPermanentDead", isPermanentDead);
    v.Field("isDeadRemoveCard", isDeadRemoveCard);
    v.Field("isOneAmountPerUnit", isOneAmountPerUnit);
    v.Field("isDamageTurnToCharge", isDamageTurnToCharge);
    v.Field("damageTurnToChargeMultiplier", damageTurnToChargeMultiplier);
    v.Field("findNextTargetTimer", findNextTargetTimer);
    v.Field("safeRound", safeRound);
    v.Field("invaderTimeToSpawn", invaderTimeToSpawn);
    v.Field("maximumInvaderPerWorldLv1", maximumInvaderPerWorldLv1);
    v.Field("maximumInvaderPerWorldLv2", maximumInvaderPerWorldLv2);
    v.Field("maximumInvaderPerWorldLv3", maximumInvaderPerWorldLv3);
    v.Field("maximumInvaderPerWorldLv4", maximumInvaderPerWorldLv4);
    v.Field("maximumInvaderPerWorldLv5", maximumInvaderPerWorldLv5);
    v.Field("freeWorkerCooldown", freeWorkerCooldown);
    v.Field("godModeMaxEnergyTrial", godModeMaxEnergyTrial);
    v.Field("godModeMaxEnergy", godModeMaxEnergy);
    v.Field("godModeTimeToRefillOneEnergy", godModeTimeToRefillOneEnergy);
    v.Field("godMoveSpeed", godMoveSpeed);
    v.Field("godNotBuyTimeToComebackToVillage", godNotBuyTimeToComebackToVillage);
    v.Field("godTimeToLeaveVillage", godTimeToLeaveVillage);
    v.Field("godTimeToComebackToVillage", godTimeToComebackToVillage);
    v.Field("meteorLoopSpawnAmount", meteorLoopSpawnAmount);
    v.Field("meteorAmountPerLoop", meteorAmountPerLoop);
    v.Field("meteorMarbleChance", meteorMarbleChance);
    v.Field("meteorOuterRingChance", meteorOuterRingChance);
    v.Field("meteorOutingRingMinimumDamageTier", meteorOutingRingMinimumDamageTier);
    v.Field("meteorOutingRingMaximumDamageTier", meteorOutingRingMaximumDamageTier);
    v.Field("meteorScatterAmount", meteorScatterAmount);
    v.Field("meteorScatterSpawnChance", meteorScatterSpawnChance);
    v.Field("meteorScatterEffectChance", meteorScatterEffectChance);
    v.Field("meteorScatterEffectRange", meteorScatterEffectRange);
    v.Field("meteorScatterEmptyAreaRange", meteorScatterEmptyAreaRange);
    v.Field("meteorScatterSpeed", meteorScatterSpeed);
    v.Field("meteorPushPower", meteorPushPower);
    v.Field("meteorPushTimer", meteorPushTimer);
    v.Field("rainfallLoopSpawnTreeAmount", rainfallLoopSpawnTreeAmount);
    v.Field("rainfallLoopSpawnBushAmount", rainfallLoopSpawnBushAmount);
    v.Field("rainfallTreeAmountPerLoop", rainfallTreeAmountPerLoop);
    v.Field("rainfallBushAmountPerLoop", rainfallBushAmountPerLoop);
    v.Field("rainfallPondRangeMultiplier", rainfallPondRangeMultiplier);
    v.Field("rainfallPondSmallSizeAmount", rainfallPondSmallSizeAmount);
    v.Field("rainfallPondSmallSizeMultiplier", rainfallPondSmallSizeMultiplier);
    v.Field("rainfallPondMediumSizeAmount", rainfallPondMediumSizeAmount);
    v.Field("rainfallPondMediumSizeMultiplier", rainfallPondMediumSizeMultiplier);
    v.Field("rainfallPondBigSizeAmount", rainfallPondBigSizeAmount);
    v.Field("thunderResourceFireScatterCooldown", thunderResourceFireScatterCooldown);
    v.Field("thunderResourceFireScatterEffectRange", thunderResourceFireScatterEffectRange);
    v.Field("thunderResourceFireScatterEmptyAreaRange", thunderResourceFireScatterEmptyAreaRange);
    v.Field("thunderWaterDamage", thunderWaterDamage);
    v.Field("thunderFireHp", thunderFireHp);
    v.Field("thunderFireWorkerHp", thunderFireWorkerHp);
    v.Field("thunderFireKingHp", thunderFireKingHp);
    v.Field("thunderFireScatterMaximumFireOnEmptyArea", thunderFireScatterMaximumFireOnEmptyArea);
    v.Field("thunderFireScatterDefaultEffectRange", thunderFireScatterDefaultEffectRange);
    v.Field("thunderFireScatterDefaultEmptyAreaRange", thunderFireScatterDefaultEmptyAreaRange);
    v.Field("thunderFireScatterSpeed", thunderFireScatterSpeed);
    v.Field("thunderFireScatterEmptyAreaSpawnChance", thunderFireScatterEmptyAreaSpawnChance);
    v.Field("thunderDamageOverTime", thunderDamageOverTime);
    v.Field("thunderDamageOverTimeFrequency", thunderDamageOverTimeFrequency);
    v.Field("thunderDamageOverTimeTimer", thunderDamageOverTimeTimer);
    v.Field("thunderBeastDamageOverTimeTimer", thunderBeastDamageOverTimeTimer);
    v.Field("thunderBeastBurningMoveSpeedBuff", thunderBeastBurningMoveSpeedBuff);
    v.Field("thunderBeastBurningMoveSpeedBuffTimer", thunderBeastBurningMoveSpeedBuffTimer);
    v.Field("zombieMinimumSpawn", zombieMinimumSpawn);
    v.Field("zombieMaximumSpawn", zombieMaximumSpawn);
    v.Field("workerExciteTimer", workerExciteTimer);
    v.Field("workerExciteTimerRandomize", workerExciteTimerRandomize);
    v.Field("workerExciteWaitToAct", workerExciteWaitToAct);
    v.Field("workerExcitePanicTimer", workerExcitePanicTimer);
    v.Field("workerExcitePanicTimerRandomize", workerExcitePanicTimerRandomize);
    v.Field("workerExcitePanicRunRange", workerExcitePanicRunRange);
    v.Field("workerExcitePanicRunCooldown", workerExcitePanicRunCooldown);
    v.Field("workerExcitePanicRunSpeedBonus", workerExcitePanicRunSpeedBonus);
    v.Field("workerExcitePanicRunSpeedBonusRandomize", workerExcitePanicRunSpeedBonusRandomize);
    v.Field("workerExcitePanicEmojiChance", workerExcitePanicEmojiChance);
    v.Field("workerExciteTimeToPanicAfterBurn", workerExciteTimeToPanicAfterBurn);
    v.Field("workerExciteTimeToPanicAfterBurnRandomize", workerExciteTimeToPanicAfterBurnRandomize);
    v.Field("workerExciteChanceToRemoveFright", workerExciteChanceToRemoveFright);
    v.Field("workerExciteThunderIdeaEmojiChance", workerExciteThunderIdeaEmojiChance);
    v.Field("workerExciteWaterThrowRange", workerExciteWaterThrowRange);
    v.Field("workerExciteZombieHp", workerExciteZombieHp);
    v.Field("workerExciteZombieDamage", workerExciteZombieDamage);
    v.Field("workerExciteZombieFindChickenChance", workerExciteZombieFindChickenChance);
    v.Field("workerExciteMeleeAttackRange", workerExciteMeleeAttackRange);
    v.Field("workerExciteCooldownAfterKill", workerExciteCooldownAfterKill);
    v.Field("workerExciteRunAwayFromZombieRange", workerExciteRunAwayFromZombieRange);
    v.Field("workerExciteZombieSleepTimer", workerExciteZombieSleepTimer);
    v.Field("workerExciteTurnToZombieTimer", workerExciteTurnToZombieTimer);
    v.Field("workerExciteKingHpOnZombieMultiplier", workerExciteKingHpOnZombieMultiplier);
    v.Field("petFeedingBubbleShowChance", petFeedingBubbleShowChance);
    // Currency members go through Named, which lets a visitor treat an enum differently from a
    // plain number. A further CurrencyType member should follow the same route.
    v.Named("petFeedingCostType", petFeedingCostType);
    v.Field("petFeedingCostAmount", petFeedingCostAmount);
    v.Field("petLoyaltyPerFeed", petLoyaltyPerFeed);
    v.Field("petLoyaltyToEvolution", petLoyaltyToEvolution);
    v.Named("petEvolutionCostType", petEvolutionCostType);
    v.Field("petEvolutionCostAmount", petEvolutionCostAmount);
    v.Field("petMaxIdleTimeAfterMove", petMaxIdleTimeAfterMove);
    v.Field("petPickupInterval", petPickupInterval);
    v.Field("petBabyDinoPickupInterval", petBabyDinoPickupInterval);
    v.Field("dinoHatchingTimer", dinoHatchingTimer);
    v.Named("dinoHatchingSkipCostType", dinoHatchingSkipCostType);
    v.Field("dinoHatchingSkipCostAmount", dinoHatchingSkipCostAmount);
    v.Field("buffCasterWorkTimer", buffCasterWorkTimer);
    v.Field("buffCasterBuffTimer", buffCasterBuffTimer);
    v.Field("buffCasterCastingTime", buffCasterCastingTime);
    v.Field("speedBuffCasterMovementSpeedMultiplier", speedBuffCasterMovementSpeedMultiplier);
    v.Field("speedBuffCasterAttackSpeedMultiplier", speedBuffCasterAttackSpeedMultiplier);
    v.Field("damageBuffCasterDamageMultiplier", damageBuffCasterDamageMultiplier);
    v.Field("isOverkillDamage", isOverkillDamage);
    v.Field("heroWorkerDamageIncreasePercent", heroWorkerDamageIncreasePercent);
    v.Field("heroWorkerAttackSpeedIncreasePercent", heroWorkerAttackSpeedIncreasePercent);
    v.Field("heroWorkerMovementSpeedIncreasePercent", heroWorkerMovementSpeedIncreasePercent);
    v.Field("chargeAttackDelay", chargeAttackDelay);
    v.Field("heroWorkerChargeAttackDamageIncreasePercent", heroWorkerChargeAttackDamageIncreasePercent);
    v.Field("heroWorkerRapidAttackAttackSpeedIncreasePercent", heroWorkerRapidAttackAttackSpeedIncreasePercent);
    v.Field("heroBuilderBuildSpeedIncreasePercent", heroBuilderBuildSpeedIncreasePercent);
    v.Field("isHeroHunterChargeAttack", isHeroHunterChargeAttack);
    v.Field("isHeroHunterRapidAttack", isHeroHunterRapidAttack);
    v.Field("isHeroHarvesterChargeAttack", isHeroHarvesterChargeAttack);
    v.Field("isHeroHarvesterRapidAttack", isHeroHarvesterRapidAttack);
    v.Field("isHeroWoodcutterChargeAttack", isHeroWoodcutterChargeAttack);
    v.Field("isHeroWoodcutterRapidAttack", isHeroWoodcutterRapidAttack);
    v.Field("isHeroFarmerChargeAttack", isHeroFarmerChargeAttack);
    v.Field("isHeroFarmerRapidAttack", isHeroFarmerRapidAttack);
    v.Field("isHeroMinerChargeAttack", isHeroMinerChargeAttack);
    v.Field("isHeroMinerRapidAttack", isHeroMinerRapidAttack);
    v.Field("isHeroBuilderChargeAttack", isHeroBuilderChargeAttack);
    v.Field("isHeroBuilderRapidAttack", isHeroBuilderRapidAttack);
    v.Field("advancedWorkerDamageIncreasePercent", advancedWorkerDamageIncreasePercent);
    v.Field("advancedWorkerAttackSpeedIncreasePercent", advancedWorkerAttackSpeedIncreasePercent);
    v.Field("advancedWorkerMovementSpeedIncreasePercent", advancedWorkerMovementSpeedIncreasePercent);
    v.Field("hiringBoardSpecialTypeRerollCooldown", hiringBoardSpecialTypeRerollCooldown);
    v.Named("hiringBoardSpecialTypeCostType", hiringBoardSpecialTypeCostType);
    v.Field("hiringBoardSpecialTypeCostAmount", hiringBoardSpecialTypeCostAmount);
    v.Field("timeToSpawnBoss", timeToSpawnBoss);
    v.Field("maxBossPerMap", maxBossPerMap);
    v.Field("bossAdvancedWorkerHpMultiplier", bossAdvancedWorkerHpMultiplier);
    v.Field("bossHeroWorkerHpMultiplier", bossHeroWorkerHpMultiplier);
    v.Field("maxBossHp", maxBossHp);
    v.Field("beanPerTap", beanPerTap);
    v.Field("beanTimerPerBean", beanTimerPerBean);
    v.Field("minBeanTimerToActive", minBeanTimerToActive);
    v.Field("beanSpeedMultiplier", beanSpeedMultiplier);
    v.Field("timeToSpawnPinkBean", timeToSpawnPinkBean);
    v.Field("maxPinkBeanPerWorld", maxPinkBeanPerWorld);
    v.Named("museumBossCompleteRewardType", museumBossCompleteRewardType);
    v.Field("museumBossCompleteRewardAmount", museumBossCompleteRewardAmount);
    v.Field("museumEntranceRewardCooldown", museumEntranceRewardCooldown);
    v.Field("museumEntranceRewardAmount", museumEntranceRewardAmount);
    v.Field("workerAmountRequiredToUnlockHiringBoard", workerAmountRequiredToUnlockHiringBoard);
    v.Field("workerAmountRequiredToUnlockSpecialGachapon", workerAmountRequiredToUnlockSpecialGachapon);
    v.Field("workerCountNeedToShowIAPShopButton", workerCountNeedToShowIAPShopButton);
    v.Field("workerAmountRequiredToUnlockStamina", workerAmountRequiredToUnlockStamina);
    v.Field("workerAmountToSpawnDoubleSpeedMan", workerAmountToSpawnDoubleSpeedMan);
    v.Field("workerAmountRequiredToSpawnRainfallGod", workerAmountRequiredToSpawnRainfallGod);
    v.Field("workerAmountRequiredToSpawnThunderGod", workerAmountRequiredToSpawnThunderGod);
    v.Field("workerAmountRequiredToSpawnZombieGod", workerAmountRequiredToSpawnZombieGod);
    v.Field("workerAmountRequiredToSpawnMeteorGod", workerAmountRequiredToSpawnMeteorGod);
    v.Field("workerCountToShowVIPBubble", workerCountToShowVIPBubble);
    v.Field("workerCountNeedToSpawnIAPWorker", workerCountNeedToSpawnIAPWorker);
    v.Field("workerAmountToUseTraveller", workerAmountToUseTraveller);
    v.Field("workerAmountRequiredToUnlockBoss", workerAmountRequiredToUnlockBoss);
    v.Field("workerAmountRequiredToUnlockMiner", workerAmountRequiredToUnlockMiner);
    v.Field("workerAmountRequiredToSpawnCommander", workerAmountRequiredToSpawnCommander);
    v.Field("workerAmountRequiredToUnlockBoar", workerAmountRequiredToUnlockBoar);
    v.Field("workerAmountRequiredToUnlockInvaderLv1", workerAmountRequiredToUnlockInvaderLv1);
    v.Field("workerAmountRequiredToUnlockInvaderLv2", workerAmountRequiredToUnlockInvaderLv2);
    v.Field("workerAmountRequiredToUnlockInvaderLv3", workerAmountRequiredToUnlockInvaderLv3);
    v.Field("workerAmountRequiredToUnlockInvaderLv4", workerAmountRequiredToUnlockInvaderLv4);
    v.Field("workerAmountRequiredToUnlockInvaderLv5", workerAmountRequiredToUnlockInvaderLv5);
    v.Field("workerAmountToSpawnExplorer", workerAmountToSpawnExplorer);
    v.Field("workerAmountBuilderPackMan1NoBuyStarter", workerAmountBuilderPackMan1NoBuyStarter);
    v.Field("workerAmountBuilderPackMan1BuyStarter", workerAmountBuilderPackMan1BuyStarter);
    v.Field("workerAmountBuilderPackMan2", workerAmountBuilderPackMan2);
    v.Field("workerAmountBuilderPackMan3", workerAmountBuilderPackMan3);
    v.Field("maxCommanderPerMap", maxCommanderPerMap);
    v.Field("commanderMaxEnergy", commanderMaxEnergy);
    v.Field("commanderMaxEnergyFree", commanderMaxEnergyFree);
    v.Field("commanderMoveSpeed", commanderMoveSpeed);
    v.Field("commanderActiveTimerPerEnergy", commanderActiveTimerPerEnergy);
    v.Field("commanderActiveTimerPerEnergyFree", commanderActiveTimerPerEnergyFree);
    v.Field("commanderOrderSpeedPerWorkerGroup", commanderOrderSpeedPerWorkerGroup);
    v.Field("commanderWatchAdsTimer", commanderWatchAdsTimer);
    v.Field("isRewardedRequestTimerRestartInstantly", isRewardedRequestTimerRestartInstantly);
    v.Field("rewardedRequestMinimumCost", rewardedRequestMinimumCost);
    v.Field("firstRewardedRequest", firstRewardedRequest);
    v.Field("rewardedRequestTimeOut", rewardedRequestTimeOut);
    v.Field("rewardedRequestChance", rewardedRequestChance);
    v.Field("rewardedRequestPerGame", rewardedRequestPerGame);
    v.Field("secondAndLaterRewardedRequest", secondAndLaterRewardedRequest);
    v.Field("timeToSpawnTraveller", timeToSpawnTraveller);
    v.Field("travellerStayTimer", travellerStayTimer);
    v.Field("travellerCostPercent", travellerCostPercent);
    v.Field("vipJoinReward", vipJoinReward);
    v.Named("vipJoinRewardType", vipJoinRewardType);
    v.Field("stumpP", stumpP);
    // The visitor receives these short names exactly as written, capitals included, so a
    // case-sensitive lookup for a lower-case form would miss them.
    v.Field("L5P", L5P);
    v.Field("L4P", L4P);
    v.Field("L3P", L3P);
    v.Field("L2P", L2P);
    v.Field("newHouseP", newHouseP);
    v.Field("chanceToGatherMarble", chanceToGatherMarble);
    v.Field("chanceToBuildStoneOrMarbleDecoration", chanceToBuildStoneOrMarbleDecoration);
    v.Field("isBuilderCanCleanStump", isBuilderCanCleanStump);
    v.Field("isBuilderCanCyclingRequest", isBuilderCanCyclingRequest);
    v.Field("minStoneToPopStoneBuildingRequest", minStoneToPopStoneBuildingRequest);
    v.Field("minMarbleToPopMarbleBuildingRequest", minMarbleToPopMarbleBuildingRequest);
    v.Field("healingFoodCost", healingFoodCost);
    v.Field("isUseWorkerCountInGroupForHealCost", isUseWorkerCountInGroupForHealCost);
    v.Field("newcomerAcceptedChanceToAppearOnNextRound", newcomerAcceptedChanceToAppearOnNextRound);
    v.Field("newcomerDeclinedChanceToNotAppearOnNextRound", newcomerDeclinedChanceToNotAppearOnNextRound);
    v.Field("wisemanCooldown", wisemanCooldown);
    v.Field("wisemanAdditionalCooldownMin", wisemanAdditionalCooldownMin);
    v.Field("wisemanAdditionalCooldownMax", wisemanAdditionalCooldownMax);
    v.Field("wisemanSpeedCooldown", wisemanSpeedCooldown);
    v.Field("wisemanSpeedAdditionalCooldownMin", wisemanSpeedAdditionalCooldownMin);
    v.Field("wisemanSpeedAdditionalCooldownMax", wisemanSpeedAdditionalCooldownMax);
    v.Field("wisemanTimeOut", wisemanTimeOut);
    v.Field("wisemanChance", wisemanChance);
    v.Field("wisemanRewardFirstTime", wisemanRewardFirstTime);
    v.Field("wisemanRewardMin", wisemanRewardMin);
    v.Field("wisemanRewardMax", wisemanRewardMax);
    v.Field("wisemanAllResourcesMinBeforePopGem", wisemanAllResourcesMinBeforePopGem);
    v.Field("wisemanSuperSpeedMultiplier", wisemanSuperSpeedMultiplier);
    v.Field("wisemanSuperSpeedTimer", wisemanSuperSpeedTimer);
    v.Field("smallBuildingCostMultiplier", smallBuildingCostMultiplier);
    v.Field("mediumBuildingCostMultiplier", mediumBuildingCostMultiplier);
    v.Field("largeBuildingCostMultiplier", largeBuildingCostMultiplier);
    v.Field("smallBuildingTimeCostMultiplier", smallBuildingTimeCostMultiplier);
    v.Field("mediumBuildingTimeCostMultiplier", mediumBuildingTimeCostMultiplier);
    v.Field("largeBuildingTimeCostMultiplier", largeBuildingTimeCostMultiplier);
    v.Field("dungeonHpPlusPerArtifactCollect", dungeonHpPlusPerArtifactCollect);
    v.Field("explorerCost", explorerCost);
    v.Field("timerToAddNewStep", timerToAddNewStep);
    v.Field("stumpFinderMultiplier", stumpFinderMultiplier);
    v.Field("aggressiveBeastSpawnTimer", aggressiveBeastSpawnTimer);
    v.Field("aggBeastWorkerCount", aggBeastWorkerCount);
    v.Field("aggBeastWorkerCondition", aggBeastWorkerCondition);
    v.Field("aggBeastHouseCondition", aggBeastHouseCondition);
    v.Field("aggBeastDiscoveryCondition", aggBeastDiscoveryCondition);
    v.Field("userDamageOnAggressiveBeast", userDamageOnAggressiveBeast);
    v.Field("maxWorkerPerGroup", maxWorkerPerGroup);
    v.Field("isInjuredWhenLose", isInjuredWhenLose);
    v.Field("injuredSpeedMultiplier", injuredSpeedMultiplier);
    // Only the base and the spread are visited, never a drawn speed. Writing a record out and
    // reading it back therefore keeps the range but not any particular result.
    v.Field("workerBaseSpeed", workerBaseSpeed);
    v.Field("workerRandomSpeed", workerRandomSpeed);
    v.Field("workerCarrySpeedMultiplier", workerCarrySpeedMultiplier);
    v.Field("facingDistanceCheck", facingDistanceCheck);
    // The two bounds arrive one after the other, so the pair can be out of order between these
    // calls. Compare them after Fields has returned, not inside the visitor.
    v.Field("minDropRange", minDropRange);
    v.Field("maxDropRange", maxDropRange);
    v.Field("initialFood", initialFood);
    // The one container, handed over whole. A visitor that appends instead of replacing would
    // lengthen the list each time the same record is visited.
    v.Field("totalResourcesAmountTiers", totalResourcesAmountTiers);
    v.Field("isAutomaticOrder", isAutomaticOrder);
    v.Field("cheatDeadAllInTimer", cheatDeadAllInTimer);
    v.Field("stoneBuild_discoveryPercentage", stoneBuild_discoveryPercentage);
    v.Field("marbleBuild_discoveryPercentage", marbleBuild_discoveryPercentage);
    v.Field("reviewManTimeToSpawn", reviewManTimeToSpawn);
    v.Field("reviewManStayTimer", reviewManStayTimer);
    v.Field("iapSpeedBoostMultiplier", iapSpeedBoostMultiplier);
    v.Field("timeToHideMenu", timeToHideMenu);
    v.Field("isCameraFollowable", isCameraFollowable);
    v.Field("isHintable", isHintable);
    v.Field("isCameraFollowOnRequestAccepted", isCameraFollowOnRequestAccepted);
    // Nothing follows the last member: there are no derived values to recompute, so the same
    // record can be visited again to load new numbers over the old ones.
    v.Field("automaticFollowAfterRequestAcceptedCount", automaticFollowAfterRequestAcceptedCount);
  }
};

}  // namespace thornveil
