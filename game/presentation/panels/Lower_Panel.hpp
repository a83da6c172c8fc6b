#pragma once
// The HUD's menu bars: any touch of the map slides them in, a quiet spell hides them again, an
// open panel keeps them up, and cut-scenes, the museum, the battle, god powers, world-switch
// zooms and the king's announcements freeze them.
#include "engine/anim/Animator.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/render/TouchCamera.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace thornveil {

class Lower_Panel : public engine::Component {
 public:
  enum class PanelControl { None = 0, Both = 1, Upper = 2, Lower = 3 };
  static constexpr const char* SHOW_ANIMATION_NAME = "Show";
  static constexpr const char* HIDE_ANIMATION_NAME = "Hide";
  static constexpr float TIME_TO_DISABLE = 0.5f;
  // Used when no tuning values are loaded.
  static constexpr float DEFAULT_TIME_TO_HIDE_MENU = 15.0f;

  static inline engine::InstanceSlot<Lower_Panel> Instance;

  engine::Handle<engine::GameObject> _upperBar;
  engine::Handle<engine::GameObject> _lowerBar;
  engine::Handle<engine::GameObject> _mainMenu;
  engine::Handle<engine::Animator> _animator;
  engine::Handle<engine::CanvasGroup> _canvasGroup;
  // The map's touch camera, whose drags show the bars.
  engine::Handle<engine::TouchCamera> _touchCamera;

  void SetActiveMainMenu(bool isActive, PanelControl panelControl, bool isForce);
  void ForceHide() { SetActiveMainMenu(false, PanelControl::Both, true); }
  void ShowUpperBarForFirstTime();
  void SetShow(bool isShow);
  // What the end of a cut-scene asks: a new game keeps both bars off until the throne shows them.
  void OnEndCutscene();
  // Why SetActiveMainMenu refuses without isForce.
  static bool IsBlocked();

  void Awake() override;
  void Start() override;
  void OnDestroy() override { Instance.Release(this); }

 private:
  void RestartAutoHide();
  static bool IsInsideMuseumOrBattle();

  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
