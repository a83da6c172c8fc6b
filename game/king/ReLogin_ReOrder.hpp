#pragma once
// The replay of the works that ran when the game was saved. So far the resume list that the
// offline replay fills, and the flag that says the replay is under way, raised for the replay's
// four frames once the saved workers stand again.
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class ReLogin_ReOrder : public engine::Component {
 public:
  // One work to restart once the world has spawned, with the targets still to work.
  struct ReOrderData {
    std::string workUID;
    std::string workerUID;
    worker_group::Classes worker_Group_Type = worker_group::Classes::Miner;
    bool isUpgrading = false;
    bool isCleaning = false;
    std::vector<std::string> targetUIDs;
  };
  // A farm plot that resumes with this share of its work left (0 to 1).
  struct FarmResumeData {
    std::string uid;
    float workPercentageLeft = 0.0f;
  };

  static engine::InstanceSlot<ReLogin_ReOrder> Instance;
  static inline auto& isReorderNow = Scene_Modes::isReorderNow;
  // (plot uid, share of its work left): a farm whose plot this is takes its growth back.
  static inline engine::Event<const std::string&, float> onPercentageLeft;

  std::vector<ReOrderData> reOrderDatas;
  std::vector<FarmResumeData> farmResumeDatas;

  void AddReLoginReOrderData(const std::string& workUID, const std::string& workerUID, const std::string& targetUID,
                             worker_group::Classes worker_Group_Type, bool isUpgrading, bool isCleaning);
  void AddFarmResume(const std::string& uid, float workPercentageLeft);
  // The first target of the work the worker was on when the game was saved; empty for none.
  std::string GetObjectResourceUIDByWorkerUID(const std::string& workerUID) const;

  // The replay's phases run one frame apart and the flag stays up through four frames; the works
  // are not re-offered yet.
  static constexpr int REPLAY_FRAMES = 4;

  // Starts the replay; the restore of the saved workers calls it.
  void ContinueRunOldWorkNow();

  ~ReLogin_ReOrder() override { Instance.Release(this); }
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine Replay();
};

}  // namespace thornveil
