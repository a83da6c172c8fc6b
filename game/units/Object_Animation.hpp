#pragma once
// A unit's animation: the int parameter "key" its state machine's transitions follow, chosen from
// the unit's activity; the speed kept in step with the game speed and the unit's effects; the
// clip lengths the hit cycle times itself by; a held pose (act smart) and the switch-off after
// death.
#include <cstdint>
#include <optional>

#include "engine/anim/Animator.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Base_Object;
class BaseCulling;
class BouncyAnimation;

class Object_Animation : public engine::Component {
 public:
  static constexpr const char* KEY_PARAMETER = "key";
  static constexpr const char* IDLE_ANIMATION_NAME = "Idle";
  static constexpr const char* ACTION_ANIMATION_NAME = "Action";
  static constexpr const char* DEAD_ANIMATION_NAME = "Dead";
  static constexpr const char* MOVE_LOVE_ANIMATION_NAME = "Walk Love";
  static constexpr float MINIMUM_SPEED = 0.1f;
  static constexpr float DEFAULT_CLIP_LENGTH = 2.0f;
  // Seconds of game time the dead clip is given beyond its length before the animator stops.
  static constexpr float DEAD_EXTRA_TIME = 1.0f;

  // The values of "key"; the controllers' transitions name the same numbers.
  static constexpr int KEY_ACT_SMART = -1;
  static constexpr int KEY_IDLE = 0;
  static constexpr int KEY_WALK = 1;
  static constexpr int KEY_ACTION = 2;
  static constexpr int KEY_WALK_CARRY = 3;
  static constexpr int KEY_IDLE_NEWCOMER = 4;
  static constexpr int KEY_WALK_NEWCOMER = 5;
  static constexpr int KEY_WALK_CARRY_NEWCOMER = 6;
  static constexpr int KEY_ACTION_NEWCOMER = 7;
  static constexpr int KEY_IDLE_CARRY = 8;
  static constexpr int KEY_FRONT_IDLE = 50;
  static constexpr int KEY_WALK_LOVE = 98;
  static constexpr int KEY_DEAD = 99;
  static constexpr int KEY_SLEEP = 100;
  static constexpr int KEY_PANIC = 200;
  static constexpr int KEY_WALK_PANIC = 201;

  // Walks follow the movement effects; every other key follows the attack-speed effects.
  static bool IsMovementKey(int key);

  Object_Animation();
  ~Object_Animation() override;

  // The unit's culling; may be absent.
  engine::Handle<BaseCulling> _baseCalling;
  // The unit's state machine; may be absent.
  engine::Handle<engine::Animator> animator;
  engine::Handle<BouncyAnimation> _bouncyAnimation;

  virtual void RefreshSpeed(bool isUseSpeedParameter, float speed, bool isFromMovementAnimation);
  virtual bool IsNewcomer() const { return false; }
  virtual bool IsCarry() const { return false; }
  virtual bool IsGoingToPickup() const { return false; }

  // Installs the controller and measures its action, newcomer action and dead clips.
  void Setup(engine::AnimatorControllerPtr controller);
  void PlayByCurrentState();
  // Ignored while a pose is held, and for a casting fighter unless it comes from the cast.
  void SetKeyParameter(int key, bool isFromMovementAnimation, bool isFromCasting);
  // Keeps the culling's hold: a hidden unit only wakes for an action key, and a unit out of
  // view hides again after its state machine changes.
  void EnableAnimator(bool isEnable, int key);

