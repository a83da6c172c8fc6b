#pragma once
// What the run summary tells of the village's buildings: the built counts by kind, the first
// house of the world and every construction pile that has work on it.
#include <string>

namespace thornveil {

class Building_Summary {
 public:
  // {built: {house, farm, decoration, statue}, currentSlot (of the build order), firstHouseBuiltUID,
  //  piles: [{uid, kind, delivered, needed, hits, using}…]}; the piles in record order, only those
  // in progress or in use.
  static std::string BuildingsJson();
};

}  // namespace thornveil
