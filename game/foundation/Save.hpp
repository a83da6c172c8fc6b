#pragma once
// The whole saved game: global progress and one Save::Data per world, written as one compact
// JSON document in member order. Writes go through the slot writer (a temporary file made
// durable, then renamed over the older member of a pair); loads take the newest readable copy,
// by save generation where the copies have one.
// thornveil:record
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/Event.hpp"
#include "engine/json/Json.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/foundation/IAP_Inventory.hpp"
#include "game/foundation/ReviewManInventory.hpp"
#include "game/foundation/Save_Time_Inventory.hpp"
#include "game/godpowers/GodModeInventory.hpp"
#include "game/king/Dailyman_Text_Inventory.hpp"
#include "game/museum/BossPieceInventory.hpp"
#include "game/museum/Dungeon_Inventory.hpp"
#include "game/museum/MuseumBuffInventory.hpp"
#include "game/museum/MuseumEntranceRewardInventory.hpp"
#include "game/museum/Museum_Inventory.hpp"
#include "game/presentation/tutorial/HintTutorialInventory.hpp"
#include "game/presentation/tutorial/Tutorial_Inventory.hpp"
#include "game/services/FacebookInventory.hpp"
#include "game/services/Mail_Box_Inventory.hpp"
#include "game/shop/IAP_Seen_Inventory.hpp"
#include "game/shop/Restore_Purchase.hpp"
#include "game/visitors/DismissInventory.hpp"
#include "game/world/Portal_Inventory.hpp"

namespace thornveil {

class Save {
 public:
  struct Data;  // one world's record (Save_Data.hpp)

  enum class AdType : int { None = 0, Wiseman = 1, PassiveIncome = 2 };

  static constexpr const char* SAVE_SFX_SETTING = "sfx";
  static constexpr const char* SAVE_BGM_SETTING = "bgm";
  static constexpr const char* SAVE_SHAKE_SETTING = "isShake";
  static constexpr const char* SAVE_NOTIFICATION_SETTING = "isNotification";
  static constexpr const char* SAVE_PLAYING_TIME = "PlayingTime";
  static constexpr const char* SAVE_DO_NOT_SELL_SETTING = "DO_NOT_SELL";
  static constexpr const char* OLD_SAVE_NAME = "quorvane";
  static constexpr const char* OLD_BACKUP_SAVE_NAME = "quorvane_backup";
  static constexpr const char* MAIN_SAVE_SLOT_PATH_A = "/qen";
  static constexpr const char* MAIN_SAVE_SLOT_PATH_B = "/qen_path_b";
  static constexpr const char* BACKUP_SAVE_SLOT_PATH_A = "/qen_bk";
  static constexpr const char* BACKUP_SAVE_SLOT_PATH_B = "/qen_bk_path_b";
  static constexpr const char* TERM_OF_USE_PATH = "/qen_term_of_use";
  static constexpr const char* ATT_PATH = "/qen_att";
  static constexpr const char* NEW_APP_NAME = "Thornveil";
  static constexpr const char* OLD_APP_NAME = "Harrowfen";
  static constexpr float PASSIVE_INCOME_AD_COOLDOWN = 21600.0f;
  static constexpr float WISEMAN_AD_COOLDOWN = 86400.0f;
  static constexpr int MAXIMUM_PASSIVE_INCOME_AD_PER_DAY = 2147483647;
  static constexpr int MAXIMUM_WISEMAN_AD_PER_DAY = 2147483647;

