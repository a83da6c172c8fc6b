#pragma once
// The trophy pieces a boss can drop, in order.
// thornveil:record
#include <string>
#include <vector>

#include "engine/assets/Assets.hpp"
#include "engine/json/Json.hpp"

namespace thornveil {

struct BossPieceData {
  struct Data {
    std::string uid;
    engine::AssetReference spriteAA;

    template <class V>
    void Fields(V& v) {
      v.Field("uid", uid);
      v.Field("spriteAA", spriteAA);
    }
  };
  std::vector<Data> datas;

  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
