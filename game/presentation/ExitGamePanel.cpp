#include "game/presentation/ExitGamePanel.hpp"

#include "game/presentation/RapidTapFix.hpp"
#include "game/presentation/Tap_Blocker.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<ExitGamePanel> ExitGamePanel::Instance;

namespace {
constexpr float TAP_BLOCK_TIMER_LONG = 30.0f;
}

void ExitGamePanel::Awake() {
  Base_Panel::Awake();
  Instance.Claim(this);
  if (btnClose) buttons_ += btnClose->AddListener([this] { OnCloseButtonTap(); });
  if (btnExit) buttons_ += btnExit->AddListener([this] { OnExitButtonTap(); });
}

void ExitGamePanel::OnDestroy() {
  buttons_.Clear();
  Instance.Release(this);
  Base_Panel::OnDestroy();
}

void ExitGamePanel::OnCloseButtonTap() { HidePanel(); }

// Saving and the exit scene follow once the play scene's controller exists; until then the
// long block is all that happens.
void ExitGamePanel::OnExitButtonTap() {
  RapidTapFix::Tap();
  if (Tap_Blocker::Instance) Tap_Blocker::Instance->BlockNow(TAP_BLOCK_TIMER_LONG);
}

}  // namespace thornveil
