#pragma once
// The press animation of tappable world objects and HUD buttons: the animators' bool
// "onButton" is true while pressed; shortly after release the animators are switched off so
// idle objects run none.
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class ButtonFeedback : public engine::Component {
 public:
  static constexpr float ANIMATED_TIMER = 0.3f;

  // The button-scaler controller given to the animators when the scene has no template holder.
  engine::AnimatorControllerPtr buttonScaler;
  engine::Handle<engine::GameObject> _feedbackTransform;
  std::vector<engine::Handle<engine::GameObject>> _feedbackTransforms;

  void TapDown();
  void TapUp();
  void Show(bool isShow);
  void DoneAnimated();
  void Initialize();
  void AssignAnimator();
  void AssignAnimator(engine::AnimatorControllerPtr controller);
  void AssignAnimator(engine::AnimatorControllerPtr controller, const std::vector<engine::Handle<engine::GameObject>>& transforms);

  engine::Animator* Animator();
  bool IsMultipleParent() const { return !_feedbackTransforms.empty(); }
  const std::vector<engine::Handle<engine::Animator>>& Animators() const { return _animators; }

  void Awake() override;

 private:
  static engine::Animator* AnimatorOf(engine::GameObject& object);

  engine::Handle<engine::Animator> _animator;
  std::vector<engine::Handle<engine::Animator>> _animators;
  bool _isInitialize = false;
};

}  // namespace thornveil
