#pragma once
// The play scenes' HUD and the scene services around it: menu bars with the currency counters
// and their flying icons, the back key with the exit panel, the off-screen arrows, the pointing
// hints, the effect pools, the unload pop-up, the button-press holder and the ground ring.
#include "engine/core/Object.hpp"

namespace thornveil {

class PanelSpawner;

struct Hud_Templates {
  // Registers the templates below under their keys; once per run, before a spawner loads one.
  static void RegisterTemplates();
  // Adds the exit and save-recovery panel types to a spawner's scene data (before it wakes).
  static void AddSpawnerEntries(PanelSpawner& spawner);
  // Upper and lower bars, counters, fly effects, worker count, the back-to-king control and the
  // hidden world-map button on the HUD canvas (inactive, not yet awake).
  static void BuildHud(engine::GameObject& hudCanvas);
  // What units in any play scene show: bubbles, texts, bars, damage numbers with their
  // controller, hit and state particles and the cast ring, under the given services object;
  // answers their "Pools" object, for a scene's own pools.
  static engine::GameObject* BuildUnitPools(engine::GameObject& services);
  // The scene services that need no canvas of their own, plus the arrows on the HUD canvas.
  static void BuildServices(engine::GameObject& hudCanvas);
  // Adds the "hud" member to the exit summary: the bars, each counter's text beside the
  // world's storage, the shown exit panel, the live hints, the arrows and the camera's target.
  static void RegisterSummary();
};

}  // namespace thornveil
