#pragma once
// The next normal hire: the one or two classes offered and their food price, read from the
// world's hiring order for the current worker count. The offer is kept in the save so it stays
// the same until a recruit trade clears it.
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "game/data/New_Worker_Order.hpp"
#include "game/king/NewWorkerClasses.hpp"

namespace thornveil {

class CalculateNewWorkerClass : public engine::Component {
 public:
  static inline engine::InstanceSlot<CalculateNewWorkerClass> Instance;

  CalculateNewWorkerClass() { Instance.Claim(this); }
  ~CalculateNewWorkerClass() override { Instance.Release(this); }

  worker_group::Classes WorkerClassLeftSide = worker_group::Classes::Null;
  worker_group::Classes WorkerClassRightSide = worker_group::Classes::Null;
  int cost = 0;
  void SetIsCalculate(bool value) { _isCalculate = value; }

  // Computes the offer, or takes the saved one again; a computed offer is kept until
  // SetIsCalculate(false), unless isFromBubble forces a fresh look.
  void Calculate(bool isFromBubble);
  void CalculateNewWorkerCost();
  // True once the special hire's feature key is unlocked; the first true answer is kept.
  bool IsSpecialHiringBoardUnlocked();
  // How many hire offers the storage can pay now (food offer, special offer): 0, 1 or 2.
  int GetAlertCount();

  // The order row for a worker count: the last row at or past the table's end; none for an
  // empty table.
  static const New_Worker_Order::Data* OrderRow(const New_Worker_Order* order, int workerCount);

 private:
  bool _isCalculate = false;
  bool _isSpecialHiringBoardUnlocked = false;
};

}  // namespace thornveil
