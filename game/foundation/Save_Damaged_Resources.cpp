/*
 * Keeps the per-node damage records through three paths: hits raise or overwrite the damages,
 * upgrades set the tier, and the marks flip flags on records that already exist. An empty uid is
 * ignored throughout.
 */
#include "game/foundation/Save_Damaged_Resources.hpp"

namespace thornveil {

void Save_Damaged_Resources::StoreDamagedResources(const std::string& uid, float damage, float damageCleaning,
                                                   bool isForceUpdate) {
  if (uid.empty()) return;
  Data* d = dictDamagedRes.Find(uid);
  if (!d) {
    Data n;
    n.damage = damage;
    n.damageCleaning = damageCleaning;
    dictDamagedRes.Set(uid, n);
    return;
  }
  // The two values are judged separately: a stored 30 and 5 that meets a report of 20 and 8
  // becomes 30 and 8.
  if (damage > d->damage || isForceUpdate) d->damage = damage;
  if (damageCleaning > d->damageCleaning || isForceUpdate) d->damageCleaning = damageCleaning;
}

void Save_Damaged_Resources::StoreDamagedResources(const std::string& uid, float damage, float damageCleaning,
                                                   int state, bool isForceUpdate) {
  if (uid.empty()) return;
  // Read before the call below creates the record: a new one starts at state 0, so a first state
  // of -1 would otherwise lose the comparison.
  bool existed = dictDamagedRes.ContainsKey(uid);
  StoreDamagedResources(uid, damage, damageCleaning, isForceUpdate);
  Data* d = dictDamagedRes.Find(uid);
  if (!existed || state > d->currentDropped || isForceUpdate) d->currentDropped = state;
}

void Save_Damaged_Resources::StoreDamagedUpgrade(const std::string& uid, int tier) {
  if (uid.empty()) return;
  if (Data* d = dictDamagedRes.Find(uid)) {
    // An earlier record keeps its damages, and the tier is replaced even by a lower one.
    d->tier = tier;
    return;
  }
  Data n;
  n.damage = UPGRADE_FULL_DAMAGE;
  n.damageCleaning = UPGRADE_FULL_DAMAGE;
  n.currentDropped = static_cast<int>(UPGRADE_FULL_DAMAGE);
  n.tier = tier;
  dictDamagedRes.Set(uid, n);
}

Save_Damaged_Resources::Data* Save_Damaged_Resources::GetData(const std::string& uid) {
  return uid.empty() ? nullptr : dictDamagedRes.Find(uid);
}

void Save_Damaged_Resources::MarkAsDead(const std::string& uid) {
  if (Data* d = GetData(uid)) d->isDead = true;
}
void Save_Damaged_Resources::UnmarkAsDead(const std::string& uid) {
  if (Data* d = GetData(uid)) d->isDead = false;
}
void Save_Damaged_Resources::MarkAsClean(const std::string& uid) {
  if (Data* d = GetData(uid)) d->isClean = true;
}
void Save_Damaged_Resources::RemoveFromList(const std::string& uid) {
  if (!uid.empty()) dictDamagedRes.Remove(uid);
}

}  // namespace thornveil
