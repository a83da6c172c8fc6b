#pragma once
// The bosses; saved by number in boss and museum records.
// thornveil:record
#include <string_view>
#include <utility>

#include "engine/json/Json.hpp"

namespace thornveil {

enum class BossType : int { Rexx = 0, Henhen = 1, Golle = 2, Masque = 3, Nian = 4, None = 5 };

}  // namespace thornveil

template <>
struct thornveil::engine::json::EnumNames<thornveil::BossType> {
  using E = thornveil::BossType;
  static constexpr std::pair<E, std::string_view> entries[] = {
      {E::Rexx, "Rexx"},
      {E::Henhen, "Henhen"},
      {E::Golle, "Golle"},
      {E::Masque, "Masque"},
      {E::Nian, "Nian"},
      {E::None, "None"},
  };
};
