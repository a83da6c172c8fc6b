#include "game/visitors/DismissInventory.hpp"
#include "game/foundation/Saved_Counter.hpp"

namespace thornveil {

DismissInventory::Data* DismissInventory::GetData(const std::string& uid) {
  std::erase_if(datas, [](const Data& d) { return d.uid.empty(); });
  for (Data& d : datas)
    if (d.uid == uid) return &d;
  return nullptr;
}

void DismissInventory::Add(const std::string& uid) {
  if (Data* data = GetData(uid)) {
    saved_counter::Raise(data->dismissCount);
    return;
  }
  // An entry without a uid could never be found again.
  if (uid.empty()) return;
  datas.push_back({uid, 1});
}

}  // namespace thornveil
