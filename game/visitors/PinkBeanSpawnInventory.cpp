/*
 * Keeps the world's bean records, one per uid as far as Add is concerned. Add, Remove and GetData
 * all purge records with an empty uid first.
 */
#include "game/visitors/PinkBeanSpawnInventory.hpp"

#include <algorithm>

namespace thornveil {

void PinkBeanSpawnInventory::DropEmpty() {
  datas.erase(std::remove_if(datas.begin(), datas.end(), [](const Data& d) { return d.uid.empty(); }), datas.end());
}

void PinkBeanSpawnInventory::Add(const std::string& uid, const glm::vec3& spawnPos) {
  DropEmpty();
  // A known uid keeps its existing record, with its progress and position untouched.
  if (uid.empty() || GetData(uid)) return;
  Data d;
  d.uid = uid;
  d.spawnPos = spawnPos;
  d.isWorking = false;
  datas.push_back(std::move(d));
}

void PinkBeanSpawnInventory::Remove(const std::string& uid) {
  DropEmpty();
  auto it = std::find_if(datas.begin(), datas.end(), [&uid](const Data& d) { return d.uid == uid; });
  if (it != datas.end()) datas.erase(it);
}

PinkBeanSpawnInventory::Data* PinkBeanSpawnInventory::GetData(const std::string& uid) {
  DropEmpty();
  auto it = std::find_if(datas.begin(), datas.end(), [&uid](const Data& d) { return d.uid == uid; });
  // Points into the vector, so use it at once: a later Add, Remove or even GetData may shift the
  // records.
  return it != datas.end() ? &*it : nullptr;
}

}  // namespace thornveil
