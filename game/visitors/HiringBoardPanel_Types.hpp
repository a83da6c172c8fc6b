#pragma once
// The special hiring kinds. They belong to HiringBoardPanel; the panel includes this header.
// thornveil:record
#include <string_view>
#include <utility>

#include "engine/json/Json.hpp"

namespace thornveil::hiring_board_panel {

enum class SpecialType : int { None = 0, AdvancedWorkers = 1, HeroWorkers = 2, Pets = 3, Eggs = 4, Explorer = 5, Commander = 6 };

}  // namespace thornveil::hiring_board_panel

template <>
struct thornveil::engine::json::EnumNames<thornveil::hiring_board_panel::SpecialType> {
  using E = thornveil::hiring_board_panel::SpecialType;
  static constexpr std::pair<E, std::string_view> entries[] = {
      {E::None, "None"},
      {E::AdvancedWorkers, "AdvancedWorkers"},
      {E::HeroWorkers, "HeroWorkers"},
      {E::Pets, "Pets"},
      {E::Eggs, "Eggs"},
      {E::Explorer, "Explorer"},
      {E::Commander, "Commander"},
  };
};
