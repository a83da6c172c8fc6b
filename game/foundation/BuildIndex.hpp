#pragma once
// The game's scenes by build index: the numbers scene loads and the saved world choice use.
// thornveil:record

namespace thornveil {

enum class BuildIndex : int {
  Splash = 0,
  Loading = 1,
  World1Cutscene = 2,
  Exit = 3,
  World1 = 4,
  World2 = 5,
  World3 = 6,
  Unused = 7,
  World1CutsceneLowSpec = 8,
  World1LowSpec = 9,
  World2LowSpec = 10,
  World3LowSpec = 11,
  MuseumInside = 12,
  AutoBattler = 13,
};

inline constexpr int SCENE_COUNT = 14;

}  // namespace thornveil
