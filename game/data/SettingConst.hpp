/*
 * Holds shared settings as static members, so callers need no object. Most are compile-time
 * constants; a few run values start neutral and are filled in at start-up, and the functions
 * combine the two. The device tier flows from specTier into IsLowSpec and the Maximum functions,
 * which choose among the tier constants. The world flows from currentWorld through CurrentWorld
 * into the suffix builders, and from there into the shop identifiers. Until those values are set,
 * callers get the low tier limits and the identifiers of world 0.
 */
#pragma once
// Fixed numbers of the game: time spans, feature switches, layers and masks, device tier limits
// and shop product identifiers, with a few values set at start-up and small operations.
#include <array>
#include <climits>
#include <functional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/RunValue.hpp"

namespace thornveil {

class SettingConst {
 public:
  // None means that no tier has been decided, not a tier below Low. IsLowSpec then judges by
  // memory, while the Maximum functions fall back to the low limits.
  enum class SpecTier : int { None = 0, Low = 1, Medium = 2, High = 3 };

  // The language codes a first start may choose; every text exists in each of them.
  static constexpr const char* LANGUAGE_CODES[] = {"en",    "th", "zh-TW", "zh-CN", "ja",    "ko", "es",
                                                   "pt-BR", "fr", "de",    "id",    "en-PH", "vi", "ru"};

  // Time spans and daily limits.
  static constexpr int MAXIMUM_PASSIVE_INCOME_AD_PER_DAY = INT_MAX;
  static constexpr float PASSIVE_INCOME_AD_COOLDOWN = 21600.0f;
  // INT_MAX is the largest int, so no int count can exceed it and the limit is in effect off.
  // Adding to it would overflow.
  static constexpr int MAXIMUM_WISEMAN_AD_PER_DAY = INT_MAX;
  static constexpr float WISEMAN_AD_COOLDOWN = 86400.0f;
  // 14400 seconds are 4 hours.
  static constexpr int MAX_PASSIVE_INCOME_SECONDS = 14400;
  static constexpr int MIN_UNFOCUS_SECOND = 20;
  static constexpr float FREE_DOUBLE_SPEED_BOOST_TIMER = 900.0f;
  // Four times FREE_DOUBLE_SPEED_BOOST_TIMER: 4 x 900 = 3600. Change the two together to keep that
  // ratio.
  static constexpr float MAX_FREE_DOUBLE_SPEED_BOOST_TIMER = 3600.0f;
  static constexpr int FREE_DOUBLE_SPEED_BOOST_PER_DAY = 1;
  static constexpr int FREE_DOUBLE_SPEED_BOOST_COOLDOWN = 86400;
  static constexpr int DEFAULT_RECHECK_SECONDS = 60;
  static constexpr int DEFAULT_RETRY = 3;
  static constexpr int DEFAULT_RETRY_MID = 30;
  static constexpr int DEFAULT_RETRY_HIGH = 300;
  static constexpr float TIME_TO_SHOW_TUTORIAL = 5.0f;
  static constexpr float TAP_BLOCK_TIMER_LONG = 30.0f;
  static constexpr float LONGEST_ACTION_ANIMATION_DURATION = 1.5f;
  static constexpr float ONE_SECOND = 1.0f;
  static constexpr float TWO_SECONDS = 2.0f;
  static constexpr float THREE_SECONDS = 3.0f;
  static constexpr float FOUR_SECONDS = 4.0f;
  static constexpr float FIVE_SECOND = 5.0f;
  // A float, so dividing by it keeps the fraction: 90 / 60 gives 1.5, where integers would give 1.
  static constexpr float SECONDS_TO_MINUTE = 60.0f;
  // Far above the int maximum of 2147483647, so this must stay in floating point; converting it to
  // int is undefined behaviour.
  static constexpr float FULL_REFILL_TIME = 10000000000.0f;
  static constexpr int ZERO = 0;
  static constexpr int ONE = 1;
  static constexpr int TWO = 2;
  // Below 2^24 (16777216), so it converts to float without losing precision.
  static constexpr int FULL_DAMAGE = 9999999;

