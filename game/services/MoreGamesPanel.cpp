/*
 * Wires one close button and hides the panel when it is tapped. If the what's-new panel had opened
 * it, closing also raises the offline-income event and then shows the king's first hint.
 */
#include "game/services/MoreGamesPanel.hpp"

#include "game/foundation/Scene_Events.hpp"
#include "game/king/Dailyman_Text_Hint.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<MoreGamesPanel> MoreGamesPanel::Instance;

Event<>& MoreGamesPanel::onAutoOpenPassiveIncomePanel() { return Scene_Events::onMoreGamesAutoOpenPassiveIncomePanel; }

void MoreGamesPanel::Awake() {
  Base_Panel::Awake();
  Instance.Claim(this);
}

void MoreGamesPanel::Start() {
  Base_Panel::Start();
  Button* close = btnClose.Get();
  if (!close && btnsClose && !btnsClose->empty()) close = btnsClose->front().Get();
  if (close) buttons_ += close->AddListener([this] { OnCloseButtonTap(); });
}

void MoreGamesPanel::OnDestroy() {
  // The close handler captures this, so it is unhooked before the panel goes.
  buttons_.Clear();
  Instance.Release(this);
  Base_Panel::OnDestroy();
}

void MoreGamesPanel::OnCloseButtonTap() {
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayButtonTap();
  HidePanel(false, false, 0.5f, false, true);
  if (!isFromWhatNewPanel) return;
  // Cleared before the event is raised, so the hand-over runs once for each time the flag is set,
  // even if a listener closes the panel again.
  isFromWhatNewPanel = false;
  onAutoOpenPassiveIncomePanel().Raise();
  if (Dailyman_Text_Hint::Instance) Dailyman_Text_Hint::Instance->ShowFirstMessage();
}

}  // namespace thornveil
