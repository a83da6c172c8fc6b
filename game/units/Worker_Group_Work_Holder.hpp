#pragma once
// The targets a worker group has marked for its running job, with the job's flags. It only
// refers to them: nodes and beasts belong to the scene, and a target destroyed while the job
// runs counts as finished.
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Fight_Target;
class Object_Resources;

class Worker_Group_Work_Holder : public engine::Component {
 public:
  const std::vector<engine::Handle<Object_Resources>>& Resources() const { return _resources; }
  const std::vector<engine::Handle<Fight_Target>>& Beasts() const { return _beasts; }
  bool IsHealing() const { return _isHealing; }
  void IsHealing(bool value) { _isHealing = value; }
  bool IsUpgrading() const { return _isUpgrading; }
  bool IsCleaning() const { return _isCleaning; }
  int UpgradeToTier() const { return _upgradeToTier; }
  int FarmTier() const { return _farmTier; }

  // Appends the node (no duplicate check), marks it as asked and takes the job's flags from this
  // call; a node without a saved damage row gets one at once with its present damage, so its
  // progress is kept from the moment it is taken.
  void AddAndMarkObjectResource(Object_Resources* resource, bool isMark, bool isUpgrading, bool isCleaning,
                                int upgradeToTier, int farmTier);
  void AddBeast(Fight_Target* beast);
  // Lifts every mark (a builder's building may be upgraded again) and empties the holder.
  void CleanUp();
  // Empties the holder and clears the healing flag, leaving the marks alone.
  void JustClearResource();

  int GetUpgradingObjectResourcesCount() const;
  int GetObjectResourcesUnfinishedCount() const;
  int GetBeastsUnfinishedCount() const;
  int GetCurrentWorkCount() const;
  bool IsOldTargetMarble() const;

  std::vector<engine::Handle<Object_Resources>> _resources;
  std::vector<engine::Handle<Fight_Target>> _beasts;
  bool _isHealing = false;
  bool _isCleaning = false;
  bool _isUpgrading = false;
  int _upgradeToTier = 0;
  int _farmTier = 0;
};

}  // namespace thornveil
