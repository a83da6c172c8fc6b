/*
 * Numbers the hire offers and pairs each number with its text name for the JSON layer. The values
 * run in blocks, normal workers 1 to 6, advanced 7 to 12, heroes 13 to 18, buff casters 19 and 20,
 * pets 21 to 24, eggs 25 to 27, and NewWorkerClasses tests offers by these bounds.
 */
#pragma once
// The kinds of hire offer, saved by number. They belong to NewWorkerClasses, which includes
// this header.
// thornveil:record
#include <string_view>
#include <utility>

#include "engine/json/Json.hpp"

namespace thornveil::new_worker_classes {

// Inserting or renumbering a value changes the meaning of saved numbers and of the range tests, so
// a new kind belongs after God. The three worker tiers must also keep the same class order,
// because the class is found by (number - 1) % 6.
enum class Type : int {
  None = 0,
  NormalHunter = 1,
  NormalHarvester = 2,
  NormalWoodcutter = 3,
  NormalBuilder = 4,
  NormalFarmer = 5,
  NormalMiner = 6,
  AdvancedHunter = 7,
  AdvancedHarvester = 8,
  AdvancedWoodcutter = 9,
  AdvancedBuilder = 10,
  AdvancedFarmer = 11,
  AdvancedMiner = 12,
  HeroHunter = 13,
  HeroHarvester = 14,
  HeroWoodcutter = 15,
  HeroBuilder = 16,
  HeroFarmer = 17,
  HeroMiner = 18,
  BuffCasterSpeed = 19,
  BuffCasterDamage = 20,
  PetSquirrel = 21,
  PetTurtle = 22,
  PetChicks = 23,
  PetSnail = 24,
  DinoEgg1 = 25,
  DinoEgg2 = 26,
  DinoEgg3 = 27,
  Explorer = 28,
  Commander = 29,
  God = 30,
};

}  // namespace thornveil::new_worker_classes

template <>
struct thornveil::engine::json::EnumNames<thornveil::new_worker_classes::Type> {
  using E = thornveil::new_worker_classes::Type;
  // Each enumerator has one entry with the same spelling; a new one needs its pair here too.
  static constexpr std::pair<E, std::string_view> entries[] = {
      {E::None, "None"},
      {E::NormalHunter, "NormalHunter"},
      {E::NormalHarvester, "NormalHarvester"},
      {E::NormalWoodcutter, "NormalWoodcutter"},
      {E::NormalBuilder, "NormalBuilder"},
      {E::NormalFarmer, "NormalFarmer"},
      {E::NormalMiner, "NormalMiner"},
      {E::AdvancedHunter, "AdvancedHunter"},
      {E::AdvancedHarvester, "AdvancedHarvester"},
      {E::AdvancedWoodcutter, "AdvancedWoodcutter"},
      {E::AdvancedBuilder, "AdvancedBuilder"},
      {E::AdvancedFarmer, "AdvancedFarmer"},
      {E::AdvancedMiner, "AdvancedMiner"},
      {E::HeroHunter, "HeroHunter"},
      {E::HeroHarvester, "HeroHarvester"},
      {E::HeroWoodcutter, "HeroWoodcutter"},
      {E::HeroBuilder, "HeroBuilder"},
      {E::HeroFarmer, "HeroFarmer"},
      {E::HeroMiner, "HeroMiner"},
      {E::BuffCasterSpeed, "BuffCasterSpeed"},
      {E::BuffCasterDamage, "BuffCasterDamage"},
      {E::PetSquirrel, "PetSquirrel"},
      {E::PetTurtle, "PetTurtle"},
      {E::PetChicks, "PetChicks"},
      {E::PetSnail, "PetSnail"},
      {E::DinoEgg1, "DinoEgg1"},
      {E::DinoEgg2, "DinoEgg2"},
      {E::DinoEgg3, "DinoEgg3"},
      {E::Explorer, "Explorer"},
      {E::Commander, "Commander"},
      {E::God, "God"},
  };
};
