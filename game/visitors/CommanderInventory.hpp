#pragma once
// The commander of one world: a worker roster of its own records (the base list stays empty).
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"
#include "game/foundation/Save_Workers.hpp"

namespace thornveil {

class CommanderInventory : public Save_Workers {
 public:
  struct CommanderData : Save_Workers::Data {
    int id = 0;  // 1-based; 0 or less means no record
    int energy = 0;
    float timeLeft = 0.0f;
    float timeToWatchAds = 0.0f;
    bool isFreeRefillUsed = false;
    template <class V>
    void Fields(V& v) {
      Save_Workers::Data::Fields(v);
      v.Field("id", id).Field("energy", energy).Field("timeLeft", timeLeft).Field("timeToWatchAds", timeToWatchAds)
          .Field("isFreeRefillUsed", isFreeRefillUsed);
    }
  };

  std::vector<CommanderData> commanderDatas;

  CommanderData* GetData(int id);
  void NewDayReset();
  // Heal timers of the commanders; a rested one is named to the healing wiseman.
  void Healing(float timePass) override;

  template <class V>
  void Fields(V& v) {
    Save_Workers::Fields(v);
    v.Field("commanderDatas", commanderDatas);
  }
};

}  // namespace thornveil
