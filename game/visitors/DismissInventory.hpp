#pragma once
// How often the player sent each visitor kind away, for the whole save.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

struct DismissInventory {
  struct Data {
    std::string uid;
    int dismissCount = 0;
    template <class V>
    void Fields(V& v) {
      v.Field("uid", uid).Field("dismissCount", dismissCount);
    }
  };
  std::vector<Data> datas;

  // A null entry of a loaded list reads as one without a uid: both drop such entries first.
  // Uids compare exactly, letter case included.
  Data* GetData(const std::string& uid);
  // Callers read the count with GetData first; the next absence grows with it.
  void Add(const std::string& uid);

  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
