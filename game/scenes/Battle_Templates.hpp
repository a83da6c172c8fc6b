#pragma once
// The battle's pieces: the set-up and report panels the village opens around a fight, the
// battle's own panel, and the battle scene: its controller on the battlefield of
// assets/battle/field.json, its camera, its HUD and the pools of the fighters' effects.
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "game/data/DataCheck.hpp"

namespace thornveil {

class PanelSpawner;

struct Battle_Templates {
  // Registers the panel templates under their keys; once per run, before a spawner loads one.
  static void RegisterTemplates();
  // Adds the panel types of these templates to a spawner's scene data (before it wakes).
  static void AddSpawnerEntries(PanelSpawner& spawner);
  // Builds the battle scene.
  static void BuildBattleScene(engine::Engine& engine);

  // How long a pooled copy of a template stays out before it goes back by itself.
  struct PoolReturn {
    std::string key;
    float returnSeconds = 0.0f;
  };
  // The battle's effect, hint and cast-name templates with their return times.
  static std::vector<PoolReturn> PoolReturns();
  // A copy that never goes back acts for good (a carrot flies on, a circle heals on): each time
  // must be above 0.
  static std::vector<DataCheck::Failure> CheckPoolReturns(const std::vector<PoolReturn>& returns);
};

}  // namespace thornveil
