#pragma once
// The hint kinds, saved by number in the done list. They belong to HintTutorial, which
// includes this header.
// thornveil:record
namespace thornveil::hint_tutorial {

enum class HintType : int {
  None = 0, HiringBoard = 1, HiringBoardRegular = 2, HiringBoardExplorerReplace = 3, Boss = 4,
  HiringBoardObjectSpecial = 5, StatueTap = 6, StatueTapAgain = 7, DoubleSpeedMan = 8, StarterPackMan = 9,
  GodRainfall = 10, GodThunder = 11, GodZombie = 12, GodMeteor = 13, FreeGemTotem = 14, MuseumBubble = 15,
  HouseBedFullWhileResting = 16, HouseBedUpgrade = 17, Tired = 18, Hurted = 19, DinoEgg = 20, ReviewMan = 21,
  Boar = 22, Invader = 23, WorkerWithChest = 24, BuilderPackMan = 25, AutoBattlerPackMan = 26, FarmerMan = 27,
  Any = 28, NewWorkerHireTap = 29, DungeonTap = 30, NewWorkerSpecialHireTap = 31, NewWorkerExplorerHireTap = 32,
  NewWorkerTwoChoice = 33, FirstChest = 34,
};

}  // namespace thornveil::hint_tutorial
