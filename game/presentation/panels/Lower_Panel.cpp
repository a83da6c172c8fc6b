/*
 * Brings the menu bars in on taps and camera drags and takes them out after a quiet spell. These
 * paths meet in SetActiveMainMenu, which does nothing while IsBlocked unless forced, and otherwise
 * plays the animation and restarts the countdown. Two named delayed calls hold the timing:
 * AutoHide begins a hide, and DisableMainMenu switches the menu object off after TIME_TO_DISABLE.
 */
#include "game/presentation/panels/Lower_Panel.hpp"

#include "game/data/GameSettingData.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/presentation/panels/Base_Panel.hpp"
#include "game/presentation/camera/Camera_Follow_Target.hpp"
#include "game/presentation/hud/Currency_Lerp_Helper.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"
#include "game/presentation/flow/Play_Scene_Controller.hpp"
#include "game/presentation/flow/Presentation_Database.hpp"
#include "game/presentation/input/Touch_Tap.hpp"

namespace thornveil {

namespace {
void Show() {
  if (Lower_Panel::Instance) Lower_Panel::Instance->SetActiveMainMenu(true, Lower_Panel::PanelControl::Both, false);
}
}  // namespace

void Lower_Panel::Awake() {
  Instance.Claim(this);
  subscriptions_ += Touch_Tap::onAnyTap.Subscribe([](glm::vec3) { Show(); });
  // Opening a panel stops the countdown; closing one starts it afresh unless the settings have
  // isAutomaticOrder on.
  subscriptions_ += Base_Panel::onShowPanel().Subscribe([this] { CancelInvoke("AutoHide"); });
  subscriptions_ += Base_Panel::onHidePanel().Subscribe([this] {
    const GameSettingData* settings = Presentation_Database::Settings();
    if (!settings || !settings->isAutomaticOrder) RestartAutoHide();
  });
  subscriptions_ += Cutscene::onEndCutscene().Subscribe([this] { OnEndCutscene(); });
  // A portal arrival hides the bars for its camera show, at the start of the game.
  subscriptions_ += Play_Scene_Controller::onInit().Subscribe([this] {
    if (Play_Scene_Controller::isCameraZoomWorldSwitching) ForceHide();
  });
}

void Lower_Panel::Start() {
  if (!_touchCamera) return;
  subscriptions_ += _touchCamera->onDrag.Subscribe([this](glm::vec2) {
    if (!_touchCamera || !_touchCamera->IsDragging()) return;
    if (Camera_Follow_Target::Instance) Camera_Follow_Target::Instance->UnfollowTarget();
    Show();
  });
}

bool Lower_Panel::IsInsideMuseumOrBattle() { return Scene_Modes::isMuseumUsing || Scene_Modes::isWentToAutoBattler; }

bool Lower_Panel::IsBlocked() {
  if (Cutscene::isUsing || IsInsideMuseumOrBattle() || Scene_Modes::isGodModeUsing) return true;
  if (Play_Scene_Controller::isCameraZoomWorldSwitching) return true;
  Save* save = Currency_Lerp_Helper::CurrentSave();
  // Entries in dailyman_Text_Inventory block the menu; with no save this last test does not block.
  return save && !save->dailyman_Text_Inventory.datas.empty();
}

void Lower_Panel::RestartAutoHide() {
  // Dropping the earlier countdown makes the delay start over: with a delay of 5, a restart at
  // second 3 moves the hide to second 8.
  CancelInvoke("AutoHide");
  if (!gameObject().ActiveInHierarchy()) return;
  const GameSettingData* settings = Presentation_Database::Settings();
  float delay = settings ? settings->timeToHideMenu : DEFAULT_TIME_TO_HIDE_MENU;
  Invoke("AutoHide", delay, [this] { SetActiveMainMenu(false, PanelControl::Both, false); });
}

void Lower_Panel::SetActiveMainMenu(bool isActive, PanelControl panelControl, bool isForce) {
  if (!isForce && IsBlocked()) return;
  // A show soon after a hide must cancel the pending switch-off, or the menu would vanish just
  // after appearing.
  CancelInvoke("DisableMainMenu");
  if (isActive) {
    if (_mainMenu) _mainMenu->SetActive(true);
  } else {
    Invoke("DisableMainMenu", TIME_TO_DISABLE, [this] {
      if (_mainMenu) _mainMenu->SetActive(false);
    });
  }
  // Named bars are switched on when hiding too: the "Hide" animation takes them out.
  if ((panelControl == PanelControl::Both || panelControl == PanelControl::Lower) && _lowerBar) _lowerBar->SetActive(true);
  if (panelControl == PanelControl::Both || panelControl == PanelControl::Upper) {
    Save* save = Currency_Lerp_Helper::CurrentSave();
    // The upper bar is not switched on here until isShowUpperPanelFirstTime reaches 1, nor when
    // there is no save.
    if (_upperBar && save && save->isShowUpperPanelFirstTime >= 1) _upperBar->SetActive(true);
  }
  RestartAutoHide();
  if (_animator && _animator->gameObject().ActiveInHierarchy())
    _animator->Play(isActive ? SHOW_ANIMATION_NAME : HIDE_ANIMATION_NAME);
  // Inside the museum or battle only a forced call gets this far, and the lower bar switched on
  // above goes off again.
  if (IsInsideMuseumOrBattle() && _lowerBar) _lowerBar->SetActive(false);
}

void Lower_Panel::ShowUpperBarForFirstTime() {
  // Set before the call below, because SetActiveMainMenu reads it to decide on the upper bar.
  if (Save* save = Currency_Lerp_Helper::CurrentSave(); save && save->isShowUpperPanelFirstTime < 1)
    save->isShowUpperPanelFirstTime = 1;
  SetActiveMainMenu(true, PanelControl::Both, false);
}

void Lower_Panel::SetShow(bool isShow) {
  if (_canvasGroup) _canvasGroup->alpha = isShow ? 1.0f : 0.0f;
}

void Lower_Panel::OnEndCutscene() {
  Save* save = Currency_Lerp_Helper::CurrentSave();
  // While the flag is still 0, both bars go off directly after a cutscene, without the hide
  // animation.
  if (!save || save->isShowUpperPanelFirstTime != 0) return;
  if (_upperBar) _upperBar->SetActive(false);
  if (_lowerBar) _lowerBar->SetActive(false);
}

}  // namespace thornveil
