#pragma once
// The read-only design data the running game looks up. Records never change during play except
// their picture caches. Every look-up answers empty (null, "" or 0) when nothing matches and
// never raises; the first match in list order wins; uids compare ordinally.
//
// Loading reads one JSON document, then links the references between records; an unknown name,
// a dangling reference or a list shorter than a rule needs fails with "<file>: <JSON path>: ...".
// A loaded database is not copied: records point at each other.
// thornveil:record
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.hpp"
#include "engine/json/Json.hpp"
#include "engine/ui/Color.hpp"
#include "game/autobattler/AbilityData.hpp"
#include "game/autobattler/AutoBattlerData.hpp"
#include "game/autobattler/InvaderSetListData.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/beasts/BossSpawnList.hpp"
#include "game/beasts/InvaderRewardList.hpp"
#include "game/data/Beast_Spawn_List.hpp"
#include "game/data/ChestList.hpp"
#include "game/data/Costs.hpp"
#include "game/data/Decoration_List.hpp"
#include "game/data/New_Building_Order.hpp"
#include "game/data/New_Worker_Order.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/data/Portal_Data.hpp"
#include "game/data/RequestProcessData.hpp"
#include "game/data/Resources_Data.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "game/data/Resources_State_Data.hpp"
#include "game/data/Stamina_List.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/data/Wiseman_Request_List.hpp"
#include "game/foundation/Save_Workers.hpp"
#include "game/godpowers/GodModeData.hpp"
#include "game/king/NewWorkerClasses_Types.hpp"
#include "game/museum/Artifact_Data.hpp"
#include "game/museum/BossPieceData.hpp"
#include "game/museum/BossPieceInventory.hpp"
#include "game/museum/MuseumBuffData.hpp"
#include "game/museum/MuseumBuffsData.hpp"
#include "game/presentation/bubbles/BubbleReductionData.hpp"
#include "game/presentation/bubbles/Emoji_Bubble_Types.hpp"
#include "game/presentation/hud/Icon_Data.hpp"
#include "game/shop/IAP_Gem_Data.hpp"
#include "game/shop/IAP_Hiring_Board_Data.hpp"
#include "game/shop/IAP_Other_Data.hpp"
#include "game/shop/IAP_Pack_Data.hpp"
#include "game/shop/IAP_Resource_Data.hpp"
#include "game/shop/LocalizePriceDatabase.hpp"
#include "game/units/Worker_Data.hpp"
#include "game/units/Worker_Group_Types.hpp"
#include "game/visitors/HiringBoardList.hpp"
#include "game/world/Object_Resources_Sprite_Changer_Types.hpp"

namespace thornveil {

class Save;

class Game_Database {
 public:
  using Classes = worker_group::Classes;
  using SubClasses = worker_group::SubClasses;
  using SpirtePack = object_resources_sprite_changer::SpirtePack;
  using SkinData = object_resources_sprite_changer::SkinData;

  Game_Database() = default;
  Game_Database(const Game_Database&) = delete;
  Game_Database& operator=(const Game_Database&) = delete;

  // Null on failure, with error naming the file (origin) and the JSON path.
  static std::unique_ptr<Game_Database> LoadFromFile(const std::filesystem::path& file, std::string& error);
  static std::unique_ptr<Game_Database> LoadFromText(std::string_view text, std::string_view origin,
                                                     std::string& error);
  // Links the references between records and checks the list rules; false with error otherwise.
  bool Link(std::string_view origin, std::string& error);

