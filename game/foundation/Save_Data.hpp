#pragma once
// The saved state of one world. Plain values start at zero (only NewWorldInitialize sets the
// values of a new world); sub-records start empty.
// thornveil:record
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/json/Json.hpp"
#include "game/beasts/BossInventory.hpp"
#include "game/beasts/InvaderInventory.hpp"
#include "game/buildings/Building_Inventory.hpp"
#include "game/buildings/DecorationBonusInventory.hpp"
#include "game/buildings/Farm_Inventory.hpp"
#include "game/buildings/StatueInventory.hpp"
#include "game/foundation/Inventory.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/Save_Damaged_Resources.hpp"
#include "game/foundation/Save_Piles.hpp"
#include "game/foundation/Save_Work_Lists.hpp"
#include "game/foundation/Save_Workers.hpp"
#include "game/foundation/Wiseman_Inventory.hpp"
#include "game/godpowers/GodInventory.hpp"
#include "game/godpowers/RainfallInventory.hpp"
#include "game/king/NewWorkerClasses_Types.hpp"
#include "game/king/Stamina_Inventory.hpp"
#include "game/museum/Museum_Inventory.hpp"
#include "game/museum/RequestProcessInventory.hpp"
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"
#include "game/shop/FreeShopInventory.hpp"
#include "game/shop/IAP_Buy_Count_Per_Map_Inventory.hpp"
#include "game/shop/IAP_Seen_Inventory.hpp"
#include "game/units/Worker_Group_Types.hpp"
#include "game/visitors/BuffCasterInventory.hpp"
#include "game/visitors/CommanderInventory.hpp"
#include "game/visitors/DinoEggInventory.hpp"
#include "game/visitors/FreeGemInventory.hpp"
#include "game/visitors/HiringBoardInventory.hpp"
#include "game/visitors/PetInventory.hpp"
#include "game/visitors/PinkBeanSpawnInventory.hpp"
#include "game/visitors/RewardConfirmInventory.hpp"
#include "game/world/FloorDropHelper.hpp"
#include "game/world/Fog_Of_War_Inventory.hpp"
#include "game/world/Invisible_Built_Inventory.hpp"

namespace thornveil {

// Records sit by value in the vector Save::datas, so adding a world there can move them: a Data
// pointer or reference taken earlier must be fetched again after the vector grows.
struct Save::Data {
  int world = 0;
  Save_Workers save_Workers;
  Save_Damaged_Resources save_Damaged_Resources;
  Inventory inventory;
  Save_Work_Lists save_Work_Lists;
  Fog_Of_War_Inventory fog_Of_War_Inventory;
  Wiseman_Inventory wiseman_Inventory;
  Invisible_Built_Inventory invisible_Built_Inventory;
  Building_Inventory building_Inventory;
  Save_Piles save_Piles;
  Farm_Inventory farm_Inventory;
  IAP_Buy_Count_Per_Map_Inventory iap_Buy_Count_Per_Map_Inventory;
  IAP_Seen_Inventory iap_Seen_Inventory;
  Stamina_Inventory stamina_Inventory;
  int lastEnabledZone = 0;
  float aggressiveBeastTimer = 0.0f;
  bool isSpawnedIAPWorker = false;
  float farestDistance = 0.0f;
  std::vector<worker_group::Classes> iapWorkersToSpawn;
  // A record that is only default built differs from one that went through NewWorldInitialize:
  // Miner here against Null there.
  worker_group::Classes lastNotChooseType = worker_group::Classes::Miner;
  worker_group::Classes lastChooseType = worker_group::Classes::Miner;
  int freeStaminaRequest = 0;
  float rewardedRequestCooldown = 0.0f;
  bool isFirstRewardedRequestPass = false;
  Save_Workers explorerWorkers;
  Museum_Inventory museum_Inventory;
  // Save has a member of the same name, as it does for museum_Inventory and
  // passiveIncomeSecondStack. Inside Data the plain name means this one, and the two are stored
  // separately.
  std::string firstHouseBuiltUID;
  float discoveryPercentage = 0.0f;
  std::vector<std::string> hotspringBought;
  RequestProcessInventory requestProcessInventory;
  StatueInventory statueInventory;
  BossInventory bossInventory;
  // Empty means this world has no leave time of its own. Read it through DateTimeOnUnfocusGame,
  // since the raw field skips the fallback.
  std::string dtOnUnfocusGame;
  int passiveIncomeSecondStack = 0;
  CommanderInventory commanderInventory;
  PinkBeanSpawnInventory pinkBeanSpawnInventory;
  DecorationBonusInventory decorationBonusInventory;
  FloorDropHelper floorDropHelper;
  HiringBoardInventory hiringBoardInventory;
  BuffCasterInventory buffCasterInventory;
  DinoEggInventory dinoEggInventory;
  PetInventory petInventory;
  RewardConfirmInventory rewardConfirmInventory;
  RainfallInventory replenishRainInventory;
  GodInventory godInventory;
  FreeGemInventory freeGemInventory;
  FreeShopInventory freeShopInventory;
  InvaderInventory invaderInventory;
  BubbleReductionInventory bubbleReductionInventory;
  // The single value fills all three components; without it, glm may leave them uninitialised,
  // depending on its build settings.
  glm::vec3 abPack1Position{0.0f};
  glm::vec3 abPack2Position{0.0f};
  glm::vec3 abPack3Position{0.0f};
  glm::vec3 abPack4Position{0.0f};
  new_worker_classes::Type leftClassNormal = new_worker_classes::Type::None;
  new_worker_classes::Type rightClassNormal = new_worker_classes::Type::None;
  new_worker_classes::Type leftClassSpecial = new_worker_classes::Type::None;
  new_worker_classes::Type rightClassSpecial = new_worker_classes::Type::None;
  float specialUnitCooldown = 0.0f;

