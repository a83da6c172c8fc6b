#include "game/king/ReLogin_ReOrder.hpp"

#include <algorithm>

namespace thornveil {

engine::InstanceSlot<ReLogin_ReOrder> ReLogin_ReOrder::Instance;

void ReLogin_ReOrder::Awake() { Instance.Claim(this); }
void ReLogin_ReOrder::OnDestroy() {
  if (isReorderNow && Instance == this) isReorderNow = false;
  Instance.Release(this);
}

void ReLogin_ReOrder::ContinueRunOldWorkNow() { StartRoutine(Replay()); }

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

std::string ReLogin_ReOrder::GetObjectResourceUIDByWorkerUID(const std::string& workerUID) const {
  for (const auto& d : reOrderDatas)
    if (d.workerUID == workerUID && !d.targetUIDs.empty()) return d.targetUIDs.front();
  return {};
}

engine::Routine ReLogin_ReOrder::Replay() {
  isReorderNow = true;
  for (int i = 0; i < REPLAY_FRAMES; ++i) co_await engine::WaitFrame{};
  isReorderNow = false;
}

}  // namespace thornveil
