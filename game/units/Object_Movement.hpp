#pragma once
// Walks a unit across the map. The unit asks the walkable mesh for a path and then moves itself
// from corner to corner on an easing curve, one timed segment after another; the agent only holds
// its speed and its place on the mesh. Two move slots: the ordinary move of orders and work, and
// the sense move of the unit's reaction brain, which freezes the ordinary move while it owns the
// unit. A third, simpler walk plays the scripted walks of cut-scenes.
#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ComponentCache.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/AnimationCurve.hpp"
#include "game/presentation/cutscenes/Cutscene_Mover.hpp"

namespace thornveil {

namespace engine::nav {
class NavMeshAgent;
}

class Base_Object;
class Fog_Of_War_Revealer;
class Object_Animation;
class Object_Facing;
class Worker;

class Object_Movement : public engine::Component, public Cutscene_Mover {
 public:
  // Tired out: the unit idles asleep. A worker also sleeps while its group is not lined up.
  bool isNeedSleep = false;
  virtual bool IsNeedSleep() const { return isNeedSleep; }
  using Callback = std::function<void(Worker*)>;
  enum class BypassNavMesh : int { No = 0, Yes = 1 };
  // Yes puts the agent at the unit before the path is asked for and when the move ends.
  enum class AgentWarp : int { Yes = 0, No = 1 };

  static constexpr float MINIMUM_MOVEMENT_SPEED = 0.1f;
  static constexpr float BASE_ZONE_DISTANCE = 6.0f;
  static constexpr float INCREMENT_ZONE_DISTANCE = 20.0f;
  static constexpr float MINIMUM_LERP_TIMER = 0.1f;
  static constexpr float MINIMUM_LERP_TIMER_MAX = 0.4f;
  // However strong a boss slow-down, a segment's timer runs at least this share of its rate.
  static constexpr float MINIMUM_TIMER_RATE_SHARE = 0.1f;
  // A scripted walk's point counts as reached this close.
  static constexpr float CUTSCENE_REACH_DISTANCE = 0.1f;
  // Moved this far off where the walk put it last frame, the unit was pushed.
  static constexpr float PUSHED_DISTANCE = 0.0001f;

  // Animator states of the scripted actors, which have no animation key.
  static constexpr const char* WALK_STATE = "Walk";
  static constexpr const char* IDLE_STATE = "Idle";

  // The target lies beyond the zones spawned so far; the world controller opens the next one.
  static engine::Event<>& onNeedToSpawnNextZone();

  bool isUnmovable = false;
  bool isUsingNextZoneCheck = false;
  // The agent on the same object when empty; a unit without one walks straight.
  engine::Handle<engine::nav::NavMeshAgent> agent;
  engine::AnimationCurve animationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  // The base speed; the unit's owner writes it (a worker from its class record).
  float moveSpeed = 2.0f;
  // While set, a move also ends once the unit is within RangeToCheckToStop of it.
  engine::Handle<engine::GameObject> TargetToCheckToStop;
  float RangeToCheckToStop = 0.0f;

  void Move(glm::vec3 movePosition, Callback callback, float stopDistance, Worker* worker = nullptr,
            BypassNavMesh bypassNavMesh = BypassNavMesh::No, AgentWarp agentWarp = AgentWarp::Yes);
  // Leaves a running ordinary move waiting where it is.
  void MoveSense(glm::vec3 movePosition, Callback callback, float stopDistance, Worker* worker = nullptr,
                 BypassNavMesh bypassNavMesh = BypassNavMesh::No, AgentWarp agentWarp = AgentWarp::Yes);
  // Stops both moves and a scripted walk without a callback; state and animation stay as they are.
  void ForceStopMoving();
  void ForceStopSenseMovingCoroutine();
  void MoveCutscene(std::vector<glm::vec3> targets, float speed, bool disableWalkAnimation) override;
  void MoveCutscene(const std::vector<engine::Handle<engine::GameObject>>& targets, float speed,
                    bool disableWalkAnimation);
  bool IsCutsceneWalking() const;

