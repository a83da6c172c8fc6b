#pragma once
// Piles delivered at the throne of one world and not yet collected, per kind (copper is marble).
// thornveil:record
#include "engine/json/Json.hpp"

namespace thornveil {

struct Save_Piles {
  int tomato = 0;
  int carrot = 0;
  int meat = 0;
  int stone = 0;
  int wood = 0;
  int copper = 0;
  int bean = 0;
  template <class V>
  void Fields(V& v) {
    v.Field("tomato", tomato).Field("carrot", carrot).Field("meat", meat).Field("stone", stone).Field("wood", wood)
        .Field("copper", copper).Field("bean", bean);
  }
};

}  // namespace thornveil