  // ---- fields, in declared order
  std::vector<float> mapDamageRates;
  engine::AssetReference scaleRuntimeAnimatorController;
  LocalizePriceDatabase localizePriceDatabase;
  Icon_Data _idleEmoji, _sadEmoji, _pinkBeanEmoji, _bossDebuffEmoji, _deadEmoji, _shockEmoji, _happyEmoji, _zombieEmoji,
      _attackedEmoji, _dead2Emoji, _lightingEmoji, _burningEmoji, _ideaEmoji, _fighterEmoji, _archerEmoji, _tankEmoji,
      _bufferEmoji, _debufferEmoji, _initiatorEmoji, _tacticalEmoji, _healerEmoji, _summonerEmoji, _pierceEmoji,
      _environmentEmoji;
  BubbleReductionData bubbleReductionData;
  std::vector<MuseumBuffData> museumBuffDatas;
  MuseumBuffsData museumBuffsData;
  std::vector<AutoBattlerData> autoBattlerDatas;
  AbilityData abilityData;
  InvaderSetListData invaderSetListData;
  std::vector<GodModeData> godModeDatas;
  // Each world's commander product, by the uid of its special-product record.
  std::vector<std::string> commanderIAPUids;
  std::vector<Resources_State_Data> resources_State_Datas;
  std::vector<Object_Resources_Data> treeDatas, bushDatas, rockDatas, marbleDatas, farmDatas;
  // Rows of the building sites and other places the world files name by uid (houses, farm
  // sites, decorations, statues, the explorer camp, the portal, the hotspring).
  std::vector<Object_Resources_Data> siteDatas;
  std::vector<Resources_Drop_Data> resources_Drop_Datas;
  Resources_Data woodData, stoneData, foodData, gemData, copperData, beanData, workerCountData;
  Worker_Data miner, harvester, woodcutter, builder, farmer, hunter, iapWorker01, explorer, merchant, wiseman,
      commander, _buffCasterSpeed, _buffCasterDamage, pet, _dinoGathererStyle1, _dinoHarvesterStyle1,
      _dinoFighterStyle2, _dinoGathererStyle2, _dinoFighterStyle3, _dinoHarvesterStyle3, _dailyman, _god, _invader,
      _king;
  mutable engine::AnimatorControllerPtr zombieAnimatorA, zombieAnimatorB, zombieAnimatorC;
  engine::AssetReference zombieAnimatorAAA, zombieAnimatorBAA, zombieAnimatorCAA;
  std::vector<Beast_Data> beast_Data;
  Beast_Data dinoFighterStyle2Data, dinoFighterStyle3Data;
  // The fighting body every hunter's unit is built with.
  Beast_Data hunterBodyData;
  std::vector<IAP_Hiring_Board_Data> iap_Hiring_Board_Datas;
  std::vector<IAP_Pack_Data> iap_Pack_Datas;
  std::vector<IAP_Gem_Data> iap_Gem_Datas;
  std::vector<IAP_Other_Data> iap_Other_Datas;
  std::vector<IAP_Resource_Data> iap_Resource_Datas;
  engine::AssetReference iapBuyButtonLockedSprite, iapPopupBuyButtonLockedSprite;
  std::vector<Portal_Data> portal_Datas;
  std::vector<Artifact_Data> artifact_Datas;
  engine::AssetReference treeTemplate, bushTemplate, rockTemplate, copperTemplate;
  std::vector<New_Building_Order> new_Building_Order;
  std::vector<New_Worker_Order> new_Worker_Order;
  Costs costs;
  Beast_Spawn_List beast_Spawn_List;
  Decoration_List decoration_List;
  Wiseman_Request_List wiseman_Request_List;
  InvaderRewardList invaderRewardList;
  Stamina_List stamina_List;
  Unlock_List unlock_List;
  RequestProcessData requestProcessData;
  ChestList chestList;
  BossSpawnList bossSpawnList;
  HiringBoardList hiringBoardList;
  std::vector<Base_Scriptable_Object> flyData;
  std::vector<engine::Color> baseMapGroundColors, subMapGroundColors, kingGroundColors;
  engine::Color wandererIdlePositionColor, specialWorkerIdlePositionColor, redColor, normalColor, greyColor,
      debuffColor, pinkBeanBuffColor, buffCasterBuffColor, zombieColor, thunderDamagedColor, thunderShockColor,
      waterThrowColor, healSkinColor;
  engine::AssetReference spriteDinoEggStyle1AA, spriteDinoEggStyle2AA, spriteDinoEggStyle3AA, spriteBabyDinoStyle1AA,
      spriteBabyDinoStyle2AA, spriteBabyDinoStyle3AA, spriteDinoGathererStyle1AA, spriteDinoHarvesterStyle1AA,
      spriteDinoFighterStyle2AA, spriteDinoGathererStyle2AA, spriteDinoFighterStyle3AA, spriteDinoHarvesterStyle3AA;
  engine::Color rareColor, epicColor, legendaryColor;
  engine::AssetReference pileTemplate, xActionBubbleTemplate;
  std::vector<engine::AssetReference> spritesWoodPile, spritesStonePile, spritesMarblePile;
  // The throne: its pile pictures by tier (0 the emptiest), the collect bubble and its two icons,
  // and the special piles shown while offline income waits.
  std::vector<engine::AssetReference> spritesKingPiles;
  engine::AssetReference kingCollectBubbleAA, kingNormalHintIconAA, kingPassiveIncomeHintIconAA, kingPassiveIncomePilesAA;
  // The construction heap and its frames once loaded (filled on first read); a frame list is
  // wood 0, stone 1 or marble 2.
  mutable engine::TemplatePtr pileTemplateLoaded;
  mutable std::vector<engine::SpritePtr> pileSpritesLoaded[3];
  engine::TemplatePtr GetPileTemplate() const;
  // Null when the list lacks the frame or it is not loaded yet.
  engine::SpritePtr GetPileSprite(int list, int frame) const;
  std::vector<SpirtePack> bushSpirtePacks;
  std::vector<SkinData> bushSkinDatas;
  std::vector<SpirtePack> marbleSpirtePacks;
  std::vector<SkinData> marbleSkinDatas;
  std::vector<SpirtePack> rockSpirtePacks;
  std::vector<SkinData> rockSkinDatas;
  std::vector<SpirtePack> treeSpirtePacks;
  std::vector<SkinData> treeSkinDatas;
  std::vector<SpirtePack> farmSpirtePacks;
  std::vector<SkinData> farmSkinDatas;
  // Looks of the sites, chosen by a site row's spritePack: the construction stages, then the
  // built look.
  std::vector<SpirtePack> siteSpirtePacks;
  engine::AssetReference waterDropAA;
  engine::Color zombieHpBarColor, workerHpBarColor;
  engine::AssetReference spriteOverlayTemplate, autoBattlerColliderDebugSphereTemplate,
      autoBattlerColliderDebugBoxTemplate;

