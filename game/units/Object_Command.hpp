#pragma once
// The order a unit holds: where it walks (a point, or a work spot taken from a set), the node or
// beast it works, the foe it fights, and the callback for when a repeated order finds nothing
// more to do. Each kind of unit gives the orders its own meaning.
#include <functional>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "game/autobattler/AutoBattlerData_Ability.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class Action_Positions;
class Base_Object;
class Fight_Target;
class Object_Resources;
class Worker;

class Object_Command : public engine::Component {
 public:
  using OnArrive = std::function<void(Worker*)>;
  using Callback = std::function<void()>;

  static constexpr float BOUNCE_ATTACK_LERP_TIMER = 0.15f;
  static constexpr float BOUNCE_ATTACK_LERP_POWER = 1.0f;

  // Offset from the unit of the charging effect, x mirrored with the facing.
  glm::vec3 attackPosition{0.0f};
  // Seconds into the swing at which a charged hit's charge starts.
  float chargeAttackFixer = 0.0f;
  glm::vec3 chargeAttackPosition{0.0f};

  virtual void OrderToAction(Object_Resources* resource, Callback orderCallback, bool isSkipMoving);
  virtual void OrderToAction(Base_Object* beast, Callback orderCallback);
  virtual void OrderToSenseAction(Worker* worker, Callback callback);
  virtual void OrderToSenseAction(Fight_Target* beast, Callback callback);
  // The orders of a unit's fighting body, which may share its object with a worker's own.
  virtual bool IsFightingBodyCommand() const { return false; }
  virtual void StopAllWork() {}
  virtual void StopSenseActionCoroutine() {}
  // A beast's projectile attack, fired by battle abilities; nothing for other units.
  virtual void ForceLaunchAttack(bool /*isDeadShot*/, Base_Object* /*target*/, std::optional<float> /*angle*/,
                                 bool /*isForceProjectile*/, bool /*isChargeAttack*/,
                                 autobattler_data::Ability /*ability*/ = autobattler_data::Ability::None) {}

  // Gives back the spot held from the previous set, takes a free spot of the new one (a loose
  // point near it when none is free; without a set the previous target stays) and walks there.
  // A sense-using unit only records the target as its latestPosition.
  void Move(Action_Positions* actionPosition, OnArrive onArrive, float stopDistance, Worker* worker = nullptr,
            Object_Movement::BypassNavMesh bypassNavMesh = Object_Movement::BypassNavMesh::No,
            Object_Movement::AgentWarp agentWarp = Object_Movement::AgentWarp::Yes);
  // Walks to within stopDistance of the point and then calls back with the worker (the unit's own
  // when none is given). A unit already that close arrives on its next frame.
  void Move(glm::vec3 movePosition, OnArrive onArrive, float stopDistance, Worker* worker = nullptr,
            Object_Movement::BypassNavMesh bypassNavMesh = Object_Movement::BypassNavMesh::No,
            Object_Movement::AgentWarp agentWarp = Object_Movement::AgentWarp::Yes);

  // Orders the same target again while it has work left; otherwise clears it and runs the
  // stored callback, which stays across repeats.
  void RepeatCurrentWork(worker_group::Classes classes, bool isFromCleaning, int dropLeft);
  bool IsOpponentDead() const;
  void TryReturnPositionToPool();
  bool IsWorking() const;
  float GetChargeAttackFixer() const { return chargeAttackFixer; }
  glm::vec3 GetChargeAttackPosition(bool isRevertX) const;
  const Callback& OrderCallback() const { return _orderCallback; }

  glm::vec3 CurrentMovePosition() const { return _currentMovePosition; }
  void CurrentMovePosition(glm::vec3 v) { _currentMovePosition = v; }
  Action_Positions* CurrentActionPositions() const { return _currentActionPositions.Get(); }
  void CurrentActionPositions(Action_Positions* v);
  Object_Resources* TargetResource() const { return _targetResource.Get(); }
  void TargetResource(Object_Resources* v);
  Base_Object* TargetBeast() const { return _targetBeast.Get(); }
  void TargetBeast(Base_Object* v);
  Worker* Foe() const { return _foe.Get(); }
  void Foe(Worker* v);
  Fight_Target* FoeBeast() const { return _foeBeast.Get(); }
  void FoeBeast(Fight_Target* v);

 protected:
  Base_Object* BaseObject();

  engine::Handle<Base_Object> _baseObject;
  glm::vec3 _currentMovePosition{0.0f};
  engine::Handle<Action_Positions> _currentActionPositions;
  engine::Handle<Object_Resources> _targetResource;
  engine::Handle<Base_Object> _targetBeast;
  engine::Handle<Worker> _foe;
  engine::Handle<Fight_Target> _foeBeast;
  Callback _orderCallback;

 private:
  void MoveTo(OnArrive onArrive, float stopDistance, Worker* worker, Object_Movement::BypassNavMesh bypassNavMesh,
              Object_Movement::AgentWarp agentWarp);
};

}  // namespace thornveil
