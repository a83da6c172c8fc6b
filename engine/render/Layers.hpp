#pragma once
// Named layers of scene objects. Cameras draw and ray queries see layers through 32-bit masks
// (bit n = layer n); features look layers up by name, so the table is the one place names live.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace thornveil::engine {

using LayerMask = std::uint32_t;

struct LayerName {
  int layer;
  const char* name;
};

class Layers {
 public:
  static constexpr int COUNT = 32;
  static constexpr int DEFAULT = 0;
  static constexpr int IGNORE_RAYCAST = 2;
  static constexpr int UI = 5;
  static constexpr int TREES = 8;
  static constexpr int DETECT = 9;
  static constexpr int WORLD_BUBBLE = 10;
  static constexpr int WORLD_UNIT = 11;
  static constexpr int BLOCK_REPLENISH = 12;
  static constexpr int KING = 13;
  static constexpr int BEAST = 14;
  static constexpr int BLOCK_GOD_POWER = 15;

  static constexpr LayerMask EVERYTHING = 0xFFFFFFFFu;
  // What ray queries see when the caller names no mask: every layer but "IgnoreRaycast".
  static constexpr LayerMask DEFAULT_RAYCAST = EVERYTHING & ~(1u << IGNORE_RAYCAST);

  static constexpr LayerMask Mask(int layer) { return layer >= 0 && layer < COUNT ? (1u << layer) : 0u; }

  // -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // Empty when the layer has no name.
  static std::string LayerToName(int layer);
  // Mask of the named layers; unknown names add nothing.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
  static const std::vector<LayerName>& Table();
};

}  // namespace thornveil::engine
