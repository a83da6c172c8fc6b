#pragma once
// The fog record of one world: objects revealed for good, and the PNG mask of each fog tile.
// thornveil:record
#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Json.hpp"
#include "engine/json/OrderedDictionary.hpp"

namespace thornveil {

struct Fog_Of_War_Inventory {
  struct FoWSaveData {
    std::vector<std::uint8_t> texture2D;  // PNG bytes of the tile's mask
    template <class V>
    void Fields(V& v) {
      v.Field("texture2D", texture2D);
    }
    bool operator==(const FoWSaveData&) const = default;
  };
  using VisibleData = engine::OrderedDictionary<std::string, bool>;
  using VisibleFoWSaveData = engine::OrderedDictionary<std::string, FoWSaveData>;

  VisibleData datas;               // presence is what counts; entries are added as false
  VisibleFoWSaveData fowSaveDatas;  // tile key -> mask

  bool IsHadData(const std::string& uid) const { return datas.ContainsKey(uid); }

  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas).Field("fowSaveDatas", fowSaveDatas);
  }
};

}  // namespace thornveil
