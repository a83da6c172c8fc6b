#pragma once
// Pops a bubble, panel or actor through the animator's integer "key": pop (0/1, or 4/5 in the
// idle-panel style), then idle (2, or 3) once the pop clip has played; 6/7 close it.
#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Animator_Controller : public engine::Component {
 public:
  static constexpr const char* ANIMATOR_PARAMETER = "key";
  static constexpr int WORLD_POP_DOWN = 6;
  static constexpr int PANEL_POP_DOWN = 7;
  static constexpr float DEFAULT_MINIMUM_RANDOMIZE_DELAY = 0.1f;
  static constexpr float DEFAULT_MAXIMUM_RANDOMIZE_DELAY = 0.8f;

  engine::Handle<engine::Animator> animator;
  engine::AnimationClipPtr popUpAnimationClip;
  bool isTurnAnimatorOffWhenDeactive = false;
  bool isTurnAnimatorOffWhenPlayed = false;
  // Makes the end of a pop switch objToTurnOffWhenPlayed off instead of on.
  bool isTurnObjOffWhenPlayed = false;
  engine::Handle<engine::GameObject> objToTurnOffWhenPlayed;
  bool isTriggerOnEnable = false;
  bool _isIdleOnEnable = false;
  bool isRandomizeDelayOnEnable = false;
  bool isScaleToZeroWhenEnabled = false;
  float minRandomizeDelay = DEFAULT_MINIMUM_RANDOMIZE_DELAY;
  float maxRandomizeDelay = DEFAULT_MAXIMUM_RANDOMIZE_DELAY;
  bool isUseIdlePanelAnimation = false;

  void Setup(bool isForce);
  void Run();
  void ForceDisableAnim();
  void PlayScaleDownCloseAnimation();
  bool IsSetup() const { return _isSetup; }
  float ClipLengthLeft() const { return _clipLength; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void SetKey(int key);
  int Key() const;
  void SetAnimatorOn(bool on);

  float _clipLength = 0.0f;
  bool _isSetup = false;
  bool isRunning_ = false;
};

}  // namespace thornveil