  // Feature switches.
  static constexpr bool IS_SKIP_FIRST_FREE_WORKER_IN_SHOP = true;
  static constexpr bool IS_DOUBLE_AUTO_BATTLER_GEM_READY = true;
  static constexpr bool IS_OUT_OF_FOOD_READY = false;
  static constexpr bool IS_EDITOR_SEND_ANALYTICS = false;
  // The unlock panel is not ready in this build: an unlock brings the king's speech alone.
  // Tests switch it on.
  static inline engine::RunValue<bool> IS_UNLOCK_PANEL_READY = false;
  static constexpr bool IS_FARMER_AND_AUTO_BATTLER_IAP_READY = false;
  static constexpr bool IS_EXPLORER_ONLY_WORKER_PACKS = true;
  static constexpr bool IS_USING_WORKER_NEED_BUBBLE = false;
  static constexpr bool IS_USING_PILE_BUBBLE = false;
  static constexpr bool IS_RESOURCE_AMOUNT_BASED = true;
  static constexpr bool AUTO_BATTLER_RED_DAMAGE_FOR_ENEMY = true;
  static constexpr bool IS_NO_GOD_TRIAL = true;

  // The community page the king's VIP invitation opens.
  static constexpr const char* VIP_COMMUNITY_URL = "https://www.facebook.com/groups/thornveil.village";

  // Map, play and effect limits.
  static constexpr int DUNGEON_MAX_FLOOR = 4;
  // Used as the z coordinate alone: DefaultErrorPosition returns (0, 0, 4).
  static constexpr float DEFAULT_ERROR_SPAWN_POSITION = 4.0f;
  static constexpr float SHRINK_SCALE = 0.8f;
  static constexpr int MAXIMUM_DISMISS = 5;
  static constexpr int NAV_MESH_WALKABLE_AREA = 1;
  // Width over height of a 9:16 portrait screen, 1080 / 1920. The value is exact in binary
  // floating point, so the inclusive comparison in IsTallScreen accepts such a screen. Narrower
  // ones such as 9:18 (0.5) count as tall too, while 3:4 (0.75) does not.
  static constexpr float WIDER_SCREEN_ASPECT = 0.5625f;
  static constexpr float BUBBLE_TAP_OFFSET = 2.0f;
  static constexpr float HINT_TUTORIAL_ZOOM_POWER = 15.0f;
  static constexpr float METEOR_DAMAGE_CHANCE = 0.3f;
  static constexpr int MAXIMUM_SCATTER_TARGET_PER_TIME = 2;
  // This trio has no selecting function in this class, unlike the excited and burned limits, so a
  // caller has to match it to the tier itself.
  static constexpr int REPLENISH_MAX_RETRY_HIT_COLLIDER_LOW_SPEC = 5;
  static constexpr int REPLENISH_MAX_RETRY_HIT_COLLIDER_MED_SPEC = 10;
  static constexpr int REPLENISH_MAX_RETRY_HIT_COLLIDER_HIGH_SPEC = 15;
  static constexpr float REPLENISH_COLLIDER_CHECK_RANGE_DIVIDER = 2.0f;
  static constexpr float REPLENISH_COLLIDER_CHECK_RANGE_LOOP_DIVIDER = 10.0f;
  // Keep this at or below REPLENISH_MAXIMUM_DELAY, so that the pair still describes a range.
  static constexpr float REPLENISH_MINIMUM_DELAY = 0.1f;
  static constexpr float REPLENISH_MAXIMUM_DELAY = 0.3f;
  static constexpr float REPLENISH_RAIN_INCREASE_LV_CHANCE = 0.5f;
  static constexpr float COLLIDER_CHECK_SIZE_FOR_NAV = 0.1f;
  static constexpr float DEFAULT_HINT_SIZE = 2.0f;
  static constexpr float UPGRADE_COST_MULTIPLIER = 2.0f;
  static constexpr const char* TOTEM_DATA_UID = "DECORATION_TOTEM";

