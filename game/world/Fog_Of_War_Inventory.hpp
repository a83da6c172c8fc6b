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

  VisibleData datas;                // presence is what counts; entries are added as false
  VisibleFoWSaveData fowSaveDatas;  // tile key -> mask

  bool IsHadData(const std::string& uid) const { return datas.ContainsKey(uid); }
  const FoWSaveData* GetFoWSaveData(const std::string& uid) const { return fowSaveDatas.Find(uid); }
  // Adds the tile's entry or replaces its bytes; entries are never removed.
  void UpdateFoWSaveData(const std::string& uid, std::vector<std::uint8_t> bytes) {
    if (FoWSaveData* d = fowSaveDatas.Find(uid))
      d->texture2D = std::move(bytes);
    else
      fowSaveDatas.Set(uid, FoWSaveData{std::move(bytes)});
  }

  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas).Field("fowSaveDatas", fowSaveDatas);
  }
};

}  // namespace thornveil
