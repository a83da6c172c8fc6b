/*
 * Takes a scene from the loaded save to the running game and keeps the leave stamp from which time
 * away is measured. Start waits for the holder and the save; StartGameNow then works out the
 * seconds away, feeds them to the timed records and ends in OnTimePass, directly or through the
 * work-list replay. The pause and focus callbacks meet in OnAwayChanged, which saves on a leave
 * and calls OnFocus on a return. Both places that sum the time away write a new stamp right after,
 * so the same stretch is not counted twice.
 */
#include "game/presentation/flow/Play_Scene_Controller.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/Clock.hpp"
#include "engine/core/Random.hpp"
#include "engine/device/Device.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/prefs/Prefs.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/Ads.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Loader.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/museum/MuseumBuffController.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/camera/Camera_Lerp_Zoom.hpp"
#include "game/presentation/effects/Fade_Screen.hpp"
#include "game/presentation/flow/Timed_Records.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/shop/IAP_Controller.hpp"
#include "game/shop/IAP_Panel_Item.hpp"

namespace thornveil {

namespace {

constexpr const char* SESSION_COUNT_KEY = "sessionCount";

// Falls back to a default-constructed settings object while the holder or its settings are
// missing. That object is static, so the returned reference stays valid in this case too.
const GameSettingData& Tuning() {
  static const GameSettingData none{};
  auto* holder = DataHolder::Data();
  return holder && holder->GameSetting ? holder->GameSetting->gameSettingData : none;
}

// An empty string counts as blank, because all_of over no characters is true. The unsigned char
// parameter keeps isspace defined for bytes above 127.
bool IsBlank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void RemoveBlank(std::vector<std::string>& list) {
  // Walks from the back, so an erase shifts only entries that were already checked. Testing before
  // the decrement also ends the loop correctly on an empty list, although i is unsigned.
  for (std::size_t i = list.size(); i-- > 0;)
    if (IsBlank(list[i])) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
}

// Adds in long long so the sum cannot overflow, then bounds it: 14000 s stored plus 1000 s away
// makes 15000, kept as 14400, and a negative sum becomes 0.
int AddPassiveSeconds(int stack, int seconds) {
  long long sum = static_cast<long long>(stack) + seconds;
  return static_cast<int>(std::clamp<long long>(sum, 0, Play_Scene_Controller::MAX_PASSIVE_INCOME_SECOND));
}

// The length of the building-order list serves as the number of worlds; the constant stands in
// while there is no database.
int WorldCount(const Scriptable_Object_Holder& holder) {
  return holder.GameDatabase ? static_cast<int>(holder.GameDatabase->new_Building_Order.size())
                             : Scriptable_Object_Holder::WORLD_COUNT;
}

int FreeStaminaRequestPerUser(const Scriptable_Object_Holder* holder) {
  if (!holder) return 0;
  return holder->GameDatabase ? holder->GameDatabase->StaminaList().freeStaminaRequestPerUser
                              : holder->freeStaminaRequestPerUser;
}

bool IsAutoBattlerScene() {
  auto* holder = DataHolder::Data();
  return holder && holder->IsAutoBattlerScene();
}

}  // namespace

engine::InstanceSlot<Play_Scene_Controller> Play_Scene_Controller::Instance;

engine::Event<int, bool>& Play_Scene_Controller::onTimePassed() {
  static engine::Event<int, bool> e;
  return e;
}
engine::Event<>& Play_Scene_Controller::onInit() {
  static engine::Event<> e;
  return e;
}
engine::Event<>& Play_Scene_Controller::onFocus() {
  static engine::Event<> e;
  return e;
}
engine::Event<>& Play_Scene_Controller::onRefreshIAPPrice() {
  static engine::Event<> e;
  return e;
}

bool Play_Scene_Controller::IsBusy() {
  return Debugger::isReloadingScene || Scene_Modes::isPortalPanelWarping || Ads::isAdsDisplaying || IAP_Controller::isIAPDisplaying;
}

// ---------------------------------------------------------------- scene start

void Play_Scene_Controller::Awake() {
  Instance.Claim(this);
  shopEvents_ += IAP_Controller::onProductCatalogReady().Subscribe([] { onRefreshIAPPrice().Raise(); });
  // A purchase or an ad reward saves at once instead of waiting for the next leave. Passing true
  // keeps the fog masks out of that save, but the leave stamp is still renewed.
  shopEvents_ += IAP_Panel_Item::onGemIAPSuccessBought().Subscribe([this](int, std::string) { Save(nullptr, true); });
  shopEvents_ += IAP_Panel_Item::onAdSuccess().Subscribe([this](IAP_Panel_Item::AnalyticType) { Save(nullptr, true); });
  shopEvents_ += IAP_Panel_Item::onMoneyIAPSuccessBought().Subscribe(
      [this](const std::string&, const std::string&) { Save(nullptr, true); });
  fogStore_ = Scene_Events::onStoreFogTextures.Subscribe([this] { SaveFogTextures(); });
}

void Play_Scene_Controller::Start() { _waitHolder = StartRoutine(WaitForHolder()); }

void Play_Scene_Controller::OnDestroy() {
  // Handlers that capture this are dropped here, so no later event calls into a destroyed
  // component.
  shopEvents_.Clear();
  fogStore_.Reset();
  Instance.Release(this);
}

engine::Routine Play_Scene_Controller::WaitForHolder() {
  // StartGameNow returns without a retry when the holder or the save is missing, so the wait
  // covers both, and also a load that is still running.
  co_await engine::WaitUntil{[] { return DataHolder::Data() && SaveStatic::Save() && !Scriptable_Object_Holder::isSaveLoading; }};
  StartGameNow();
}

void Play_Scene_Controller::StampUnfocus(thornveil::Save& save) {
  save.save_Time_Inventory.SetDateTimeOnUnfocusGame(engine::Clock::UtcNow());
  // The world's stamp is copied from the time record rather than read from the clock a second
  // time, so the two agree to the instant.
  if (Save::Data* w = save.GetWorldData(-1)) w->SetDateTimeOnUnfocusGame(save.save_Time_Inventory.dtOnUnfocusGame);
}

void Play_Scene_Controller::CreateWorldRecord(thornveil::Save& save, int world) {
  save.InitializeWorldData(world, FreeStaminaRequestPerUser(DataHolder::Data()));
  Save::Data* w = save.GetWorldData(world);
  if (!w) return;
  // Replaces the whole store, so a world whose progress must be kept may not be passed here. The
  // starting food goes in afterwards, as this reset would remove it.
  w->inventory = Inventory{};
  w->inventory.StorageStore(Tuning().initialFood, CurrencyType::Food);
  w->aggressiveBeastTimer = Tuning().aggressiveBeastSpawnTimer;
}

void Play_Scene_Controller::StartGameNow() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  if (!holder || !SaveStatic::Save()) return;
  thornveil::Save& save = holder->Save();
  const GameSettingData& tuning = Tuning();

