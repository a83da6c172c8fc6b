/*
 * The close button hides the panel; the exit button blocks taps and asks Play_Scene_Controller to
 * save, handing it the scene load as a callback instead of starting the load here. Instance is
 * claimed in Awake and released in OnDestroy.
 */
#include "game/presentation/panels/ExitGamePanel.hpp"

#include "engine/core/Engine.hpp"
#include "game/foundation/BuildIndex.hpp"
#include "game/presentation/flow/Play_Scene_Controller.hpp"
#include "game/presentation/input/RapidTapFix.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"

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

// Outside a play scene nothing is saved and no scene loads; the long block then simply runs out.
void ExitGamePanel::OnExitButtonTap() {
  RapidTapFix::Tap();
  // The block of 30 seconds spans the save and the scene change, so a second tap does not start
  // them again.
  if (Tap_Blocker::Instance) Tap_Blocker::Instance->BlockNow(TAP_BLOCK_TIMER_LONG);
  if (!Play_Scene_Controller::Instance) return;
  Play_Scene_Controller::Instance->Save(
      [] {
        // The engine is looked up when the callback runs, and with none current the load is
        // skipped.
        if (auto* engine = Engine::CurrentOrNull()) engine->LoadSceneAsync(static_cast<int>(BuildIndex::Exit));
      },
      false);
}

}  // namespace thornveil
