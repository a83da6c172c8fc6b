/*
 * Finds an ability's row by linear search, where the first match wins, and reads its figures and
 * cast name from it. An ability without a row leaves damage unchanged and gives zero or an empty
 * name otherwise.
 */
#include "game/autobattler/AbilityData.hpp"

#include "engine/loc/Localization.hpp"

namespace thornveil {

const AbilityData::Data* AbilityData::GetAbilityData(autobattler_data::Ability ability) const {
  for (const Data& row : datas)
    if (row.ability == ability) return &row;
  return nullptr;
}

float AbilityData::GetDamage(float damage, autobattler_data::Ability ability) const {
  const Data* row = GetAbilityData(ability);
  if (!row) return damage;
  // The addition wins over the fixed amount: damage 10 with additional 5 and fixed 30 gives 15,
  // and with additional 0 it gives 30.
  if (row->additionalDamage > 0.0f) return damage + row->additionalDamage;
  if (row->fixedDamage > 0.0f) return row->fixedDamage;
  return damage;
}

float AbilityData::GetValue(autobattler_data::Ability ability) const {
  const Data* row = GetAbilityData(ability);
  return row ? row->value : 0.0f;
}

float AbilityData::GetDuration(autobattler_data::Ability ability) const {
  const Data* row = GetAbilityData(ability);
  return row ? row->duration : 0.0f;
}

std::string AbilityData::GetCastName(autobattler_data::Ability ability) const {
  if (!GetAbilityData(ability)) return {};
  return engine::Localization::GetTranslation("ab_" + std::string(engine::json::EnumToName(ability)));
}

}  // namespace thornveil