  engine::Prefs::SetInt(SESSION_COUNT_KEY, engine::Prefs::GetInt(SESSION_COUNT_KEY, 0) + 1);
  save.NullCheck();
  // Decided on the day of the last leave, before this start stamps a new one.
  const bool isDailyResetDue = save.IsDailyResetDue(engine::Clock::LocalCivil());

  // Being initialized is not enough: until cutscene 0 is in the watched list, the save is treated
  // as a new game and the else branch sets up world 0 again.
  const bool isRunningGame =
      save.isInitialize && std::find(save.cutSceneWatched.begin(), save.cutSceneWatched.end(), 0) != save.cutSceneWatched.end();
  if (isRunningGame) {
    // The index -1 in the calls below stands for the current world, so a stored world outside the
    // known range has to be corrected before the record is looked up.
    if (save.currentWorld < 0 || save.currentWorld >= WorldCount(*holder)) save.currentWorld = 0;
    if (!save.GetWorldData(-1)) CreateWorldRecord(save, save.currentWorld);
    Save::Data& w = *save.GetWorldData(-1);
    w.NullCheck();

    // Without a readable leave stamp no time passes, rather than the last time away again. An
    // arrival through a portal counts from the leave its switch stamped save-wide, not from the
    // target world's own last leave: only the switch itself is time away.
    save.save_Time_Inventory.totalSecondPassed = 0;
    save.save_Time_Inventory.CalculateTimePassed(Scene_Modes::isPortalWarping ? save.save_Time_Inventory.dtOnUnfocusGame
                                                                              : w.DateTimeOnUnfocusGame());
    // Must follow the sum above, because it overwrites the very stamp that was measured from.
    StampUnfocus(save);
    save.bossPieceInventory.ReloginHelper();

    const int s = save.save_Time_Inventory.totalSecondPassed;
    const float t = static_cast<float>(s);
    lastStartSecondPassed = s;
    // With three worlds, records for worlds 0 and 2, and 90 s away, the list ends as 90, -1, 90.
    // Records with an index outside the list are passed over.
    std::vector<int> perWorld(static_cast<std::size_t>(WorldCount(*holder)), -1);
    for (const auto& d : save.datas)
      if (d.world >= 0 && d.world < static_cast<int>(perWorld.size())) perWorld[static_cast<std::size_t>(d.world)] = s;
    lastStartWorldSecondPassed = std::move(perWorld);
    // The records of all worlds advance before the event is raised, so its listeners find them
    // already up to date.
    LoopAllWorldTimePassed(t, false);
    onTimePassed().Raise(s, false);

    // Has to run before this start's seconds are added: the old save-wide stack is copied into
    // each world, and only then does the current world gain its time away. In the reverse order
    // the copy would overwrite the gain.
    if (!save.isPassiveIncomeMigrated) {
      for (auto& d : save.datas) d.passiveIncomeSecondStack = save.passiveIncomeSecondStack;
      save.isPassiveIncomeMigrated = true;
    }
    w.passiveIncomeSecondStack = AddPassiveSeconds(w.passiveIncomeSecondStack, s);

    Timed_Records::StartOfGame(save, t);
  } else {
    CreateWorldRecord(save, 0);
    lastStartSecondPassed = 0;
    // Holds at least one element, so the write to index 0 is valid even when the database lists no
    // worlds. World 0 gets 0 rather than -1, since its record was made just above.
    std::vector<int> perWorld(static_cast<std::size_t>(std::max(WorldCount(*holder), 1)), -1);
    perWorld[0] = 0;
    lastStartWorldSecondPassed = std::move(perWorld);
    save.portal_Inventory.AddData(0);
    save.portal_Inventory.Unlock(0);
    save.save_Time_Inventory.SetDateTimeOnFirstTimeInstall();
    save.freeFromAdDuration = FREE_FROM_AD_FRESH_START_GAME;
    save.skipAdDuration = FREE_FROM_AD_FRESH_START_GAME;
    save.isInitialize = true;
  }