  // ---- read-only properties
  const Worker_Data* Miner() const { return &miner; }
  const Worker_Data* Harvester() const { return &harvester; }
  const Worker_Data* Woodcutter() const { return &woodcutter; }
  const Worker_Data* Builder() const { return &builder; }
  const Worker_Data* Farmer() const { return &farmer; }
  const Worker_Data* Hunter() const { return &hunter; }
  const Worker_Data* IAPMan() const { return &iapWorker01; }
  const Worker_Data* Explorer() const { return &explorer; }
  const Worker_Data* Merchant() const { return &merchant; }
  const Worker_Data* Wiseman() const { return &wiseman; }
  const Worker_Data* Commander() const { return &commander; }
  const Worker_Data* BuffCasterSpeed() const { return &_buffCasterSpeed; }
  const Worker_Data* BuffCasterDamage() const { return &_buffCasterDamage; }
  const Worker_Data* Pet() const { return &pet; }
  const Worker_Data* DinoGathererStyle1() const { return &_dinoGathererStyle1; }
  const Worker_Data* DinoHarvesterStyle1() const { return &_dinoHarvesterStyle1; }
  const Worker_Data* DinoFighterStyle2() const { return &_dinoFighterStyle2; }
  const Worker_Data* DinoGathererStyle2() const { return &_dinoGathererStyle2; }
  const Worker_Data* DinoFighterStyle3() const { return &_dinoFighterStyle3; }
  const Worker_Data* DinoHarvesterStyle3() const { return &_dinoHarvesterStyle3; }
  const Worker_Data* Dailyman() const { return &_dailyman; }
  const Worker_Data* God() const { return &_god; }
  const Worker_Data* Invader() const { return &_invader; }
  const Worker_Data* King() const { return &_king; }
  const Costs& Costs_() const { return costs; }
  const Beast_Spawn_List& BeastSpawnList() const { return beast_Spawn_List; }
  const Decoration_List& DecorationList() const { return decoration_List; }
  const Wiseman_Request_List& WisemanRequestList() const { return wiseman_Request_List; }
  const InvaderRewardList& InvaderRewardList_() const { return invaderRewardList; }
  const Stamina_List& StaminaList() const { return stamina_List; }
  const Unlock_List& UnlockList() const { return unlock_List; }
  const RequestProcessData& RequestProcessData_() const { return requestProcessData; }
  const ChestList& ChestList_() const { return chestList; }
  const BossSpawnList& BossSpawnList_() const { return bossSpawnList; }
  const HiringBoardList& HiringBoardList_() const { return hiringBoardList; }
  const std::vector<Base_Scriptable_Object>& FlyEffectDatabases() const { return flyData; }

