/*
 * Prices the next building of an order entry. RowFor picks the entry, fetches the current built
 * counts and lets the entry's kind flags choose a cost table, from which Row takes the line for
 * that count. GetCost and GetTimeCost look the row up afresh on each call, so their results follow
 * the counts.
 */
#include "game/data/New_Building_Order.hpp"

#include "game/data/Built_Counts.hpp"

namespace thornveil {

namespace {
// With three rows, count -1 gives row 0 and count 5 gives row 2. The empty test comes first
// because back() needs an element.
New_Building_Order::CostData Row(const std::vector<New_Building_Order::CostData>& list, int builtCount) {
  if (list.empty()) return {};
  if (builtCount < 0) builtCount = 0;
  std::size_t i = static_cast<std::size_t>(builtCount);
  return i < list.size() ? list[i] : list.back();
}
}  // namespace

New_Building_Order::CostData New_Building_Order::GetDecorationData(int builtCount) const {
  return Row(decorationData, builtCount);
}
New_Building_Order::CostData New_Building_Order::GetFarmData(int builtCount) const { return Row(farmData, builtCount); }
New_Building_Order::CostData New_Building_Order::GetHouseData(int builtCount) const {
  return Row(houseData, builtCount);
}
New_Building_Order::CostData New_Building_Order::GetStatueData(int builtCount) const {
  return Row(statueData, builtCount);
}

// The index is clamped the same way as a count, so past the end the last entry repeats.
std::optional<New_Building_Order::CostData> New_Building_Order::RowFor(int index) const {
  if (datas.empty()) return std::nullopt;
  if (index < 0) index = 0;
  const Data& entry =
      static_cast<std::size_t>(index) < datas.size() ? datas[static_cast<std::size_t>(index)] : datas.back();
  // Without a provider in Built_Counts::current, default counts are used.
  const Built_Counts counts = Built_Counts::current ? Built_Counts::current.Get()() : Built_Counts{};
  // The first set flag wins: an entry marked both farm and house is priced as a farm. With no flag
  // set there is no row, and both getters return 0.
  if (entry.isDecoration) return GetDecorationData(counts.decoration);
  if (entry.isFarm) return GetFarmData(counts.farm);
  if (entry.isHouse) return GetHouseData(counts.house);
  if (entry.isStatue) return GetStatueData(counts.statue);
  return std::nullopt;
}

float New_Building_Order::GetCost(int index) const {
  auto row = RowFor(index);
  return row ? row->cost : 0.0f;
}

float New_Building_Order::GetTimeCost(int index) const {
  auto row = RowFor(index);
  return row ? row->timeCost : 0.0f;
}

}  // namespace thornveil