  if (save.firstTimeVersion.empty()) save.firstTimeVersion = engine::Device::Facts().appVersion;
  // The portal flag is handed over to the camera flag and cleared. It is needed up to this point,
  // because the time-away sum above chooses its stamp by it; left set, the next start would be
  // taken for a portal arrival too.
  isCameraZoomWorldSwitching = Scene_Modes::isPortalWarping;
  Scene_Modes::isPortalWarping = false;
  // The reset follows the elapsed time, so it has the last word on a record that both of them
  // change.
  if (isDailyResetDue) save.DayChanged();
  save.iap_Inventory.PauseTimeOut();

  if (Save::Data* w = save.GetWorldData(-1)) {
    // With the flag set the wait is drawn at random between the two bounds, otherwise it is the
    // fixed cooldown; the speed timer below works the same way. Both are armed after
    // Timed_Records::StartOfGame, whose wiseman step deletes the time-out of a visitor left
    // waiting.
    if (save.isFirstWisemanPass)
      w->wiseman_Inventory.AddTimeOut(
          "wiseman", engine::Random::Range(tuning.wisemanAdditionalCooldownMin, tuning.wisemanAdditionalCooldownMax), true,
          false, false);
    else
      w->wiseman_Inventory.AddTimeOut("wiseman", tuning.wisemanCooldown, true, true, false);
    if (save.isFirstWisemanSpeedPass)
      w->wiseman_Inventory.AddTimeOut("wisemanSpeedTimer",
                                      engine::Random::Range(tuning.wisemanSpeedAdditionalCooldownMin,
                                                            tuning.wisemanSpeedAdditionalCooldownMax),
                                      true, false, false);
    else
      w->wiseman_Inventory.AddTimeOut("wisemanSpeedTimer", tuning.wisemanSpeedCooldown, true, true, false);
  }

