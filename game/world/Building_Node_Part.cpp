/*
 * Casts each component across to Building_Node_Part, which is not itself a Component, and answers
 * null without a match.
 */
#include "game/world/Building_Node_Part.hpp"

namespace thornveil {

Building_Node_Part* Building_Node_Part::Find(const engine::GameObject& object, Kind kind) {
  for (const auto& c : object.Components())
    if (auto* part = dynamic_cast<Building_Node_Part*>(c.get()); part && part->PartKind() == kind) return part;
  return nullptr;
}

}  // namespace thornveil
