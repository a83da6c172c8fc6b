/*
 * Carries one tap through to a practice match in three steps. The tap clears the screen and asks
 * for a save, the save's answer starts a timer, and the timer writes the match settings into the
 * controller's statics and the shared holder before it requests the loading scene.
 */
#include "game/autobattler/AutoBattlerButton.hpp"

#include <optional>

#include "engine/core/Engine.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/foundation/BuildIndex.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/BackToKing.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/effects/Fade_Screen.hpp"
#include "game/presentation/flow/Load_Scene_Controller.hpp"
#include "game/presentation/flow/Play_Scene_Controller.hpp"
#include "game/presentation/hud/TargetIndicatorController.hpp"
#include "game/presentation/input/RapidTapFix.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/panels/Lower_Panel.hpp"

namespace thornveil {

void AutoBattlerButton::Start() {
  // The listener captures this, so its subscription is kept in tap_ for OnDestroy to reset.
  if (_button) tap_ = _button->AddListener([this] { OnButtonTap(); });
}

void AutoBattlerButton::OnButtonTap() {
  if (RapidTapFix::IsTapBlockingNow()) return;
  RapidTapFix::Tap();
  // Of these 30 seconds the delay before the load takes 2, which leaves 28 for the save to answer.
  if (Tap_Blocker* blocker = Tap_Blocker::Instance.Get()) blocker->BlockNow(LAUNCH_TAP_BLOCK);
  if (TargetIndicatorController* indicators = TargetIndicatorController::Instance.Get())
    indicators->RemoveAllIndicator();
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayButtonTap();
  if (BackToKing* backToKing = BackToKing::Instance.Get()) backToKing->ForceHide();
  if (Lower_Panel* bars = Lower_Panel::Instance.Get()) bars->ForceHide();
  if (Fade_Screen* fade = Fade_Screen::Instance.Get()) fade->Fade(true, SCREEN_FADE_OUT_TIMER);
  // The save may answer after this button is gone; the handle then yields null and the answer is
  // dropped, where a captured this would dangle.
  engine::Handle<AutoBattlerButton> self(this);
  Play_Scene_Controller::SaveBeforeSceneSwitch([self] {
    if (AutoBattlerButton* button = self.Get()) button->OnGameSaved();
  });
}

void AutoBattlerButton::OnGameSaved() {
  // A second answer within the delay restarts the 2 seconds, so one load follows instead of two.
  CancelInvoke("OnReadyToLoadScene");
  Invoke("OnReadyToLoadScene", LOAD_SCENE_DELAY, [this] { OnReadyToLoadScene(); });
}

void AutoBattlerButton::OnReadyToLoadScene() {
  AutoBattlerController::isWentToAutoBattler = true;
  AutoBattlerController::isTrainingGround = true;
  AutoBattlerController::opponentData = std::nullopt;
  AutoBattlerController::invaderId = 0;
  AutoBattlerController::dungeonId = 0;
  // A practice match is none of the other kinds, whatever an earlier match left.
  AutoBattlerController::isFocusDungeon = false;
  AutoBattlerController::isFocusInvader = false;
  AutoBattlerController::isFocusBosses = false;
  if (Scriptable_Object_Holder* holder = DataHolder::Data())
    holder->SetupAutoBattler("", "", TRAINING_UNIT_LIMIT, TRAINING_UNIT_LIMIT, 1, TRAINING_LIVES, {}, 0);
  if (Load_Scene_Controller* loader = Load_Scene_Controller::Instance.Get()) loader->OnLoadScene();
  Owner().LoadSceneAsync(static_cast<int>(BuildIndex::Loading));
}

}  // namespace thornveil
