#include "engine/render/Layers.hpp"

namespace thornveil::engine {

const std::vector<LayerName>& Layers::Table() {
  static const std::vector<LayerName> table = {
      {DEFAULT, "Default"},       {IGNORE_RAYCAST, "IgnoreRaycast"},   {UI, "UI"},
      {TREES, "Trees"},           {DETECT, "Detect"},                  {WORLD_BUBBLE, "WorldBubble"},
      {WORLD_UNIT, "WorldUnit"},  {BLOCK_REPLENISH, "BlockReplenish"}, {KING, "King"},
      {BEAST, "Beast"},           {BLOCK_GOD_POWER, "BlockGodPower"},
  };
  return table;
}

int Layers::NameToLayer(std::string_view name) {
  for (auto& l : Table())
    if (name == l.name) return l.layer;
  return -1;
}

std::string Layers::LayerToName(int layer) {
  for (auto& l : Table())
    if (l.layer == layer) return l.name;
  return {};
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) {
  LayerMask m = 0;
  for (auto n : names) m |= Mask(NameToLayer(n));
  return m;
}

}  // namespace thornveil::engine
