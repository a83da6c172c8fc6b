#pragma once
// The settings panel and the panels it opens, as templates the panel spawner creates, and the
// HUD pieces of the settings button (button, badge, condition, busy indicator).
#include "engine/core/Object.hpp"

namespace thornveil {

class PanelSpawner;

struct Setting_Templates {
  // Registers every template below under its key; once per run, before a spawner loads one.
  static void RegisterTemplates();
  // Adds the panel types of these templates to a spawner's scene data (before it wakes).
  static void AddSpawnerEntries(PanelSpawner& spawner);
  // The HUD settings button with its badge and condition, and the busy indicator, on a canvas.
  static engine::GameObject* BuildHud(engine::GameObject& canvas);
};

}  // namespace thornveil
