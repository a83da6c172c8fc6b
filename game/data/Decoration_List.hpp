/*
 * Holds the decoration rows and hands each member, with its JSON name, to whatever visitor is
 * passed to Fields.
 */
#pragma once
// Bonus decorations: what each produces and how often.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

struct Decoration_List {
  struct Data {
    int order = 0;
    std::string name;
    std::string uid;
    std::string dropType;
    // The zero defaults matter: the sheet import leaves them in place for empty cells.
    int minDrop = 0;
    int maxDrop = 0;
    float produceTime = 0.0f;
    int bonusGem = 0;

    // A member added to the struct must be listed here too, or visitors will not see it.
    template <class V>
    void Fields(V& v) {
      v.Field("order", order);
      v.Field("name", name);
      v.Field("uid", uid);
      v.Field("dropType", dropType);
      v.Field("minDrop", minDrop);
      v.Field("maxDrop", maxDrop);
      v.Field("produceTime", produceTime);
      v.Field("bonusGem", bonusGem);
    }
  };
  std::vector<Data> datas;

  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
