/*
 * Shows the free boost's remaining time and offers either the ad button or, once today's use is
 * spent, the cooldown button. Setup picks the button and switches Update on; Update then refreshes
 * the texts from the save and calls Setup again when the cooldown ends. A successful ad raises the
 * granted event and closes the panel. Refreshing stops when the hide animation has finished.
 */
#include "game/shop/FreeDoubleSpeedBoostStackPanel.hpp"

#include <cmath>

#include "game/data/SettingConst.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/Get_Timer_By_Second.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/shop/ShopInformationPanel.hpp"

namespace thornveil {

using namespace engine;

namespace {

void Block(float seconds) {
  if (Tap_Blocker* blocker = Tap_Blocker::Instance.Get()) blocker->BlockNow(seconds);
}

// Rounds down to whole seconds and keeps expired apart from the last partial second: 0.4 gives 0,
// while 0 or less gives -1.
long long WholeSeconds(float seconds) { return seconds > 0.0f ? static_cast<long long>(std::floor(seconds)) : -1; }

}  // namespace

void FreeDoubleSpeedBoostStackPanel::Awake() {
  BasePanelStyle2::Awake();
  Instance.Claim(this);
  if (_cooldownButton) subs_ += _cooldownButton->AddListener([this] { OnCooldownButtonTap(); });
  if (btnsClose && !btnsClose->empty())
    if (Button* close = btnsClose->front().Get()) subs_ += close->AddListener([this] { OnBackButtonTap(); });
  // Keeps Update idle until Setup has chosen the button to show.
  _isUpdateEnabled = false;
}

void FreeDoubleSpeedBoostStackPanel::OnDestroy() {
  subs_.Clear();
  Instance.Release(this);
  BasePanelStyle2::OnDestroy();
}

// Both conditions are needed: a running cooldown without a use today, or a use whose cooldown has
// run out, leaves the ad available. Without a save the answer is false.
bool FreeDoubleSpeedBoostStackPanel::IsUsedToday() {
  const Save* save = SaveStatic::Save();
  return save && save->freeSpeedBoostCooldown > 0.0f && save->freeSpeedBoostUsedToday > 0;
}

void FreeDoubleSpeedBoostStackPanel::Setup() {
  // WholeSeconds cannot return -2, so this forces both texts to be written again, even if their
  // time has not changed since the last opening.
  shownTimer_ = shownCooldown_ = -2;
  RefreshTimer();
  _isCooldownShown = IsUsedToday();
  // The two buttons get opposite states from one flag, so they are never both switched on here.
  if (_cooldownButton) _cooldownButton->gameObject().SetActive(_isCooldownShown);
  if (_adButton) _adButton->gameObject().SetActive(!_isCooldownShown);
  _isUpdateEnabled = true;
}

void FreeDoubleSpeedBoostStackPanel::Update() {
  if (!_isUpdateEnabled) return;
  RefreshTimer();
  // Setup recomputes the flag as false once the cooldown is at zero, so this branch runs once per
  // reset and not on each frame. A missing save counts as no cooldown.
  const Save* save = SaveStatic::Save();
  // The daily reset gives the ad back while the panel is open.
  if (_isCooldownShown && !(save && save->freeSpeedBoostCooldown > 0.0f)) Setup();
}

void FreeDoubleSpeedBoostStackPanel::RefreshTimer() {
  const Save* save = SaveStatic::Save();
  // Without a save the boost shows as zero seconds left.
  const float left = save ? save->freeSpeedBoostTimer : 0.0f;
  // Both texts change once a second; the frames between keep what they show.
  if (Text* timer = _timerText.Get(); timer && WholeSeconds(left) != shownTimer_) {
    // Moving from 90.8 to 90.2 seconds keeps 90 and skips the write; 89.9 gives 89 and updates the
    // text. The smaller grey part after the slash is the fixed length of one boost.
    shownTimer_ = WholeSeconds(left);
    timer->SetText(Get_Timer_By_Second::GetTimerBySecond(left, false, false) + "<size=75%><color=#D2D2D2>/" +
                   Get_Timer_By_Second::GetTimerBySecond(SettingConst::FREE_DOUBLE_SPEED_BOOST_TIMER, false, false) +
                   "</color></size>");
  }
  if (Text* cooldown = _cooldownText.Get()) {
    // The cooldown text counts down to the next day by the clock helper, not by the saved cooldown
    // that decides which button is shown.
    const float toMidnight = Get_Timer_By_Second::GetTotalSecondToNextDays();
    if (WholeSeconds(toMidnight) != shownCooldown_) {
      shownCooldown_ = WholeSeconds(toMidnight);
      cooldown->SetText(Get_Timer_By_Second::GetTimerBySecond(toMidnight, false, true));
    }
  }
}

void FreeDoubleSpeedBoostStackPanel::OnAdButtonTap() {
  BasePanelStyle2::OnAdButtonTap();
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayButtonTap();
  Block(Tap_Blocker::PANEL_TAP_YES_BLOCK_TIMER);
}

void FreeDoubleSpeedBoostStackPanel::OnAdSuccess(bool isSuccess) {
  BasePanelStyle2::OnAdSuccess(isSuccess);
  // Taps are blocked after a failed ad as well; the grant, the accept sound and the closing below
  // need a success.
  Block(Tap_Blocker::PANEL_TAP_YES_BLOCK_TIMER);
  if (!isSuccess) return;
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayRequestAccept();
  // This class does not change the saved boost time itself; it announces the grant and leaves that
  // to the event's listeners.
  onFreeDoubleSpeedBoostGranted.Raise();
  HidePanel(false, false, 0.5f);
  if (Animator* a = MainPanelAnimator()) a->SetInteger("key", 2);
}

// Explains the spent boost by replacing this panel with the double-speed page of the information
// panel.
void FreeDoubleSpeedBoostStackPanel::OnCooldownButtonTap() {
  HidePanel(false, false, 0.5f, false, false);
  PanelSpawner* spawner = PanelSpawner::Instance.Get();
  if (!spawner) return;
  spawner->Spawn(PanelSpawner::PanelType::ShopInformation, [] {
    if (!ShopInformationPanel::Instance) return;
    // Looks the panel up again because the loading wait may delay this call past the check above.
    auto show = [] {
      if (ShopInformationPanel* info = ShopInformationPanel::Instance.Get()) info->ShowDoubleSpeedPanel();
    };
    if (AddressableLoading* loading = AddressableLoading::Instance.Get())
      loading->WaitForLoad(show);
    else
      show();
  });
}

// Back and no-ad taps both end here, with the decline sound and a short tap block after the base
// handler.
void FreeDoubleSpeedBoostStackPanel::CloseWithDecline() {
  BasePanelStyle2::OnBackButtonTap();
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayRequestDecline();
  Block(0.5f);
}

void FreeDoubleSpeedBoostStackPanel::OnBackButtonTap() { CloseWithDecline(); }
void FreeDoubleSpeedBoostStackPanel::OnNoAdButtonTap() { CloseWithDecline(); }

void FreeDoubleSpeedBoostStackPanel::OnHidePanelCompleteAnimation() {
  BasePanelStyle2::OnHidePanelCompleteAnimation();
  // Switched off at the end of the animation and not at its start, so the timers keep moving while
  // the panel is still visible.
  _isUpdateEnabled = false;
}

}  // namespace thornveil
