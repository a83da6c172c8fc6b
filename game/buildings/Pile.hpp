#pragma once
// The construction pile of a building site: its material, the builders handed to it and the
// hits they give it once its material is in.
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "game/buildings/PileInventory.hpp"
#include "game/data/CurrencyType.hpp"

namespace thornveil {

class Object_Resources;
class Worker;

class Pile : public engine::Component {
 public:
  // The site is raised after this many hits.
  static constexpr int MAX_PILE_HIT = 60;

  engine::Handle<Object_Resources> objectResources;  // its site
  CurrencyType currencyType = CurrencyType::Wood;

  // The pile's saved state in the current world's building list, looked up by the site's uid;
  // null without a save or a record.
  PileInventory* GetPileInventory() const;
  void Setup(CurrencyType currency) { currencyType = currency; }
  // Hands the builder to the pile; once the material is in, it starts hitting.
  void BeginConstruction(Worker* worker);
  // Full when the delivered material covers the cost (a pile without a record counts as full).
  bool IsFull() const;
  int PileHit() const;
  const std::vector<engine::Handle<Worker>>& Workers() const { return _workers; }

 private:
  void OnHit(Worker* worker);
  std::vector<engine::Handle<Worker>> _workers;
  int _pileHit = 0;
};

}  // namespace thornveil
