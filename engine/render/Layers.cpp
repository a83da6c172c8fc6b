/*
 * Holds the one table of layer names and answers lookups by scanning it in order. Register builds
 * a full replacement first and swaps it in only once each entry has passed.
 */
#include "engine/render/Layers.hpp"

#include <algorithm>

namespace thornveil::engine {

namespace {

std::vector<LayerName> EngineLayers() {
  return {{Layers::DEFAULT, "Default"}, {Layers::IGNORE_RAYCAST, "IgnoreRaycast"}};
}

std::vector<LayerName>& CurrentTable() {
  static std::vector<LayerName> table = EngineLayers();
  return table;
}

}  // namespace

bool Layers::Register(const std::vector<LayerName>& table) {
  std::vector<LayerName> next = EngineLayers();
  for (const auto& entry : table) {
    if (entry.layer < 0 || entry.layer >= COUNT || entry.name.empty()) return false;
    // The new table already holds the engine's layers and the entries accepted so far, so one test
    // catches clashes with both.
    bool clash = std::any_of(next.begin(), next.end(),
                             [&](const LayerName& l) { return l.layer == entry.layer || l.name == entry.name; });
    if (clash) return false;
    next.push_back(entry);
  }
  CurrentTable() = std::move(next);
  return true;
}

const std::vector<LayerName>& Layers::Table() { return CurrentTable(); }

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
  // An unknown name gives -1, which Mask turns into 0. "Default" with "IgnoreRaycast" gives 1 | 4
  // = 5.
  for (auto n : names) m |= Mask(NameToLayer(n));
  return m;
}

}  // namespace thornveil::engine