  bool IsMoving() const { return _isMoving; }
  glm::vec3 GetCurrentMovePosition(bool isSense) const {
    return isSense ? _currentMoveSensePosition : _currentMovePosition;
  }
  // The corner at index, the first one past the end, the unit's own position with none.
  glm::vec3 GetMovePosition(int index) const;
  // After the unit was put somewhere else: the current segment's time from where it stands.
  void CalculateLerpTimerAgain();

  // Base speed, carrying and multipliers, never below MINIMUM_MOVEMENT_SPEED.
  float MoveSpeed() const;
  float MoveSpeedWithoutPenalty() const { return moveSpeed * MoveSpeedMultiplier(); }
  float GetMovementSpeedBuffMultiplier() const;
  // The speed the running segments are timed with.
  float AgentSpeed() const;

  void SetStatueBuffState(bool isActive);
  bool IsPinkBeanStatueBuffed() const { return _statueSpeedMultiplier > 0.0f; }
  void SetBossDebuffState(float multiplier) { _bossDebuffSpeedMultiplier = multiplier; }
  bool IsBossDebuffed() const { return _bossDebuffSpeedMultiplier > 0.0f; }
  // The segment timer's rate this frame: game speed + statue bonus − boss slow-down, floored.
  float TimerRate() const;

  void SetFogOfWarRevealerWhenDoneMoving(Fog_Of_War_Revealer* revealer);
  void CheckFogOfWarRevealerWhenDoneMoving();
  void CheckIsTargetOutsideCurrentZoneArea(bool isSense);

  // The slot the unit uses now (its sense flag), for the brain and the group's repositioning.
  glm::vec3 StartPosition() const;
  int CurrentMoveIndex() const;
  const std::vector<glm::vec3>& MovePositions() const;
  float LerpTimer() const;
  float LerpTimerMax() const;

  Base_Object* BaseObject();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 protected:
  virtual float MoveSpeedStaminaPenaltyCalculate() const { return 0.0f; }
  virtual float MoveSpeedMultiplier() const { return 1.0f; }
  virtual void OnFinishMoveCallback();

 private:
  struct Slot {
    glm::vec3 start{0.0f};
    int index = 0;
    std::vector<glm::vec3> positions;
    float lerpTimer = 0.0f;
    float lerpTimerMax = 0.0f;
  };
  struct Order {
    Callback callback;
    float stopDistance = 0.0f;
    BypassNavMesh bypassNavMesh = BypassNavMesh::No;
    AgentWarp agentWarp = AgentWarp::Yes;
  };

  bool IsSenseUsing();
  Slot& Current();
  const Slot& Current() const;
  engine::nav::NavMeshAgent* Agent() const;
  void SetAgentSpeed(float speed);
  void WarpAgent();
  void SetWalking(bool walking, bool sleep = false);
  void Face(glm::vec3 point);
  bool IsStunned();
  float Eased(float t) const;
  void FollowOnFromPush(Slot& slot, glm::vec3 corner, const std::optional<glm::vec3>& placedAt);
  void StartMove(glm::vec3 movePosition, Order order, Worker* worker, bool isSense);
  engine::Routine MoveRoutine(Order order, bool isSense);
  engine::Routine CutsceneRoutine(bool disableWalkAnimation);
  void OnMovingCoroutineEnd(const Order& order, bool isSense);

  bool _isMoving = false;
  engine::Handle<Base_Object> _baseObject;
  glm::vec3 _currentMovePosition{0.0f};
  glm::vec3 _currentMoveSensePosition{0.0f};
  engine::Handle<Worker> _worker;
  engine::Handle<Fog_Of_War_Revealer> _fogOfWarRevealer;
  Slot _ordinary, _sense;
  float _statueSpeedMultiplier = 0.0f;
  float _bossDebuffSpeedMultiplier = 0.0f;
  float _agentSpeed = 0.0f;  // without an agent
  engine::RoutineHandle _moveRoutine, _senseRoutine, _cutsceneRoutine;
  engine::Subscription _zoneSubscription;
  // The unit's own parts, asked for every frame of a walk.
  mutable engine::ComponentCache<engine::nav::NavMeshAgent> _agentOnObject;
  mutable engine::ComponentCache<Base_Object> _unitOnObject;
  engine::ComponentCache<Object_Facing> _facing;
  engine::ComponentCache<Object_Animation> _animation;
};

}  // namespace thornveil
