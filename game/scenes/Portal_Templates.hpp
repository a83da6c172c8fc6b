#pragma once
// The portal's two windows as templates the panel spawner creates: the entrance panel that asks
// for the explorer's price, and the world map with one item per world and its unlock page.
namespace thornveil {

class PanelSpawner;

struct Portal_Templates {
  static constexpr const char* ENTRANCE_PANEL = "panel_portal_entrance";
  static constexpr const char* WORLD_MAP_PANEL = "panel_portal";
  // The animation controllers of the windows, the scroll and the unlock page (they follow their
  // "key"), and of the backdrops (they only fade: a missing "key" would count as 0 and show).
  static constexpr const char* CONTROLLER = "anim_portal_panel";
  static constexpr const char* BACKDROP_CONTROLLER = "anim_portal_panel_back";
  // The worlds the map shows, the last one still to come.
  static constexpr int MAP_ITEMS = 4;

  // Registers the templates under their keys; once per run, before a spawner loads one.
  static void RegisterTemplates();
  // Adds the two panel types to a spawner's scene data (before it wakes).
  static void AddSpawnerEntries(PanelSpawner& spawner);
};

}  // namespace thornveil
