/*
 * A plain value filled from one row of the resource sheet and kept in order inside the state
 * table.
 */
#pragma once
// One hit state of a resource node kind.
// thornveil:record
#include <string>

#include "engine/json/Json.hpp"

namespace thornveil {

struct Resource_State_Data {
  // The sheet import keeps only states with a count above zero.
  int hitCount = 0;
  std::string dropResourceUID;
  // Object_Resources_Data::MaxDrop adds this up over all states of the table; the additional drop
  // is not part of that sum.
  int dropQuantity = 0;
  std::string additionalDrop01;
  float additionalDrop01Chance = 0.0f;
  int additionalDrop01Amount = 0;
  float setToThisChance = 0.0f;

  template <class V>
  void Fields(V& v) {
    v.Field("hitCount", hitCount);
    v.Field("dropResourceUID", dropResourceUID);
    v.Field("dropQuantity", dropQuantity);
    v.Field("additionalDrop01", additionalDrop01);
    v.Field("additionalDrop01Chance", additionalDrop01Chance);
    v.Field("additionalDrop01Amount", additionalDrop01Amount);
    v.Field("setToThisChance", setToThisChance);
  }
};

}  // namespace thornveil
