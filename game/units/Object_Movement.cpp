/*
 * Walks a unit along a list of corners by interpolating its transform, while the nav agent
 * supplies the path and the speed and is warped after the unit. Move and MoveSense go through
 * StartMove, which records the target and starts MoveRoutine; that routine plans the path, steps
 * along it and finishes in OnMovingCoroutineEnd, where the caller's callback runs. Segment
 * progress lives in one of two slots, chosen by whether the unit is using its sense, and an
 * ordinary walk waits while it is. Scripted walks run in CutsceneRoutine on the same slots,
 * without path finding.
 */
#include "game/units/Object_Movement.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/anim/Animator.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/physics/Physics.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/SceneLoadChecker.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/Object_Animation.hpp"
#include "game/units/Object_Buff.hpp"
#include "game/units/Object_Facing.hpp"
#include "game/units/Object_Inventory.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerCollider.hpp"
#include "game/units/WorkerSense.hpp"
#include "game/world/Fog_Of_War_Revealer.hpp"
#include "game/world/Fog_Of_War_Temporary_Revealer_Ultilities.hpp"
#include "game/world/Zone.hpp"

namespace thornveil {

using engine::WaitFrame;

namespace {

constexpr int WALK_KEY_STATE = 1;  // the walk's activity state; idle is 0
constexpr int WALK_ANIMATION_KEY = 1;
constexpr int PATH_RETRIES = 3;
constexpr float OFF_MESH_SAMPLE_DISTANCE = 0.01f;
// A terrain killer's way to its target is blocked by a standing obstacle within this of the line,
// found on the obstacles' layer.
constexpr float TERRAIN_CHECK_RADIUS = 0.1f;
constexpr engine::LayerMask TERRAIN_CHECK_MASK = 512;

// Whether a living battlefield obstacle stands on the straight way from one point to another.
bool IsTerrainInTheWay(glm::vec3 from, glm::vec3 to) {
  for (engine::Collider* hit : engine::Physics::OverlapCapsule(from, to, TERRAIN_CHECK_RADIUS, TERRAIN_CHECK_MASK)) {
    Worker* worker = hit->gameObject().GetComponent<Worker>();
    // The collider may sit on an object that has no Worker itself; WorkerCollider then names the
    // one it belongs to.
    if (!worker)
      if (auto* named = hit->gameObject().GetComponent<WorkerCollider>()) worker = named->GetWorker();
    WorkerSense* sense = worker ? worker->GetWorkerSense() : nullptr;
    // Other units caught by the capsule are passed over, so a crowd does not count as a blocked
    // way.
    if (sense && !sense->IsDead(false) && sense->IsDecorationUnit()) return true;
  }
  return false;
}

// Null while the holder or its GameSetting is absent; the callers then leave the speed unchanged.
const GameSettingData* Settings() {
  Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  return holder && holder->GameSetting ? &holder->GameSetting->gameSettingData : nullptr;
}

// Units whose controller has no such state keep what they play.
void PlayIfKnown(engine::GameObject& unit, const char* state) {
  auto* animator = unit.GetComponent<engine::Animator>();
  auto graph = animator ? animator->Graph() : nullptr;
  // A state that already plays is left alone, since playing it from 0 again would restart its
  // cycle at each call.
  if (graph && graph->FindState(state) && !animator->IsPlaying(state)) animator->Play(state, 0, 0.0f);
}

// Time over a segment of this length at this speed; a speed of 0 would never arrive.
float SegmentTime(float distance, float speed) {
  // A segment of 6 units at speed 4 takes 1.5 seconds.
  return std::max(0.0f, distance / std::max(speed, Object_Movement::MINIMUM_MOVEMENT_SPEED));
}

}  // namespace

engine::Event<>& Object_Movement::onNeedToSpawnNextZone() { return Scene_Events::onNeedToSpawnNextZone; }

void Object_Movement::Awake() {
  if (isUnmovable) return;
  // The new distance is ignored: the event just prompts another check of the last ordinary target,
  // which may have been ordered long before.
  _zoneSubscription = Zone::onMaxDistanceChanged().Subscribe([this](float) { CheckIsTargetOutsideCurrentZoneArea(false); });
}

void Object_Movement::Start() {
  if (isUnmovable) return;
  // The agent never moves the unit; it only follows the warps.
  if (engine::nav::NavMeshAgent* a = Agent()) a->Warp(transform().Position());
}

// The lambda from Awake captures this object, so its subscription must not outlive the component.
void Object_Movement::OnDestroy() { _zoneSubscription = {}; }

// An agent assigned to the field wins over the one found on the unit's own object.
engine::nav::NavMeshAgent* Object_Movement::Agent() const {
  if (agent) return agent.Get();
  return _agentOnObject.Get(gameObject());
}

Base_Object* Object_Movement::BaseObject() {
  if (!_baseObject) _baseObject = engine::Handle<Base_Object>(gameObject().GetComponent<Base_Object>());
  return _baseObject.Get();
}

bool Object_Movement::IsSenseUsing() {
  Base_Object* unit = BaseObject();
  return unit && unit->isSenseUsing;
}

// The choice follows the unit's state at the moment of the call, not the kind of move that asks.
// That state can change while a routine is suspended, so the routines fetch the slot again after a
// wait instead of keeping the reference.
Object_Movement::Slot& Object_Movement::Current() {
  return IsSenseUsing() ? _sense : _ordinary;
}

const Object_Movement::Slot& Object_Movement::Current() const {
  // The lookup behind the slot choice may store the unit's handle, which a const object could not
  // do.
  return const_cast<Object_Movement*>(this)->Current();
}

glm::vec3 Object_Movement::StartPosition() const { return Current().start; }
int Object_Movement::CurrentMoveIndex() const { return Current().index; }
const std::vector<glm::vec3>& Object_Movement::MovePositions() const { return Current().positions; }
float Object_Movement::LerpTimer() const { return Current().lerpTimer; }
float Object_Movement::LerpTimerMax() const { return Current().lerpTimerMax; }

// Without an agent the last speed set through SetAgentSpeed is used, so such units walk by the
// same timing.
float Object_Movement::AgentSpeed() const {
  engine::nav::NavMeshAgent* a = Agent();
  return a ? a->speed : _agentSpeed;
}

void Object_Movement::SetAgentSpeed(float speed) {
  _agentSpeed = speed;
  if (engine::nav::NavMeshAgent* a = Agent()) a->speed = speed;
}

void Object_Movement::WarpAgent() {
  if (engine::nav::NavMeshAgent* a = Agent()) a->Warp(transform().Position());
}

// The stamina penalty is taken off the multiplier, not off the speed. With moveSpeed 4, a carry
// multiplier of 0.5, a speed multiplier of 1.2 and a penalty of 0.2, the result is 4 * 0.5 * 1.0 =
// 2. A penalty above the multiplier would turn the speed negative, which the minimum at the end
// prevents.
float Object_Movement::MoveSpeed() const {
  float speed = moveSpeed;
  auto* unit = _unitOnObject.Get(gameObject());
  const Object_Inventory* inventory = unit ? unit->ObjectInventory() : nullptr;
  // One carried item slows the unit as much as a full load.
  if (inventory && inventory->currentResources >= 1)
    if (const GameSettingData* settings = Settings()) speed *= settings->workerCarrySpeedMultiplier;
  speed *= MoveSpeedMultiplier() - MoveSpeedStaminaPenaltyCalculate();
  return std::max(speed, MINIMUM_MOVEMENT_SPEED);
}

float Object_Movement::GetMovementSpeedBuffMultiplier() const {
  auto* unit = _unitOnObject.Get(gameObject());
  // The buff is an added share: 0.25 gives 1.25, and a unit without buffs gets 1.
  return 1.0f + (unit && unit->ObjectBuff() ? unit->ObjectBuff()->GetMovementSpeedBuff() : 0.0f);
}

void Object_Movement::SetStatueBuffState(bool isActive) {
  const GameSettingData* settings = Settings();
  _statueSpeedMultiplier = isActive && settings ? settings->beanSpeedMultiplier : 0.0f;
}

// Scales the time fed to the segment timer, so a buff or debuff that changes in mid-segment alters
// the pace at once while lerpTimerMax stays as it is.
float Object_Movement::TimerRate() const {
  // A slow-down as strong as the whole rate would stop the segment and the order would never end.
  return Game_Clock::MoverRate(_statueSpeedMultiplier, _bossDebuffSpeedMultiplier, MINIMUM_TIMER_RATE_SHARE);
}

void Object_Movement::SetFogOfWarRevealerWhenDoneMoving(Fog_Of_War_Revealer* revealer) {
  _fogOfWarRevealer = engine::Handle<Fog_Of_War_Revealer>(revealer);
}

// Works once for each revealer set, because the handle is cleared. Both a finished ordinary move
// and ForceStopMoving come here, so a walk that is cut short also makes the revealer revealable.
void Object_Movement::CheckFogOfWarRevealerWhenDoneMoving() {
  if (!_fogOfWarRevealer) return;
  _fogOfWarRevealer->IsRevealable(true);
  _fogOfWarRevealer.Reset();
  Fog_Of_War_Temporary_Revealer_Ultilities::TurnOn(&gameObject(), false, 0.0f, false);
}

void Object_Movement::CheckIsTargetOutsideCurrentZoneArea(bool isSense) {
  if (!isUsingNextZoneCheck || isSense || SceneLoadChecker::IsSwitchingScene()) return;
  Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  if (!holder || holder->MaxDistance <= 0.0f) return;
  Save* save = SaveStatic::Save();
  Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  if (!world) return;
  // If the increment were 10 and the base 20, a lastEnabledZone of 3 would give a limit of 50. The
  // target is measured from the world's origin, so (30, 0, 40) lies exactly on the limit and
  // raises nothing.
  const float limit = static_cast<float>(world->lastEnabledZone) * INCREMENT_ZONE_DISTANCE + BASE_ZONE_DISTANCE;
  if (limit <= 0.0f) return;
  if (glm::length(_currentMovePosition) > limit) onNeedToSpawnNextZone().Raise();
}

glm::vec3 Object_Movement::GetMovePosition(int index) const {
  const std::vector<glm::vec3>& list = MovePositions();
  // An empty list yields the unit's own position, which makes the distance to it zero;
  // CutsceneRoutine relies on this when it is given no points.
  if (list.empty()) return transform().Position();
  if (index < 0 || index >= static_cast<int>(list.size())) return list.front();
  return list[static_cast<std::size_t>(index)];
}

void Object_Movement::CalculateLerpTimerAgain() {
  SetAgentSpeed(MoveSpeed());
  Slot& slot = Current();
  if (slot.index >= 0 && slot.index < static_cast<int>(slot.positions.size()))
    slot.lerpTimerMax = SegmentTime(glm::distance(transform().Position(), slot.positions[slot.index]), AgentSpeed());
}

void Object_Movement::SetWalking(bool walking, bool sleep) {
  // The state has to be written before the animation is asked to play, as the animation picks its
  // key from it.
  Base_Object* unit = BaseObject();
  if (unit && unit->ObjectState()) unit->ObjectState()->CurrentState(walking ? Object_State::State::Walk : Object_State::State::Idle);
  if (auto* animation = _animation.Get(gameObject())) {
    // The animation reads the state (and, idle, whether the unit sleeps) to pick its key.
    (void)sleep;
    animation->PlayByCurrentState();
    return;
  }
  PlayIfKnown(gameObject(), walking ? WALK_STATE : IDLE_STATE);
}

void Object_Movement::Face(glm::vec3 point) {
  // The ground plane is x and z, so z fills the second coordinate of the facing's point.
  if (auto* facing = _facing.Get(gameObject())) facing->FacingToDirection({point.x, point.z});
}

bool Object_Movement::IsStunned() {
  Base_Object* unit = BaseObject();
  return unit && unit->ObjectBuff() && unit->ObjectBuff()->IsStun();
}

// Without a curve the motion is linear. The clamp keeps a curve that overshoots from carrying the
// unit past its corner or behind its start.
float Object_Movement::Eased(float t) const {
  return std::clamp(animationCurve.Empty() ? t : animationCurve.Evaluate(t), 0.0f, 1.0f);
}

void Object_Movement::Move(glm::vec3 movePosition, Callback callback, float stopDistance, Worker* worker,
                           BypassNavMesh bypassNavMesh, AgentWarp agentWarp) {
  if (isUnmovable) return;
  // Stopping comes first because it also resets the worker and the moving flag, both of which
  // StartMove then sets for the new order.
  ForceStopMoving();
  StartMove(movePosition, Order{std::move(callback), stopDistance, bypassNavMesh, agentWarp}, worker, false);
}

void Object_Movement::MoveSense(glm::vec3 movePosition, Callback callback, float stopDistance, Worker* worker,
                                BypassNavMesh bypassNavMesh, AgentWarp agentWarp) {
  if (isUnmovable) return;
  // Running walks are not stopped here: an ordinary one stays suspended while the unit uses its
  // sense and resumes afterwards.
  StartMove(movePosition, Order{std::move(callback), stopDistance, bypassNavMesh, agentWarp}, worker, true);
}

void Object_Movement::StartMove(glm::vec3 movePosition, Order order, Worker* worker, bool isSense) {
  // The target must be stored before the routine starts, since MoveRoutine reads it from there and
  // not from a parameter.
  _isMoving = true;
  (isSense ? _currentMoveSensePosition : _currentMovePosition) = movePosition;
  _worker = engine::Handle<Worker>(worker);
  SetAgentSpeed(MoveSpeed());
  // An inactive unit keeps the order marked as running; it walks nowhere until ordered again.
  if (!gameObject().ActiveInHierarchy()) return;
  // Just the routine of the same kind is replaced.
  engine::RoutineHandle& routine = isSense ? _senseRoutine : _moveRoutine;
  StopRoutine(routine);
  routine = {};
  routine = StartRoutine(MoveRoutine(std::move(order), isSense));
}

// Drops the running order without calling its callback, because OnMovingCoroutineEnd is never
// reached. The unit stays where it stands.
void Object_Movement::ForceStopMoving() {
  StopRoutine(_moveRoutine);
  StopRoutine(_senseRoutine);
  // A scripted walk still under way would go on steering the unit beside the next order.
  StopRoutine(_cutsceneRoutine);
  _moveRoutine = _senseRoutine = _cutsceneRoutine = {};
  _worker.Reset();
  _isMoving = false;
  CheckFogOfWarRevealerWhenDoneMoving();
}

// Ends the sense walk alone; an ordinary walk that waits for it keeps its routine and its order.
void Object_Movement::ForceStopSenseMovingCoroutine() {
  StopRoutine(_senseRoutine);
  _senseRoutine = {};
}

// An empty placedAt means there is no earlier placement to compare with. As an example, a unit
// placed at x 3 but found at x 1, with its corner at x 5 and a speed of 2, gets a fresh segment
// from 1 that lasts 2 seconds, provided the shift of 2 exceeds PUSHED_DISTANCE.
void Object_Movement::FollowOnFromPush(Slot& slot, glm::vec3 corner, const std::optional<glm::vec3>& placedAt) {
  // Something else moved the unit since the walk last put it down (a knock-back): the segment
  // goes on from where it stands, or the next placement would pull it straight back.
  if (!placedAt || glm::distance(transform().Position(), *placedAt) <= PUSHED_DISTANCE) return;
  slot.start = transform().Position();
  slot.lerpTimer = 0.0f;
  slot.lerpTimerMax = SegmentTime(glm::distance(slot.start, corner), AgentSpeed());
}

// The order is taken by value so that it lives in the coroutine's own frame across the waits.
engine::Routine Object_Movement::MoveRoutine(Order order, bool isSense) {
  // Copied once, so a later change of the stored position does not redirect a walk under way.
  const glm::vec3 target = GetCurrentMovePosition(isSense);
  Base_Object* unit = BaseObject();
  WorkerSense* sense = unit ? unit->GetWorkerSense() : nullptr;
  // True only if sense, and with it unit, is not null; the fighter branches below use both
  // pointers unchecked on that ground.
  const bool isAutoBattler = sense && sense->IsAutoBattler();
  Current().positions.clear();
  const bool warp = order.agentWarp == AgentWarp::Yes;
  if (warp) WarpAgent();
  engine::nav::NavPath path;
  engine::nav::NavMeshAgent* navAgent = Agent();

  // A fighter that finds no way tells its brain, which picks another target; like every end of a
  // move, that comes in the next frame, never inside the order.
  if (isAutoBattler && !sense->IsOpponentTerrain() && sense->IsTerrainKiller() &&
      IsTerrainInTheWay(transform().Position(), target)) {
    unit->isPathNotFound = true;
    co_await WaitFrame{};
    OnMovingCoroutineEnd(order, isSense);
    co_return;
  }

  if (order.bypassNavMesh == BypassNavMesh::No && navAgent) {
    if (!navAgent->isOnNavMesh()) {
      // Off the mesh: step onto its nearest point first (or stay, when none is that close).
      glm::vec3 entry = transform().Position();
      engine::nav::NavMesh* mesh = engine::nav::NavMesh::Active();
      for (int i = 0; mesh && i < PATH_RETRIES; ++i) {
        glm::vec3 hit;
        if (mesh->SamplePosition(transform().Position(), OFF_MESH_SAMPLE_DISTANCE, engine::nav::AllAreas, hit)) {
          entry = hit;
          break;
        }
      }
      SetWalking(true);
      {
        Slot& slot = Current();
        slot.start = transform().Position();
        slot.lerpTimer = 0.0f;
        // The minimum gives even an entry point right under the unit a segment longer than zero,
        // so the division by lerpTimerMax stays defined.
        slot.lerpTimerMax = std::max(SegmentTime(glm::distance(slot.start, entry), AgentSpeed()), MINIMUM_LERP_TIMER);
      }
      Face(entry);
      std::optional<glm::vec3> placedAt;
      while (Current().lerpTimer < Current().lerpTimerMax) {
        if (!isSense && IsSenseUsing()) placedAt.reset();
        while (!isSense && IsSenseUsing()) co_await WaitFrame{};
        Slot& slot = Current();
        FollowOnFromPush(slot, entry, placedAt);
        slot.lerpTimer = std::clamp(slot.lerpTimer + Game_Clock::FrameDelta() * TimerRate(), 0.0f, slot.lerpTimerMax);
        while (IsStunned()) {
          Current().start = transform().Position();
          co_await WaitFrame{};
        }
        Slot& now = Current();
        const float t = now.lerpTimerMax > 0.0f ? now.lerpTimer / now.lerpTimerMax : 1.0f;
        transform().SetPosition(now.start + (entry - now.start) * Eased(t));
        placedAt = transform().Position();
        co_await WaitFrame{};
      }
    }
    // The agent does not follow by itself, so after the step onto the mesh it has to be brought to
    // the unit before it plans from there.
    if (warp) WarpAgent();
    navAgent->CalculatePath(target, path);
    // With three retries the path is asked for at most four times.
    for (int i = 0; i < PATH_RETRIES && path.status != engine::nav::PathStatus::Complete; ++i)
      navAgent->CalculatePath(target, path);
    // Only a fighter whose opponent is not terrain gives up here. Any other unit walks the corners
    // it got and then straight on to the target.
    if (path.status != engine::nav::PathStatus::Complete && isAutoBattler && !sense->IsOpponentTerrain()) {
      unit->isPathNotFound = true;
      co_await WaitFrame{};
      OnMovingCoroutineEnd(order, isSense);
      co_return;
    }
  }

  CheckIsTargetOutsideCurrentZoneArea(isSense);

  glm::vec3 at = transform().Position();
  // The goal takes the unit's present height: a target of (5, 2, 5) ordered from height 0 becomes
  // (5, 0, 5), and stopDistance is measured to that point.
  const glm::vec3 finalPosition(target.x, at.y, target.z);
  {
    Slot& slot = Current();
    slot.positions.assign(path.corners.begin(), path.corners.end());
    // Adding the goal keeps the list from being empty, which the call to front below needs. With
    // the mesh bypassed it is the sole entry, and the unit walks to it in a straight line.
    slot.positions.push_back(finalPosition);
    slot.start = at;
    slot.index = 0;
    slot.lerpTimer = 0.0f;
    slot.lerpTimerMax = SegmentTime(glm::distance(at, slot.positions.front()), AgentSpeed());
  }
  // A stunned fighter's move just ends: its brain orders again once the stun is over.
  if (isAutoBattler && IsStunned()) co_return;
  SetWalking(true);
  // The walk itself starts with the next frame, so a callback never runs inside the call that
  // ordered the move.
  co_await WaitFrame{};

  bool placed = false;
  std::optional<glm::vec3> placedAt;
  for (;;) {
    // Checked before a step is taken, so a unit already in range arrives without moving or
    // turning.
    if (glm::distance(transform().Position(), finalPosition) <= order.stopDistance) break;
    // A sense move moves the unit on its own account: the ordinary walk goes back to its segment.
    if (!isSense && IsSenseUsing()) placedAt.reset();
    while (!isSense && IsSenseUsing()) co_await WaitFrame{};
    Slot& slot = Current();
    if (slot.index < static_cast<int>(slot.positions.size()))
      FollowOnFromPush(slot, slot.positions[slot.index], placedAt);
    // A full timer means the corner was reached in an earlier frame. Time left over is not carried
    // on: at a rate of 1 and frames of 0.2 seconds, a segment of 0.5 runs 0.2, 0.4, 0.5 and the
    // next one starts from 0. A first corner at the unit's own position lasts 0 seconds and is
    // passed at once.
    if (slot.lerpTimer >= slot.lerpTimerMax) {
      ++slot.index;
      slot.start = transform().Position();
      slot.lerpTimer = 0.0f;
      if (slot.index < static_cast<int>(slot.positions.size()))
        slot.lerpTimerMax = SegmentTime(glm::distance(slot.start, slot.positions[slot.index]), AgentSpeed());
    }
    slot.lerpTimer = std::clamp(slot.lerpTimer + Game_Clock::FrameDelta() * TimerRate(), 0.0f, slot.lerpTimerMax);
    // Running out of corners counts as arrival too, so the walk ends even if stopDistance was
    // never met, for instance when it is negative.
    if (slot.index >= static_cast<int>(slot.positions.size())) break;
    while (IsStunned()) {
      Current().start = transform().Position();
      if (isAutoBattler) co_return;
      co_await WaitFrame{};
    }
    {
      Slot& now = Current();
      // After a stun the slot may be the other one, so its index is checked again before it is
      // used.
      if (now.index >= static_cast<int>(now.positions.size())) break;
      const glm::vec3 corner = now.positions[now.index];
      // A segment of no time (a repeated corner) is simply at its end.
      const float t = now.lerpTimerMax > 0.0f ? now.lerpTimer / now.lerpTimerMax : 1.0f;
      transform().SetPosition(now.start + (corner - now.start) * Eased(t));
      placedAt = transform().Position();
      // The first placement does not turn the unit; facing starts with the second.
      if (placed) Face(corner);
      placed = true;
    }
    co_await WaitFrame{};
    // Looked at after the wait, when both objects may have moved. Coming within range of this
    // object ends the walk like a normal arrival, callback included.
    if (engine::GameObject* stopAt = TargetToCheckToStop.Get())
      if (glm::distance(transform().Position(), stopAt->transform().Position()) <= RangeToCheckToStop) break;
  }
  OnMovingCoroutineEnd(order, isSense);
}

void Object_Movement::OnMovingCoroutineEnd(const Order& order, bool isSense) {
  // During a scene switch nothing is finished, and the callback does not run either.
  if (SceneLoadChecker::IsSwitchingScene()) return;
  // All of the move's own state is settled before the callback. If it were done afterwards, it
  // would wipe the flag and the corners of a move that the callback had just ordered.
  _isMoving = false;
  if (order.agentWarp == AgentWarp::Yes) WarpAgent();
  SetWalking(false, IsNeedSleep());
  Current().positions.clear();
  // The callback may start the next move, which replaces this routine's order.
  Callback callback = order.callback;
  Worker* worker = _worker.Get();
  // The callback may destroy this component, so the handle is asked before another member is
  // touched.
  engine::Handle<Object_Movement> self(this);
  if (callback) callback(worker);
  // A sense move is a detour, so it neither clears the buffs that last until arrival nor sets off
  // the revealer.
  if (!isSense && self) OnFinishMoveCallback();
}

void Object_Movement::OnFinishMoveCallback() {
  // Effects that last until the unit next arrives somewhere end here.
  if (Base_Object* unit = BaseObject(); unit && unit->ObjectBuff()) unit->ObjectBuff()->ClearDoneMoveBuff();
  CheckFogOfWarRevealerWhenDoneMoving();
}

// Takes no callback; IsCutsceneWalking tells when the walk is over. The points are stored before
// the routine starts, which reads them from the slot.
void Object_Movement::MoveCutscene(std::vector<glm::vec3> targets, float speed, bool disableWalkAnimation) {
  SetAgentSpeed(speed);
  Current().positions = std::move(targets);
  StopRoutine(_cutsceneRoutine);
  _cutsceneRoutine = {};
  _cutsceneRoutine = StartRoutine(CutsceneRoutine(disableWalkAnimation));
}

void Object_Movement::MoveCutscene(const std::vector<engine::Handle<engine::GameObject>>& targets, float speed,
                                   bool disableWalkAnimation) {
  // Positions are read once, so targets that move later are not followed, and handles that no
  // longer resolve are left out.
  std::vector<glm::vec3> points;
  for (const auto& t : targets)
    if (t) points.push_back(t->transform().Position());
  MoveCutscene(std::move(points), speed, disableWalkAnimation);
}

bool Object_Movement::IsCutsceneWalking() const { return _cutsceneRoutine && IsRunning(_cutsceneRoutine); }

engine::Routine Object_Movement::CutsceneRoutine(bool disableWalkAnimation) {
  co_await WaitFrame{};
  WarpAgent();
  co_await WaitFrame{};
  // A scripted speed of 0 or less would never arrive.
  auto segmentTime = [this](float distance) {
    return distance / Game_Clock::ScaledRate(std::max(AgentSpeed(), MINIMUM_MOVEMENT_SPEED), MINIMUM_MOVEMENT_SPEED);
  };
  {
    Slot& slot = Current();
    slot.start = transform().Position();
    slot.index = 0;
    slot.lerpTimer = 0.0f;
    // With no points the distance is zero, and the first pass of the loop below then ends the
    // walk.
    slot.lerpTimerMax = std::max(segmentTime(glm::distance(slot.start, GetMovePosition(0))), MINIMUM_LERP_TIMER_MAX);
  }
  if (!disableWalkAnimation) SetWalking(true);
  bool placed = false;
  for (;;) {
    Slot& slot = Current();
    if (slot.index >= static_cast<int>(slot.positions.size())) {
      WarpAgent();
      if (!disableWalkAnimation) SetWalking(false);
      co_return;
    }
    // Plain clock time without TimerRate: the statue buff and the boss debuff do not change the
    // timer of a scripted walk, and stuns are not looked at.
    slot.lerpTimer = std::min(slot.lerpTimer + Game_Clock::Delta(), slot.lerpTimerMax);
    const glm::vec3 point = slot.positions[slot.index];
    const float t = slot.lerpTimerMax > 0.0f ? slot.lerpTimer / slot.lerpTimerMax : 1.0f;
    transform().SetPosition(slot.start + (point - slot.start) * Eased(t));
    if (placed) Face(point);
    placed = true;
    // Here the distance, not the timer, moves the walk on, so a leg may end a little short of its
    // point; the next one starts from where the unit really stands.
    if (glm::distance(transform().Position(), point) <= CUTSCENE_REACH_DISTANCE) {
      ++slot.index;
      slot.start = transform().Position();
      slot.lerpTimer = 0.0f;
      if (slot.index < static_cast<int>(slot.positions.size()))
        slot.lerpTimerMax = segmentTime(glm::distance(slot.start, slot.positions[slot.index]));
    }
    co_await WaitFrame{};
  }
}

}  // namespace thornveil