  // Device tier limits.
  static constexpr int HIGH_SPEC_EXCITED_WORKER_AMOUNT = 35;
  static constexpr int MEDIUM_SPEC_EXCITED_WORKER_AMOUNT = 25;
  // Also the result while specTier is None, because the selection treats an unset tier as low. The
  // same holds for the two burned limits.
  static constexpr int LOW_SPEC_EXCITED_WORKER_AMOUNT = 15;
  static constexpr int HIGH_SPEC_BURNED_WORKER_AMOUNT = 30;
  static constexpr int MEDIUM_SPEC_BURNED_WORKER_AMOUNT = 15;
  static constexpr int LOW_SPEC_BURNED_WORKER_AMOUNT = 5;
  static constexpr int HIGH_SPEC_BURNED_RESOURCE_AMOUNT = 30;
  static constexpr int MEDIUM_SPEC_BURNED_RESOURCE_AMOUNT = 20;
  static constexpr int LOW_SPEC_BURNED_RESOURCE_AMOUNT = 10;
  static constexpr float HIGH_SPEC_SCREEN_SCALE = 0.9f;
  static constexpr float MEDIUM_SPEC_SCREEN_SCALE = 0.6f;
  static constexpr float LOW_SPEC_SCREEN_SCALE = 0.45f;
  static constexpr float HIGH_SPEC_LOAD_TIME = 20.0f;
  static constexpr float MEDIUM_SPEC_LOAD_TIME = 45.0f;
  static constexpr int HIGH_RAM = 3072;
  static constexpr int MEDIUM_RAM = 2048;
  // Megabytes, compared inclusively by IsLowSpec and only when no tier is set: a device reporting
  // exactly 1024 is low spec.
  static constexpr int LOW_RAM = 1024;

  // Layers and masks.
  static constexpr int LAYER_DEFAULT = 0;
  // Layer numbers are bit positions, not masks. They must stay unique and within 0 to 30 for the
  // int shifts that build the masks.
  static constexpr int LAYER_TREES = 8;
  static constexpr int LAYER_DETECT = 9;
  static constexpr int LAYER_WORLD_BUBBLE = 10;
  static constexpr int LAYER_WORLD_UNIT = 11;
  static constexpr int LAYER_BLOCK_REPLENISH = 12;
  static constexpr int LAYER_KING = 13;
  static constexpr int LAYER_BEAST = 14;
  static constexpr int LAYER_BLOCK_GOD_POWER = 15;
  // Each mask has the single bit of its layer: layer 0 gives 1 and layer 8 gives 256. A layer
  // number must not be passed as a mask: 9 is binary 1001 and would select layers 0 and 3 instead
  // of layer 9.
  static constexpr int LAYERMASK_DEFAULT = 1 << LAYER_DEFAULT;
  static constexpr int LAYERMASK_TREES = 1 << LAYER_TREES;
  static constexpr int LAYERMASK_DETECT = 1 << LAYER_DETECT;
  static constexpr int LAYERMASK_WORLD_BUBBLE = 1 << LAYER_WORLD_BUBBLE;
  static constexpr int LAYERMASK_WORLD_UNIT = 1 << LAYER_WORLD_UNIT;
  static constexpr int LAYERMASK_BLOCK_REPLENISH = 1 << LAYER_BLOCK_REPLENISH;
  static constexpr int LAYERMASK_KING = 1 << LAYER_KING;
  static constexpr int LAYERMASK_BEAST = 1 << LAYER_BEAST;
  static constexpr int LAYERMASK_BLOCK_GOD_POWER = 1 << LAYER_BLOCK_GOD_POWER;
  // Masks are joined with a bitwise or: 512 | 4096 = 4608 selects layers 9 and 12.
  static constexpr int COMBINE_GOD_POWER_LAYERMASK = LAYERMASK_DETECT | LAYERMASK_BLOCK_REPLENISH;
  // 256 | 512 | 8192 = 8960, which is layers 8, 9 and 13.
  static constexpr int COMBINE_LAYERMASK_EXTINGUISH_FIRE = LAYERMASK_TREES | LAYERMASK_DETECT | LAYERMASK_KING;
  static constexpr const char* LAYERMASK_DEFAULT_STRING = "Default";
  static constexpr const char* LAYERMASK_WORLD_UNIT_STRING = "WorldUnit";

