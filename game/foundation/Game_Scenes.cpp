/*
 * Registers each scene with the engine under its index in the name table, with a callback that
 * does nothing. A name's position is therefore its scene number, so reordering the table renumbers
 * scenes.
 */
#include "game/foundation/Game_Scenes.hpp"

namespace thornveil {

void RegisterGameScenes(engine::Engine& engine) {
  static const char* const names[SCENE_COUNT] = {
      "Splash",           "Loading",       "World1Cutscene", "Exit",          "World1",
      "World2",           "World3",        "Unused",         "World1Cutscene_LowSpec",
      "World1_LowSpec",   "World2_LowSpec", "World3_LowSpec", "MuseumInside", "AutoBattler"};
  for (int i = 0; i < SCENE_COUNT; ++i) engine.RegisterScene(i, names[i], [](engine::Engine&) {});
}

}  // namespace thornveil
