#pragma once
// The replay of the works that ran when the game was saved. The offline pass fills the two lists;
// once the saved workers stand again the replay re-offers each group the request it had accepted
// and accepts it on the player's behalf, one class of group per frame: farm plots first, then
// gatherers, hunters, builders and farmers. The flag says the replay is under way.
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class King;
class Object_Resources;
class Worker_Group;
struct ReLogin_ReOrder_Data;

class ReLogin_ReOrder : public engine::Component {
 public:
  // One worker's running work, with the targets still to work in the order received.
  struct Data {
    std::string workUID;
    std::string workerUID;
    std::vector<std::string> targetUIDs;
    worker_group::Classes worker_Group_Type = worker_group::Classes::Miner;
    bool isUpgrading = false;
    bool isCleaning = false;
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

  std::vector<Data> _datas;
  std::vector<FarmResumeData> _farmResumeDatas;

  // What the last replay did, for the run summary.
  struct Counts {
    int farmResumesRaised = 0;
    int gatherers = 0;
    int hunters = 0;
    int builders = 0;
    int farmers = 0;
    int bedUpgradesResumed = 0;
    int levelUpgradesResumed = 0;
    // Records whose saved request or class this build does not know: skipped, left in the save.
    int skipped = 0;
  };
  const Counts& LastCounts() const { return _counts; }

  void AddReLoginReOrderData(const std::string& workUID, const std::string& workerUID, const std::string& targetUID,
                             worker_group::Classes worker_Group_Type, bool isUpgrading, bool isCleaning);
  void AddFarmResume(const std::string& uid, float workPercentageLeft);
  // The first target of the work the worker was on when the game was saved; empty for none.
  std::string GetObjectResourceUIDByWorkerUID(const std::string& workerUID) const;

  // The flag stays up through the replay's four frames.
  static constexpr int REPLAY_FRAMES = 4;

  // (Re)starts the replay; the restore of the saved workers calls it.
  void ContinueRunOldWorkNow();

  ~ReLogin_ReOrder() override { Instance.Release(this); }
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine Replay();
  void ReplayFarmResumes();
  void ReplayGatherers();
  void ReplayHunters();
  void ReplayBuilders();
  void ReplayFarmers();
  void ReplayBuilder(King& king, const Data& record);
  // The group's saved request, or null; a request this build cannot read is counted and skipped.
  ReLogin_ReOrder_Data* ReplayRecordOf(Worker_Group& group);
  // Picks a paid upgrade pile back up: beds through the house, a level by the same order as its
  // accept, both unpaid. False when the building holds no paid upgrade.
  bool ResumePaidUpgrade(King& king, Worker_Group& group, Object_Resources& building);

  engine::RoutineHandle _replay;
  Counts _counts;
};

}  // namespace thornveil
