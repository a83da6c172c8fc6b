#pragma once
// A unit's animation: the int parameter "key" its state machine's transitions follow, and the
// switching of that state machine in step with the unit's culling. So far the key and the
// switch; speeds, clip lengths and held poses come with the unit's full animation.
#include "engine/anim/Animator.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class BaseCulling;

class Object_Animation : public engine::Component {
 public:
  static constexpr const char* KEY_PARAMETER = "key";
  static constexpr int KEY_IDLE = 0;
  static constexpr int KEY_ACTION = 2;
  static constexpr int KEY_ACTION_NEWCOMER = 7;

  // The unit's state machine; may be absent.
  engine::Handle<engine::Animator> animator;
  // The unit's culling; may be absent.
  engine::Handle<BaseCulling> culling;

  int Key() const { return key_; }
  // Switches the state machine on for the key and, on a new key, restarts its current state.
  void SetKeyParameter(int key, bool isFromMovementAnimation, bool isFromCasting);
  // Keeps the culling's hold: a hidden unit only wakes for an action key, and a unit out of
  // view hides again after its state machine changes.
  void EnableAnimator(bool isEnable, int key);
  void PlayIdle(bool isFromCasting) { SetKeyParameter(KEY_IDLE, false, isFromCasting); }
  void PlayAction(bool isFromCasting) { SetKeyParameter(KEY_ACTION, false, isFromCasting); }
  // The key counts as an action (hit, work); false without a state machine or controller.
  bool IsActionAnimationPlayingNow(bool isFromCasting) const;

 private:
  bool HasController() const;
  int key_ = KEY_IDLE;
};

}  // namespace thornveil
