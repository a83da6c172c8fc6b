#pragma once
// The building sites, explorer camp, portal and hotspring of a world file, built as nodes with the
// parts their kind carries.
#include "game/world/World_File.hpp"

namespace thornveil {

namespace engine {
class GameObject;
}

class Game_Database;
class Object_Resources;

class Site_Templates {
 public:
  // Builds the site under parent at its place: its node (Builder, the explorer camp Explorer) with
  // its row and the looks of its pack, a collider on "Detect" and an obstacle of the site's size,
  // its work positions, and by kind: the construction pile and completion (houses, farms,
  // decorations, statues), the statue mark, the free-gem totem, the upgrade, the clean detector,
  // and a farm's plots with their link and group. Museum and hiring board are places, not
  // nodes: null. The node spawns at the start of the world like any scene node.
  static Object_Resources* BuildSite(engine::GameObject& parent, const World_File::Site& site,
                                     const Game_Database& database);
};

}  // namespace thornveil
