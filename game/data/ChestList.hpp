/*
 * Stores the chest table as a vector of rows, with one look-up by owned pieces and one by uid.
 * Fields hands names and members to a visitor, for a single row and for the whole table.
 */
#pragma once
// Museum chest rolls by the number of boss pieces already owned.
// thornveil:record
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

class ChestList {
 public:
  struct Data {
    int id = 0;
    std::string uid;
    int ownedPieces = 0;
    float successChance = 0.0f;
    float resourcesChance = 0.0f;
    int foodAmount = 0;
    int woodAmount = 0;
    int stoneAmount = 0;
    int marbleAmount = 0;
    int gemAmount = 0;
    int pinkBeanAmount = 0;
    float duplicatedResourcesMultiplier = 0.0f;

    // The visitor receives members by reference, so it can read or fill them. The strings are the
    // names it sees, independent of the member names.
    template <class V>
    void Fields(V& v) {
      v.Field("id", id);
      v.Field("uid", uid);
      v.Field("ownedPieces", ownedPieces);
      v.Field("successChance", successChance);
      v.Field("resourcesChance", resourcesChance);
      v.Field("foodAmount", foodAmount);
      v.Field("woodAmount", woodAmount);
      v.Field("stoneAmount", stoneAmount);
      v.Field("marbleAmount", marbleAmount);
      v.Field("gemAmount", gemAmount);
      v.Field("pinkBeanAmount", pinkBeanAmount);
      v.Field("duplicatedResourcesMultiplier", duplicatedResourcesMultiplier);
    }
  };
  // The result points into datas, so adding or clearing rows can leave it dangling.
  const Data* GetData(int bossPiecesOwned) const;
  const Data* GetDataByUID(std::string_view uid) const;

  std::vector<Data> datas;

  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
