#pragma once
// Named layers of scene objects. Cameras draw and ray queries see layers through 32-bit masks
// (bit n = layer n). The engine names only its own two layers; the application registers the
// names of the rest at start-up, and features look layers up by name, so one table holds them.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace thornveil::engine {

using LayerMask = std::uint32_t;

struct LayerName {
  int layer;
  std::string name;
};

class Layers {
 public:
  static constexpr int COUNT = 32;
  // Where new objects start.
  static constexpr int DEFAULT = 0;
  // Skipped by ray queries that name no mask.
  static constexpr int IGNORE_RAYCAST = 2;

  static constexpr LayerMask EVERYTHING = 0xFFFFFFFFu;
  // What ray queries see when the caller names no mask: every layer but "IgnoreRaycast".
  static constexpr LayerMask DEFAULT_RAYCAST = EVERYTHING & ~(1u << IGNORE_RAYCAST);

  static constexpr LayerMask Mask(int layer) { return layer >= 0 && layer < COUNT ? (1u << layer) : 0u; }

  // Names the application's layers, replacing those it registered before; "Default" and
  // "IgnoreRaycast" always stay. A table with a layer outside 0..31 or on one of the engine's
  // layers, an empty name, or a layer or name given twice is refused whole: false, nothing
  // changes.
  static bool Register(const std::vector<LayerName>& table);

  // -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // Empty when the layer has no name.
  static std::string LayerToName(int layer);
  // Mask of the named layers; unknown names add nothing.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
  // The engine's layers, then the registered ones in their registration order.
  static const std::vector<LayerName>& Table();
};

}  // namespace thornveil::engine
