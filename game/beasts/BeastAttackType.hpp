/*
 * Gives each way a beast can hit a fixed number and, through EnumNames, the text name that the
 * json code pairs with it; a new value needs an entry in both lists.
 */
#pragma once
// How a beast hits.
// thornveil:record
#include <string_view>
#include <utility>

#include "engine/json/Json.hpp"

namespace thornveil {

enum class BeastAttackType : int { projectile = 0, area = 1, spawn = 2, areaSelf = 3, line = 4, split = 5 };

}  // namespace thornveil

template <>
struct thornveil::engine::json::EnumNames<thornveil::BeastAttackType> {
  using E = thornveil::BeastAttackType;
  static constexpr std::pair<E, std::string_view> entries[] = {
      {E::projectile, "projectile"}, {E::area, "area"}, {E::spawn, "spawn"},
      {E::areaSelf, "areaSelf"},     {E::line, "line"}, {E::split, "split"},
  };
};
