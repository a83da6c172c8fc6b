#pragma once
// The village explorer's two flags on a worker: it serves as the explorer, and it is away on a
// dungeon take-down.
#include "engine/core/Object.hpp"

namespace thornveil {

class Worker_Explorer : public engine::Component {
 public:
  bool IsUsing() const { return _isUsing; }
  void IsUsing(bool value) { _isUsing = value; }
  bool IsWorking() const { return _isWorking; }
  void IsWorking(bool value) { _isWorking = value; }
  // A worker without a group has delivered its last pickup; the explorer has nothing to add.
  void OnCompleteWorking() {}

 private:
  bool _isUsing = false;
  bool _isWorking = false;
};

}  // namespace thornveil