  // ---- the document, in order
  bool isInitialize = false;
  std::vector<Data> datas;
  IAP_Inventory iap_Inventory;
  Portal_Inventory portal_Inventory;
  Save_Time_Inventory save_Time_Inventory;
  Tutorial_Inventory tutorial_Inventory;
  Dailyman_Text_Inventory dailyman_Text_Inventory;
  Museum_Inventory museum_Inventory;
  bool isMuseumMigrated = false;
  Dungeon_Inventory dungeon_Inventory;
  ReviewManInventory reviewManInventory;
  bool isReview5Star = false;
  int gem = 0;
  int bean = 0;
  bool isGemMigrated = false;
  int portalToken = 0;
  bool isSpeedBoostActive = false;
  float freeSpeedBoostTimer = 0.0f;
  float freeSpeedBoostCooldown = 0.0f;
  int freeSpeedBoostUsedToday = 0;
  Mail_Box_Inventory mail_Box_Inventory;
  std::vector<int> socialMediaFollowed;
  Restore_Purchase restore_Purchase;
  FacebookInventory facebookInventory;
  bool isVIPJoin = false;
  BossPieceInventory bossPieceInventory;
  HintTutorialInventory hintTutorialInventory;
  MuseumEntranceRewardInventory museumEntranceRewardInventory;
  GodModeInventory godModeInventory;
  MuseumBuffInventory museumBuffInventory;
  DismissInventory dismissInventory;
  IAP_Seen_Inventory accountIAPSeenInventory;
  int currentWorld = 0;
  int passiveIncomeSecondStack = 0;
  bool isPassiveIncomeMigrated = true;
  std::vector<int> cutSceneWatched;
  int requestOrder = 1;
  int loginCount = 0;
  int invaderWinCount = 0;
  std::vector<std::string> tutorialFunnel;
  int additioncalCurrenctHasOpened = 0;
  int isShowUpperPanelFirstTime = 0;
  bool isFirstWisemanPass = false;
  bool isFirstWisemanSpeedPass = false;
  bool isFirstAggressiveBeastPass = false;
  bool isStoneIconSeen = false;
  bool isMarbleIconSeen = false;
  bool isGemIconSeen = false;
  bool isBeanIconSeen = false;
  int wisemanTutorial = 0;
  int explorerTutorial = 0;
  int museumTutorial = 0;
  int iapMerchantTutorial = 0;
  int aggBeastTutorial = 0;
  int restTutorial = 0;
  int wisemanHealerTutorial = 0;
  int wisemanSpeedTutorial = 0;
  bool isDragAndDropTutorialDone = false;
  std::vector<std::string> readyToUnlockedFeatures;
  std::vector<std::string> unlockedFeatures;
  float emergencyFundCooldown = 0.0f;
  int explorerCount = 0;
  bool isExplorerMigrated = false;
  bool isMuseumUnlockedShow = false;
  std::string firstHouseBuiltUID;
  bool isFirstHouseBuiltUIDMigrated = true;
  bool isFreeMinerGet = false;
  bool isTwoNewWorkerTutorialSeen = false;
  bool isFreeCommanderUsed = false;
  bool isShopSeen = false;
  bool isFreeGemTotemPanelSeen = false;
  bool isSecondGachapon = false;
  bool isFirstStatue = false;
  bool isHotspringReveal = false;
  bool isFirstDinoEgg = false;
  bool isFacebookLoginBarTap = false;
  bool isFacebookLoginSeen = false;
  bool isFacebookLoginAutoPop = false;
  bool isSaveOnPersistanceDataPath = true;
  bool isDuplicateDungeonChestCheck = false;
  int autoBattlerSafeRound = 0;
  std::string firstTimeVersion;
  int adWatched = 0;
  bool isFreeSpecialHiringBoard = false;
  float globalAdCooldown = 0.0f;
  int passiveIncomeAdWatched = 0;
  float passiveIncomeAdCooldown = 0.0f;
  int wisemanAdWatched = 0;
  float wisemanAdCooldown = 0.0f;
  bool isSpawnWisemanHealer = false;
  float freeFromAdDuration = 0.0f;
  float skipAdDuration = 0.0f;
  std::string countryCode = "US";
  // The store transactions already granted: a transaction the store offers again after a crash
  // is then only acknowledged, never granted twice.
  std::vector<std::string> grantedTransactionIds;
  // Raised by every write to either slot pair, so the loader knows the newest copy whatever the
  // clock said when each was stamped. 0 (unset) in saves from before it.
  std::int64_t saveGeneration = 0;

  Save();
  Save(const Save&);
  Save(Save&&) noexcept;
  Save& operator=(const Save&);
  Save& operator=(Save&&) noexcept;
  ~Save();

  // ---- events
  static engine::Event<> onResetSave;
  static engine::Event<> onAdCooldownEnd;

