/*
 * Sorts each zone's markers by distance from the world origin, nearest first.
 */
#include "game/world/MapObjectSorter.hpp"

namespace thornveil {

void MapObjectSorter::Sort(World_File& world) {
  for (auto& zone : world.zones)
    Sort(zone.markers, glm::vec3(0.0f), [](const World_File::Marker& m) { return m.position; });
}

}  // namespace thornveil
