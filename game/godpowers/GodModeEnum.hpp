/*
 * Defines the god-power modes and pairs each value with its text name for the JSON enum table.
 */
#pragma once
// The god powers. Only rainfall, thunder, zombie and meteor have effects.
// thornveil:record
#include <string_view>
#include <utility>

#include "engine/json/Json.hpp"

namespace thornveil {

class GodModeEnum {
 public:
  // The numbers are explicit, so reordering the lines changes no value; a new mode needs its own
  // number and an entry in the name table below.
  enum class Mode : int {
    None = 0,
    Rainfall = 1,
    Thunder = 2,
    Zombie = 3,
    EvilKing = 4,
    HordeOfPets = 5,
    Tornado = 6,
    StangeRock = 7,
    Meteor = 8
  };

  template <class V>
  void Fields(V& v) {}
};

}  // namespace thornveil

template <>
struct thornveil::engine::json::EnumNames<thornveil::GodModeEnum::Mode> {
  using E = thornveil::GodModeEnum::Mode;
  // Data stored by name depends on these exact strings, including the spelling StangeRock, so
  // renaming one orphans what was saved under it.
  static constexpr std::pair<E, std::string_view> entries[] = {
      {E::None, "None"},       {E::Rainfall, "Rainfall"},     {E::Thunder, "Thunder"},
      {E::Zombie, "Zombie"},   {E::EvilKing, "EvilKing"},     {E::HordeOfPets, "HordeOfPets"},
      {E::Tornado, "Tornado"}, {E::StangeRock, "StangeRock"}, {E::Meteor, "Meteor"},
  };
};
