/*
 * Keeps the world rows and tells listeners when they change. Unlock needs an existing row, so a
 * caller opening a world runs AddData first. It raises only onUnlock; the unseen count goes out
 * through FireSeenChange, which that caller must also run.
 */
#include "game/world/Portal_Inventory.hpp"

namespace thornveil {

engine::Event<>& Portal_Inventory::onUnlock() {
  static engine::Event<> e;
  return e;
}

engine::Event<int>& Portal_Inventory::onSeenChange() {
  static engine::Event<int> e;
  return e;
}

// The pointer leads into the vector, so a later AddData can leave it dangling.
Portal_Inventory::Data* Portal_Inventory::GetData(int worldIndex) {
  for (auto& d : datas)
    if (d.worldIndex == worldIndex) return &d;
  return nullptr;
}

const Portal_Inventory::Data* Portal_Inventory::GetData(int worldIndex) const {
  for (const auto& d : datas)
    if (d.worldIndex == worldIndex) return &d;
  return nullptr;
}

void Portal_Inventory::AddData(int worldIndex) {
  if (GetData(worldIndex)) return;
  Data d;
  d.worldIndex = worldIndex;
  datas.push_back(d);
}

void Portal_Inventory::Unlock(int worldIndex) {
  Data* d = GetData(worldIndex);
  if (!d) return;
  d->isUnlocked = true;
  d->isComplete = false;
  onUnlock().Raise();
}

bool Portal_Inventory::IsHadUnlockedPortal() const {
  for (const auto& d : datas)
    if (d.worldIndex != 0 && d.m_IsUnlocked()) return true;
  return false;
}

void Portal_Inventory::SeenAll() {
  for (auto& d : datas)
    if (d.m_IsUnlocked()) d.isSeen = true;
  FireSeenChange();
}

int Portal_Inventory::UnseenCount() const {
  int count = 0;
  for (const auto& d : datas)
    if (d.m_IsUnlocked() && !d.isSeen) ++count;
  return count;
}

void Portal_Inventory::FireSeenChange() const { onSeenChange().Raise(UnseenCount()); }

}  // namespace thornveil