  // ---- slot files
  // The save folder: the data folder itself.
  static std::filesystem::path AppPath();
  void SaveGameProgress(std::function<void()> callback);
  void SaveGameProgressBackup();
  bool TrySaveGameProgress(std::int64_t& writeCountBeforeDispatch, std::function<void()> callback);
  // Serialises the document on the calling (main) thread and hands the text to the writer, which
  // checks that it reads back as a save before writing. False when nothing will be written (the
  // holder is loading); the callback then runs at once. Otherwise the callback runs on the main
  // thread once the write carrying this text has ended, and writeCountBeforeDispatch is a count
  // that CompletedSaveWriteCount passes only once this text (or a newer one) is on disk: a text
  // that fails its check, like a failed write, leaves the files as they were and the count.
  bool SaveNow(std::int64_t& writeCountBeforeDispatch, bool isBackupSlot, std::function<void()> callback);
  static std::int64_t CompletedSaveWriteCount();
  static void LoadGameProgress(const std::function<void(Save)>& callback);
  // Parses a document; none when it is not a readable save (error says where and why).
  static std::optional<Save> CreateFromJSON(std::string_view jsonString, bool isFromSave, std::string* error = nullptr);
  // Brings the counters the game raises by one back into their ranges (logged): an edited or
  // damaged save must neither overflow them nor make the game loop over an absurd count.
  void BoundCounters();
  std::string ToJSON() const;
  // Serialises into out and answers whether the text reads back as a save, checked as it is
  // written (what the writer would otherwise learn by parsing it again).
  engine::json::ReadResult ToCheckedJSON(std::string& out) const;

  // ---- worlds
  Data* GetWorldData(int world);
  void InitializeWorldData(int world, int freeStaminaRequest);
  std::string FirstHouseBuiltUID();
  void SetFirstHouseBuiltUID(const std::string& uid);
  int GetAllWorldWorkerAmount() const;

  bool IsIconSeen(CurrencyType c) const;
  // Once per save: the account's gems take world 0's stored gems when those are more (saves from
  // before gems were the account's). Runs as the save is loaded, before any purchase is granted:
  // run after a grant it would replace the grant. True when it ran.
  bool MigrateGem();
  // Sub-records are held by value and never missing; kept as the start-of-game step.
  void NullCheck() {}

  // ---- account reset and daily reset
  // Waits for a running write and drops queued ones, deletes the slot files, set-aside and
  // temporary copies, the marker files and the seven preference keys, then raises onResetSave.
  static void ResetSave();
  // The same deletions without the event (the save viewer's clean-up).
  static void DeleteSaveFilesAndKeys();
  // Whether the daily reset is due for this local date: the last reset's date differs (files
  // without that date compare the stored day of month).
  bool IsDailyResetDue(const engine::CivilTime& localToday) const;
  void DayChanged();
  // Runs the daily reset when it is due by the local clock; true when it ran.
  bool DailyResetIfDue();

  // ---- ad allowances
  void AdWatched(AdType adType);
  void AdCooldownUpdate(float timePass, bool isCountDownInGame);
  bool IsMaximumAdReach(AdType adType) const;
  float GetAdCooldown(AdType adType) const;

  // ---- preferences kept outside the document
  static float sfxVol();
  static void SetSfxVol(float v);
  static float bgmVol();
  static void SetBgmVol(float v);
  static int isShake();
  static void SetIsShake(int v);
  static int isNotification();
  static void SetIsNotification(int v);
  static int isDoNotSell();
  static void SetIsDoNotSell(int v);

  template <class V>
  void Fields(V& v);
};

}  // namespace thornveil

// The world record, and after it Save's own constructors and assignments (they need it whole).
#include "game/foundation/Save_Data.hpp"

