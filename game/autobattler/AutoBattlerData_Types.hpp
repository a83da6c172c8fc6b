/*
 * Gives each battle character a fixed number and pairs it with its name as text, in a table the
 * JSON code can look up by enum type. Enum and table are two separate lists of the same 47
 * characters, so a change to one has to be repeated in the other.
 */
#pragma once
// The battle characters, saved by number. They belong to AutoBattlerData; the record includes
// this header.
// thornveil:record
#include <string_view>
#include <utility>

#include "engine/json/Json.hpp"

namespace thornveil::autobattler_data {

enum class Character : int {
  None = 0,
  // The worker characters 1 to 18 come in threes, plain, Advanced and Hero: Farmer is 13,
  // FarmerAdvanced 14, FarmerHero 15.
  Hunter = 1,
  HunterAdvanced = 2,
  HunterHero = 3,
  Harvester = 4,
  HarvesterAdvanced = 5,
  HarvesterHero = 6,
  Woodcutter = 7,
  WoodcutterAdvanced = 8,
  WoodcutterHero = 9,
  Builder = 10,
  BuilderAdvanced = 11,
  BuilderHero = 12,
  Farmer = 13,
  FarmerAdvanced = 14,
  FarmerHero = 15,
  Miner = 16,
  MinerAdvanced = 17,
  MinerHero = 18,
  // AutoBattlerData::IsDino takes everything from this value to DinoHarvesterStyle3 as a dino. A
  // dino numbered outside 19 to 24 would be missed, whatever its name.
  DinoGathererStyle1 = 19,
  DinoHarvesterStyle1 = 20,
  DinoFighterStyle2 = 21,
  DinoGathererStyle2 = 22,
  DinoFighterStyle3 = 23,
  DinoHarvesterStyle3 = 24,
  BuffCasterSpeed = 25,
  BuffCasterDamage = 26,
  SmallChicken = 27,
  Boar = 28,
  MediumChicken = 29,
  BigChicken = 30,
  Rexx = 31,
  Henhen = 32,
  Golle = 33,
  Masque = 34,
  Explorer = 35,
  Karen = 36,
  King = 37,
  // GetRandomZombie lists the three zombies by name, so a fourth would not be drawn until its
  // table and the range of its draw both grow.
  Zombie1 = 38,
  Zombie2 = 39,
  Zombie3 = 40,
  SmallBoar = 41,
  BlueChicken = 42,
  Tree = 43,
  Rock = 44,
  Bush = 45,
  // Appended: characters are saved by number.
  Nian = 46,
};

}  // namespace thornveil::autobattler_data

template <>
struct thornveil::engine::json::EnumNames<thornveil::autobattler_data::Character> {
  using E = thornveil::autobattler_data::Character;
  // The string views point at literals, which live as long as the program, so the table owns no
  // text and can be constexpr.
  static constexpr std::pair<E, std::string_view> entries[] = {
      {E::None, "None"},
      {E::Hunter, "Hunter"},
      {E::HunterAdvanced, "HunterAdvanced"},
      {E::HunterHero, "HunterHero"},
      {E::Harvester, "Harvester"},
      {E::HarvesterAdvanced, "HarvesterAdvanced"},
      {E::HarvesterHero, "HarvesterHero"},
      {E::Woodcutter, "Woodcutter"},
      {E::WoodcutterAdvanced, "WoodcutterAdvanced"},
      {E::WoodcutterHero, "WoodcutterHero"},
      {E::Builder, "Builder"},
      {E::BuilderAdvanced, "BuilderAdvanced"},
      {E::BuilderHero, "BuilderHero"},
      {E::Farmer, "Farmer"},
      {E::FarmerAdvanced, "FarmerAdvanced"},
      {E::FarmerHero, "FarmerHero"},
      {E::Miner, "Miner"},
      {E::MinerAdvanced, "MinerAdvanced"},
      {E::MinerHero, "MinerHero"},
      {E::DinoGathererStyle1, "DinoGathererStyle1"},
      {E::DinoHarvesterStyle1, "DinoHarvesterStyle1"},
      {E::DinoFighterStyle2, "DinoFighterStyle2"},
      {E::DinoGathererStyle2, "DinoGathererStyle2"},
      {E::DinoFighterStyle3, "DinoFighterStyle3"},
      {E::DinoHarvesterStyle3, "DinoHarvesterStyle3"},
      {E::BuffCasterSpeed, "BuffCasterSpeed"},
      {E::BuffCasterDamage, "BuffCasterDamage"},
      {E::SmallChicken, "SmallChicken"},
      {E::Boar, "Boar"},
      {E::MediumChicken, "MediumChicken"},
      {E::BigChicken, "BigChicken"},
      {E::Rexx, "Rexx"},
      {E::Henhen, "Henhen"},
      {E::Golle, "Golle"},
      {E::Masque, "Masque"},
      {E::Explorer, "Explorer"},
      {E::Karen, "Karen"},
      {E::King, "King"},
      {E::Zombie1, "Zombie1"},
      {E::Zombie2, "Zombie2"},
      {E::Zombie3, "Zombie3"},
      {E::SmallBoar, "SmallBoar"},
      {E::BlueChicken, "BlueChicken"},
      {E::Tree, "Tree"},
      {E::Rock, "Rock"},
      {E::Bush, "Bush"},
      {E::Nian, "Nian"},
  };
};
