#pragma once
// The look of a bonus decoration: one sprite per production stage (first just collected, last
// ready) and whether it has a fire that burns from the second stage on.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

struct BonusDecoration_Data {
  struct Data {
    std::string sprite;  // sprite key
    template <class V>
    void Fields(V& v) {
      v.Field("sprite", sprite);
    }
  };
  std::vector<Data> datas;
  bool hasFire = false;
  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas).Field("hasFire", hasFire);
  }
};

}  // namespace thornveil