namespace thornveil {

template <class V>
void Save::Fields(V& v) {
  v.Field("isInitialize", isInitialize).Field("datas", datas).Field("iap_Inventory", iap_Inventory)
      .Field("portal_Inventory", portal_Inventory).Field("save_Time_Inventory", save_Time_Inventory)
      .Field("tutorial_Inventory", tutorial_Inventory).Field("dailyman_Text_Inventory", dailyman_Text_Inventory)
      .Field("museum_Inventory", museum_Inventory).Field("isMuseumMigrated", isMuseumMigrated)
      .Field("dungeon_Inventory", dungeon_Inventory).Field("reviewManInventory", reviewManInventory)
      .Field("isReview5Star", isReview5Star).Field("gem", gem).Field("bean", bean).Field("isGemMigrated", isGemMigrated)
      .Field("portalToken", portalToken).Field("isSpeedBoostActive", isSpeedBoostActive)
      .Field("freeSpeedBoostTimer", freeSpeedBoostTimer).Field("freeSpeedBoostCooldown", freeSpeedBoostCooldown)
      .Field("freeSpeedBoostUsedToday", freeSpeedBoostUsedToday).Field("mail_Box_Inventory", mail_Box_Inventory)
      .Field("socialMediaFollowed", socialMediaFollowed).Field("restore_Purchase", restore_Purchase)
      .Field("facebookInventory", facebookInventory).Field("isVIPJoin", isVIPJoin)
      .Field("bossPieceInventory", bossPieceInventory).Field("hintTutorialInventory", hintTutorialInventory)
      .Field("museumEntranceRewardInventory", museumEntranceRewardInventory).Field("godModeInventory", godModeInventory)
      .Field("museumBuffInventory", museumBuffInventory).Field("dismissInventory", dismissInventory)
      .Field("accountIAPSeenInventory", accountIAPSeenInventory).Field("currentWorld", currentWorld)
      .Field("passiveIncomeSecondStack", passiveIncomeSecondStack).Field("isPassiveIncomeMigrated", isPassiveIncomeMigrated)
      .Field("cutSceneWatched", cutSceneWatched).Field("requestOrder", requestOrder).Field("loginCount", loginCount)
      .Field("invaderWinCount", invaderWinCount).Field("tutorialFunnel", tutorialFunnel)
      .Field("additioncalCurrenctHasOpened", additioncalCurrenctHasOpened)
      .Field("isShowUpperPanelFirstTime", isShowUpperPanelFirstTime).Field("isFirstWisemanPass", isFirstWisemanPass)
      .Field("isFirstWisemanSpeedPass", isFirstWisemanSpeedPass).Field("isFirstAggressiveBeastPass", isFirstAggressiveBeastPass)
      .Field("isStoneIconSeen", isStoneIconSeen).Field("isMarbleIconSeen", isMarbleIconSeen)
      .Field("isGemIconSeen", isGemIconSeen).Field("isBeanIconSeen", isBeanIconSeen)
      .Field("wisemanTutorial", wisemanTutorial).Field("explorerTutorial", explorerTutorial)
      .Field("museumTutorial", museumTutorial).Field("iapMerchantTutorial", iapMerchantTutorial)
      .Field("aggBeastTutorial", aggBeastTutorial).Field("restTutorial", restTutorial)
      .Field("wisemanHealerTutorial", wisemanHealerTutorial).Field("wisemanSpeedTutorial", wisemanSpeedTutorial)
      .Field("isDragAndDropTutorialDone", isDragAndDropTutorialDone).Field("readyToUnlockedFeatures", readyToUnlockedFeatures)
      .Field("unlockedFeatures", unlockedFeatures).Field("emergencyFundCooldown", emergencyFundCooldown)
      .Field("explorerCount", explorerCount).Field("isExplorerMigrated", isExplorerMigrated)
      .Field("isMuseumUnlockedShow", isMuseumUnlockedShow).Field("firstHouseBuiltUID", firstHouseBuiltUID)
      .Field("isFirstHouseBuiltUIDMigrated", isFirstHouseBuiltUIDMigrated).Field("isFreeMinerGet", isFreeMinerGet)
      .Field("isTwoNewWorkerTutorialSeen", isTwoNewWorkerTutorialSeen).Field("isFreeCommanderUsed", isFreeCommanderUsed)
      .Field("isShopSeen", isShopSeen).Field("isFreeGemTotemPanelSeen", isFreeGemTotemPanelSeen)
      .Field("isSecondGachapon", isSecondGachapon).Field("isFirstStatue", isFirstStatue)
      .Field("isHotspringReveal", isHotspringReveal).Field("isFirstDinoEgg", isFirstDinoEgg)
      .Field("isFacebookLoginBarTap", isFacebookLoginBarTap).Field("isFacebookLoginSeen", isFacebookLoginSeen)
      .Field("isFacebookLoginAutoPop", isFacebookLoginAutoPop).Field("isSaveOnPersistanceDataPath", isSaveOnPersistanceDataPath)
      .Field("isDuplicateDungeonChestCheck", isDuplicateDungeonChestCheck).Field("autoBattlerSafeRound", autoBattlerSafeRound)
      .Field("firstTimeVersion", firstTimeVersion).Field("adWatched", adWatched)
      .Field("isFreeSpecialHiringBoard", isFreeSpecialHiringBoard).Field("globalAdCooldown", globalAdCooldown)
      .Field("passiveIncomeAdWatched", passiveIncomeAdWatched).Field("passiveIncomeAdCooldown", passiveIncomeAdCooldown)
      .Field("wisemanAdWatched", wisemanAdWatched).Field("wisemanAdCooldown", wisemanAdCooldown)
      .Field("isSpawnWisemanHealer", isSpawnWisemanHealer).Field("freeFromAdDuration", freeFromAdDuration)
      .Field("skipAdDuration", skipAdDuration).Field("countryCode", countryCode)
      .Field("grantedTransactionIds", grantedTransactionIds).Field("saveGeneration", saveGeneration);
}

}  // namespace thornveil