  RunMigrations(save);
  RemoveBlank(save.readyToUnlockedFeatures);
  RemoveBlank(save.unlockedFeatures);
  save.save_Time_Inventory.SetDateTimeOnEnterGame();

  // An auto-battler scene replays no work lists, so the start is finished directly. Elsewhere
  // OnTimePass is handed to the replay as its callback, which ties onInit to the end of the
  // replay.
  if (IsAutoBattlerScene()) {
    OnTimePass();
    return;
  }
  Save_Work_Lists::TimePass(static_cast<float>(save.save_Time_Inventory.totalSecondPassed), &save,
                            [this] { OnTimePass(); }, false);
}

// Each flagged block moves one piece of save-wide data into the world records and then sets its
// flag, so a second run leaves later progress in those records untouched.
void Play_Scene_Controller::RunMigrations(thornveil::Save& save) {
  Save::Data* w0 = save.GetWorldData(0);
  // Done by the load already; kept for a save handed over without one.
  save.MigrateGem();
  // Each world gets explorerCount new workers, numbered by the size of its list at that moment. As
  // the list grows, an empty world and a count of 3 give the strings 0, 1 and 2, while a world
  // that already has two explorers continues from 2.
  if (!save.isExplorerMigrated) {
    for (auto& d : save.datas)
      for (int i = 0; i < save.explorerCount; ++i)
        d.explorerWorkers.AddWorker(worker_group::Classes::Explorer, std::to_string(d.explorerWorkers.datas.size()), "",
                                    false, "", false, false, worker_group::SubClasses::None);
    save.isExplorerMigrated = true;
  }
  if (!save.isMuseumMigrated) {
    // Copies three fields into a new inventory, so everything else in world 0's museum begins at
    // its defaults. Other worlds are not touched.
    if (w0) {
      Museum_Inventory m;
      m.artifactUIDs = save.museum_Inventory.artifactUIDs;
      m.seenArtifactUIDs = save.museum_Inventory.seenArtifactUIDs;
      m.isOrderToBuild = save.museum_Inventory.isOrderToBuild;
      w0->museum_Inventory = std::move(m);
    }
    save.isMuseumMigrated = true;
  }
  if (!save.isFirstHouseBuiltUIDMigrated) {
    if (w0) w0->firstHouseBuiltUID = save.firstHouseBuiltUID;
    save.isFirstHouseBuiltUIDMigrated = true;
  }
}

void Play_Scene_Controller::LoopAllWorldTimePassed(float timePassed, bool isFromFocus) {
  thornveil::Save* save = SaveStatic::Save();
  if (!save) return;
  Timed_Records::EveryWorldAway(*save, timePassed, isFromFocus);
}

