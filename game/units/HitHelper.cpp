/*
 * Runs the hit cycle on two countdowns: _attackTimer paces the hits, and _chargeAttackTimer leads
 * to the pause of a charged one. WorkerBeginHit arms both and enables the component, and Update
 * ends each hit by setting up the next. A stored callback is what marks the timer as running.
 * Derived classes supply the animation, the charge decision and the firing through the virtual
 * hooks, which are nearly empty here.
 */
#include "game/units/HitHelper.hpp"

#include <algorithm>

#include "game/data/Game_Settings.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/TimerUpdate.hpp"
#include "game/presentation/effects/ChargeAttackHitParticlePooling.hpp"

namespace thornveil {

namespace {
constexpr float MIN_TIMER = 0.1f;
}

// Stays disabled until a hit begins, yet keeps running if WorkerBeginHit came before Awake.
void HitHelper::Awake() { SetEnabled(static_cast<bool>(_workerHitCallback)); }

float HitHelper::GetChargeAttackDelay() const {
  Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  return holder && holder->GameSetting ? holder->GameSetting->gameSettingData.chargeAttackDelay : 0.0f;
}

float HitHelper::ChargeAttackTimer() const {
  float d = _saveAttackTimer;
  // The charge pause starts 0.1 before half the cycle: a delay of 2 gives 0.9, and a delay of 0.1
  // gives -0.05, raised to 0.1. The upper bound is raised as well, since std::clamp needs its
  // bounds in order.
  return std::clamp(d * 0.5f - 0.1f, MIN_TIMER, std::max(MIN_TIMER, d));
}

void HitHelper::WorkerBeginHit(float attackDelay, glm::vec3 attackPosition, WorkerHit workerHitCallback) {
  _saveAttackTimer = attackDelay;
  PlayAttackAnimation();
  _attackPosition = attackPosition;
  _workerHitCallback = std::move(workerHitCallback);
  _isChargeAttack = false;
  _isChargeAttackDone = false;
  _isChargePaused = false;
  _attackTimer = std::max(MIN_TIMER, attackDelay);
  _chargeAttackTimer = ChargeAttackTimer();
  _chargeAttackDelay = GetChargeAttackDelay();
  // The base hook sets _isChargeAttackDone, which skips the charge branch in Update. It must run
  // after the flags are cleared, or its answer would be lost.
  CheckIsUsingChargeAttack();
  _isAttackLaunch = false;
  SetEnabled(true);
}

void HitHelper::StopWorkerHit() {
  SetEnabled(false);
  _workerHitCallback = nullptr;
  // Stopping in the middle of a charge pause has to lift the pause, as Update will not run again
  // to do it.
  if (_isChargePaused) {
    _isChargePaused = false;
    SetupAnimationSpeed(false);
  }
}

void HitHelper::SetupChargeAttack() {
  _isChargeAttack = false;
  _isChargeAttackDone = false;
  _chargeAttackDelay = GetChargeAttackDelay();
  CheckIsUsingChargeAttack();
}

void HitHelper::Update() {
  if (!_workerHitCallback) return;
  if (_attackTimer > 0.0f)
    _attackTimer = TimerUpdate::Update(_attackTimer, 1.0f);
  else
    _isAttackLaunch = false;

  const float d = _saveAttackTimer;
  if (_isChargeAttackDone) {
    if (_isAttackLaunch || _attackTimer >= d * 0.5f) return;
    // The next cycle is set before the callback runs, so a WorkerBeginHit made inside it keeps its
    // own timers. With a delay of 2, the first hit fires once the timer falls below 1; the launch
    // flag then blocks another until the fresh 2 has run out.
    _isAttackLaunch = true;
    _attackTimer = std::max(MIN_TIMER, d);
    _chargeAttackTimer = ChargeAttackTimer();
    if (_isChargeAttack && ChargeAttackHitParticlePooling::Instance)
      ChargeAttackHitParticlePooling::Instance->Spawn(_attackPosition, 1.0f);
    FireCallback();
    // The callback may have stopped the timer (the pile is done) or begun a new one.
    if (!_workerHitCallback) return;
    SetupChargeAttack();
    return;
  }
  if (_chargeAttackTimer > 0.0f) {
    _chargeAttackTimer = TimerUpdate::Update(_chargeAttackTimer, 1.0f);
    return;
  }
  if (!_isChargePaused) {
    _isChargePaused = true;
    SetupAnimationSpeed(true);
  }
  if (_chargeAttackDelay > 0.0f) {
    _chargeAttackDelay = TimerUpdate::Update(_chargeAttackDelay, 1.0f);
    return;
  }
  _isChargePaused = false;
  SetupAnimationSpeed(false);
  _isChargeAttack = true;
  _isChargeAttackDone = true;
}

}  // namespace thornveil
