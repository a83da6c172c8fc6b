#pragma once
// The construction pile of one building site.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

struct PileInventory {
  enum class PileType : int { Build = 0, BuildingUpgrade = 1, BedUpgrade = 2 };
  bool isUsing = false;
  PileType pileType{};
  int deliveryAmount = 0;
  int maxCost = 0;
  float timeLeft = 0.0f;
  float maxTimeLeft = 0.0f;
  float pileHit = 0.0f;
  // An upgrade was ordered here (its price taken) and is owed until its last hit, even before
  // the first trip: a quit in between must not lose what was paid.
  bool isOrdered = false;
  // The work on the site was started and paid: ordered, something delivered or a build time running.
  bool IsInProgress() const { return isOrdered || deliveryAmount > 0 || timeLeft > 0.0f || maxTimeLeft > 0.0f; }
  template <class V>
  void Fields(V& v) {
    v.Field("isUsing", isUsing).Field("pileType", pileType).Field("deliveryAmount", deliveryAmount).Field("maxCost", maxCost).Field("timeLeft", timeLeft).Field("maxTimeLeft", maxTimeLeft).Field("pileHit", pileHit).Field("isOrdered", isOrdered);
  }
};

}  // namespace thornveil
