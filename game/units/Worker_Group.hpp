#pragma once
// A group of workers of one class that takes orders together. So far its members, what their
// walks, work and carrying read (line-up, stamina bands, idle spot, the drops its order has left,
// whether it cleans or upgrades), where a member reports its work done, and the hand-over of a
// member's pile.
#include <functional>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "game/data/Stamina_List.hpp"
#include "game/units/Temporary_Group.hpp"
#include "game/units/Worker_Group_Types.hpp"
#include "game/units/Idle_Position.hpp"
#include "game/world/ResourceDropController.hpp"

namespace thornveil {

class King_Idle_Positions;
class Work;
class Worker;
class Worker_Group_Hover;
class Worker_Group_Work_Holder;

class Worker_Group : public engine::Component {
 public:
  // The band at the group's fill ahead of the penalties; the band a little above it (fill + 0.2)
  // is the one its members' speeds are penalised by, so a group slows only once well spent.
  static constexpr float PREVIOUS_STAMINA_STEP = 0.2f;
  // A hero, dino, farmer, builder, buff-caster or pet group is full with one member.
  static constexpr int MAX_SPECIAL_GROUP_WORKER_AMOUNT = 1;

  bool isLineUp = true;
  const Stamina_List::Data* _staminaData = nullptr;
  const Stamina_List::Data* _staminaDataPreviously = nullptr;
  // Piles a gathering job may still make: every pile of a node's main drop that a gathering
  // member lays takes one; a gatherer stops once it reaches 0. It may go below 0 when a last
  // stage lays several piles.
  int dropLeft = 0;
  bool isCleaning = false;
  bool isUpgrading = false;
  int upgradeToTier = 0;

  // A member finished its part of the order: (worker, isUseFarmGroupTier, isFromAutoBattler,
  // isFromBuyIap).
  engine::Event<Worker*, bool, bool, bool> onJobDone;

  // Set on the group object; any may be missing.
  engine::Handle<Work> _work;
  engine::Handle<Worker_Group_Work_Holder> _workerGroupWorkHolder;
  engine::Handle<Worker_Group_Hover> _workerGroupHover;
  engine::Handle<King_Idle_Positions> _idlePositions;
  // In a temporary group: the record that links it to the group it was split from.
  Temporary_Group temporaryGroup;

  worker_group::Classes _classes = worker_group::Classes::Miner;
  worker_group::SubClasses _subClasses = worker_group::SubClasses::None;
  bool _isHero = false;
  bool _isDinoWorkers = false;
  bool _isTemporaryGroup = false;
  // The group's own idle spot set away from the king once it needed one; it goes with the group.
  std::optional<Idle_Position::TemporaryIdlePositionData> _temporaryIdlePosition;
  bool _isHealingOrResting = false;
  bool IsHealingOrResting() const { return _isHealingOrResting; }
  void OnDestroy() override;

  bool IsLineUp() const { return isLineUp; }
  bool IsCleaning() const { return isCleaning; }
  bool IsUpgrading() const { return isUpgrading; }
  int UpgradeToTier() const { return upgradeToTier; }
  // Both bands for a stamina fill in 0..1.
  void RefreshStaminaData(const Stamina_List& table, float fillAmount);

  void Initialize(worker_group::Classes classes, worker_group::SubClasses subClasses, bool isHero, bool isDinoWorkers);
  // Appends the worker and lists it in the roster.
  void AddWorkerToGroup(Worker* worker);
  void RemoveWorker(Worker* worker);
  const std::vector<engine::Handle<Worker>>& Workers() const { return _workers; }
  Worker* FirstWorker() const;
  // The first member's class (its overlay class while it uses one), else the group's own.
  worker_group::Classes GetClasses() const;
  // The first member's own class, else the group's own.
  worker_group::Classes GetPureClasses() const;
  bool IsFull(int maxWorkerPerGroup) const;
  bool IsHero() const { return _isHero; }
  bool IsDinoWorkers() const { return _isDinoWorkers; }
  bool IsTemporaryGroup() const { return _isTemporaryGroup; }

  // The idle spot set the group holds, or null.
  King_Idle_Positions* IdlePositions() const;
  // Walks every member to the idle spot set once the job is done; nothing without a set.
  void CheckIsReadyToOrder(bool isForce, bool isFromGroupCreation, Worker* addingWorker);
  // A member finished an order step; once every member is idle and empty-handed the job closes.
  void IsJobDone(Worker* worker, bool isUseFarmGroupTier, bool isFromAutoBattler, bool isFromBuyIap);
  bool IsJobDone() const;

  // One unclaimed unit of another member's piles for worker, or null: members whose only pile
  // is a single unit are skipped; each member's list is read from its last pile back.
  ResourceDropController::DataPtr StealOtherPickUp(Worker* worker);
  bool IsGroupHadPickUpDataLeft() const;

  // After a load: health brought up to date for the time away (so far the members' hurt look),
  // members snapped to their spots, and hurt members split off (so far none split).
  void RefreshGroupHealtyByOfflineTimePass();
  void ReloginReposition();
  void SeperateWorker(bool isFromInitialize, std::function<void(Worker_Group*)> callback,
                      Worker_Group* callbackWorkerGroup);

 private:
  std::vector<engine::Handle<Worker>> _workers;
  // Without a job record the group counts as idle between jobs.
  bool _isJobDone = true;
};

}  // namespace thornveil
