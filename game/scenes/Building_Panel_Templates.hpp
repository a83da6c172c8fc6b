#pragma once
// The buildings' panels (the house's bed-upgrade offer) as templates the panel spawner creates
// when a house is tapped.
namespace thornveil {

class PanelSpawner;

struct Building_Panel_Templates {
  static constexpr const char* HOUSE_BED_UPGRADE = "panel_house_bed_upgrade";
  // Registers the templates under their keys; once per run, before a spawner loads one.
  static void RegisterTemplates();
  // Adds the panel types of these templates to a spawner's scene data (before it wakes).
  static void AddSpawnerEntries(PanelSpawner& spawner);
};

}  // namespace thornveil
