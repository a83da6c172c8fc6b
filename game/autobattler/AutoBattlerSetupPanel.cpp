/*
 * Shows an invader group before the fight and launches the battle scene when the player accepts.
 * Setup remembers the tapped invader and draws its level and leader; going back drops the invader
 * focus and brings the bubble back. Accepting runs in a fixed order: hide the panel and block
 * taps, save the game, wait a short delay, then set the static battle flags and load the loading
 * scene. _isLaunching holds off further taps from acceptance until the next Setup.
 */
#include "game/autobattler/AutoBattlerSetupPanel.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/log/Log.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerReportPanel.hpp"
#include "game/beasts/Invader.hpp"
#include "game/beasts/InvaderBubble.hpp"
#include "game/beasts/InvaderSpawner.hpp"
#include "game/foundation/BuildIndex.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/BackToKing.hpp"
#include "game/presentation/camera/Camera_Lerp_Zoom.hpp"
#include "game/presentation/effects/Fade_Screen.hpp"
#include "game/presentation/flow/Load_Scene_Controller.hpp"
#include "game/presentation/flow/Play_Scene_Controller.hpp"
#include "game/presentation/hud/TargetIndicatorController.hpp"
#include "game/presentation/input/RapidTapFix.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/panels/ToastMessage.hpp"

namespace thornveil {

void AutoBattlerSetupPanel::Awake() {
  BasePanelStyle2::Awake();
  Instance.Claim(this);
  if (_backButton) backButton_ = _backButton->AddListener([this] { OnBackButtonTap(); });
}

void AutoBattlerSetupPanel::OnDestroy() {
  backButton_.Reset();
  BasePanelStyle2::OnDestroy();
  Instance.Release(this);
}

bool AutoBattlerSetupPanel::IsAnyWorkerAvailable() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  const Save::Data* world = holder ? holder->SaveData() : nullptr;
  // A missing holder or save counts as no worker, so the launch is refused instead of going on
  // without data.
  return world && world->save_Workers.GetAvailableWorkerCount() > 0;
}

void AutoBattlerSetupPanel::Setup(int lv, AutoBattlerSetListData::Group group, Invader* invader) {
  // Held as a handle because the invader may be gone by the time the player goes back; the bubble
  // is then skipped.
  _lastTapInvader = engine::Handle<Invader>(invader);
  _isLaunching = false;
  if (engine::GameObject* mark = _notEnoughImage.Get()) mark->SetActive(!IsAnyWorkerAvailable());
  // Level 2 switches on bars 0 and 1 and the rest off; bars left from a higher level are cleared
  // by the same pass.
  for (std::size_t i = 0; i < _energyBarObjects.size(); ++i)
    if (engine::GameObject* bar = _energyBarObjects[i].Get()) bar->SetActive(static_cast<int>(i) < lv);
  // A group outside the pictures shows the nearest one; no pictures, none.
  if (_illustrationDatas.empty()) {
    engine::Log::Warning("AutoBattlerSetupPanel: no leader pictures, none shown");
    return;
  }
  const int last = static_cast<int>(_illustrationDatas.size()) - 1;
  // Group values start at 1 for the first picture. With three pictures, Villager (4) gives 3 and
  // is held to 2, while None (0) gives -1 and is raised to 0.
  const int index = std::clamp(static_cast<int>(group) - 1, 0, last);
  _illustrationDatas[static_cast<std::size_t>(index)].ParseValue(_leaderIllustrationObject.Get());
}

void AutoBattlerSetupPanel::OnBackButtonTap() {
  BasePanelStyle2::OnBackButtonTap();
  InvaderSpawner::isInvaderSpawning = false;
  // The report panel removes the invader group with this id after a win, so an id left standing
  // could be charged to another fight.
  AutoBattlerController::invaderId = 0;
  AutoBattlerController::isFocusInvader = false;
  if (Invader* invader = _lastTapInvader.Get())
    if (InvaderBubble* bubble = invader->GetInvaderBubble()) bubble->ShowBubble(true);
}

void AutoBattlerSetupPanel::OnAdButtonTap() {
  // A second tap while the save is under way would queue a second scene load.
  if (_isLaunching) return;
  // Tested again at the tap, as the workers may have changed since Setup. A refusal leaves by the
  // back button's path, so the focus and the bubble are restored too.
  if (!IsAnyWorkerAvailable()) {
    if (ToastMessage* toast = ToastMessage::Instance.Get())
      toast->Show(engine::Localization::GetTranslation("not_enough_workers"));
    OnBackButtonTap();
    return;
  }
  // Set only once the worker test has passed; a refused tap leaves the panel ready for another.
  _isLaunching = true;
  HidePanel(false, false, 0.5f, false, false, false);
  RapidTapFix::Tap();
  if (Tap_Blocker* blocker = Tap_Blocker::Instance.Get()) blocker->BlockNow(LAUNCH_TAP_BLOCK);
  if (TargetIndicatorController* indicators = TargetIndicatorController::Instance.Get())
    indicators->RemoveAllIndicator();
  if (BackToKing* backToKing = BackToKing::Instance.Get()) backToKing->ForceHide();
  if (Fade_Screen* fade = Fade_Screen::Instance.Get()) fade->Fade(true, SCREEN_FADE_OUT_TIMER);
  if (Camera_Lerp_Zoom* zoom = Camera_Lerp_Zoom::Instance.Get()) zoom->Zoom(ZOOM_VALUE, ZOOM_IN_TIMER, 0.0f, true);
  // The save may finish after the panel is destroyed. The handle then gives null and no scene load
  // is started, where a plain pointer would dangle.
  engine::Handle<AutoBattlerSetupPanel> self(this);
  Play_Scene_Controller::SaveBeforeSceneSwitch([self] {
    if (AutoBattlerSetupPanel* panel = self.Get()) panel->OnSuccessSaveGame();
  });
}

void AutoBattlerSetupPanel::OnSuccessSaveGame() {
  // Dropping a pending call first means a repeated save callback restarts the delay instead of
  // loading the scene twice.
  CancelInvoke("OnReadyToLoadScene");
  Invoke("OnReadyToLoadScene", LOAD_SCENE_DELAY, [this] { OnReadyToLoadScene(); });
}

void AutoBattlerSetupPanel::OnReadyToLoadScene() {
  // These flags are static and so outlast the scene change. They are set only now, after the save
  // and the delay, so a launch that stops earlier leaves them alone.
  AutoBattlerController::isWentToAutoBattler = true;
  AutoBattlerController::isTrainingGround = false;
  // The whole kind, whatever an earlier match left.
  AutoBattlerController::isFocusInvader = true;
  AutoBattlerController::isFocusBosses = false;
  AutoBattlerController::isFocusDungeon = false;
  // From here on the village shows the fight's report, however the battle is left.
  AutoBattlerController::isShowAutoBattlerReportPanel = true;
  // Stays true through the battle until the report is closed, which sets it back to false.
  AutoBattlerReportPanel::isShowing = true;
  if (Load_Scene_Controller* loader = Load_Scene_Controller::Instance.Get()) loader->OnLoadScene();
  Owner().LoadSceneAsync(static_cast<int>(BuildIndex::Loading));
}

}  // namespace thornveil
