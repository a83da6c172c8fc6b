/*
 * Turns a row's plain colour keys into an engine gradient and finds the row of an ability.
 */
#include "game/autobattler/AbilitySkinData.hpp"

namespace thornveil {

engine::Gradient AbilitySkinData::Data::ColorOverLifetime() const {
  std::vector<engine::GradientKey> keys;
  keys.reserve(colorOverLifetime.size());
  for (const ColorKey& k : colorOverLifetime)
    keys.push_back({k.time, glm::vec4(k.color.r, k.color.g, k.color.b, k.color.a)});
  return engine::Gradient(std::move(keys));
}

const AbilitySkinData::Data* AbilitySkinData::GetData(autobattler_data::Ability ability) const {
  for (const Data& row : _datas)
    if (row.ability == ability) return &row;
  // On null LaunchThrownItem skips ApplySkin and throws the item as pooled.
  return nullptr;
}

}  // namespace thornveil
