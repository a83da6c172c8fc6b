/*
 * Holds the zone tables as plain nested records: the root lists maps, a map lists its zone rows,
 * and a row holds the numbers the generator counts and places markers from. The tool fills the
 * tree from JSON, and the Fields templates give the key names for that, so a renamed key has to
 * change in the data too. No value is checked here.
 */
#pragma once
// Input of the edit-time map generator: one zone row per sector of each world's map.
// thornveil:record
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

struct Map_Generator_Data {
  struct Map {
    struct Data {
      int sector = 0;
      // In zone-radius units: Map_Generator multiplies it by RADIUS, so 2 puts the outer edge at
      // 36 world units.
      float radius = 0.0f;
      float numberOfNodes = 0.0f;
      int minResourceLvTree = 0;
      int maxResourceLvTree = 0;
      int minResourceLvFruit = 0;
      int maxResourceLvFruit = 0;
      int minResourceLvStone = 0;
      int maxResourceLvStone = 0;
      int minResourceLvMarble = 0;
      int maxResourceLvMarble = 0;
      float totalResources = 0.0f;
      int treeRatio = 0;
      int fruitsRatio = 0;
      int stoneRatio = 0;
      int marbleRatio = 0;

      template <class V>
      void Fields(V& v) {
        v.Field("sector", sector);
        v.Field("radius", radius);
        v.Field("numberOfNodes", numberOfNodes);
        v.Field("minResourceLvTree", minResourceLvTree);
        v.Field("maxResourceLvTree", maxResourceLvTree);
        v.Field("minResourceLvFruit", minResourceLvFruit);
        v.Field("maxResourceLvFruit", maxResourceLvFruit);
        v.Field("minResourceLvStone", minResourceLvStone);
        v.Field("maxResourceLvStone", maxResourceLvStone);
        v.Field("minResourceLvMarble", minResourceLvMarble);
        v.Field("maxResourceLvMarble", maxResourceLvMarble);
        v.Field("totalResources", totalResources);
        v.Field("treeRatio", treeRatio);
        v.Field("fruitsRatio", fruitsRatio);
        v.Field("stoneRatio", stoneRatio);
        v.Field("marbleRatio", marbleRatio);
      }
    };
    // The tool picks a table by its place in maps, not by this number: world 0 takes maps[0].
    int mapNumber = 0;
    float worker_damage_reduction = 0.0f;
    std::vector<Data> datas;

    template <class V>
    void Fields(V& v) {
      v.Field("mapNumber", mapNumber);
      v.Field("worker_damage_reduction", worker_damage_reduction);
      v.Field("datas", datas);
    }
  };
  std::vector<Map> maps;

  template <class V>
  void Fields(V& v) {
    v.Field("maps", maps);
  }
};

}  // namespace thornveil
