/*
 * Owns the loaded save document and answers the scenes' questions about it from the save and the
 * design data. Start claims the single slot, fills in missing design data and asks for the save;
 * the answer comes back through OnSaveLoaded, which installs the document, has Prepare make it
 * playable and only then lowers isSaveLoading. ResetSave sends a blank document through the same
 * two steps. The queries further down read currentWorld and GameDatabase at the time of the call,
 * and give an empty, null or fallback answer while there is no database.
 */
#include "game/foundation/Scriptable_Object_Holder.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/device/Device.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Layers.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/New_Building_Order.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/Battle_Scene_Link.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Load_Scene_Flags.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/museum/MuseumBuffController.hpp"
#include "game/shop/IAP_Other_Data.hpp"

namespace thornveil {

Scriptable_Object_Holder::Scriptable_Object_Holder()
    : save_(std::make_unique<thornveil::Save>()), museumBuffController_(std::make_unique<MuseumBuffController>()) {}

Scriptable_Object_Holder::~Scriptable_Object_Holder() {
  // Both globals are cleared only while they still point here, so a duplicate going away does not
  // unhook the live holder. save_ is freed after this body ends, which would leave SaveStatic
  // dangling.
  if (SaveStatic::Save() == save_.get()) SaveStatic::SetSave(nullptr);
  if (DataHolder::Data() == this) DataHolder::SetData(nullptr);
}

void Scriptable_Object_Holder::Start() {
  newBuildingOrderCache_ = nullptr;
  newWorkerOrderCache_ = nullptr;
  DefaultLayer = engine::Layers::NameToLayer("Default");
  WorldUnitLayer = engine::Layers::NameToLayer("WorldUnit");
  // A second Start on the same object skips the claim and the subscription but still loads the
  // save again.
  if (!_isInitialized) {
    _isInitialized = true;
    // A duplicate destroys itself before it touches the loading flag: it loads nothing, so it
    // must not leave the splash scene waiting for a load that never ends.
    if (!Instance.ClaimFirst(this)) return;
    DataHolder::SetData(this);
    engine::DontDestroyOnLoad(&gameObject());
    maxDistance_ = Scene_Events::onZoneMaxDistanceChanged.Subscribe([this](float d) { MaxDistance = d; });
  }
  // A duplicate whose Start runs again no longer enters the block above, so it is turned away
  // here.
  if (Instance.Get() != this) return;
  // Design data is read only when the scene set neither asset; one of the two being set is enough
  // to skip it. When the read fails both stay null and the save is loaded all the same.
  if (!GameDatabase && !GameSetting && !designDataFolder->empty()) LoadDesignData();
  // Raised before the request, because a callback that ran inside LoadGame would otherwise have
  // its lowered flag raised again for good.
  isSaveLoading = true;
  LoadGame();
}

// Both files are read into locals and the members change only after both succeed, so a failure
// never leaves a new database beside old tuning values.
bool Scriptable_Object_Holder::LoadDesignData() {
  std::string error;
  auto database = Game_Database::LoadFromFile(designDataFolder.Get() / "Game_Database.json", error);
  if (!database) {
    engine::Log::Warning("Scriptable_Object_Holder >> LoadDesignData: " + error);
    return false;
  }
  auto settings = std::make_shared<Game_Settings>();
  if (!settings->LoadFromFile(designDataFolder.Get() / "Game_Settings.json", error)) {
    engine::Log::Warning("Scriptable_Object_Holder >> LoadDesignData: " + error);
    return false;
  }
  // The hook changes the settings while they are still local, so nobody reading GameSetting sees
  // the values from before it.
  if (onTuningLoaded.Get()) onTuningLoaded(*settings);
  GameDatabase = std::move(database);
  GameSetting = std::move(settings);
  return true;
}

// Reads into throwaway objects and is static, so it can run before a holder exists. The first file
// that fails ends the check, and the second is then not looked at.
bool Scriptable_Object_Holder::CheckDesignData(std::string& error) {
  if (!Game_Database::LoadFromFile(designDataFolder / "Game_Database.json", error)) return false;
  Game_Settings settings;
  return settings.LoadFromFile(designDataFolder / "Game_Settings.json", error);
}

void Scriptable_Object_Holder::OnDestroy() {
  // The subscribed lambda holds a bare this, so it has to be dropped before the object goes.
  maxDistance_.Reset();
  Instance.Release(this);
}

// The new document is moved into the existing object instead of replacing it, so the address in
// SaveStatic and references from Save() stay valid across a load or a reset. Pointers to world
// records inside the old document do not.
void Scriptable_Object_Holder::SetSave(thornveil::Save save) {
  *save_ = std::move(save);
  SaveStatic::SetSave(save_.get());
}

// Looked up each time: a world's record moves when the list of worlds grows (a new world started),
// so a kept pointer would outlive it.
thornveil::Save::Data* Scriptable_Object_Holder::SaveData() { return save_->GetWorldData(-1); }

// The callback keeps a bare this, so the holder must outlive the load.
void Scriptable_Object_Holder::LoadGame() {
  thornveil::Save::LoadGameProgress([this](thornveil::Save s) { OnSaveLoaded(std::move(s)); });
}

// Makes a document fit for play, whether loaded or blank. The order matters: the world number is
// put in range, then that world gets its record, and the database preloads last, when it can rely
// on both.
void Scriptable_Object_Holder::Prepare(thornveil::Save& save) {
  const int worlds = GameDatabase ? static_cast<int>(GameDatabase->new_Building_Order.size()) : WORLD_COUNT;
  // With three worlds, 0 to 2 are kept, while -1 or 3 falls back to 0.
  if (save.currentWorld < 0 || save.currentWorld >= worlds) save.currentWorld = 0;
  bool introSeen = false;
  for (int c : save.cutSceneWatched) introSeen |= c == 0;
  // Chooses the world that must have a record: the current one only if the save is initialised and
  // cut-scene 0 has been watched, otherwise world 0. With currentWorld 2 and watched scenes {0, 3}
  // it is 2; with {3} alone it is 0.
  int world = save.isInitialize && introSeen ? save.currentWorld : 0;
  const int freeRequests = GameDatabase ? GameDatabase->StaminaList().freeStaminaRequestPerUser : freeStaminaRequestPerUser;
  // A record that exists is left as it is; the free requests are handed out only when a new one is
  // made.
  if (!save.GetWorldData(world)) save.InitializeWorldData(world, freeRequests);
  // Before the loading flag drops: the store grants waiting purchases as soon as it does.
  save.MigrateGem();
  if (GameDatabase) GameDatabase->LoadNow(save);
  if (preloadDatabase) preloadDatabase(save);
}

// Prepare gets *save_ and not the parameter, which has been moved from by then.
void Scriptable_Object_Holder::OnSaveLoaded(thornveil::Save save) {
  SetSave(std::move(save));
  Prepare(*save_);
  isSaveLoading = false;
}

void Scriptable_Object_Holder::ResetSave() {
  // A running write ends first and a waiting one is dropped, so no write can put the old game
  // back after the files are gone.
  Save_Writer::Instance().CancelPendingAndWait();
  // The next scene switch runs the first-run check again, so terms and consent are asked anew.
  Load_Scene_Flags::isDeletingAccount = true;
  Load_Scene_Flags::isInit = false;
  SetSave(thornveil::Save());
  Prepare(*save_);
  // The cached orders may belong to the world the old game was in.
  DropWorldCaches();
  // The qualified name reaches the document class's static; a bare ResetSave() would call this
  // method again without end.
  thornveil::Save::ResetSave();
}

void Scriptable_Object_Holder::DropWorldCaches() {
  newBuildingOrderCache_ = nullptr;
  newWorkerOrderCache_ = nullptr;
}

// The caches go first, before the database check, so orders of the previous world are forgotten
// even when there is nothing to load.
void Scriptable_Object_Holder::LoadWorldSprite() {
  DropWorldCaches();
  if (!GameDatabase) return;
  GameDatabase->LoadResourceSprite(save_->currentWorld);
  GameDatabase->LoadWorldSprite(*save_, -1);
}

// The cache does not record which world it was filled for, so after currentWorld changes it keeps
// giving the old world's order until LoadWorldSprite or another drop clears it. A null result is
// not remembered and is looked up again on the next call.
const New_Building_Order* Scriptable_Object_Holder::NewBuildingOrder() {
  if (!newBuildingOrderCache_ && GameDatabase) newBuildingOrderCache_ = GameDatabase->NewBuildingOrder(save_->currentWorld);
  return newBuildingOrderCache_;
}

const New_Worker_Order* Scriptable_Object_Holder::NewWorkerOrder() {
  if (!newWorkerOrderCache_ && GameDatabase) newWorkerOrderCache_ = GameDatabase->NewWorkerOrder(save_->currentWorld);
  return newWorkerOrderCache_;
}

engine::Camera* Scriptable_Object_Holder::Camera() {
  // Looked up again whenever the handle is empty; the result can be null when there is no main
  // camera.
  if (!camera_) camera_ = engine::Camera::Main();
  return camera_.Get();
}

Scriptable_Object_Holder::PlatformSpec Scriptable_Object_Holder::GetPlatformSpec() {
  // None stands for not measured yet, so the device is asked once. 3072 MB and up is High, 2049 to
  // 3071 is Medium, and 2048 or less is Low.
  if (platformSpec_ == PlatformSpec::None) {
    const int mb = engine::Device::Facts().systemMemoryMB;
    platformSpec_ = mb >= 3072 ? PlatformSpec::High : mb > 2048 ? PlatformSpec::Medium : PlatformSpec::Low;
  }
  return platformSpec_;
}

void Scriptable_Object_Holder::SetupAutoBattler(const std::string& stageName, const std::string& stageDescription,
                                                int maximumNormalUnit, int maximumSpecialUnit, int maximumStage,
                                                int maximumLife,
                                                const std::vector<AutoBattlerSetupData::RewardData>& rewardDatas,
                                                int opponentAmount) {
  // Starting from a fresh value resets each field not passed in, so nothing carries over from the
  // previous battle.
  AutoBattlerSetupData d;
  d.stageName = stageName;
  d.stageDescription = stageDescription;
  d.maximumNormalUnit = maximumNormalUnit;
  d.maximumSpecialUnit = maximumSpecialUnit;
  d.maximumStage = maximumStage;
  d.maximumLife = maximumLife;
  d.rewardDatas = rewardDatas;
  d.opponentAmount = opponentAmount;
  currentAutoBattlerSetupData_ = std::move(d);
}

// Must follow SetupAutoBattler, which replaces the whole setup and these two limits with it.
void Scriptable_Object_Holder::OverrideMaxUnit(int normalUnit, int specialUnit) {
  currentAutoBattlerSetupData_.maximumNormalUnit = normalUnit;
  currentAutoBattlerSetupData_.maximumSpecialUnit = specialUnit;
}

// Asks the database directly, since a const method cannot fill the cache. Without an order the
// base cost is 0. A small decoration with base cost 3 and multiplier 0.5 comes to 1.5 and is cut
// to 1.
int Scriptable_Object_Holder::GetBuilderActionCost(int index, const Object_Resources_Data* data) const {
  const New_Building_Order* order = GameDatabase ? GameDatabase->NewBuildingOrder(save_->currentWorld) : nullptr;
  float cost = order ? order->GetCost(index) : 0.0f;
  if (data && data->buildingsType == Object_Resources_Data::BuildingsType::Decoration) {
    if (GameSetting) {
      const auto& g = GameSetting->gameSettingData;
      switch (data->objectSize) {
        case Object_Resources_Data::ObjectSize::Small: cost *= g.smallBuildingCostMultiplier; break;
        case Object_Resources_Data::ObjectSize::Medium: cost *= g.mediumBuildingCostMultiplier; break;
        case Object_Resources_Data::ObjectSize::Large: cost *= g.largeBuildingCostMultiplier; break;
      }
    }
    // Only decorations have this floor. It comes before the cut to a whole number, which would
    // turn 0.5 into 0 and make the action free.
    if (cost < 1.0f) cost = 1.0f;
  }
  return static_cast<int>(std::trunc(cost));
}

// Class picks the table, world picks the skin and pack picks the row. Classes not named below, and
// a Miner with isMarble, get the marble tables; isMarble has no effect on other classes.
std::vector<engine::SpritePtr> Scriptable_Object_Holder::GetMySprites(int world, int pack, worker_group::Classes classes,
                                                                      bool isMarble) const {
  if (!GameDatabase) return {};
  const Game_Database& db = *GameDatabase;
  using C = worker_group::Classes;
  const std::vector<Game_Database::SpirtePack>* packs = &db.marbleSpirtePacks;
  const std::vector<Game_Database::SkinData>* skins = &db.marbleSkinDatas;
  if (classes == C::Miner && !isMarble) {
    packs = &db.rockSpirtePacks;
    skins = &db.rockSkinDatas;
  } else if (classes == C::Woodcutter) {
    packs = &db.treeSpirtePacks;
    skins = &db.treeSkinDatas;
  } else if (classes == C::Harvester) {
    packs = &db.bushSpirtePacks;
    skins = &db.bushSkinDatas;
  } else if (classes == C::Farmer) {
    packs = &db.farmSpirtePacks;
    skins = &db.farmSkinDatas;
  }
  // World 0 uses the base packs and later worlds use skins shifted by one: world 2 with pack 0
  // reads entry 0 of skins[1]. A world without a skin gives an empty list, not the base sprites.
  if (world > 0) {
    if (static_cast<std::size_t>(world - 1) >= skins->size()) return {};
    packs = &(*skins)[world - 1].spirtePacks;
  }
  if (pack < 0 || static_cast<std::size_t>(pack) >= packs->size()) return {};
  return (*packs)[pack].GetSprites();
}

std::vector<engine::SpritePtr> Scriptable_Object_Holder::FlyingSprites() const {
  std::vector<engine::SpritePtr> out;
  if (!GameDatabase) return out;
  for (const auto& d : GameDatabase->FlyEffectDatabases())
    out.push_back(d.GetIcon(save_->currentWorld, icon_element::IconWeight::icon_30px));
  return out;
}

float Scriptable_Object_Holder::FarestDistance() {
  auto* data = SaveData();
  return data ? data->farestDistance : DEFAULT_FAREST_DISTANCE;
}

const IAP_Other_Data* Scriptable_Object_Holder::CommanderIAPData() const {
  const int w = save_->currentWorld;
  if (w < 0) return nullptr;
  // A list set on the holder wins even when it is too short: with two entries, world 2 gets null
  // and the database is not asked.
  if (static_cast<std::size_t>(w) < _commanderIAPDatas.size()) return _commanderIAPDatas[w];
  // Without a list of its own the holder takes the database's: each world's product by uid.
  const bool fromDatabase = _commanderIAPDatas.empty() && GameDatabase;
  if (fromDatabase && static_cast<std::size_t>(w) < GameDatabase->commanderIAPUids.size())
    return GameDatabase->GetIAPOtherData(GameDatabase->commanderIAPUids[w]);
  return nullptr;
}

// The save stores the row's unlockFeature, not the enum value, so the table translates first. A
// missing database or row counts as locked.
bool Scriptable_Object_Holder::IsFeatureUnlock(Unlock_List::UnlockType unlockType) const {
  if (!GameDatabase) return false;
  const Unlock_List::Data* row = GameDatabase->UnlockList().GetData(unlockType);
  if (!row) return false;
  const auto& unlocked = save_->unlockedFeatures;
  return std::find(unlocked.begin(), unlocked.end(), row->unlockFeature) != unlocked.end();
}

int Scriptable_Object_Holder::RewardedAdMultiplier() const { return save_->iap_Inventory.IsBought("IAP_044") ? 2 : 1; }

bool Scriptable_Object_Holder::IsGemTotemUpgradeBought() const {
  // The product id is built from the current world, so the answer can change with a world switch.
  return save_->iap_Inventory.IsBought("IAP_043" + SettingConst::GetWorldIapUid(save_->currentWorld));
}

bool Scriptable_Object_Holder::IsAutoBattlerScene() const { return static_cast<bool>(Battle_Scene_Link::Current); }

// The interior's own controller comes with the museum; until then its build index tells.
bool Scriptable_Object_Holder::IsMuseumInsideScene() const {
  auto* e = engine::Engine::CurrentOrNull();
  // The number is a position in the build's scene order and must follow it if scenes are moved.
  // Without an engine the answer is false, so IsMainScene then depends on the battle link alone.
  return e && e->ActiveSceneIndex() == 12;
}

}  // namespace thornveil
