/*
 * Lists the debuffs an aura can carry and the text that stands for each in JSON.
 */
#pragma once
// The effects of a boss's aura.
// thornveil:record
#include <string_view>
#include <utility>

#include "engine/json/Json.hpp"

namespace thornveil {

enum class BossDebuffType : int { none = 0, moveSpeedReduction = 1, attackSpeedReduction = 2, damageReduction = 3 };

}  // namespace thornveil

template <>
struct thornveil::engine::json::EnumNames<thornveil::BossDebuffType> {
  using E = thornveil::BossDebuffType;
  // Written by hand beside the enum, so a new debuff needs its own pair here to have a name.
  static constexpr std::pair<E, std::string_view> entries[] = {
      {E::none, "none"},
      {E::moveSpeedReduction, "moveSpeedReduction"},
      {E::attackSpeedReduction, "attackSpeedReduction"},
      {E::damageReduction, "damageReduction"},
  };
};