  // ---- resource kinds
  const Resources_Data* GetResourcesDataByCurrencyType(CurrencyType currency) const;
  // A currency's icon in a world's skin (world 0 and worlds without a skin use the base look);
  // null for a currency without data.
  const engine::AssetReference* GetCurrencyIconAA(CurrencyType currency, int world) const;
  const Resources_Data* GetResourcesDataByDropType(Resources_Drop_Data::Drop_Type dropType) const;
  const Resources_Data* GetResourcesDataByClasses(Classes classes) const;

  // ---- worker records
  // Class Null draws a class 0..5 (one draw of the shared generator).
  const Worker_Data* GetWorkerByType(Classes classes, SubClasses subClasses) const;
  const Worker_Data* GetWorkerByType(autobattler_data::Character character) const;
  const Worker_Data* GetWorkerByType(new_worker_classes::Type type) const;
  const Worker_Data* GetWorkerDataByString(std::string_view classes, std::string_view subClasses) const;
  std::string GetTargetResourcesDataByWorkerGroupType(Classes classes, SubClasses subClasses, int resourcesState) const;

  // ---- resource nodes and drops
  const Object_Resources_Data* GetUpperLevelDatabase(const Object_Resources_Data* data) const;
  const Resources_Drop_Data* GetResourcesDrop(std::string_view uid) const;
  // The node or site row with that uid, searched in the tree, bush, rock, marble, farm and site
  // lists in that order; null for an empty or unknown uid.
  const Object_Resources_Data* GetObjectResourcesData(std::string_view uid) const;
  const Resources_Drop_Data* GetResourcesDropData(Resources_Drop_Data::DropRarity rarity) const;
  const Resources_Drop_Data* GetResourcesDropDataByBeastUID(std::string_view beastUID) const;
  // The first sprite of a pack (starting the pack's load); empty for a pack or world that does not exist.
  engine::SpritePtr GetFirstSpriteOnPack(Classes classes, bool isMarble, int pack, int world) const;

