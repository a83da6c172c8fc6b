#pragma once
// The one controller of every playable scene. At scene start it runs the start of the game on
// the loaded save (session count, forward fixes, time away to every timed record, daily reset,
// migrations, offline replay of the work lists) and then announces onInit. While the scene
// runs it saves whenever the app goes away and, on a return after at least MIN_UNFOCUS_SECOND,
// passes the time away again and announces onFocus.
#include <functional>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "game/presentation/flow/Fog_Texture_Holder.hpp"

namespace thornveil {

class Save;

class Play_Scene_Controller : public engine::Component {
 public:
  static constexpr float SAVE_RECOVERED_TOAST_SECONDS = 4.0f;
  static constexpr float FREE_FROM_AD_FRESH_START_GAME = 0.0f;
  static constexpr int MAX_PASSIVE_INCOME_SECOND = 14400;
  static constexpr float MAX_FREE_SPEED_BOOST_TIMER = 900.0f;

  static engine::InstanceSlot<Play_Scene_Controller> Instance;
  // The scene was entered through a portal; the arrival camera show runs.
  static inline engine::RunValue<bool> isCameraZoomWorldSwitching = false;

  using OnTimePassed = void(int secondPassed, bool isFromFocus);
  using NoArg = void();
  static engine::Event<int, bool>& onTimePassed();
  static engine::Event<>& onInit();
  static engine::Event<>& onFocus();
  static engine::Event<>& onRefreshIAPPrice();

  // The scene's fog tiles, whose masks go into every save that does not skip the fog.
  std::vector<engine::Handle<Fog_Texture_Holder>> fows;

  // Saves the game now; the callback runs once the save is handled (at once when there is none).
  void Save(std::function<void()> callback, bool isSkipFog);
  // The save before leaving for another scene: through the scene's controller, so the leave is
  // stamped and the fog stored and the next scene's start counts only the trip, else plainly.
  static void SaveBeforeSceneSwitch(std::function<void()> callback);
  // Has every tile in fows store its mask into the save.
  void SaveFogTextures();
  // What a save as a leave writes into the current world's record and the save-wide time record
  // before the file is written: the leave stamp and, unless skipped, the fog masks. A world
  // switch runs it for the world it leaves, before the save's current world changes.
  static void StampLeave(bool isSkipFog);
  // A world's record for its first start (made when it has none): a fresh store holding only the
  // starting food, and the beast timer armed.
  static void CreateWorldRecord(thornveil::Save& save, int world);
  // The seconds the last start of the game passed, save-wide and to each world record (by world
  // index; -1 for a world that had no record then). Run-wide, for the run summary.
  static inline engine::RunValue<int> lastStartSecondPassed = 0;
  static inline engine::RunValue<std::vector<int>> lastStartWorldSecondPassed;
  void StartGameNow();
  void OnTimePass();
  void OnFocus();
  void LoopAllWorldTimePassed(float timePassed, bool isFromFocus);
  // A cheat reload, a portal warp, a rewarded ad or the purchase dialog is running.
  static bool IsBusy();

  // The start of the game is done and onInit was raised.
  bool IsGameStarted() const { return _isGameStarted; }
  bool IsPaused() const { return _isPaused; }

  ~Play_Scene_Controller() override { Instance.Release(this); }
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  // Closing the window is the only leave a desktop game gets: it saves like going away and
  // waits for the write, so a session's progress is never lost on quit.
  void OnApplicationQuit() override;

 private:
  engine::Routine WaitForHolder();
  void OnAwayChanged(bool isAway);
  // Stamps the leave time with now, in the time record and in the current world's record.
  void StampUnfocus(thornveil::Save& save);
  // The leave stamp and, unless skipped, the fog masks, into the save in memory.
  void StoreLeave(thornveil::Save& save, bool isSkipFog);
  void RunMigrations(thornveil::Save& save);
  void DoneWorldSwitchingCameraZoom();
  void DoneWorldSwitchingCameraZoom2();

  bool _isPaused = false;
  bool _isReadyToFocus = false;
  // The last leave came while an ad or the purchase dialog was up: its return passes no time.
  bool _isLeftDuringDialog = false;
  bool _isGameStarted = false;
  int _kingLastAnimation = 0;
  engine::RoutineHandle _waitHolder;
  engine::Subscriptions shopEvents_;
  engine::Subscription fogStore_;
};

}  // namespace thornveil
