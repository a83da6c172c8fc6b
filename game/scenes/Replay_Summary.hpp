#pragma once
// What the run summary tells of the after-load replay: the running works the offline pass handed
// over, the farm plots resumed, the groups given their work back in each phase and the paid
// upgrades picked back up.
#include <string>

namespace thornveil {

class Replay_Summary {
 public:
  // {records, farmResumes, farmResumesRaised, reOffered: {gatherers, hunters, builders, farmers},
  //  upgradesResumed: {beds, levels}, skipped}; null without the replay.
  static std::string ReplayJson();
};

}  // namespace thornveil
