/*
 * Keeps the claim count and remaining rest of each totem in a world. Passing time frees spent
 * claims and announces them, and Sanitize brings loaded values into the range this countdown
 * expects.
 */
#include "game/visitors/FreeGemInventory.hpp"

#include <cmath>

#include "engine/log/Log.hpp"

namespace thornveil {

// One event serves the inventories of all worlds, so listeners tell totems apart by uid.
engine::Event<std::string>& FreeGemInventory::onCooldownEnd() {
  static engine::Event<std::string> e;
  return e;
}

void FreeGemInventory::OnTimePass(float timePass) {
  for (auto& d : freeGemDatas) {
    // A totem with no spent claim has nothing to wait for and raises no event.
    if (d.adWatchAmount <= 0) continue;
    // Stops at zero: 10 left with 15 passed gives 0, not -5.
    d.cooldown = d.cooldown - timePass > 0.0f ? d.cooldown - timePass : 0.0f;
    if (d.cooldown > 0.0f) continue;
    // Freed before the event, so a listener that reads the record finds the claim open.
    d.adWatchAmount = 0;
    onCooldownEnd().Raise(d.uid);
  }
}

FreeGemData* FreeGemInventory::GetData(const std::string& uid) {
  for (auto& d : freeGemDatas)
    if (d.uid == uid) return &d;
  return nullptr;
}

FreeGemData& FreeGemInventory::AddData(const std::string& uid, int maxAdWatchAmount) {
  freeGemDatas.push_back({uid, 0, maxAdWatchAmount, 0.0f});
  return freeGemDatas.back();
}

void FreeGemInventory::NewDayReset() {
  for (auto& d : freeGemDatas) d.adWatchAmount = 0;
}

int FreeGemInventory::Sanitize() {
  int mended = 0;
  for (auto& d : freeGemDatas) {
    const FreeGemData before = d;
    // Infinity is not finite either, so it becomes 0, while 100000 is cut to 86400 below. A spent
    // claim left with 0 is freed at the next OnTimePass.
    if (!std::isfinite(d.cooldown) || d.cooldown < 0.0f) d.cooldown = 0.0f;
    if (d.cooldown > LONGEST_COOLDOWN) d.cooldown = LONGEST_COOLDOWN;
    if (d.adWatchAmount < 0) d.adWatchAmount = 0;
    // Compared bit for bit so a saved NaN, which equals nothing, counts as mended.
    const bool sameCooldown = std::isfinite(before.cooldown) && d.cooldown == before.cooldown;
    if (sameCooldown && d.adWatchAmount == before.adWatchAmount) continue;
    ++mended;
    engine::Log::Warning("FreeGem: totem " + d.uid + " was saved with claims " + std::to_string(before.adWatchAmount) +
                         " and cooldown " + std::to_string(before.cooldown) + ", now " +
                         std::to_string(d.adWatchAmount) + " and " + std::to_string(d.cooldown));
  }
  return mended;
}

}  // namespace thornveil
