#pragma once
// The one holder of the loaded save, the current world's record, the database and the tuning
// values, reached everywhere through DataHolder::Data. Created with the first scene and kept for
// the whole run; a duplicate loads nothing.
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/core/Event.hpp"
#include "engine/render/Camera.hpp"
#include "game/autobattler/AutoBattlerSetupData.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/AutoBattler_Launch.hpp"
#include "game/foundation/Save.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class Game_Database;
class Game_Settings;
class IAP_Other_Data;
class MuseumBuffController;
class New_Building_Order;
class New_Worker_Order;
class Object_Resources_Data;

class Scriptable_Object_Holder : public engine::Component {
 public:
  enum class PlatformSpec : int { None = 0, Low = 1, Medium = 2, High = 3 };
  static constexpr float DEFAULT_FAREST_DISTANCE = 12.0f;

  static inline engine::InstanceSlot<Scriptable_Object_Holder> Instance;
  // True from the holder's start until the save is loaded and handed to the database.
  static inline engine::RunValue<bool> isSaveLoading = false;
  // Worlds the game has until the database says so.
  static constexpr int WORLD_COUNT = 3;

  Scriptable_Object_Holder();
  ~Scriptable_Object_Holder() override;

  thornveil::Save& Save() { return *save_; }
  void SetSave(thornveil::Save save);
  // The current world's record, looked up on first use and cached.
  thornveil::Save::Data* SaveData();

  // Start-up hands the database's preload and its free-request count in here.
  std::function<void(thornveil::Save&)> preloadDatabase;
  int freeStaminaRequestPerUser = 0;

  void Start() override;
  void OnDestroy() override;
  void LoadGame();
  void OnSaveLoaded(thornveil::Save save);
  // The account reset: nothing of the old game survives in memory or on disk.
  void ResetSave();
  // After a world switch: drops the per-world caches and has the database load the new world.
  void LoadWorldSprite();

  // Where the imported design data lives; the game sets it at start-up. When a scene has set no
  // data assets, the holder loads them from here (empty: it loads nothing).
  static inline engine::RunValue<std::filesystem::path> designDataFolder;
  // Loads the database and the tuning values from designDataFolder; false (with a warning naming
  // the file) when either cannot be loaded.
  bool LoadDesignData();
  // Whether the design data in designDataFolder reads and passes the loader's checks; error
  // names the file and the fault. The game stops before its first scene when it does not.
  static bool CheckDesignData(std::string& error);
  // Called with the tuning values each time LoadDesignData has read them, before any scene uses
  // them: the command line's switches (automatic orders) set theirs here.
  static inline engine::RunValue<std::function<void(Game_Settings&)>> onTuningLoaded;

  // Scene-set data assets.
  std::shared_ptr<Game_Settings> GameSetting;
  std::shared_ptr<Game_Database> GameDatabase;
  std::vector<const IAP_Other_Data*> _commanderIAPDatas;

  const New_Building_Order* NewBuildingOrder();
  const New_Worker_Order* NewWorkerOrder();
  engine::Camera* Camera();
  float MaxDistance = 0.0f;
  int DefaultLayer = 0;
  int WorldUnitLayer = 0;
  PlatformSpec GetPlatformSpec();
  MuseumBuffController* GetMuseumBuffController() const { return museumBuffController_.get(); }

  AutoBattlerSetupData& GetCurrentAutoBattlerSetupData() { return currentAutoBattlerSetupData_; }
  void SetupAutoBattler(const std::string& stageName, const std::string& stageDescription, int maximumNormalUnit,
                        int maximumSpecialUnit, int maximumStage, int maximumLife,
                        const std::vector<AutoBattlerSetupData::RewardData>& rewardDatas, int opponentAmount);
  void OverrideMaxUnit(int normalUnit, int specialUnit);
  // The battle's unit lists, by character: used (still to come back), fallen hurt and fallen for
  // good. Kept across scene loads for the village, never saved.
  using UnitList = std::vector<AutoBattler_Launch::AutoBattlerUnitListData>;
  UnitList& AutoBattlerUsedUnitDatas() { return AutoBattler_Launch::autoBattlerUsedUnitDatas.Get(); }
  UnitList& AutoBattlerDeadDatas() { return AutoBattler_Launch::autoBattlerDeadDatas.Get(); }
  UnitList& AutoBattlerPermanentDeadDatas() { return AutoBattler_Launch::autoBattlerPermanentDeadDatas.Get(); }

  int GetBuilderActionCost(int index, const Object_Resources_Data* data) const;
  std::vector<engine::SpritePtr> GetMySprites(int world, int pack, worker_group::Classes classes, bool isMarble) const;
  std::vector<engine::SpritePtr> FlyingSprites() const;
  float FarestDistance();
  const IAP_Other_Data* CommanderIAPData() const;
  bool IsFeatureUnlock(Unlock_List::UnlockType unlockType) const;
  int RewardedAdMultiplier() const;
  bool IsGemTotemUpgradeBought() const;
  bool IsMainScene() const { return !IsAutoBattlerScene() && !IsMuseumInsideScene(); }
  bool IsAutoBattlerScene() const;
  bool IsMuseumInsideScene() const;

 private:
  // The fresh document prepared as a loaded one: world record, clamp, database preload.
  void Prepare(thornveil::Save& save);
  void DropWorldCaches();

  std::unique_ptr<thornveil::Save> save_;
  std::unique_ptr<MuseumBuffController> museumBuffController_;
  AutoBattlerSetupData currentAutoBattlerSetupData_;
  const New_Building_Order* newBuildingOrderCache_ = nullptr;
  const New_Worker_Order* newWorkerOrderCache_ = nullptr;
  engine::Handle<engine::Camera> camera_;
  PlatformSpec platformSpec_ = PlatformSpec::None;
  bool _isInitialized = false;
  engine::Subscription maxDistance_;
};

}  // namespace thornveil
