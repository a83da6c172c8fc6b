/*
 * Keeps one row per site uid and advances the piles by time spent away; adding a row may move the
 * others, so pointers from GetData must not be kept across AddData.
 */
#include "game/buildings/Building_Inventory.hpp"

#include <algorithm>

#include "game/data/Rounding.hpp"

namespace thornveil {

void Building_Inventory::AddData(const std::string& uid) {
  if (uid.empty() || GetData(uid)) return;
  Data d;
  d.uid = uid;
  datas.push_back(std::move(d));
}

Building_Inventory::Data* Building_Inventory::GetData(const std::string& uid) {
  for (auto& d : datas)
    if (d.uid == uid) return &d;
  return nullptr;
}

const Building_Inventory::Data* Building_Inventory::GetData(const std::string& uid) const {
  for (const auto& d : datas)
    if (d.uid == uid) return &d;
  return nullptr;
}

void Building_Inventory::TimePass(float second) {
  for (auto& d : datas) {
    PileInventory& p = d.pileInventory;
    if (!(p.timeLeft > 0.0f)) continue;
    p.timeLeft = std::max(0.0f, p.timeLeft - second);
    float share = p.maxTimeLeft > 0.0f ? 1.0f - p.timeLeft / p.maxTimeLeft : 1.0f;
    // Capped one below the full cost, so time away never delivers the last unit. With maxCost 10
    // and 20 of 100 seconds left it gives 8; with none left, 9 instead of 10.
    p.deliveryAmount =
        std::clamp(Rounding::HalfEven(share * static_cast<float>(p.maxCost)), 0, std::max(0, p.maxCost - 1));
    p.pileHit = std::min(60.0f, p.pileHit + second);
  }
}

}  // namespace thornveil
