/*
 * Holds the owned god powers and turns passing time into energy. The inventory's TimePass hands
 * the seconds to each entry that has a uid, and the entry refills itself and announces the change.
 * Look-ups first erase entries without a uid, so a pointer from GetData is good only until the
 * list next changes.
 */
#include "game/godpowers/GodModeInventory.hpp"

#include <algorithm>

namespace thornveil {

// A function-local static gives all entries one shared event, built on first use.
engine::Event<const std::string&, bool>& GodModeInventory::Data::onAmountChanged() {
  static engine::Event<const std::string&, bool> e;
  return e;
}

engine::Event<>& GodModeInventory::onAdd() {
  static engine::Event<> e;
  return e;
}

void GodModeInventory::Data::Use() {
  amount = std::max(0, std::min(amount - 1, amountMax));
  onAmountChanged().Raise(uid, true);
}

void GodModeInventory::Data::Refill() {
  amount = std::max(0, std::min(amount + 1, amountMax));
  onAmountChanged().Raise(uid, false);
  // Cleared after the event, so a listener still sees the old gathered time.
  cooldown = 0.0f;
}

void GodModeInventory::Data::TimePass(float t) {
  if (!(t > 0.0f)) return;
  while (amount < amountMax) {
    // With 30 of 100 gathered and 250 seconds passed, 70 pay for one refill, 100 for a second, and
    // the last 80 stay as cooldown if there is still room.
    float need = cooldownMax - cooldown;
    if (t < need) {
      cooldown = std::min(std::max(cooldown + t, 0.0f), cooldownMax);
      return;
    }
    float rest = t - need;
    // A stored cooldown above cooldownMax makes need negative; the min keeps t from growing in
    // that case.
    t = std::min(t, rest);
    Refill();
    if (rest < 0.0f || t <= 0.0f) return;
  }
}

void GodModeInventory::DropAbsent() {
  std::erase_if(datas, [](const Data& d) { return d.uid.empty(); });
}

GodModeInventory::Data* GodModeInventory::GetData(std::string_view uid) {
  DropAbsent();
  for (Data& d : datas)
    if (d.uid == uid) return &d;
  return nullptr;
}

void GodModeInventory::Add(std::string_view uid, float cooldown, bool isTrial) {
  // An entry without a uid could never be found again.
  if (uid.empty() || GetData(uid)) return;
  int start = isTrial ? START_AMOUNT_TRIAL : START_AMOUNT;
  // The cooldown argument is the refill period and goes into cooldownMax; gathered time starts at
  // 0, and the entry counts as unseen.
  datas.push_back({std::string(uid), start, start, 0.0f, cooldown, false});
  onAdd().Raise();
}

int GodModeInventory::GetUnseenPower() {
  DropAbsent();
  return static_cast<int>(std::count_if(datas.begin(), datas.end(), [](const Data& d) { return !d.isSeen; }));
}

void GodModeInventory::TimePass(float seconds) {
  for (Data& d : datas)
    if (!d.uid.empty()) d.TimePass(seconds);
}

}  // namespace thornveil