  // Shop products with fixed identifiers.
  static constexpr const char* EXPLORER_PACK_UID = "IAP_002";
  static constexpr const char* EXPLORER_PACK_2_UID = "IAP_002-2";
  // This uid is also in RETIRED_WORKER_PACK_UIDS, so IsRetiredWorkerPack answers true for it.
  static constexpr const char* GOLD_PACK_UID = "IAP_003";
  // The first pack's uid carries no number while its SKU ends in 01; the later ones use "-2" with
  // 02 and so on. Neither can be derived from the other by appending the same text, so both are
  // written out.
  static constexpr const char* AUTO_BATTLER_PACK_1_UID = "IAP_038";
  static constexpr const char* AUTO_BATTLER_PACK_2_UID = "IAP_038-2";
  static constexpr const char* AUTO_BATTLER_PACK_3_UID = "IAP_038-3";
  static constexpr const char* AUTO_BATTLER_PACK_4_UID = "IAP_038-4";
  static constexpr const char* AUTO_BATTLER_PACK_1_SKU = "thornveil_auto_battler_pack_01";
  static constexpr const char* AUTO_BATTLER_PACK_2_SKU = "thornveil_auto_battler_pack_02";
  static constexpr const char* AUTO_BATTLER_PACK_3_SKU = "thornveil_auto_battler_pack_03";
  static constexpr const char* AUTO_BATTLER_PACK_4_SKU = "thornveil_auto_battler_pack_04";
  // The offer and normal prices are two separate products, each with its own uid and SKU. Code
  // asking whether double speed is owned has to consider both.
  static constexpr const char* DOUBLE_SPEED_OFFER_PRICE_UID = "IAP_018";
  static constexpr const char* DOUBLE_SPEED_OFFER_PRICE_SKU = "thornveil_double_speed";
  static constexpr const char* DOUBLE_SPEED_NORMAL_PRICE_UID = "IAP_023";
  static constexpr const char* DOUBLE_SPEED_NORMAL_PRICE_SKU = "thornveil_double_speed_late";
  static constexpr const char* DINO_PACK_UID = "IAP_028";
  static constexpr const char* RAINFALL_UID = "IAP_030";
  static constexpr const char* RAINFALL_SKU = "thornveil_rainfall";
  static constexpr const char* THUNDER_UID = "IAP_031";
  static constexpr const char* THUNDER_SKU = "thornveil_thunder";
  static constexpr const char* ZOMBIE_UID = "IAP_032";
  static constexpr const char* ZOMBIE_SKU = "thornveil_zombie";
  static constexpr const char* HORDE_OF_PETS_UID = "IAP_033";
  static constexpr const char* HORDE_OF_PETS_SKU = "thornveil_horde_of_pets";
  static constexpr const char* TORNADO_UID = "IAP_034";
  static constexpr const char* TORNADO_SKU = "thornveil_tornado";
  static constexpr const char* STRANGE_ROCK_UID = "IAP_035";
  static constexpr const char* STRANGE_ROCK_SKU = "thornveil_strange_rock";
  static constexpr const char* METEOR_UID = "IAP_036";
  static constexpr const char* METEOR_SKU = "thornveil_meteor";
  static constexpr const char* ALL_GOD_POWER_UID = "IAP_037";
  static constexpr const char* ALL_GOD_POWER_SKU = "thornveil_all_god_power";
  static constexpr const char* FARMER_PACK_UID = "IAP_039";
  static constexpr const char* FARMER_PACK_SKU = "thornveil_farmer_pack_01";
  static constexpr const char* DOUBLE_ADS_PAYOUT_UID = "IAP_044";
  static constexpr const char* DOUBLE_ADS_PAYOUT_SKU = "thornveil_double_ads_payout";

  // Base uids without a world suffix; IsRetiredWorkerPack adds the suffix form itself. The size is
  // part of the type, so adding or removing an entry means changing the 10 here and in the
  // definition. With too few initializers the rest would be empty strings.
  static const std::array<std::string, 10> RETIRED_WORKER_PACK_UIDS;

  // Set once during start-up.
  static engine::RunValue<SpecTier> specTier;
  // Both sizes are 0 until start-up sets them, so a ratio must not be computed from them earlier.
  static engine::RunValue<int> SCREEN_WIDTH;
  static engine::RunValue<int> SCREEN_HEIGHT;
  // The save's current world, given by the holder once the save is loaded (0 until then).
  static engine::RunValue<std::function<int()>> currentWorld;

  // Chance tests: a uniform draw in [0, 1], both ends included. Every test consumes its draw.
  static float RandomFloat();
  // Takes an integer draw of its own instead of comparing a RandomFloat result; swapping one for
  // the other can change the sequence of later draws.
  static bool RandomBoolean();
  static glm::vec3 DefaultErrorPosition() { return {0.0f, 0.0f, DEFAULT_ERROR_SPAWN_POSITION}; }
  // True without a holder or camera; otherwise when width / height is at most 0.5625.
  static bool IsTallScreen();
  // Holds the rule itself and needs neither engine nor camera, so it can be called with any
  // aspect.
  static bool IsTallScreen(float cameraAspect) { return cameraAspect <= WIDER_SCREEN_ASPECT; }
  static bool IsLowSpec();
  // The rule with its inputs passed in; the overload without arguments supplies specTier and the
  // device's reported memory.
  static bool IsLowSpec(SpecTier tier, int systemMemoryMB);
  static int MaximumExcitedWorkerAmount();
  static int MaximumBurnedWorkerAmount();
  static int MaximumBurnedResourceAmount();

