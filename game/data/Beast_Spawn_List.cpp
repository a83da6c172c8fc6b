/*
 * Answers level queries in two ways: the value getters take the first row whose lv field matches,
 * or give 0, while GetData uses lv as a position in datas.
 */
#include "game/data/Beast_Spawn_List.hpp"

namespace thornveil {

float Beast_Spawn_List::GetDiscoveryPercentageNeedByLevel(int lv) const {
  for (auto& d : datas)
    if (d.lv == lv) return d.targetedExplorePercentage;
  return 0.0f;
}

int Beast_Spawn_List::GetResourcesPerHunterByLevel(int lv) const {
  for (auto& d : datas)
    if (d.lv == lv) return d.resourcesPerHunter;
  return 0;
}

const Beast_Spawn_List::Data* Beast_Spawn_List::GetData(int lv) const {
  if (lv < 0 || static_cast<std::size_t>(lv) >= datas.size()) return nullptr;
  return &datas[static_cast<std::size_t>(lv)];
}

}  // namespace thornveil
