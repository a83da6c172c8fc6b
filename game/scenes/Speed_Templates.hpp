#pragma once
// The double-speed pieces of the village screen: the speed toggle with its free-time countdown,
// the offer hint beside it, and the two double-speed panels the spawner creates.
namespace thornveil {

class PanelSpawner;

namespace engine {
class GameObject;
}

struct Speed_Templates {
  // Registers the panel templates under their keys; once per run.
  static void RegisterTemplates();
  // Adds the panel types of these templates to a spawner's scene data (before it wakes).
  static void AddSpawnerEntries(PanelSpawner& spawner);
  // The toggle and the hint on the HUD canvas, under the settings button.
  static void BuildToggle(engine::GameObject& hudCanvas);
};

}  // namespace thornveil
