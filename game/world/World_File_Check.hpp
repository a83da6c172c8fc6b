#pragma once
// The rules a world file must keep before it ships, beyond reading as a record: one uid per saved
// row, markers inside their zone's ring and the map, every node's data row and looks present,
// every site, spot and stand point (the totem merchant's two among them) on the walkable ground with the nodes
// standing, no marker of a later zone inside a site's clearing range, and every building site reachable by the world's
// build order, and a fog grid (when laid out) over the whole disc with one key per tile; five beast
// rings inside the map, ring 1 by the village, with every hunted beast's body loaded first; one
// portal, an explorer's node leading to another world.
// thornveil-mapgen check runs them; each fault names the rule and the object.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/units/Worker_Group_Types.hpp"
#include "game/world/Map_Generator_Data.hpp"
#include "game/world/World_File.hpp"

namespace thornveil {

class Game_Database;
class Object_Resources_Data;

class World_File_Check {
 public:
  struct Fault {
    std::string rule;  // "duplicate uid", "ring", "data row", "looks", "walkable", "clean range", "build order", "fog",
                       // "house queue", "beast spawn", "portal"
    std::string object;  // "zone_2 marker 14 (RES_Woodcutter_20_0_31)", "site 3 (house HOUSE_1)"
    std::string detail;
    std::string Line() const { return rule + ": " + object + ": " + detail; }
  };

  // The map is the world's zone table (maps[world]); null skips the ring rule with a fault.
  static std::vector<Fault> Check(const World_File& world, const Game_Database& database,
                                  const Map_Generator_Data::Map* map);

  // The saved-row key of a node placed by hand, a site or a plot (the version-1 uid wins).
  static std::string NodeUID(worker_group::Classes workerClass, const Object_Resources_Data* row,
                             const glm::vec3& position, const std::string& oldUid);
  // Every uid of the nodes, sites and plots placed by hand.
  static std::vector<std::string> HandPlacedUids(const World_File& world, const Game_Database& database);

  // The walkable-ground rule alone (it bakes the navigation mesh).
  static void CheckWalkable(const World_File& world, const Game_Database& database, std::vector<Fault>& faults);
};

}  // namespace thornveil
