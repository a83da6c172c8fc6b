/*
 * Runs the show and hide cycle shared by panels. ShowPanel switches the objects on and starts the
 * entry animation; HidePanel either switches everything off at once or plays an exit animation and
 * lets DelayedHide finish in HideNow. hideRoutine_ links the two, since a show must cancel a hide
 * that is still waiting. Static events announce openings, closings and close buttons, and Start
 * subscribes the panel to price, network, payment and ad-cooldown changes until OnDestroy.
 */
#include "game/presentation/panels/Base_Panel.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "game/foundation/Ads.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/presentation/camera/Camera_Follow_Target.hpp"
#include "game/presentation/effects/FlyEffectController.hpp"
#include "game/presentation/flow/One_Second_Coroutine.hpp"
#include "game/presentation/flow/Play_Scene_Controller.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"

namespace thornveil {

using namespace engine;

// Function-local statics are built on the first call, so these events can be used whatever the
// order of static initialization across files.
Event<>& Base_Panel::onHidePanel() {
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
Event<>& Base_Panel::onPendingPaymentsChanged() {
  static Event<> e;
  return e;
}

Animator* Base_Panel::MainPanelAnimator() {
  if (animator) animator->SetEnabled(true);
  if (backPanel) backPanel->SetEnabled(true);
  return animator.Get();
}

bool Base_Panel::IsAnyPanelOpen() const {
  for (auto& o : objsPanelToHide)
    if (o && o->ActiveSelf()) return true;
  return false;
}

// ActiveInHierarchy also needs active parents, so this is false under a switched-off parent, where
// the own-flag test of IsAnyPanelOpen may still pass.
bool Base_Panel::IsShown() const {
  for (auto& o : objsPanel)
    if (o && o->ActiveInHierarchy()) return true;
  return false;
}

void Base_Panel::Awake() {
  for (auto& o : objsPanel)
    if (o) o->SetActive(false);
  if (animator) animator->SetEnabled(false);
}

void Base_Panel::Start() {
  if (!_isSkipInvokeOnStart) onInit().Raise(this);
  startSubscriptions_ += Play_Scene_Controller::onRefreshIAPPrice().Subscribe([this] { OnRefreshIAPPrice(); });
  startSubscriptions_ += One_Second_Coroutine::onNetworkStatusChanged().Subscribe([this] { OnRefreshIAPPrice(); });
  startSubscriptions_ += onPendingPaymentsChanged().Subscribe([this] { OnPendingPaymentsChanged(); });
  startSubscriptions_ += Save::onAdCooldownEnd.Subscribe([this] { CheckGreyButton(); });
}

void Base_Panel::OnDestroy() { startSubscriptions_.Clear(); }

void Base_Panel::ShowPanel(int sfxType, bool isForceShow, bool isSkipUnfollow) {
  onShowPanel().Raise();
  // A hide left waiting by an earlier HidePanel would otherwise switch the reopened objects off
  // when its time ran out.
  if (hideRoutine_) {
    StopRoutine(hideRoutine_);
    hideRoutine_ = {};
  }
  if (sfxType == 1 && SFX_Controller::Instance) SFX_Controller::Instance->PlayRequestPanelOpen();
  for (auto& o : objsPanel)
    if (o) o->SetActive(true);
  if (auto* a = MainPanelAnimator()) {
    a->SetEnabled(true);
    a->SetInteger("key", isForceShow ? 3 : 0);
    a->Play("Show", 0, 0.0f);
  }
  // Tested after objsPanel is switched on, so a backdrop among those objects already counts as
  // active and fades in.
  if (backPanel && backPanel->gameObject().ActiveInHierarchy()) backPanel->Play("Fade In", 0, 0.0f);
  if (Camera_Follow_Target::Instance && !isSkipUnfollow) Camera_Follow_Target::Instance->UnfollowTarget();
  OnShowPanel();
  if (btnsClose) onBackButton().Raise(btnsClose, true);
  if (_forceEndFlyingParticleTransform) FlyEffectController::forceEndPosition = _forceEndFlyingParticleTransform;
  if (GetIsHideBannerAdWhenActive()) Ads::HideBannerAd();
  CheckGreyButton();
}

void Base_Panel::HidePanel(bool isForceHide, bool isUsingShowReverseToHide, float timer, bool isSkipHidePanelEvent,
                           bool /*isShowMenuBar*/, bool isSkipBackPanelAnimation) {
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
  // This does not wait for a delayed hide: with the default timer of 0.5 the close buttons are
  // reported inactive about half a second before the objects go off.
  if (btnsClose) onBackButton().Raise(btnsClose, false);
  if (_forceEndFlyingParticleTransform) FlyEffectController::forceEndPosition.Reset();
  if (GetIsHideBannerAdWhenActive()) Ads::ShowBannerAd();
}

void Base_Panel::StartDelayedHide(float timer) {
  if (IsDestroyPending()) return;
  // On an inactive object the wait is skipped, so the hide and its completion hook still happen,
  // just at once.
  if (!gameObject().ActiveInHierarchy()) {
    HideNow();
    return;
  }
  // A second delayed hide replaces the first and waits its own full timer.
  if (hideRoutine_) StopRoutine(hideRoutine_);
  hideRoutine_ = {};
  auto handle = StartRoutine(DelayedHide(timer));
  // A zero timer hides within the call; only a routine still waiting is pending.
  if (IsRunning(handle)) hideRoutine_ = handle;
}

// Panel hides count real time: a raised game speed must not rush them.
Routine Base_Panel::DelayedHide(float timer) {
  // Time is subtracted before each wait: a timer of 0.5 with frames of 0.2 goes 0.3, 0.1, 0, so it
  // waits two frames, and the break saves a needless third.
  while (timer > 0.0f) {
    timer = std::max(0.0f, timer - Game_Clock::RealDelta());
    if (timer <= 0.0f) break;
    co_await WaitFrame{};
  }
  // Cleared before HideNow so that OnHidePanelCompleteAnimation sees no pending hide and can call
  // ShowPanel without stopping the routine it runs in.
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
  if (!_greyAdObject) return;
  const Save* save = SaveStatic::Save();
  // Without a save the grey object is switched off, just as when the ad type is below its maximum.
  _greyAdObject->SetActive(save && save->IsMaximumAdReach(_adType));
}

}  // namespace thornveil
