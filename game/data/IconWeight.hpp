#pragma once
// The icon size asked of a data record. It belongs to IconElement, which aliases it.
// thornveil:record
#include <string_view>
#include <utility>

#include "engine/json/Json.hpp"

namespace thornveil::icon_element {

enum class IconWeight : int { icon = 0, icon_20px = 1, icon_25px = 2, icon_30px = 3, iconIAPShop = 4 };

}  // namespace thornveil::icon_element

template <>
struct thornveil::engine::json::EnumNames<thornveil::icon_element::IconWeight> {
  using E = thornveil::icon_element::IconWeight;
  static constexpr std::pair<E, std::string_view> entries[] = {
      {E::icon, "icon"},           {E::icon_20px, "icon_20px"},     {E::icon_25px, "icon_25px"},
      {E::icon_30px, "icon_30px"}, {E::iconIAPShop, "iconIAPShop"},
  };
};
