#pragma once
// The idle area at the king: the centre spot sets idle groups stand at, the queue spots near the
// king, and which groups hold a centre set or wait in the queue at a temporary spot set of their
// own. One per world scene.
#include <optional>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class King_Idle_Positions;
class Worker;
class Worker_Group;

class Idle_Position : public engine::Component {
 public:
  static constexpr float TEMPORARY_GROUP_RADIUS = 2.0f;
  static constexpr float TEMPORARY_GROUP_GAP = 0.3f;
  static constexpr float QUEUE_STOP_DISTANCE = 0.1f;
  static constexpr const char* TEMPORARY_NAME_SUFFIX = " (Temporary Idle Position)";

  // A group's own spot set away from the king, made on its first need and destroyed with it.
  struct TemporaryIdlePositionData {
    engine::Handle<Worker_Group> workerGroup;
    engine::Handle<King_Idle_Positions> idlePosition;
    engine::Handle<engine::GameObject> gameObject;
  };

  static inline engine::InstanceSlot<Idle_Position> Instance;

  std::vector<engine::Handle<King_Idle_Positions>> _idlePositions;
  std::vector<engine::Handle<engine::GameObject>> _queueTransforms;

  void Awake() override;
  void OnDestroy() override;

  static constexpr const char* QUEUE_NAME = "Queue";
  // Adds the idle area to object over the spot sets the scene built under it: each child set a
  // centre set in child order, the child named QUEUE_NAME's markers the queue, front first.
  static Idle_Position* Build(engine::GameObject& object);

  const std::vector<engine::Handle<King_Idle_Positions>>& IdlePositions() const { return _idlePositions; }
  const std::vector<engine::Handle<engine::GameObject>>& QueueTransforms() const { return _queueTransforms; }
  const std::vector<engine::Handle<Worker_Group>>& WorkerGroupsInCenterIdlePosition() const {
    return _workerGroupsInCenterIdlePosition;
  }
  const std::vector<engine::Handle<Worker_Group>>& WorkerGroupsInTemporaryIdlePosition() const {
    return _workerGroupsInTemporaryIdlePosition;
  }
  bool IsQueueFullNow() const { return _isQueueFullNow; }
  int QueuePositionIndex() const { return _queuePositionIndex; }

  // The first centre set not in use; null when every one is.
  King_Idle_Positions* GetKingIdlePosition() const;
  // A new temporary spot set for the group; none for a pet group.
  std::optional<TemporaryIdlePositionData> GetTemporaryIdlePosition(Worker_Group* group);
  void PositionTypeChanged(Worker_Group* group, King_Idle_Positions* set, bool isOnlyRemove);
  void AddGroupToQueuing(Worker_Group* group);
  // A centre set was given back: the front of the queue may take it, then the queue re-lines.
  void QueueCalculate(Worker_Group* group, bool isCheckOrder);
  void QueuingUpdate();
  void QueuingUpdateForOneGroup(Worker_Group* group);
  void QueuingUpdateForOneWorker(Worker* worker, bool isGroupHealingOrResting);
  bool IsHadWorkerInsideCenterArea() const { return !_workerGroupsInCenterIdlePosition.empty(); }
  // A centre worker without the caster buff of the given type, found at random first.
  Worker* GetNonBuffWorker(int buffType) const;

  // The group became idle: it takes a free centre set, keeps the centre set it holds, or goes to
  // its temporary set at the end of the queue. A snoozed, pet, healing or resting group does not
  // line up.
  void TakeIdleSet(Worker_Group* group);
  // The group leaves the set it holds; a centre set given back moves the queue up.
  void ReleaseIdleSet(Worker_Group* group, bool isCheckOrder);
  // A group with a snooze record under its name takes no place in the line.
  static bool IsSnoozed(const Worker_Group* group);

  // Path-free moves ordered by the re-lining so far; the benchmark reads it.
  long queueMoves = 0;

 private:
  void MoveTo(Worker* worker, glm::vec3 position);
  void MoveToOwnSet(Worker* worker, Worker_Group* group);
  static void Purge(std::vector<engine::Handle<Worker_Group>>& list);

  std::vector<engine::Handle<Worker_Group>> _workerGroupsInCenterIdlePosition;
  std::vector<engine::Handle<Worker_Group>> _workerGroupsInTemporaryIdlePosition;
  int _queuePositionIndex = 0;
  bool _isQueueFullNow = false;
};

}  // namespace thornveil
