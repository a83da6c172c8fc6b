/*
 * Fixes a number for each resource kind and gives the JSON layer a compile-time table that pairs
 * each kind with its name.
 */
#pragma once
// The resource kinds that inventories count and costs name. Saved as their numbers.
// thornveil:record
#include <string_view>
#include <utility>

#include "engine/json/Json.hpp"

namespace thornveil {

// A kind keeps its number once saved: moving Gem off 3 would make saved threes read as another
// kind. A new kind needs an unused number (12 is the next) and a row in the names table.
enum class CurrencyType : int {
  Wood = 0,
  Stone = 1,
  Food = 2,
  Gem = 3,
  Key = 4,
  Marble = 5,
  Collectable = 6,
  TreasureHole = 7,
  WatchAd = 8,
  NewWorkerIconOnly = 9,
  None = 10,
  Bean = 11,
};

}  // namespace thornveil

template <>
struct thornveil::engine::json::EnumNames<thornveil::CurrencyType> {
  using E = thornveil::CurrencyType;
  static constexpr std::pair<E, std::string_view> entries[] = {
      {E::Wood, "Wood"},         {E::Stone, "Stone"},
      {E::Food, "Food"},         {E::Gem, "Gem"},
      {E::Key, "Key"},           {E::Marble, "Marble"},
      {E::Collectable, "Collectable"}, {E::TreasureHole, "TreasureHole"},
      {E::WatchAd, "WatchAd"},   {E::NewWorkerIconOnly, "NewWorkerIconOnly"},
      {E::None, "None"},         {E::Bean, "Bean"},
  };
};
