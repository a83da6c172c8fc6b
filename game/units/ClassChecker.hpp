#pragma once
// Questions about a worker class and its look that the rest of the game asks instead of
// comparing enumeration values itself. Dino records are named by the look's role, which for
// looks 2 and 3 is not the class: a DinoHarvester in look 2 is the gatherer look, a
// DinoGatherer in look 3 the harvester look.
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class ClassChecker {
 public:
  using Classes = worker_group::Classes;
  using SubClasses = worker_group::SubClasses;

  static bool IsMiner(Classes classes);
  static bool IsWoodcutter(Classes classes);
  static bool IsHarvester(Classes classes);
  static bool IsBuilder(Classes classes);
  static bool IsFarmer(Classes classes);
  static bool IsHunter(Classes classes);
  static bool IsExplorer(Classes classes);
  static bool IsKing(Classes classes);
  static bool IsCommander(Classes classes);
  static bool IsBuffCaster(Classes classes);
  static bool IsPet(Classes classes);
  static bool IsDinoFighter(Classes classes);
  static bool IsDinoGatherer(Classes classes);
  static bool IsDinoHarvester(Classes classes);
  static bool IsGod(Classes classes);
  static bool IsInvader(Classes classes);
  // The classes whose targets drop resources on their hits.
  static bool IsResourceBasedClass(Classes classes);
  // The spawned unit carries a fighting hunter unit.
  static bool IsHunterPrefabUsing(Classes classes);
  static bool IsDinoWorkers(Classes classes);

  static bool IsBuffCasterSpeed(SubClasses subClasses);
  static bool IsBuffCasterDamage(SubClasses subClasses);

  static bool IsBabyDino(Classes classes, SubClasses subClasses);
  static bool IsDinoEgg(Classes classes, SubClasses subClasses);
  static bool IsPetNonDino(Classes classes, SubClasses subClasses);
  static bool IsDinoGathererStyle1(Classes classes, SubClasses subClasses);
  static bool IsDinoHarvesterStyle1(Classes classes, SubClasses subClasses);
  static bool IsDinoFighterStyle2(Classes classes, SubClasses subClasses);
  static bool IsDinoGathererStyle2(Classes classes, SubClasses subClasses);
  static bool IsDinoFighterStyle3(Classes classes, SubClasses subClasses);
  static bool IsDinoHarvesterStyle3(Classes classes, SubClasses subClasses);
};

}  // namespace thornveil
