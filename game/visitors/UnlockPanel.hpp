#pragma once
// The full-screen reveal of a newly unlocked feature, in two steps: the announcer with the
// feature's number, then the detail panel with its title, description, extra line and
// illustration. The game runs at a tenth of its speed behind it until the detail is tapped away.
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace thornveil {

class UnlockPanel : public engine::Component {
 public:
  static engine::InstanceSlot<UnlockPanel> Instance;
  static constexpr float STEP_TIME = 1.0f;
  static constexpr float TAP_GUARD = 0.5f;

  engine::Handle<engine::GameObject> _dailymanPartObject;
  engine::Handle<engine::GameObject> _panelPartObject;
  engine::Handle<engine::GameObject> _backgroundObject;
  engine::Handle<engine::Animator> _backgroundAnimator;
  engine::Handle<engine::Animator> _dailymanPartAnimator;
  engine::Handle<engine::Animator> _panelPartAnimator;
  engine::Handle<engine::Text> _numberDailymanText;
  engine::Handle<engine::Text> _numberText;
  engine::Handle<engine::Text> _titleText;
  engine::Handle<engine::Text> _descriptionText;
  engine::Handle<engine::Text> _extraText;
  engine::Handle<engine::Image> _illustrationImage;
  engine::Handle<engine::Button> _dailymanPartButton;
  engine::Handle<engine::Button> _panelPartButton;

  void Show(const std::string& unlockType, int unlockAmount);
  void OnDailymanPartButtonTap();
  void OnDailymanPartTap();
  void OnPanelPartButtonTap();
  void OnHided();
  // Between Show and the detail panel's tap: the game is slowed down for it.
  bool IsShowing() const { return isShowing_; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  ~UnlockPanel() override { Instance.Release(this); }

 private:
  // Taps within the guard after the last one are ignored, so a double tap cannot skip a step.
  static bool PassTapGuard();
  bool isShowing_ = false;
  engine::Subscriptions subs_;
};

}  // namespace thornveil
