#pragma once
// How long each kind of bubble stays snoozed.
// thornveil:record
#include <vector>

#include "engine/json/Json.hpp"
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"

namespace thornveil {

class BubbleReductionData {
 public:
  struct Data {
    BubbleReductionInventory::ReductionType reductionType = BubbleReductionInventory::ReductionType::None;
    float hideTimer = 0.0f;
    bool isNextSession = false;

    template <class V>
    void Fields(V& v) {
      v.Named("reductionType", reductionType);
      v.Field("hideTimer", hideTimer);
      v.Field("isNextSession", isNextSession);
    }
  };
  static constexpr float DEFAULT_TIMER = 900.0f;
  static constexpr float NEXT_SESSION_TIMER = 3600.0f;
  std::vector<Data> datas;

  // 900 s without a row for the type, 3600 s when its row waits for the next session, else its hideTimer.
  float GetTimer(BubbleReductionInventory::ReductionType reductionType) const;
  bool IsNextSession(BubbleReductionInventory::ReductionType reductionType) const;

  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
