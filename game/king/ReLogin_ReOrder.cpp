#include "game/king/ReLogin_ReOrder.hpp"

#include <algorithm>

#include "game/world/World_Controller.hpp"

namespace thornveil {

engine::InstanceSlot<ReLogin_ReOrder> ReLogin_ReOrder::Instance;

void ReLogin_ReOrder::Awake() {
  Instance.Claim(this);
  phase2_ = World_Controller::onInitPhase2().Subscribe([this] { StartRoutine(Replay()); });
}
void ReLogin_ReOrder::OnDestroy() {
  phase2_.Reset();
  Instance.Release(this);
}

void ReLogin_ReOrder::AddReLoginReOrderData(const std::string& workUID, const std::string& workerUID,
                                            const std::string& targetUID, worker_group::Classes worker_Group_Type,
                                            bool isUpgrading, bool isCleaning) {
  for (auto& d : reOrderDatas) {
    if (d.workerUID != workerUID) continue;
    if (std::find(d.targetUIDs.begin(), d.targetUIDs.end(), targetUID) == d.targetUIDs.end())
      d.targetUIDs.push_back(targetUID);
    return;
  }
  reOrderDatas.push_back({workUID, workerUID, worker_Group_Type, isUpgrading, isCleaning, {targetUID}});
}

void ReLogin_ReOrder::AddFarmResume(const std::string& uid, float workPercentageLeft) {
  for (auto& d : farmResumeDatas)
    if (d.uid == uid) return;
  farmResumeDatas.push_back({uid, workPercentageLeft});
}

engine::Routine ReLogin_ReOrder::Replay() {
  isReorderNow = true;
  // Stands in for the replay's own length, so watchers polling once a frame see it.
  co_await engine::WaitSeconds{0.5};
  isReorderNow = false;
}

}  // namespace thornveil
