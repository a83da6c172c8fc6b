#pragma once
// The king's offer panels as templates the panel spawner creates: the offline income waiting at
// the throne and the double-pile offer.
namespace thornveil {

class PanelSpawner;

struct King_Panel_Templates {
  // Registers the templates under their keys; once per run, before a spawner loads one.
  static void RegisterTemplates();
  // Adds the panel types of these templates to a spawner's scene data (before it wakes).
  static void AddSpawnerEntries(PanelSpawner& spawner);
};

}  // namespace thornveil
