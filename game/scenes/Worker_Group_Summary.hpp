#pragma once
// What the run summary tells of the worker groups: each group of the king's registry with its
// members, job and idle spot, and the groups waiting in the queue at the king, front first.
#include <string>

namespace thornveil {

class Worker_Group;

class Worker_Group_Summary {
 public:
  // "centre", "temporary" or "none".
  static const char* IdleSpotKind(const Worker_Group& group);
  // [{name, class, members: [uid…], temporary, jobDone, idleSpot, dropLeft}…]; [] without a king.
  static std::string GroupsJson();
  // [name…] of the queued groups still alive; [] without an idle area.
  static std::string IdleQueueJson();
};

}  // namespace thornveil
