/*
 * Wires the okay button to closing the panel and starts its text at the top on every showing. The
 * button subscription lives from Awake to OnDestroy.
 */
#include "game/presentation/panels/SaveRecoveryPanel.hpp"

#include "game/presentation/audio/SFX_Controller.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<SaveRecoveryPanel> SaveRecoveryPanel::Instance;

void SaveRecoveryPanel::Awake() {
  Base_Panel::Awake();
  Instance.Claim(this);
  if (_okayButton) buttons_ += _okayButton->AddListener([this] { OnOkayButtonTap(); });
}

void SaveRecoveryPanel::OnDestroy() {
  buttons_.Clear();
  Instance.Release(this);
  Base_Panel::OnDestroy();
}

void SaveRecoveryPanel::ShowPanel(int sfxType, bool isForceShow, bool isSkipUnfollow) {
  Base_Panel::ShowPanel(sfxType, isForceShow, isSkipUnfollow);
  // Comes after the base has shown the panel and resets the scroll position left by an earlier
  // reading.
  if (_autoScroll) _autoScroll->ForceToTop();
}

void SaveRecoveryPanel::OnOkayButtonTap() {
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayButtonTap();
  HidePanel(false, false, HIDE_TIMER, false, false, false);
}

}  // namespace thornveil