  void PlayIdle(bool isFromCasting) { SetKeyParameter(KEY_IDLE, false, isFromCasting); }
  void PlayIdleNewcomer(bool isFromCasting) { SetKeyParameter(KEY_IDLE_NEWCOMER, false, isFromCasting); }
  void PlayIdleCarry(bool isFromCasting) { SetKeyParameter(KEY_IDLE_CARRY, false, isFromCasting); }
  void PlayIdleAggro(bool isFromCasting) { SetKeyParameter(KEY_ACTION_NEWCOMER, false, isFromCasting); }
  void PlayFrontIdle(bool isFromCasting) { SetKeyParameter(KEY_FRONT_IDLE, false, isFromCasting); }
  void PlayWalk(bool isFromCasting) { SetKeyParameter(KEY_WALK, true, isFromCasting); }
  void PlayWalkNewcomer(bool isFromCasting) { SetKeyParameter(KEY_WALK_NEWCOMER, true, isFromCasting); }
  void PlayWalkCarry(bool isFromCasting) { SetKeyParameter(KEY_WALK_CARRY, true, isFromCasting); }
  void PlayWalkCarryNewcomer(bool isFromCasting) { SetKeyParameter(KEY_WALK_CARRY_NEWCOMER, true, isFromCasting); }
  void PlayWalkLove(bool isFromCasting) { SetKeyParameter(KEY_WALK_LOVE, false, isFromCasting); }
  void PlayAction(bool isFromCasting) { SetKeyParameter(KEY_ACTION, false, isFromCasting); }
  void PlayActionNewcomer(bool isFromCasting) { SetKeyParameter(KEY_ACTION_NEWCOMER, false, isFromCasting); }
  void PlaySleep(bool isFromCasting) { SetKeyParameter(KEY_SLEEP, false, isFromCasting); }
  void PlayPanic(bool isFromCasting) { SetKeyParameter(KEY_PANIC, false, isFromCasting); }
  void PlayWalkPanic(bool isFromCasting) { SetKeyParameter(KEY_WALK_PANIC, true, isFromCasting); }
  // Sets the dead key and switches the animator off once the dead clip and a second have passed.
  void PlayDead(bool isFromCasting);

  // Whether the current key counts as an action, idle or walk; false without a state machine
  // or controller.
  bool IsActionAnimationPlayingNow(bool isFromCasting) const;
  bool IsIdleAnimationPlayingNow() const;
  bool IsWalkAnimationPlayingNow() const;
  void PlayBounceFromStun(bool isFromCasting);

  // Freezes the action (or walk-love) clip at normalizeTime for actSmartDuration seconds of game
  // time; key changes are ignored meanwhile. Afterwards idle, or only the speed refreshed.
  void ActSmart(float normalizeTime, bool isMoveLove, float actSmartDuration, bool isPlayIdle);
  void ForceStopActSmart() { _actSmart.reset(); }
  bool IsActSmart() const { return _actSmart.has_value(); }
  bool IsDeadRoutineRunning() const { return _deadTimer.has_value(); }

  Base_Object* BaseObject();
  engine::Animator* GetAnimator() const { return animator.Get(); }
  float ActionClipLength() const { return _actionClipLength; }
  float ActionNewcomerClipLength() const { return _actionNewcomberClipLength; }
  float DeadClipLength() const { return _deadClipLength; }
  engine::GameObject* Pivot() const;
  // The current value of "key" (0 without a state machine).
  int Key() const;

  void Update() override;
  void OnDisable() override;

 protected:
  bool HasController() const;

 private:
  struct ActSmartState {
    float normalizeTime = 0.0f;
    bool isMoveLove = false;
    float remaining = 0.0f;
    bool isPlayIdle = false;
    int step = 0;  // 0 key set, waiting a frame; 1 holding
    std::uint64_t lastFrame = 0;
  };
  void StepActSmart();

  engine::Handle<Base_Object> _baseObject;
  float _actionClipLength = DEFAULT_CLIP_LENGTH;
  float _actionNewcomberClipLength = DEFAULT_CLIP_LENGTH;
  float _deadClipLength = DEFAULT_CLIP_LENGTH;
  std::optional<float> _deadTimer;
  std::uint64_t _deadFrame = 0;
  std::optional<ActSmartState> _actSmart;
  engine::Subscription _onSpeedChange;
};

}  // namespace thornveil
