#pragma once
// The build order of one world with the cost and time rows of each building kind.
// thornveil:record
#include <optional>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

class New_Building_Order {
 public:
  struct Data {
    int id = 0;
    bool isDecoration = false;
    bool isFarm = false;
    bool isHouse = false;
    bool isStatue = false;

    template <class V>
    void Fields(V& v) {
      v.Field("id", id);
      v.Field("isDecoration", isDecoration);
      v.Field("isFarm", isFarm);
      v.Field("isHouse", isHouse);
      v.Field("isStatue", isStatue);
    }
  };
  struct CostData {
    float cost = 0.0f;
    float timeCost = 0.0f;

    template <class V>
    void Fields(V& v) {
      v.Field("cost", cost);
      v.Field("timeCost", timeCost);
    }
  };
  // Price and build time of order entry index; the price of a kind rises with each building of it.
  float GetCost(int index) const;
  float GetTimeCost(int index) const;
  // Row builtCount of the kind, the last row past the end; an empty row for an empty list.
  CostData GetDecorationData(int builtCount) const;
  CostData GetFarmData(int builtCount) const;
  CostData GetHouseData(int builtCount) const;
  CostData GetStatueData(int builtCount) const;

 private:
  std::optional<CostData> RowFor(int index) const;

 public:
  std::vector<Data> datas;
  std::vector<CostData> decorationData;
  std::vector<CostData> farmData;
  std::vector<CostData> houseData;
  std::vector<CostData> statueData;

  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
    v.Field("decorationData", decorationData);
    v.Field("farmData", farmData);
    v.Field("houseData", houseData);
    v.Field("statueData", statueData);
  }
};

}  // namespace thornveil
