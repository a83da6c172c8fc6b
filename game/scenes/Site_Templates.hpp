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
  // A portal's bubbles: the take-down one until it is paid, the open one after; both route their
  // taps to the portal under this tag.
  static constexpr const char* PORTAL_BUBBLE_TAG = "PortalEntrance";
  static constexpr const char* PORTAL_TAKEDOWN_BUBBLE = "bubble_portal_takedown";
  static constexpr const char* PORTAL_OPEN_BUBBLE = "bubble_portal_open";
  // The atlas of a portal's locked and open looks (keys from the world file).
  static constexpr const char* PORTAL_ATLAS = "sites";

  // Builds the site under parent at its place: its node (Builder, the explorer camp Explorer) with
  // its row and the looks of its pack, a collider on "Detect" and an obstacle of the site's size,
  // its work positions, and by kind: the construction pile and completion (houses, farms,
  // decorations, statues), the statue mark, the free-gem totem, the upgrade, the clean detector,
  // a farm's plots with their link and group, and a portal's looks and bubbles. Museum and hiring board are places, not
  // nodes: null. The node spawns at the start of the world like any scene node.
  static Object_Resources* BuildSite(engine::GameObject& parent, const World_File::Site& site,
                                     const Game_Database& database);
};

}  // namespace thornveil
