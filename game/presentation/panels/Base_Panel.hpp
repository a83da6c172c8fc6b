#pragma once
// Every window of the game: a scene object whose child objects are switched on to show it and
// off to hide it, with an optional entry animation, a dimmed backdrop and close buttons.
// Creating a panel never shows it; its owner calls ShowPanel.
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "game/foundation/Save.hpp"

namespace thornveil {

class Not_Enough_Cost_Hint;

class Base_Panel : public engine::Component {
 public:
  // Close buttons are shared by identity: the back key matches a panel's entry by this array.
  using CloseButtons = std::vector<engine::Handle<engine::Button>>;
  using CloseButtonsPtr = std::shared_ptr<CloseButtons>;
  using NoArg = std::function<void()>;
  using OnBackButton = std::function<void(const CloseButtonsPtr& btnCloseMain, bool isActive)>;
  using OnInit = std::function<void(Base_Panel* basePanel)>;

  static engine::Event<>& onHidePanel();
  static engine::Event<>& onShowPanel();
  static engine::Event<const CloseButtonsPtr&, bool>& onBackButton();
  static engine::Event<Base_Panel*>& onInit();
  // The store raises it (IAP_Controller::onPendingPaymentsChanged names the same event) whenever
  // a product's payment starts or stops pending; every started panel's hook listens.
  static engine::Event<>& onPendingPaymentsChanged();

  std::vector<engine::Handle<engine::GameObject>> objsPanel;
  std::vector<engine::Handle<engine::GameObject>> objsPanelToHide;
  engine::Handle<engine::Animator> backPanel;
  engine::Handle<engine::Animator> animator;
  engine::Handle<Not_Enough_Cost_Hint> not_Enough_Cost_Hint;
  CloseButtonsPtr btnsClose;
  engine::Handle<engine::GameObject> _forceEndFlyingParticleTransform;
  bool _isHideBannerAdWhenActive = false;
  bool _isSkipInvokeOnStart = false;
  engine::Handle<engine::GameObject> _greyAdObject;
  Save::AdType _adType = Save::AdType::None;

  engine::Animator* BackPanelAnimator() const { return backPanel.Get(); }
  // Reading it wakes the main and backdrop animators.
  engine::Animator* MainPanelAnimator();
  Not_Enough_Cost_Hint* NotEnoughCostHint() const { return not_Enough_Cost_Hint.Get(); }
  bool IsHideBannerAdWhenActive() const { return _isHideBannerAdWhenActive; }
  engine::GameObject* GreyAdObject() const { return _greyAdObject.Get(); }
  Save::AdType GetAdType() const { return _adType; }
  // Open while any of objsPanelToHide is itself active.
  virtual bool IsAnyPanelOpen() const;
  // On screen: one of objsPanel shows.
  bool IsShown() const;
  virtual bool GetIsHideBannerAdWhenActive() const { return _isHideBannerAdWhenActive; }

  virtual void OnRefreshIAPPrice() {}
  virtual void OnPendingPaymentsChanged() { OnRefreshIAPPrice(); }
  virtual void ShowPanel(int sfxType = 0, bool isForceShow = false, bool isSkipUnfollow = false);
  virtual void HidePanel(bool isForceHide = false, bool isUsingShowReverseToHide = false, float timer = 0.5f,
                         bool isSkipHidePanelEvent = false, bool isShowMenuBar = true,
                         bool isSkipBackPanelAnimation = false);
  virtual void OnHidePanelCompleteAnimation() {}
  virtual void OnShowPanel() {}

  void CheckGreyButton();
  void HideNow();
  void ForceHideBackPanel();
  bool IsHidePending() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void StartDelayedHide(float timer);
  engine::Routine DelayedHide(float timer);
  engine::RoutineHandle hideRoutine_;
  engine::Subscriptions startSubscriptions_;
};

}  // namespace thornveil
