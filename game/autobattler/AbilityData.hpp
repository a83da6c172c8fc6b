#pragma once
// The tuning row of every battle ability.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"
#include "engine/loc/Localization.hpp"
#include "game/autobattler/AutoBattlerData_Ability.hpp"

namespace thornveil {

struct AbilityData {
  enum class Target : int { None = 0, Target = 1, AreaSelf = 2, AreaTarget = 3, Self = 4 };
  struct Data {
    std::string castName;
    autobattler_data::Ability ability = autobattler_data::Ability::None;
    float additionalDamage = 0.0f;
    float fixedDamage = 0.0f;
    float value = 0.0f;
    float duration = 0.0f;
    float range = 0.0f;
    float projectileSpeed = 0.0f;
    Target target = Target::None;
    float cooldown = 0.0f;

    template <class V>
    void Fields(V& v) {
      v.Field("castName", castName);
      v.Named("ability", ability);
      v.Field("additionalDamage", additionalDamage);
      v.Field("fixedDamage", fixedDamage);
      v.Field("value", value);
      v.Field("duration", duration);
      v.Field("range", range);
      v.Field("projectileSpeed", projectileSpeed);
      v.Named("target", target);
      v.Field("cooldown", cooldown);
    }
  };
  std::vector<Data> datas;

  // Every look-up takes the first row of the ability; an ability without a row answers the
  // neutral result (no row, the damage unchanged, 0, no name). Defined here because the data,
  // units and beasts, which come before the battle, read the table too.
  const Data* GetAbilityData(autobattler_data::Ability ability) const {
    for (const Data& row : datas)
      if (row.ability == ability) return &row;
    return nullptr;
  }
  // A hit of the ability: the base plus the row's extra damage when it has some, else the row's
  // fixed damage in place of the base when it has that, else the base.
  float GetDamage(float damage, autobattler_data::Ability ability) const {
    const Data* row = GetAbilityData(ability);
    if (!row) return damage;
    if (row->additionalDamage > 0.0f) return damage + row->additionalDamage;
    if (row->fixedDamage > 0.0f) return row->fixedDamage;
    return damage;
  }
  float GetValue(autobattler_data::Ability ability) const {
    const Data* row = GetAbilityData(ability);
    return row ? row->value : 0.0f;
  }
  float GetDuration(autobattler_data::Ability ability) const {
    const Data* row = GetAbilityData(ability);
    return row ? row->duration : 0.0f;
  }
  // The translation of "ab_" and the ability's name.
  std::string GetCastName(autobattler_data::Ability ability) const {
    if (!GetAbilityData(ability)) return {};
    return engine::Localization::GetTranslation("ab_" + std::string(engine::json::EnumToName(ability)));
  }

  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil

template <>
struct thornveil::engine::json::EnumNames<thornveil::AbilityData::Target> {
  using E = thornveil::AbilityData::Target;
  static constexpr std::pair<E, std::string_view> entries[] = {
      {E::None, "None"}, {E::Target, "Target"}, {E::AreaSelf, "AreaSelf"}, {E::AreaTarget, "AreaTarget"},
      {E::Self, "Self"},
  };
};
