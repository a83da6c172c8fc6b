/*
 * Shows and hides a panel by switching its objects, driving its animators and raising events
 * shared by all panels. ShowPanel cancels a waiting hide before it opens the panel. HidePanel
 * either switches everything off at once or starts the closing animation and leaves the switching
 * to DelayedHide. A hide that runs to its end calls OnHidePanelCompleteAnimation, and hideRoutine_
 * holds the one still waiting.
 */
#include "game/presentation/Base_Panel.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"

namespace thornveil {

using namespace engine;

Event<>& Base_Panel::onHidePanel() {
  // A local static is built on first use, so subscribers need not care about the initialisation
  // order of other source files. The same holds for the three events below.
  static Event<> e;
  return e;
}
Event<>& Base_Panel::onShowPanel() {
  static Event<> e;
  return e;
}
Event<const Base_Panel::CloseButtonsPtr&, bool>& Base_Panel::onBackButton() {
  static Event<const CloseButtonsPtr&, bool> e;
  return e;
}
Event<Base_Panel*>& Base_Panel::onInit() {
  static Event<Base_Panel*> e;
  return e;
}

// Not a plain getter: it also switches both animators back on, since Awake and the hides leave the
// main one disabled.
Animator* Base_Panel::MainPanelAnimator() {
  if (animator) animator->SetEnabled(true);
  if (backPanel) backPanel->SetEnabled(true);
  return animator.Get();
}

// Tests objsPanelToHide, not objsPanel, so a panel with an empty hide list reports false even
// while it is showing.
bool Base_Panel::IsAnyPanelOpen() const {
  for (auto& o : objsPanelToHide)
    if (o && o->ActiveSelf()) return true;
  return false;
}

void Base_Panel::Awake() {
  for (auto& o : objsPanel)
    if (o) o->SetActive(false);
  if (animator) animator->SetEnabled(false);
}

void Base_Panel::Start() {
  if (!_isSkipInvokeOnStart) onInit().Raise(this);
}

void Base_Panel::OnDestroy() {}

void Base_Panel::ShowPanel(int /*sfxType*/, bool isForceShow, bool /*isSkipUnfollow*/) {
  onShowPanel().Raise();
  // Without this, a hide still counting down from an earlier HidePanel would switch the reopened
  // panel off.
  if (hideRoutine_) {
    StopRoutine(hideRoutine_);
    hideRoutine_ = {};
  }
  // The objects go on before the back panel's hierarchy test below; a back panel sitting under one
  // of them would otherwise miss its fade.
  for (auto& o : objsPanel)
    if (o) o->SetActive(true);
  if (auto* a = MainPanelAnimator()) {
    a->SetEnabled(true);
    a->SetInteger("key", isForceShow ? 3 : 0);
    a->Play("Show", 0, 0.0f);
  }
  if (backPanel && backPanel->gameObject().ActiveInHierarchy()) backPanel->Play("Fade In", 0, 0.0f);
  OnShowPanel();
  if (btnsClose) onBackButton().Raise(btnsClose, true);
  CheckGreyButton();
}

void Base_Panel::HidePanel(bool isForceHide, bool isUsingShowReverseToHide, float timer, bool isSkipHidePanelEvent,
                           bool /*isShowMenuBar*/, bool isSkipBackPanelAnimation) {
  // Raised before any object goes off, so a listener cannot take it as a sign that the panel is
  // already gone.
  if (!isSkipHidePanelEvent) onHidePanel().Raise();
  if (isForceHide) {
    if (animator) {
      animator->SetInteger("key", -1);
      animator->SetEnabled(false);
    }
    for (auto& o : objsPanel)
      if (o) o->SetActive(false);
    for (auto& o : objsPanelToHide)
      if (o) o->SetActive(false);
    OnHidePanelCompleteAnimation();
  } else {
    if (animator) {
      if (isUsingShowReverseToHide) {
        animator->SetInteger("key", -1);
        animator->Play("Show Reverse", 0, 0.0f);
      } else {
        animator->SetInteger("key", 1);
      }
    }
    if (backPanel && backPanel->gameObject().ActiveInHierarchy() && !isSkipBackPanelAnimation)
      backPanel->Play("Fade Out", 0, 0.0f);
    StartDelayedHide(timer);
  }
  if (btnsClose) onBackButton().Raise(btnsClose, false);
}

void Base_Panel::StartDelayedHide(float timer) {
  if (IsDestroyPending()) return;
  // On an inactive object the panel hides at once, whatever the timer says.
  if (!gameObject().ActiveInHierarchy()) {
    HideNow();
    return;
  }
  // A second hide replaces the waiting one, so the countdown restarts and the completion hook is
  // not called by both.
  if (hideRoutine_) StopRoutine(hideRoutine_);
  hideRoutine_ = {};
  auto handle = StartRoutine(DelayedHide(timer));
  // A zero timer hides within the call; only a routine still waiting is pending.
  if (IsRunning(handle)) hideRoutine_ = handle;
}

// Panel hides count real time: a raised game speed must not rush them.
Routine Base_Panel::DelayedHide(float timer) {
  // The current frame's time is taken off before the first wait: with a 0.016 s frame, a 0.01 s
  // timer hides without waiting at all.
  while (timer > 0.0f) {
    timer = std::max(0.0f, timer - static_cast<float>(Owner().UnscaledDeltaTime()));
    if (timer <= 0.0f) break;
    co_await WaitFrame{};
  }
  // Cleared before HideNow so that the completion hook sees no pending hide and may call ShowPanel
  // without stopping the routine it is running in.
  hideRoutine_ = {};
  HideNow();
}

bool Base_Panel::IsHidePending() const { return hideRoutine_ && IsRunning(hideRoutine_); }

void Base_Panel::HideNow() {
  for (auto& o : objsPanel)
    if (o) o->SetActive(false);
  for (auto& o : objsPanelToHide)
    if (o) o->SetActive(false);
  if (animator) animator->SetEnabled(false);
  OnHidePanelCompleteAnimation();
}

void Base_Panel::ForceHideBackPanel() {
  if (backPanel && backPanel->gameObject().ActiveInHierarchy()) backPanel->Play("Fade Out", 0, 0.0f);
}

void Base_Panel::CheckGreyButton() {
  // Without the save's ad allowance every ad may be watched.
  if (_greyAdObject) _greyAdObject->SetActive(false);
}

}  // namespace thornveil
