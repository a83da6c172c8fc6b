#pragma once
// Nodes worked together, the plots of one farm: a worker's hit lands on all of them, and the
// group brings every plot down one stage before any goes further.
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class FarmAutoComplete;
class Object_Resources;
class Worker;
class Worker_Group;

class Object_Resources_Group : public engine::Component {
 public:
  bool isUseSameTier = false;
  std::vector<engine::Handle<Object_Resources>> resources;
  engine::Handle<FarmAutoComplete> farmAutoComplete;

  const std::vector<engine::Handle<Object_Resources>>& Resources() const { return resources; }
  FarmAutoComplete* GetFarmAutoComplete() const { return farmAutoComplete.Get(); }
  bool IsUseSameTier() const { return isUseSameTier; }
  bool IsWorking() const { return _isWorking; }
  void IsWorking(bool value) { _isWorking = value; }
  int TargetFarmingTier() const { return _targetFarmingTier; }
  void TargetFarmingTier(int value) { _targetFarmingTier = value; }
  Worker_Group* LastWorkerGroup() const { return _lastWorkerGroup.Get(); }
  void LastWorkerGroup(Worker_Group* group);

  // The target stage: the lowest shown stage of the plots still standing, -1 when none is.
  void SetupLowestState();
  // The standing plots at the target stage, in list order.
  std::vector<Object_Resources*> GetResourcesToWork() const;
  // One hit on every plot, dead ones too; each drops its own stages.
  void HitAll(float damage, Worker* worker);
  float GetFillAmount() const;
  // No plot's site has uncleaned nodes left on its ground.
  bool IsStumpClear() const;

  // First zone event: the plots learn their group and the target stage is set.
  void OnZoneInitPhase2();

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Handle<Worker_Group> _lastWorkerGroup;
  bool _isWorking = false;
  int _targetFarmingTier = -1;
  bool _isInit = false;
  engine::Subscriptions _subscriptions;
};

}  // namespace thornveil
