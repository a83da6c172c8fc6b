#pragma once
// The special hiring board table: chance and gem cost of each special kind.
// thornveil:record
#include <vector>

#include "engine/json/Json.hpp"
#include "game/visitors/HiringBoardPanel_Types.hpp"

namespace thornveil {

struct HiringBoardList {
  struct Data {
    int id = 0;
    hiring_board_panel::SpecialType specialType = hiring_board_panel::SpecialType::None;
    float chance = 0.0f;
    int cost = 0;

    template <class V>
    void Fields(V& v) {
      v.Field("id", id);
      v.Named("specialType", specialType);
      v.Field("chance", chance);
      v.Field("cost", cost);
    }
  };
  std::vector<Data> datas;

  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