void Play_Scene_Controller::OnTimePass() {
  // The museum buffs are calculated before onInit, so its listeners can rely on them. The holder's
  // controller is preferred, and the scene's own instance is used when the holder has none.
  if (auto* holder = DataHolder::Data(); holder && holder->GetMuseumBuffController())
    holder->GetMuseumBuffController()->Calculate();
  else if (MuseumBuffController::Instance)
    MuseumBuffController::Instance->Calculate();
  // Set before the event, so a listener that asks IsGameStarted already gets true. It also opens
  // the way for the save in OnApplicationQuit.
  _isGameStarted = true;
  onInit().Raise();
  // A damaged save file was kept aside: the player should know whether an older copy was loaded
  // or the game is new.
  if (ToastMessage::Instance && Save_Loader::TakeSetAsideNotice())
    ToastMessage::Instance->Show(
        engine::Localization::GetTranslation(Save_Loader::LastLoadFoundACopy() ? "save_recovered_warning"
                                                                               : "save_not_recovered_warning"),
        ToastMessage::ToastStyle::Negative, SAVE_RECOVERED_TOAST_SECONDS);
  // A portal arrival plays in three stages: blue screen and close zoom now, fade-out and zoom back
  // after 2 s, flag and fade colour restored another 5 s later. The flag therefore stays true for
  // about 7 s after this point.
  if (isCameraZoomWorldSwitching) {
    if (Fade_Screen* fade = Fade_Screen::Instance.Get()) {
      fade->SetColor(Fade_Screen::ColorType::blue);
      fade->Fade(true, 0.0f);
    }
    if (Camera_Lerp_Zoom::Instance) Camera_Lerp_Zoom::Instance->Zoom(7.0f, 0.0f, 0.0f, false);
    Invoke("DoneWorldSwitchingCameraZoom", 2.0f, [this] { DoneWorldSwitchingCameraZoom(); });
  }
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayForestAmbience();
}

void Play_Scene_Controller::DoneWorldSwitchingCameraZoom() {
  Scene_Events::onWorldSwitchArrival.Raise(true);
  if (Fade_Screen* fade = Fade_Screen::Instance.Get()) fade->Fade(false, 2.0f);
  if (Camera_Lerp_Zoom::Instance) Camera_Lerp_Zoom::Instance->Zoom(15.0f, 4.0f, 0.0f, false);
  Invoke("DoneWorldSwitchingCameraZoom2", 5.0f, [this] { DoneWorldSwitchingCameraZoom2(); });
}

void Play_Scene_Controller::DoneWorldSwitchingCameraZoom2() {
  // Cleared before the event, so listeners told that the arrival is over also read the flag as
  // false.
  isCameraZoomWorldSwitching = false;
  Scene_Events::onWorldSwitchArrival.Raise(false);
  if (Fade_Screen* fade = Fade_Screen::Instance.Get()) fade->SetColor(Fade_Screen::ColorType::black);
}

// ---------------------------------------------------------------- save, away and back

void Play_Scene_Controller::Save(std::function<void()> callback, bool isSkipFog) {
  thornveil::Save* save = SaveStatic::Save();
  if (!save || !save->GetWorldData(-1)) {
    // Callers such as the exit panel wait for the callback; nothing to write is still an end.
    if (callback) callback();
    return;
  }
  // The stamp and the masks have to be in the save before SaveGameProgress is called; set
  // afterwards, they could miss this write.
  StoreLeave(*save, isSkipFog);
  save->SaveGameProgress(std::move(callback));
}

void Play_Scene_Controller::StoreLeave(thornveil::Save& save, bool isSkipFog) {
  StampUnfocus(save);
  if (!isSkipFog) SaveFogTextures();
}

// Changes only the save in memory and leaves the writing to the caller. Without a controller, a
// save or a current world record it does nothing.
void Play_Scene_Controller::StampLeave(bool isSkipFog) {
  Play_Scene_Controller* play = Instance.Get();
  thornveil::Save* save = SaveStatic::Save();
  if (play && save && save->GetWorldData(-1)) play->StoreLeave(*save, isSkipFog);
}

// Falls through three cases: the controller's Save, a plain write of the save, or the bare
// callback. Each one passes the callback on or runs it, so a caller that changes scene from it is
// not left waiting when there is no save.
void Play_Scene_Controller::SaveBeforeSceneSwitch(std::function<void()> callback) {
  if (Play_Scene_Controller* play = Instance.Get()) {
    play->Save(std::move(callback), false);
    return;
  }
  if (thornveil::Save* save = SaveStatic::Save()) {
    save->SaveGameProgress(std::move(callback));
    return;
  }
  if (callback) callback();
}

void Play_Scene_Controller::SaveFogTextures() {
  for (const auto& tile : fows)
    if (tile) tile->SaveTexture2D();
}

void Play_Scene_Controller::OnApplicationPause(bool paused) {
  if (Tap_Blocker::Instance) Tap_Blocker::Instance->Unblock();
  if (!paused && IAP_Controller::Instance) IAP_Controller::Instance->NotifyAppFocusRegained();
  OnAwayChanged(paused);
}

