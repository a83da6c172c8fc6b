#pragma once
// The special buildings' panels as templates the panel spawner creates (the free-gem totem's
// claim, the hotspring's offer and the gem-totem upgrade), and the upgrade merchant's spawner.
namespace thornveil {

class PanelSpawner;

struct Special_Building_Templates {
  // Registers the templates under their keys; once per run, before a spawner loads one.
  static void RegisterTemplates();
  // Adds the panel types of these templates to a spawner's scene data (before it wakes).
  static void AddSpawnerEntries(PanelSpawner& spawner);
  // The world scene's merchant spawner, with the merchant it sends.
  static void BuildMerchantSpawner();
};

}  // namespace thornveil
