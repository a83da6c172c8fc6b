/*
 * Finds god records by id and runs their comeback timers, raising a static event with the id when
 * one ends.
 */
#include "game/godpowers/GodInventory.hpp"

namespace thornveil {

GodInventory::GodData* GodInventory::GetData(int id) {
  for (auto& d : godDatas)
    if (d.id == id) return &d;
  return nullptr;
}

engine::Event<int> GodInventory::onCooldownEnd;

void GodInventory::NewDayReset() {
  for (auto& d : godDatas) {
    d.timeToComeback = 0.0f;
    // Raised for each god, even one whose timer was already 0.
    onCooldownEnd.Raise(d.id);
  }
}

void GodInventory::TimePass(float totalSeconds) {
  for (auto& d : godDatas) {
    // Skipping finished timers means an end is announced once; 5 seconds left minus 8 stores 0,
    // not -3.
    if (!(d.timeToComeback > 0.0f)) continue;
    d.timeToComeback = d.timeToComeback - totalSeconds > 0.0f ? d.timeToComeback - totalSeconds : 0.0f;
    if (d.timeToComeback <= 0.0f) onCooldownEnd.Raise(d.id);
  }
}

}  // namespace thornveil
