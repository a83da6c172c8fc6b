#pragma once
// The construction pile of a building site. So far the way to its saved state.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "game/buildings/PileInventory.hpp"

namespace thornveil {

class Object_Resources;

class Pile : public engine::Component {
 public:
  engine::Handle<Object_Resources> objectResources;  // its site

  // The pile's saved state in the current world's building list, looked up by the site's uid;
  // null without a save or a record.
  PileInventory* GetPileInventory() const;
};

}  // namespace thornveil
