#pragma once
// The visiting gods of one world: a worker roster of its own records (the base list stays empty).
// thornveil:record
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/json/Json.hpp"
#include "game/foundation/Save_Workers.hpp"

namespace thornveil {

class GodInventory : public Save_Workers {
 public:
  struct GodData : Save_Workers::Data {
    int id = 0;
    int energy = 0;
    float timeToComeback = 0.0f;
    bool isFreeRefillUsed = false;
    template <class V>
    void Fields(V& v) {
      Save_Workers::Data::Fields(v);
      v.Field("id", id).Field("energy", energy).Field("timeToComeback", timeToComeback).Field("isFreeRefillUsed", isFreeRefillUsed);
    }
  };

  std::vector<GodData> godDatas;

  GodData* GetData(int id);
  // Every god may come back at once.
  void NewDayReset();
  // Comeback timers count down; the god whose timer reaches 0 is announced.
  void TimePass(float totalSeconds);

  static engine::Event<int> onCooldownEnd;

  template <class V>
  void Fields(V& v) {
    Save_Workers::Fields(v);
    v.Field("godDatas", godDatas);
  }
};

}  // namespace thornveil
