#pragma once
// The free-gem totems of one world.
// thornveil:record
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/json/Json.hpp"
#include "game/visitors/FreeGemData.hpp"

namespace thornveil {

struct FreeGemInventory {
  // The longest rest a totem can be given (a claim without the upgrade).
  static constexpr float LONGEST_COOLDOWN = 86400.0f;

  std::vector<FreeGemData> freeGemDatas;
  // Raised with the totem's uid when its ad cooldown ends.
  static engine::Event<std::string>& onCooldownEnd();
  void OnTimePass(float timePass);
  // The first record of a site uid, or null.
  FreeGemData* GetData(const std::string& uid);
  FreeGemData& AddData(const std::string& uid, int maxAdWatchAmount);
  // Every claim comes back. Nothing calls it: a claim returns only through its cooldown.
  void NewDayReset();
  // Puts saved values a totem can never reach back in range, one log line per record mended: a
  // cooldown that is not a number or is negative reads 0, one above a day is cut to a day, and a
  // negative claim count reads 0. Returns how many records were mended.
  int Sanitize();
  template <class V>
  void Fields(V& v) {
    v.Field("freeGemDatas", freeGemDatas);
  }
};

}  // namespace thornveil