  static constexpr int NEW_WORLD_LAST_ENABLED_ZONE = 2;
  static constexpr float NEW_WORLD_FAREST_DISTANCE = 10.0f;
  // Below zero, so a new world can be told from a default record, whose cooldown is 0.
  static constexpr float NEW_WORLD_REWARDED_REQUEST_COOLDOWN = -1.0f;

  // Discards everything but world, so progress made before the call is lost: world 3 with damaged
  // nodes comes out as world 3 with none, zone 2 and distance 10.
  void NewWorldInitialize(int freeStaminaRequest);
  // Sub-records are held by value and never missing; kept as the start-of-game step.
  void NullCheck() {}

  // The leave time of this world, else the save-wide one of the loaded document.
  std::string DateTimeOnUnfocusGame() const;
  // Storing an empty string puts the getter back on the save-wide time.
  void SetDateTimeOnUnfocusGame(const std::string& v) { dtOnUnfocusGame = v; }
  int PassiveIncomeSecondStack() const { return passiveIncomeSecondStack; }
  void SetPassiveIncomeSecondStack(int v) { passiveIncomeSecondStack = v; }

  template <class V>
  void Fields(V& v) {
    // A saved member needs an entry here: one left out is not written and is back at its default
    // after a load. The calls follow the declaration order, so a new member goes at the matching
    // place in both. The key strings name values in documents already stored, so renaming one cuts
    // it off from them.
    v.Field("world", world).Field("save_Workers", save_Workers).Field("save_Damaged_Resources", save_Damaged_Resources)
        .Field("inventory", inventory).Field("save_Work_Lists", save_Work_Lists)
        .Field("fog_Of_War_Inventory", fog_Of_War_Inventory).Field("wiseman_Inventory", wiseman_Inventory)
        .Field("invisible_Built_Inventory", invisible_Built_Inventory).Field("building_Inventory", building_Inventory)
        .Field("save_Piles", save_Piles).Field("farm_Inventory", farm_Inventory)
        .Field("iap_Buy_Count_Per_Map_Inventory", iap_Buy_Count_Per_Map_Inventory)
        .Field("iap_Seen_Inventory", iap_Seen_Inventory).Field("stamina_Inventory", stamina_Inventory)
        .Field("lastEnabledZone", lastEnabledZone).Field("aggressiveBeastTimer", aggressiveBeastTimer)
        .Field("isSpawnedIAPWorker", isSpawnedIAPWorker).Field("farestDistance", farestDistance)
        .Field("iapWorkersToSpawn", iapWorkersToSpawn).Field("lastNotChooseType", lastNotChooseType)
        .Field("lastChooseType", lastChooseType).Field("freeStaminaRequest", freeStaminaRequest)
        .Field("rewardedRequestCooldown", rewardedRequestCooldown).Field("isFirstRewardedRequestPass", isFirstRewardedRequestPass)
        .Field("explorerWorkers", explorerWorkers).Field("museum_Inventory", museum_Inventory)
        .Field("firstHouseBuiltUID", firstHouseBuiltUID).Field("discoveryPercentage", discoveryPercentage)
        .Field("hotspringBought", hotspringBought).Field("requestProcessInventory", requestProcessInventory)
        .Field("statueInventory", statueInventory).Field("bossInventory", bossInventory)
        .Field("dtOnUnfocusGame", dtOnUnfocusGame).Field("passiveIncomeSecondStack", passiveIncomeSecondStack)
        .Field("commanderInventory", commanderInventory).Field("pinkBeanSpawnInventory", pinkBeanSpawnInventory)
        .Field("decorationBonusInventory", decorationBonusInventory).Field("floorDropHelper", floorDropHelper)
        .Field("hiringBoardInventory", hiringBoardInventory).Field("buffCasterInventory", buffCasterInventory)
        .Field("dinoEggInventory", dinoEggInventory).Field("petInventory", petInventory)
        .Field("rewardConfirmInventory", rewardConfirmInventory).Field("replenishRainInventory", replenishRainInventory)
        .Field("godInventory", godInventory).Field("freeGemInventory", freeGemInventory)
        .Field("freeShopInventory", freeShopInventory).Field("invaderInventory", invaderInventory)
        .Field("bubbleReductionInventory", bubbleReductionInventory).Field("abPack1Position", abPack1Position)
        .Field("abPack2Position", abPack2Position).Field("abPack3Position", abPack3Position)
        .Field("abPack4Position", abPack4Position).Field("leftClassNormal", leftClassNormal)
        .Field("rightClassNormal", rightClassNormal).Field("leftClassSpecial", leftClassSpecial)
        .Field("rightClassSpecial", rightClassSpecial).Field("specialUnitCooldown", specialUnitCooldown);
  }
};

// Save's members that copy, move or destroy its world records, here where a record is whole:
// whichever of Save.hpp and this header a file includes first, they follow the record (clang
// instantiates the vector of records where they stand).
inline Save::Save() = default;
// inline lets several source files include this header without clashing definitions at link time.
// A copy gets its own vector of world records, so its cost grows with them.
inline Save::Save(const Save&) = default;
// The vector's storage changes hands, so no world record is copied and pointers to the records
// stay valid, now belonging to the new Save.
inline Save::Save(Save&&) noexcept = default;
inline Save& Save::operator=(const Save&) = default;
// Data pointers into the target's former worlds must not be used after this, since those records
// are replaced.
inline Save& Save::operator=(Save&&) noexcept = default;
inline Save::~Save() = default;

}  // namespace thornveil
