/*
 * Answers each question by comparing a class, a sub-class or both with fixed enumeration values,
 * keeping no state, so calls may come in any order. The three dino looks are shared by eggs, pets
 * and grown dinos, and the class tells these apart.
 */
#include "game/units/ClassChecker.hpp"

namespace thornveil {

using C = worker_group::Classes;
using S = worker_group::SubClasses;

namespace {

bool IsDinoLook(S s) { return s == S::PetDinoStyle1 || s == S::PetDinoStyle2 || s == S::PetDinoStyle3; }

}  // namespace

// The single-class tests are exact: IsHunter is false for a DinoFighter, which IsHunterPrefabUsing
// accepts, and IsHarvester is false for a DinoHarvester.
bool ClassChecker::IsMiner(Classes classes) { return classes == C::Miner; }
bool ClassChecker::IsWoodcutter(Classes classes) { return classes == C::Woodcutter; }
bool ClassChecker::IsHarvester(Classes classes) { return classes == C::Harvester; }
bool ClassChecker::IsBuilder(Classes classes) { return classes == C::Builder; }
bool ClassChecker::IsFarmer(Classes classes) { return classes == C::Farmer; }
bool ClassChecker::IsHunter(Classes classes) { return classes == C::Hunter; }
bool ClassChecker::IsExplorer(Classes classes) { return classes == C::Explorer; }
bool ClassChecker::IsKing(Classes classes) { return classes == C::King; }
bool ClassChecker::IsCommander(Classes classes) { return classes == C::Commander; }
bool ClassChecker::IsBuffCaster(Classes classes) { return classes == C::BuffCaster; }
bool ClassChecker::IsPet(Classes classes) { return classes == C::Pet; }
bool ClassChecker::IsDinoFighter(Classes classes) { return classes == C::DinoFighter; }
bool ClassChecker::IsDinoGatherer(Classes classes) { return classes == C::DinoGatherer; }
bool ClassChecker::IsDinoHarvester(Classes classes) { return classes == C::DinoHarvester; }
bool ClassChecker::IsGod(Classes classes) { return classes == C::God; }
bool ClassChecker::IsInvader(Classes classes) { return classes == C::Invader; }

// The dino classes are not among them, DinoHarvester included.
bool ClassChecker::IsResourceBasedClass(Classes classes) {
  return classes == C::Miner || classes == C::Woodcutter || classes == C::Harvester;
}

bool ClassChecker::IsHunterPrefabUsing(Classes classes) { return classes == C::Hunter || classes == C::DinoFighter; }

bool ClassChecker::IsDinoWorkers(Classes classes) {
  return classes == C::DinoFighter || classes == C::DinoGatherer || classes == C::DinoHarvester;
}

// Looks at the sub-class alone, so IsBuffCaster has to be asked as well when the class is not
// known.
bool ClassChecker::IsBuffCasterSpeed(SubClasses subClasses) { return subClasses == S::Speed; }
bool ClassChecker::IsBuffCasterDamage(SubClasses subClasses) { return subClasses == S::Damage; }

bool ClassChecker::IsBabyDino(Classes classes, SubClasses subClasses) {
  return classes == C::Pet && IsDinoLook(subClasses);
}

// An egg has a dino look with the class Null, so IsPet and IsDinoWorkers are both false for it.
bool ClassChecker::IsDinoEgg(Classes classes, SubClasses subClasses) {
  return classes == C::Null && IsDinoLook(subClasses);
}

// Together with IsBabyDino this splits the Pet class in two: a pet passes exactly one of the two
// tests.
bool ClassChecker::IsPetNonDino(Classes classes, SubClasses subClasses) {
  return classes == C::Pet && !IsDinoLook(subClasses);
}

bool ClassChecker::IsDinoGathererStyle1(Classes classes, SubClasses subClasses) {
  return classes == C::DinoGatherer && subClasses == S::PetDinoStyle1;
}

bool ClassChecker::IsDinoHarvesterStyle1(Classes classes, SubClasses subClasses) {
  return classes == C::DinoHarvester && subClasses == S::PetDinoStyle1;
}

bool ClassChecker::IsDinoFighterStyle2(Classes classes, SubClasses subClasses) {
  return classes == C::DinoFighter && subClasses == S::PetDinoStyle2;
}

// Tests another class than its name: DinoHarvester with PetDinoStyle2 passes here, while
// DinoGatherer with PetDinoStyle2 passes none of the style tests, so IsDinoGatherer cannot stand
// in for this call.
bool ClassChecker::IsDinoGathererStyle2(Classes classes, SubClasses subClasses) {
  return classes == C::DinoHarvester && subClasses == S::PetDinoStyle2;
}

bool ClassChecker::IsDinoFighterStyle3(Classes classes, SubClasses subClasses) {
  return classes == C::DinoFighter && subClasses == S::PetDinoStyle3;
}

bool ClassChecker::IsDinoHarvesterStyle3(Classes classes, SubClasses subClasses) {
  return classes == C::DinoGatherer && subClasses == S::PetDinoStyle3;
}

}  // namespace thornveil
