#pragma once
// The shop's two offer panels as templates the panel spawner creates: the detail panel of a
// special product and the offer panel of a pack.
namespace thornveil {

class PanelSpawner;

struct Shop_Offer_Templates {
  // Registers the templates under their keys; once per run, before a spawner loads one.
  static void RegisterTemplates();
  // Adds the panel types of these templates to a spawner's scene data (before it wakes).
  static void AddSpawnerEntries(PanelSpawner& spawner);
};

}  // namespace thornveil
