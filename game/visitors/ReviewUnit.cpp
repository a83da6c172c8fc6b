/*
 * Counts down a visitor's stay and opens the review panel when he is tapped. SetupTimer arms the
 * countdown and turns updates on; OnUpdate drains it and, at zero, writes the cooldown to the save
 * and raises onTimeOut. TapMe stops the updates but keeps the time left, so OnNewWorkerPanelClosed
 * can resume the stay.
 */
#include "game/visitors/ReviewUnit.hpp"

#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/TimerUpdate.hpp"
#include "game/king/NewWorkerPanel.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/visitors/ReviewManPanel.hpp"

namespace thornveil {

void ReviewUnit::Awake() {
  panelClosed_ = NewWorkerPanel::onPanelClosed.Subscribe([this] { OnNewWorkerPanelClosed(); });
}

void ReviewUnit::OnDestroy() {
  panelClosed_.Reset();
  Base_Object::OnDestroy();
}

void ReviewUnit::SetBubble(bool shown) {
  if (engine::GameObject* bubble = BubbleObject()) bubble->SetActive(shown);
}

void ReviewUnit::OnUpdate() {
  if (_showTimer <= 0.0f) return;
  // Real time: the stay ignores the speed boost.
  _showTimer = TimerUpdate::UpdateWithoutSpeedMultiplier(_showTimer);
  // The share of the stay still left: 15 of 60 seconds gives a fill of 0.25. The check on the
  // maximum keeps the division away from zero.
  if (_timerFillAmount && _showTimerMax > 0.0f) _timerFillAmount->SetFillAmount(_showTimer / _showTimerMax);
  if (_showTimer > 0.0f) return;
  Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  if (Save::Data* d = holder ? holder->SaveData() : nullptr) d->specialUnitCooldown = SPECIAL_UNIT_COOLDOWN;
  SetEnabled(false);
  onTimeOut.Raise();
}

void ReviewUnit::SetupTimer(float showTimer) {
  _showTimer = showTimer;
  _showTimerMax = showTimer;
  SetEnabled(true);
}

void ReviewUnit::OnNewWorkerPanelClosed() {
  if (_showTimer > 0.0f) SetEnabled(true);
}

void ReviewUnit::TapMe() {
  // _showTimer keeps its value here: tapped with 20 seconds left, the stay goes on from 20.
  SetEnabled(false);
  if (auto* lerp = Camera_Lerp_To_Target::Instance.Get()) lerp->LerpTo(transform().Position(), TAP_GLIDE_SECONDS);
  PanelSpawner* spawner = PanelSpawner::Instance.Get();
  if (!spawner) return;
  spawner->Spawn(PanelSpawner::PanelType::Reviewman, [] {
    if (!ReviewManPanel::Instance) return;
    auto show = [] {
      // Looked up again because the wait for loading may outlast the panel.
      ReviewManPanel* panel = ReviewManPanel::Instance.Get();
      if (!panel) return;
      if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayMuseumTapWorkerWithChest();
      panel->OnRateUsTap();
    };
    if (AddressableLoading* loading = AddressableLoading::Instance.Get())
      loading->WaitForLoad(show);
    else
      show();
  });
}

}  // namespace thornveil
