/*
 * Fixes the number of each buff kind and pairs it with a text name for the JSON layer. The enum
 * and the name table below it have to change together.
 */
#pragma once
// The buffs a boss trophy room can give; saved by number.
// thornveil:record
#include <string_view>
#include <utility>

#include "engine/json/Json.hpp"

namespace thornveil {

// Saves hold these numbers, so a new kind takes an unused number and the existing ones stay put.
// Renumbering would turn a stored 4 into a different buff.
enum class MuseumBuffType : int {
  None = 0,
  DropAmountIncrease = 1,
  ChickenWeaken = 2,
  ZombieWeaken = 3,
  CarryMovementSpeedPercent = 4,
  MovementSpeedPercent = 5,
  DamageToResourcePercent = 6,
  BonusDrop = 7,
  ReduceRestTimePercent = 8,
  AspdToResourcePercent = 9,
};

}  // namespace thornveil

template <>
struct thornveil::engine::json::EnumNames<thornveil::MuseumBuffType> {
  using E = thornveil::MuseumBuffType;
  // The compiler does not report an enumerator without a row here, so add the row along with the
  // enumerator.
  static constexpr std::pair<E, std::string_view> entries[] = {
      {E::None, "None"},
      {E::DropAmountIncrease, "DropAmountIncrease"},
      {E::ChickenWeaken, "ChickenWeaken"},
      {E::ZombieWeaken, "ZombieWeaken"},
      {E::CarryMovementSpeedPercent, "CarryMovementSpeedPercent"},
      {E::MovementSpeedPercent, "MovementSpeedPercent"},
      {E::DamageToResourcePercent, "DamageToResourcePercent"},
      {E::BonusDrop, "BonusDrop"},
      {E::ReduceRestTimePercent, "ReduceRestTimePercent"},
      {E::AspdToResourcePercent, "AspdToResourcePercent"},
  };
};
