#pragma once
// The battle's pieces: the set-up and report panels the village opens around a fight, the
// battle's own panel, and the battle scene: its controller on the battlefield of
// assets/battle/field.json, its camera, its HUD and the pools of the fighters' effects.
#include "engine/core/Engine.hpp"

namespace thornveil {

class PanelSpawner;

struct Battle_Templates {
  // Registers the panel templates under their keys; once per run, before a spawner loads one.
  static void RegisterTemplates();
  // Adds the panel types of these templates to a spawner's scene data (before it wakes).
  static void AddSpawnerEntries(PanelSpawner& spawner);
  // Builds the battle scene.
  static void BuildBattleScene(engine::Engine& engine);
};

}  // namespace thornveil
