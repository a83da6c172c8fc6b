/*
 * Defines the two enums that classify workers, each with an explicit number per value, and beside
 * each a table pairing every value with its text name for the JSON code. An enum and its table
 * have to change together.
 */
#pragma once
// The worker classes and sub-classes that saves, costs, requests and data tables store.
// They belong to Worker_Group; the group itself includes this header.
// thornveil:record
#include <string_view>
#include <utility>

#include "engine/json/Json.hpp"

namespace thornveil::worker_group {

// Stored numbers refer to these values, so add new ones at the end and never renumber. Null is 13,
// not 0: a zero-initialised Classes reads as Miner, so "no class" has to be set explicitly.
enum class Classes : int {
  Miner = 0,
  Woodcutter = 1,
  Harvester = 2,
  Builder = 3,
  Farmer = 4,
  Hunter = 5,
  Explorer = 6,
  Merchant = 7,
  IAP = 8,
  King = 9,
  Wiseman = 10,
  Dailyman = 11,
  Commander = 12,
  Null = 13,
  BuffCaster = 14,
  Pet = 15,
  DinoFighter = 16,
  DinoGatherer = 17,
  DinoHarvester = 18,
  God = 19,
  Invader = 20,
  AnyDino = 21,
};

// Here zero does mean none, unlike in Classes.
enum class SubClasses : int {
  None = 0,
  Speed = 1,
  Damage = 2,
  Dino = 3,
  PetStyle1 = 4,
  PetStyle2 = 5,
  PetStyle3 = 6,
  PetStyle4 = 7,
  PetDinoStyle1 = 8,
  PetDinoStyle2 = 9,
  PetDinoStyle3 = 10,
};

}  // namespace thornveil::worker_group

// The specialisation has to be visible before code first uses EnumNames for this enum, which is
// why it sits in the same header.
template <>
struct thornveil::engine::json::EnumNames<thornveil::worker_group::Classes> {
  using E = thornveil::worker_group::Classes;
  // The compiler does not check this list against the enum: a value added above without a row here
  // still builds, but has no name.
  static constexpr std::pair<E, std::string_view> entries[] = {
      {E::Miner, "Miner"},           {E::Woodcutter, "Woodcutter"},     {E::Harvester, "Harvester"},
      {E::Builder, "Builder"},       {E::Farmer, "Farmer"},             {E::Hunter, "Hunter"},
      {E::Explorer, "Explorer"},     {E::Merchant, "Merchant"},         {E::IAP, "IAP"},
      {E::King, "King"},             {E::Wiseman, "Wiseman"},           {E::Dailyman, "Dailyman"},
      {E::Commander, "Commander"},   {E::Null, "Null"},                 {E::BuffCaster, "BuffCaster"},
      {E::Pet, "Pet"},               {E::DinoFighter, "DinoFighter"},   {E::DinoGatherer, "DinoGatherer"},
      {E::DinoHarvester, "DinoHarvester"}, {E::God, "God"},             {E::Invader, "Invader"},
      {E::AnyDino, "AnyDino"},
  };
};

template <>
struct thornveil::engine::json::EnumNames<thornveil::worker_group::SubClasses> {
  using E = thornveil::worker_group::SubClasses;
  static constexpr std::pair<E, std::string_view> entries[] = {
      {E::None, "None"},           {E::Speed, "Speed"},         {E::Damage, "Damage"},
      {E::Dino, "Dino"},           {E::PetStyle1, "PetStyle1"}, {E::PetStyle2, "PetStyle2"},
      {E::PetStyle3, "PetStyle3"}, {E::PetStyle4, "PetStyle4"}, {E::PetDinoStyle1, "PetDinoStyle1"},
      {E::PetDinoStyle2, "PetDinoStyle2"}, {E::PetDinoStyle3, "PetDinoStyle3"},
  };
};
