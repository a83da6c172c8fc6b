/*
 * Finds or adds the animators to drive, either a single one or one per entry of
 * _feedbackTransforms, and gives them the scaler controller. TapDown and TapUp both go through
 * Show, which enables an animator before setting its bool on a press, and on release schedules
 * DoneAnimated so the closing animation can play first. That delayed call is cancelled by name
 * whenever a new tap event arrives.
 */
#include "game/presentation/panels/ButtonFeedback.hpp"

#include <algorithm>

#include "engine/input/Input.hpp"
#include "game/presentation/panels/TemplateHolder.hpp"

namespace thornveil {

using namespace engine;

namespace {
constexpr const char* DONE_ANIMATED = "DoneAnimated";
constexpr const char* ON_BUTTON = "onButton";
}  // namespace

void ButtonFeedback::Awake() {
  // Clearing the flag makes Awake assign the animators afresh even if Initialize was called
  // earlier.
  _isInitialize = false;
  Initialize();
}

void ButtonFeedback::Initialize() {
  if (_isInitialize) return;
  _animator.Reset();
  _animators.clear();
  AssignAnimator();
  // Newly assigned animators are put to rest at once and wait for the first press.
  DoneAnimated();
  _isInitialize = true;
}

engine::Animator* ButtonFeedback::AnimatorOf(GameObject& object) {
  auto* a = object.GetComponent<engine::Animator>();
  return a ? a : object.AddComponent<engine::Animator>();
}

void ButtonFeedback::AssignAnimator() {
  TemplateHolder* holder = TemplateHolder::Instance.Get();
  AnimatorControllerPtr controller = holder ? holder->ButtonScaler() : buttonScaler;
  if (IsMultipleParent())
    AssignAnimator(controller, _feedbackTransforms);
  else
    AssignAnimator(controller);
}

void ButtonFeedback::AssignAnimator(AnimatorControllerPtr controller) {
  // An animator already held keeps its controller; Initialize empties the handle first to get past
  // this.
  if (_animator) return;
  GameObject& target = _feedbackTransform ? *_feedbackTransform : gameObject();
  engine::Animator* a = AnimatorOf(target);
  a->runtimeAnimatorController = std::move(controller);
  _animator = Handle<engine::Animator>(a);
}

void ButtonFeedback::AssignAnimator(AnimatorControllerPtr controller, const std::vector<Handle<GameObject>>& transforms) {
  for (auto& t : transforms) {
    if (!t) continue;
    engine::Animator* a = AnimatorOf(*t);
    a->runtimeAnimatorController = controller;
    Handle<engine::Animator> h(a);
    // Two entries naming the same object share one animator, which is listed once.
    if (std::find(_animators.begin(), _animators.end(), h) == _animators.end()) _animators.push_back(h);
  }
}

engine::Animator* ButtonFeedback::Animator() {
  // With several transforms AssignAnimator fills only _animators, so the result can stay null;
  // Animators gives the list.
  if (!_animator) AssignAnimator();
  return _animator.Get();
}

void ButtonFeedback::TapDown() {
  if (Input::TouchCount() > 1) return;
  // A release less than 0.3 seconds ago still has DoneAnimated waiting, which would switch the
  // animator off during the new press.
  CancelInvoke(DONE_ANIMATED);
  Show(true);
  // The holder lets the button go when the finger lifts, wherever that is.
  if (TemplateHolder* holder = TemplateHolder::Instance.Get()) holder->SetPressedButton(this);
}

void ButtonFeedback::TapUp() {
  CancelInvoke(DONE_ANIMATED);
  Show(false);
}

void ButtonFeedback::Show(bool isShow) {
  if (_animator) {
    if (!_animator->gameObject().ActiveInHierarchy()) return;
    if (isShow) _animator->SetEnabled(true);
    _animator->SetBool(ON_BUTTON, isShow);
  }
  if (IsMultipleParent()) {
    for (auto& a : _animators) {
      if (!a || !a->gameObject().ActiveInHierarchy()) continue;
      if (isShow) a->SetEnabled(true);
      a->SetBool(ON_BUTTON, isShow);
    }
  }
  if (!isShow) Invoke(DONE_ANIMATED, ANIMATED_TIMER, [this] { DoneAnimated(); });
}

void ButtonFeedback::DoneAnimated() {
  if (_animator) _animator->SetEnabled(false);
  if (IsMultipleParent())
    for (auto& a : _animators)
      if (a) a->SetEnabled(false);
}

}  // namespace thornveil
