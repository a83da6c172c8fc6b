#pragma once
// The three wisemen's offer panels as templates the panel spawner creates when a wiseman's bubble
// is tapped.
namespace thornveil {

class PanelSpawner;

struct Wiseman_Panel_Templates {
  // Registers the templates under their keys; once per run, before a spawner loads one.
  static void RegisterTemplates();
  // Adds the panel types of these templates to a spawner's scene data (before it wakes).
  static void AddSpawnerEntries(PanelSpawner& spawner);
};

}  // namespace thornveil
