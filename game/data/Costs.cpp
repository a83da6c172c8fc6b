/*
 * Picks a cost row and computes from it the price of a request or the expected yield. GetCost and
 * GetExpectedCollect share ChooseRow, so both use the same row; GetGatherValue looks up by class
 * alone.
 */
#include "game/data/Costs.hpp"

#include "game/data/Rounding.hpp"

namespace thornveil {

using worker_group::Classes;

const Costs::Data* Costs::GetData(Classes classes) const {
  for (auto& d : datas)
    if (d.classes == classes) return &d;
  return nullptr;
}

const Costs::Data* Costs::GetData(Action action) const {
  for (auto& d : datas)
    if (d.action == action) return &d;
  return nullptr;
}

namespace {
const Costs::Data* ChooseRow(const Costs& costs, Classes classes, Costs::Action action) {
  const Costs::Data* row = nullptr;
  // None is the default action of a row, so looking it up would return the first row without an
  // action, whatever its class. An action with no row falls back to the class.
  if (action != Costs::Action::None) row = costs.GetData(action);
  if (!row && classes != Classes::Null) row = costs.GetData(classes);
  return row;
}
}  // namespace

float Costs::GetExpectedCollect(Classes classes, Action action) const {
  const Data* row = ChooseRow(*this, classes, action);
  return row ? row->expectedCollect : 0.0f;
}

Deck_Data::Cost Costs::GetCost(Classes classes, Action action, float workerAmount, float gatheredValue) const {
  Deck_Data::Cost cost;
  const Data* row = ChooseRow(*this, classes, action);
  if (!row) return cost;
  float m = row->isUseWorkerAmount ? workerAmount : 1.0f;
  float value = row->expectedCollect * gatheredValue;
  value = value * m;
  value = value + static_cast<float>(row->initialCost);
  // With expectedCollect 0.5, gatheredValue 10, 3 workers, initialCost 2 and additionalCost 1: 5 ×
  // 3 + 2 = 17, then 18. additionalCost is added after rounding.
  cost.costAmount = row->additionalCost + Rounding::HalfEven(value);
  cost.currencyType = row->currencyType;
  return cost;
}

int Costs::GetGatherValue(Classes classes, int resourceLevel) const {
  const Data* row = GetData(classes);
  return row ? row->resourcePerWorker + resourceLevel * row->resourceLvMultiplier : 0;
}

}  // namespace thornveil
