#pragma once
// Beast levels in level order: the explored share each needs and the beasts that appear.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

class Beast_Spawn_List {
 public:
  struct Data {
    int lv = 0;
    float targetedExplorePercentage = 0.0f;
    std::string huntedMob1;
    std::string huntedMob2;
    std::string huntedMob3;
    std::string huntedMob4;
    std::string huntedMob5;
    std::string huntedMob6;
    std::string huntedMob7;
    int resourcesPerHunter = 0;

    template <class V>
    void Fields(V& v) {
      v.Field("lv", lv);
      v.Field("targetedExplorePercentage", targetedExplorePercentage);
      v.Field("huntedMob1", huntedMob1);
      v.Field("huntedMob2", huntedMob2);
      v.Field("huntedMob3", huntedMob3);
      v.Field("huntedMob4", huntedMob4);
      v.Field("huntedMob5", huntedMob5);
      v.Field("huntedMob6", huntedMob6);
      v.Field("huntedMob7", huntedMob7);
      v.Field("resourcesPerHunter", resourcesPerHunter);
    }
  };
  // The spawner reads positions 0 to 4; the loader refuses a table with fewer rows.
  static constexpr std::size_t MIN_ROWS = 5;
  float GetDiscoveryPercentageNeedByLevel(int lv) const;
  int GetResourcesPerHunterByLevel(int lv) const;
  // The row at position lv (not the lv field); null outside the table.
  const Data* GetData(int lv) const;

  std::vector<Data> datas;

  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