  // ---- beasts and boss pieces
  const Beast_Data* GetBeastDataByUID(std::string_view uid) const;
  engine::TemplatePtr GetBeastTemplateByUID(std::string_view uid) const;
  const Beast_Data* GetBeastDataByBossType(BossType bossType) const;
  int GetBeastDropCountByLv(int lv) const;
  const BossPieceData::Data* GetBossPieceData(std::string_view uid) const;
  int GetOwnedBossPieces(const BossPieceInventory& inventory, const Beast_Data* beast) const;
  int GetBossPieceNumber(const BossPieceInventory& inventory, const Beast_Data* beast) const;
  // Owned: a random owned piece (one draw); not owned: the first piece not owned.
  const BossPieceData::Data* GetBossPieceDataByOwning(const BossPieceInventory& inventory, const Beast_Data* beast,
                                                      bool isOwn) const;

  // ---- shop, portals, artifacts, god powers, auto-battler, museum
  const IAP_Hiring_Board_Data* GetIAPHiringBoardData(std::string_view uid) const;
  const IAP_Pack_Data* GetIAPPackData(std::string_view uid) const;
  const IAP_Gem_Data* GetIAPGemData(std::string_view uid) const;
  const IAP_Other_Data* GetIAPOtherData(std::string_view uid) const;
  const IAP_Resource_Data* GetIAPResourceData(std::string_view uid) const;
  float GetIAPShowTimerByUID(std::string_view uid) const;
  const Portal_Data* GetPortalDataByIndex(int index) const;
  const Artifact_Data* GetArtifactData(std::string_view uid) const;
  // Each available power in turn with chance 0.3 (one draw each), else the first available.
  const GodModeData* GetRandomGodPower() const;
  const AutoBattlerData* GetAutoBattlerData(autobattler_data::Character character) const;
  const AutoBattlerData* GetAutoBattlerData(Classes classes, SubClasses subClasses, bool isAdvanced, bool isHero) const;
  const MuseumBuffData* GetMuseumBuffData(MuseumBuffType type) const;

  // ---- names, pictures and icons
  std::string GetClassesName(Classes classes) const;
  std::string GetResourceName(Classes classes) const;
  std::string GetTargetResourceName(Classes classes) const;
  std::string GetDinoWorkerName(Classes classes, SubClasses subClasses) const;
  std::string GetBabyDinoName(SubClasses subClasses, std::string_view languageOveride = {}) const;
  const engine::AssetReference* GetDinoEggSprite(SubClasses subClasses) const;
  const engine::AssetReference* GetBabyDinoSprite(SubClasses subClasses) const;
  const engine::AssetReference* GetDinoWorkerSprite(SubClasses subClasses, Classes classes) const;
  engine::SpritePtr GetEmojiIcon(emoji_bubble::EmojiType type) const;

  // ---- per-world order lists (a negative world takes entry 0; null past the end)
  const New_Building_Order* NewBuildingOrder(int currentWorld) const;
  const New_Worker_Order* NewWorkerOrder(int currentWorld) const;

  // ---- zombie animators (loaded by key on first read)
  engine::AnimatorControllerPtr GetZombieAnimatorA() const;
  engine::AnimatorControllerPtr GetZombieAnimatorB() const;
  engine::AnimatorControllerPtr GetZombieAnimatorC() const;

  // ---- preloads
  void LoadNow(Save& save);
  // What LoadNow does once the save has given its world and the current world's workers.
  void LoadNow(int world, const std::vector<Save_Workers::Data>& workers);
  void LoadResourceSprite(int world);
  void LoadWorldSprite(int currentWorld, int targetWorld);
  void LoadWorldSprite(const Save& save, int targetWorld);
  template <class T>
  void LoadAddressable(int world, std::vector<T>& records) {
    for (auto& r : records) LoadAddressable(world, &r, false, false, false);
  }
  void LoadAddressable(int world, Base_Scriptable_Object* record, bool isForceLoad, bool isAdvanceHad, bool isHeroHad);
  void SetNull();

  template <class V>
  void Fields(V& v);

 private:
  const std::vector<Object_Resources_Data>* KindList(const Object_Resources_Data* data) const;
  RecordLife life_;
  friend class DataLinker;
};

}  // namespace thornveil

#include "game/data/Game_Database_Fields.hpp"
