/*
 * Runs the limited stay of a worker for hire. SetupTimer starts the countdown, OnUpdate drains it
 * and reports the time-out, and TapMe opens the hire panel with the classes stored in the save. A
 * tap disables the component, and closing the panel enables it again if time is left.
 */
#include "game/king/NewWorker.hpp"

#include <algorithm>

#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/TimerUpdate.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/tutorial/HintTutorial.hpp"

namespace thornveil {

namespace {

using HintType = hint_tutorial::HintType;

// Acts only if a hint of this type is present; the type is recorded as done once, however often
// this runs.
void ClearHint(HintType type) {
  HintTutorial* hints = HintTutorial::Instance.Get();
  if (!hints || !hints->IsAlreadyHadSameHintType(type)) return;
  hints->DeleteHint(type);
  if (Save* s = SaveStatic::Save()) {
    auto& done = s->hintTutorialInventory.doneHintTypes;
    if (std::find(done.begin(), done.end(), type) == done.end()) done.push_back(type);
  }
}

}  // namespace

void NewWorker::Awake() {
  panelClosed_ = NewWorkerPanel::onPanelClosed.Subscribe([this] { OnNewWorkerPanelClosed(); });
}

void NewWorker::OnDestroy() {
  panelClosed_.Reset();
  Base_Object::OnDestroy();
}

void NewWorker::OnUpdate() {
  if (_showTimer <= 0.0f) return;
  _showTimer = TimerUpdate::UpdateWithoutSpeedMultiplier(_showTimer);
  if (_timerFillAmount) _timerFillAmount->SetFillAmount(_showTimer / SHOW_TIMER);
  if (_showTimer > 0.0f) return;
  Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  if (Save::Data* d = holder ? holder->SaveData() : nullptr) d->specialUnitCooldown = COOLDOWN;
  // Disabled before the event goes out, so a listener that calls SetupTimer to start a new stay is
  // not switched off again afterwards.
  SetEnabled(false);
  onTimeOut.Raise(_tradeType);
}

void NewWorker::SetupTimer() {
  _showTimer = SHOW_TIMER;
  SetEnabled(true);
}

// The event is shared by all these workers, so the timer check keeps one whose time has run out
// from being enabled by another's panel.
void NewWorker::OnNewWorkerPanelClosed() {
  if (_showTimer > 0.0f) SetEnabled(true);
}

void NewWorker::TapMe() {
  SetEnabled(false);
  Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  Save::Data* d = holder ? holder->SaveData() : nullptr;
  if (!d) return;
  using C = worker_group::Classes;
  using S = worker_group::SubClasses;
  C left, right;
  S leftSub = S::None, rightSub = S::None;
  if (_tradeType == TradeType::Special) {
    left = NewWorkerClasses::GetClass(d->leftClassSpecial);
    leftSub = NewWorkerClasses::GetSubClass(d->leftClassSpecial);
    right = NewWorkerClasses::GetClass(d->rightClassSpecial);
    rightSub = NewWorkerClasses::GetSubClass(d->rightClassSpecial);
  } else {
    // Explorers take this branch too, and both subclasses stay None.
    left = NewWorkerClasses::GetClass(d->leftClassNormal);
    right = NewWorkerClasses::GetClass(d->rightClassNormal);
  }
  if (auto* lerp = Camera_Lerp_To_Target::Instance.Get()) lerp->LerpTo(transform().Position(), TAP_GLIDE_SECONDS);
  if (NewWorkerPanel* panel = NewWorkerPanel::Instance.Get()) {
    panel->Setup(left, leftSub, right, rightSub, transform().Position(), _tradeType);
    panel->ShowPanel(1);
  }
  if (_tradeType == TradeType::Special) ClearHint(HintType::NewWorkerSpecialHireTap);
  if (_tradeType == TradeType::Explorer) ClearHint(HintType::NewWorkerExplorerHireTap);
}

}  // namespace thornveil