void Play_Scene_Controller::OnApplicationFocus(bool focused) {
  if (focused) {
    if (Ads::isAdsDisplaying) Ads::OnBackToGame();
    if (IAP_Controller::Instance) IAP_Controller::Instance->NotifyAppFocusRegained();
  }
  OnAwayChanged(!focused);
}

void Play_Scene_Controller::OnApplicationQuit() {
  // A paused app was already dealt with by OnAwayChanged, so a second save here would only move
  // its leave stamp. Before the game has started, the time away may not have been applied yet, and
  // a new stamp would lose it.
  if (!_isGameStarted || _isPaused || Debugger::isReloadingScene || Scene_Modes::isPortalPanelWarping) return;
  Save(nullptr, false);
  Save_Writer::Instance().WaitForIdle();
}

void Play_Scene_Controller::OnAwayChanged(bool isAway) {
  // Pause and focus can both report the same leave or return. The second report finds the state
  // unchanged and stops here, so one leave saves once and one return counts once.
  if (isAway == _isPaused) return;
  // Recorded before the reload and warp check, so the next report is compared with the real state
  // even when this one is not acted on.
  _isPaused = isAway;
  const bool isDialog = Ads::isAdsDisplaying || IAP_Controller::isIAPDisplaying;
  // A scene reload or a portal warp owns the save and the scene: leaves and returns are theirs.
  if (Debugger::isReloadingScene || Scene_Modes::isPortalPanelWarping) return;
  if (isAway) {
    Save(nullptr, false);
    // Kept from the moment of the leave, because the dialog may be gone when the app returns. One
    // of the two flags is set: a plain leave leads to OnFocus, a leave under a dialog only to a
    // new stamp.
    _isLeftDuringDialog = isDialog;
    _isReadyToFocus = !isDialog;
    return;
  }
  if (_isReadyToFocus) {
    _isReadyToFocus = false;
    OnFocus();
  } else if (_isLeftDuringDialog) {
    _isLeftDuringDialog = false;
    // Moves the stamp up to now, which drops the seconds spent in the dialog from any later sum.
    if (thornveil::Save* save = SaveStatic::Save()) StampUnfocus(*save);
  }
}

void Play_Scene_Controller::OnFocus() {
  if (Tap_Blocker::Instance) Tap_Blocker::Instance->Unblock();
  if (Ads::isAdsDisplaying) return;
  if (IAP_Controller::Instance) IAP_Controller::Instance->TryInitialize();
  onRefreshIAPPrice().Raise();

  thornveil::Save* save = DataHolder::Data() ? SaveStatic::Save() : nullptr;
  if (!save || !save->GetWorldData(-1)) return;
  // Cleared first, so a stamp that cannot be read counts as no time away instead of repeating the
  // previous total.
  save->save_Time_Inventory.totalSecondPassed = 0;
  save->save_Time_Inventory.CalculateTimePassed(save->GetWorldData(-1)->DateTimeOnUnfocusGame());
  StampUnfocus(*save);

  const int s = save->save_Time_Inventory.totalSecondPassed;
  // The stamp has already moved, so a short absence is dropped rather than carried over: two
  // absences just under the limit do not add up to a counted one.
  if (s < SettingConst::MIN_UNFOCUS_SECOND) return;
  const float t = static_cast<float>(s);
  LoopAllWorldTimePassed(t, true);
  onTimePassed().Raise(s, true);

  Save::Data& w = *save->GetWorldData(-1);
  w.passiveIncomeSecondStack = AddPassiveSeconds(w.passiveIncomeSecondStack, s);
  save->save_Time_Inventory.SetDateTimeOnEnterGame();
  // onFocus is raised through the replay's callback, so an auto-battler scene passes the time away
  // without raising it.
  if (!IsAutoBattlerScene()) Save_Work_Lists::TimePass(t, save, [] { onFocus().Raise(); }, true);
  Timed_Records::ReturnFromAway(*save, t);
}

}  // namespace thornveil
