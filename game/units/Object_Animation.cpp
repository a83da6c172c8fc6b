/*
 * Turns a unit's state into an animator key and a playing speed. PlayByCurrentState picks the
 * animation, and SetKeyParameter is the gate that refreshes the speed, enables the animator and
 * restarts the state when the key changes. Update drives two timed sequences beside it: the frozen
 * act-smart pose, which blocks key changes while it lasts, and the countdown that switches the
 * animator off after death.
 */
#include "game/units/Object_Animation.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/anim/AnimatorGraph.hpp"
#include "engine/core/Engine.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/TimerUpdate.hpp"
#include "game/presentation/effects/BouncyAnimation.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/WorkerSense.hpp"
#include "game/world/BaseCulling.hpp"

namespace thornveil {

namespace {
std::uint64_t Frame() { return Game_Clock::FrameCount(); }
}  // namespace

bool Object_Animation::IsMovementKey(int key) {
  return key == KEY_WALK || key == KEY_WALK_CARRY || key == KEY_WALK_NEWCOMER || key == KEY_WALK_CARRY_NEWCOMER ||
         key == KEY_WALK_PANIC;
}

Object_Animation::Object_Animation() {
  _onSpeedChange = Debugger::onSpeedChange().Subscribe([this](float speed) { RefreshSpeed(true, speed, false); });
}

Object_Animation::~Object_Animation() = default;

Base_Object* Object_Animation::BaseObject() {
  if (!_baseObject)
    if (auto* unit = gameObject().GetComponent<Base_Object>()) _baseObject = unit;
  return _baseObject.Get();
}

bool Object_Animation::HasController() const { return animator && animator->runtimeAnimatorController != nullptr; }

// The fallback 0 cannot be told from a real key of 0, so the playing-now queries test
// HasController first.
int Object_Animation::Key() const { return animator ? animator->GetInteger(KEY_PARAMETER) : 0; }

engine::GameObject* Object_Animation::Pivot() const {
  return _bouncyAnimation ? &_bouncyAnimation->gameObject() : nullptr;
}

void Object_Animation::RefreshSpeed(bool isUseSpeedParameter, float speed, bool isFromMovementAnimation) {
  if (!animator) return;
  // Buffs are added to the speed, not multiplied: a clock speed of 2 with a buff of 0.5 plays at
  // 2.5. The floor keeps a strong slowdown from taking it below MINIMUM_SPEED.
  float value = isUseSpeedParameter ? speed : Game_Clock::Speed();
  if (Base_Object* unit = BaseObject()) {
    const Object_Buff* buff = unit->ObjectBuff();
    value += isFromMovementAnimation ? buff->GetMovementSpeedBuff() : buff->GetAttackSpeedBuff();
  }
  animator->speed = std::max(value, MINIMUM_SPEED);
}

void Object_Animation::Setup(engine::AnimatorControllerPtr controller) {
  if (!animator) return;
  // A null controller keeps the current one, and the clip lengths are still read again from its
  // graph.
  if (controller) animator->runtimeAnimatorController = std::move(controller);
  if (auto graph = animator->Graph()) {
    for (const engine::AnimatorState& s : graph->States()) {
      std::string name = s.name;
      std::transform(name.begin(), name.end(), name.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      // States are sorted by parts of their lower-cased names. "Action_Newcomer" contains both
      // words, so the pair is tested before plain "action"; if several states match, the last one
      // sets the length.
      bool action = name.find("action") != std::string::npos;
      if (action && name.find("newcomer") != std::string::npos)
        _actionNewcomberClipLength = s.clipLength;
      else if (action)
        _actionClipLength = s.clipLength;
      else if (name.find("dead") != std::string::npos)
        _deadClipLength = s.clipLength;
    }
  }
  animator->SetEnabled(true);
}

void Object_Animation::PlayByCurrentState() {
  Base_Object* unit = BaseObject();
  if (!unit) return;
  switch (unit->ObjectState()->CurrentState()) {
    case Object_State::State::Idle: {
      Object_Movement* movement = unit->ObjectMovement();
      // Order decides: a newcomer that also carries something idles as a newcomer, and sleep is
      // considered only when neither applies.
      if (IsNewcomer())
        PlayIdleNewcomer(false);
      else if (IsCarry())
        PlayIdleCarry(false);
      else if (movement && movement->IsNeedSleep())
        PlaySleep(false);
      else
        PlayIdle(false);
      break;
    }
    case Object_State::State::Pick:
      PlayIdle(false);
      break;
    case Object_State::State::Walk:
      // Panic overrides the rest, and the newcomer-and-carry pair must be tested before either
      // alone, or its own walk could never be reached.
      if (unit->isPanic)
        PlayWalkPanic(false);
      else if (IsGoingToPickup())
        PlayWalkLove(false);
      else if (IsNewcomer() && IsCarry())
        PlayWalkCarryNewcomer(false);
      else if (IsCarry())
        PlayWalkCarry(false);
      else if (IsNewcomer())
        PlayWalkNewcomer(false);
      else
        PlayWalk(false);
      break;
    case Object_State::State::Action:
      if (IsNewcomer())
        PlayActionNewcomer(false);
      else
        PlayAction(false);
      break;
    default:
      break;
  }
}

void Object_Animation::SetKeyParameter(int key, bool isFromMovementAnimation, bool isFromCasting) {
  // While an act-smart pose is held, key requests are dropped, not queued.
  if (_actSmart) return;
  if (!isFromCasting) {
    Base_Object* unit = BaseObject();
    WorkerSense* sense = unit ? unit->GetWorkerSense() : nullptr;
    // An auto battler in the middle of a cast ignores keys from elsewhere; only calls marked as
    // casting get through.
    if (sense && sense->IsAutoBattler() && sense->isCasting) return;
  }
  // Speed and enabling are handled before the same-key return, so a repeated request still picks
  // up new buffs but does not restart the clip.
  RefreshSpeed(false, 1.0f, isFromMovementAnimation);
  EnableAnimator(true, key);
  if (!HasController() || key == animator->GetInteger(KEY_PARAMETER)) return;
  animator->SetInteger(KEY_PARAMETER, key);
  if (!animator->CurrentState().empty()) animator->Play(animator->CurrentState(), 0, 0.0f);
}

void Object_Animation::EnableAnimator(bool isEnable, int key) {
  if (!animator) return;
  if (!_baseCalling) {
    animator->SetEnabled(isEnable);
    return;
  }
  // Action keys enable the animator even for a unit out of view, while other keys leave an
  // invisible unit's animator as it is.
  bool isActionKey = key == KEY_ACTION || key == KEY_ACTION_NEWCOMER;
  if (isEnable && isActionKey) {
    animator->SetEnabled(true);
    return;
  }
  // The culling puts the state machine back when the unit comes into view.
  if (isEnable && _baseCalling->IsInvisible()) return;
  animator->SetEnabled(isEnable);
  if (_baseCalling->IsInvisibleFromMainCamera()) _baseCalling->InvisibleNow();
}

void Object_Animation::PlayDead(bool isFromCasting) {
  SetKeyParameter(KEY_DEAD, false, isFromCasting);
  _deadTimer = _deadClipLength + DEAD_EXTRA_TIME;
  // The frame is noted so that Update starts the countdown on a later frame, not the one that
  // began the death.
  _deadFrame = Frame();
}

bool Object_Animation::IsActionAnimationPlayingNow(bool /*isFromCasting*/) const {
  if (!HasController()) return false;
  int key = Key();
  // Judges by the key last set, not by the state the graph is really in.
  return key == KEY_ACTION || key == KEY_ACTION_NEWCOMER;
}

bool Object_Animation::IsIdleAnimationPlayingNow() const {
  if (!HasController()) return false;
  int key = Key();
  return key == KEY_IDLE || key == KEY_IDLE_NEWCOMER || key == KEY_ACTION_NEWCOMER || key == KEY_IDLE_CARRY ||
         key == KEY_FRONT_IDLE;
}

bool Object_Animation::IsWalkAnimationPlayingNow() const {
  if (!HasController()) return false;
  int key = Key();
  return key == KEY_WALK || key == KEY_WALK_CARRY || key == KEY_WALK_NEWCOMER || key == KEY_WALK_CARRY_NEWCOMER ||
         key == KEY_WALK_LOVE;
}

void Object_Animation::PlayBounceFromStun(bool /*isFromCasting*/) {
  if (_bouncyAnimation) _bouncyAnimation->PlayBouncyNow();
}

void Object_Animation::ActSmart(float normalizeTime, bool isMoveLove, float actSmartDuration, bool isPlayIdle) {
  _actSmart = ActSmartState{normalizeTime, isMoveLove, actSmartDuration, isPlayIdle, 0, Frame()};
  if (HasController()) {
    // Written straight to the animator, since SetKeyParameter refuses keys now that _actSmart is
    // set. Without a controller there is no pose to play, so the wait starts at once.
    animator->SetInteger(KEY_PARAMETER, KEY_ACT_SMART);
  } else {
    _actSmart->step = 1;
    StepActSmart();
  }
}

void Object_Animation::StepActSmart() {
  ActSmartState& s = *_actSmart;
  if (s.step == 0) {
    // A frame after the key is cleared the pose is played and frozen.
    s.step = 1;
    if (HasController()) {
      // The start time is a fraction of the clip, so 0.5 freezes the pose halfway through; speed 0
      // holds it there.
      animator->Play(s.isMoveLove ? MOVE_LOVE_ANIMATION_NAME : ACTION_ANIMATION_NAME, 0, s.normalizeTime);
      animator->speed = 0.0f;
    }
  }
  if (s.remaining > 0.0f) {
    s.remaining = TimerUpdate::Update(s.remaining, 1.0f);
    if (s.remaining > 0.0f) return;
  }
  // The flag is copied because s refers into the optional that the next line empties. The reset
  // must come first, or SetKeyParameter would drop the idle key; both branches also restore the
  // speed from 0.
  bool isPlayIdle = s.isPlayIdle;
  _actSmart.reset();
  if (isPlayIdle)
    SetKeyParameter(KEY_IDLE, false, true);
  else
    RefreshSpeed(false, 1.0f, false);
}

void Object_Animation::Update() {
  std::uint64_t frame = Frame();
  // The frame test keeps the first step off the frame in which ActSmart was called, and allows one
  // step per frame.
  if (_actSmart && frame > _actSmart->lastFrame) {
    _actSmart->lastFrame = frame;
    StepActSmart();
  }
  if (_deadTimer && frame > _deadFrame) {
    _deadTimer = TimerUpdate::Update(*_deadTimer, 1.0f);
    if (*_deadTimer <= 0.0f) {
      _deadTimer.reset();
      EnableAnimator(false, KEY_IDLE);
    }
  }
}

void Object_Animation::OnDisable() {
  // Like any timed sequence, both stop when the unit is switched off.
  _actSmart.reset();
  _deadTimer.reset();
}

}  // namespace thornveil
