#pragma once
// A plain hit timer that fires a callback once per cycle, for work that has no swing of its own
// (builders on a construction pile). The first hit comes half a cycle after the start, each later
// one a cycle after the previous; a charged hit waits for its charge first.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Object.hpp"

namespace thornveil {

class Worker;

class HitHelper : public engine::Component {
 public:
  using WorkerHit = std::function<void(Worker*)>;

  void WorkerBeginHit(float attackDelay, glm::vec3 attackPosition, WorkerHit workerHitCallback);
  // Switches the timer off and drops its callback.
  void StopWorkerHit();
  // Clears the charge and asks again whether the next hit is charged.
  void SetupChargeAttack();
  float GetChargeAttackDelay() const;

  bool IsChargeAttack() const { return _isChargeAttack; }
  void IsChargeAttack(bool v) { _isChargeAttack = v; }
  bool IsChargeAttackDone() const { return _isChargeAttackDone; }
  void IsChargeAttackDone(bool v) { _isChargeAttackDone = v; }
  const WorkerHit& WorkerHitCallback() const { return _workerHitCallback; }
  bool IsHitting() const { return static_cast<bool>(_workerHitCallback); }

  void Awake() override;
  void Update() override;

 protected:
  virtual void PlayAttackAnimation() {}
  virtual void CheckIsUsingChargeAttack() { _isChargeAttackDone = true; }
  virtual void SetupAnimationSpeed(bool /*isPause*/) {}
  virtual void FireCallback() {}

  bool _isChargeAttack = false;
  bool _isChargeAttackDone = false;
  float _saveAttackTimer = 0.0f;
  float _attackTimer = 0.0f;
  float _chargeAttackTimer = 0.0f;
  float _chargeAttackDelay = 0.0f;
  glm::vec3 _attackPosition{0.0f};
  WorkerHit _workerHitCallback;
  bool _isAttackLaunch = false;

 private:
  float ChargeAttackTimer() const;
  bool _isChargePaused = false;
};

}  // namespace thornveil