  // World suffixes: empty in world 0 (or below), else "_W" / "_w" with world + 1 (and "_fix").
  static std::string GetWorldIapUid(int world);
  static std::string GetWorldIapSku(int world);
  static std::string GetWorldIapSkuFix(int world);
  // The forms without arguments ask for the world on each call, so a stored result goes stale when
  // the world changes.
  static std::string GetWorldIapUid() { return GetWorldIapUid(CurrentWorld()); }
  static std::string GetWorldIapSku() { return GetWorldIapSku(CurrentWorld()); }
  static std::string GetWorldIapSkuFix() { return GetWorldIapSkuFix(CurrentWorld()); }

  // The per-world products are functions rather than constants because their text depends on the
  // current world. In world 0 this is "IAP_001"; in world 2 it is "IAP_001_W3", with the SKU
  // "thornveil_starter_pack_01_w3". Calling it before the save is loaded gives the world 0
  // product.
  static std::string STARTER_PACK_UID() { return "IAP_001" + GetWorldIapUid(); }
  static std::string STARTER_PACK_SKU() { return "thornveil_starter_pack_01" + GetWorldIapSku(); }
  static std::string BUILDER_PACK_1_UID() { return "IAP_004" + GetWorldIapUid(); }
  static std::string BUILDER_PACK_1_SKU() { return "thornveil_builder_pack_01" + GetWorldIapSku(); }
  static std::string BUILDER_PACK_2_UID() { return "IAP_004-2" + GetWorldIapUid(); }
  static std::string BUILDER_PACK_2_SKU() { return "thornveil_builder_pack_02" + GetWorldIapSku(); }
  static std::string BUILDER_PACK_3_UID() { return "IAP_004-3" + GetWorldIapUid(); }
  static std::string BUILDER_PACK_3_SKU() { return "thornveil_builder_pack_03" + GetWorldIapSku(); }
  static std::string BUILDER_PACK_A_UID() { return "IAP_004-A" + GetWorldIapUid(); }
  static std::string BUILDER_PACK_A_SKU() { return "thornveil_builder_pack_a" + GetWorldIapSku(); }
  static std::string BUILDER_PACK_B_UID() { return "IAP_004-B" + GetWorldIapUid(); }
  static std::string BUILDER_PACK_B_SKU() { return "thornveil_builder_pack_b" + GetWorldIapSku(); }
  static std::string GEM_TOTEM_UPGRADE_UID() { return "IAP_043" + GetWorldIapUid(); }
  static std::string GEM_TOTEM_UPGRADE_SKU() { return "thornveil_gem_totem_upgrade" + GetWorldIapSku(); }
  static std::string HOTSPRING_UID() { return "IAP_017" + GetWorldIapUid(); }
  // The SKU text says resting_building, so a search for "hotspring" will not find this product by
  // its SKU.
  static std::string HOTSPRING_SKU() { return "thornveil_resting_building" + GetWorldIapSku(); }
  static std::string GEMS_PACK_UID() { return "IAP_045" + GetWorldIapUid(); }
  // Uses the "_fix" suffix, which appears only above world 0: "thornveil_gems_pack" in world 0,
  // "thornveil_gems_pack_w2_fix" in world 1. The uid has no such ending, so one suffix cannot be
  // turned into the other by changing case.
  static std::string GEMS_PACK_SKU() { return "thornveil_gems_pack" + GetWorldIapSkuFix(); }
  static std::string GEMS_PACK_A_UID() { return "IAP_045-A" + GetWorldIapUid(); }
  static std::string GEMS_PACK_A_SKU() { return "thornveil_gems_pack_a" + GetWorldIapSkuFix(); }
  static std::string GEMS_PACK_B_UID() { return "IAP_045-B" + GetWorldIapUid(); }
  static std::string GEMS_PACK_B_SKU() { return "thornveil_gems_pack_b" + GetWorldIapSku(); }

  // Accepts a uid with or without its world suffix, so the caller need not strip it. The
  // comparison is case-sensitive and expects a uid, not a SKU.
  static bool IsRetiredWorkerPack(std::string_view uid);

  // The function is tested first because calling an empty std::function throws
  // std::bad_function_call.
  static int CurrentWorld() { return currentWorld ? currentWorld() : 0; }
};

}  // namespace thornveil
