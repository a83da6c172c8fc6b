/*
 * Describes one level of a node or building by its state table, pictures, size and kinds, and
 * offers its drop total through MaxDrop. Fields hands the stored members to a visitor, base
 * members first, and leaves the cached drop numbers out, so those start from their defaults in a
 * newly built record. The name tables at the end supply the texts for the enums that Fields passes
 * with Named.
 */
#pragma once
// One level of a resource node or building kind.
// thornveil:record
#include "game/data/Base_Scriptable_Object.hpp"
#include "game/data/Data_Ref.hpp"
#include "game/data/Resources_State_Data.hpp"

namespace thornveil {

class Object_Resources_Data : public Base_Scriptable_Object {
 public:
  // Medium has a higher number than Large, so the values must not be compared to find the bigger
  // size.
  enum class ObjectSize : int { Small = 0, Large = 1, Medium = 2 };
  enum class BuildingsType : int {
    Wood = 0,
    Stone = 1,
    Copper = 2,
    Decoration = 3,
    Building = 4,
    Farm = 5,
    Statue = 6
  };
  // Shares its three names and numbers with the start of BuildingsType but is a type of its own,
  // so the two do not convert into each other.
  enum class DecorationType : int { Wood = 0, Stone = 1, Copper = 2 };
  // The summed drop of the state table (summed once per run) plus the museum drop bonus of its
  // class, which every read also keeps as bonusDrop.
  int MaxDrop() const;
  int bonusDrop() const { return _bonusDrop; }
  // A value set here lasts until the next MaxDrop call, which overwrites it.
  void bonusDrop(int value) { _bonusDrop = value; }

  // These are mutable because the const MaxDrop fills them. Nothing locks them, so two threads
  // must not call MaxDrop on the same record at once.
  mutable bool _isMaxDropCalculated = false;
  mutable int _maxDrop = 0;
  mutable int _bonusDrop = 0;

  // May be unset; MaxDrop then counts no drop and no bonus.
  Data_Ref<Resources_State_Data> resources_State_Data;
  engine::AssetReference tier1AA;
  engine::AssetReference tier1_2AA;
  engine::AssetReference tier1_3AA;
  engine::AssetReference tier2AA;
  engine::AssetReference tier2_2AA;
  engine::AssetReference tier2_3AA;
  engine::AssetReference tier3AA;
  engine::AssetReference tier3_2AA;
  engine::AssetReference tier3_3AA;
  ObjectSize objectSize = ObjectSize::Small;
  BuildingsType buildingsType = BuildingsType::Wood;
  DecorationType decorationType = DecorationType::Wood;
  int spritePack = 0;
  int level = 0;
  engine::AssetReference active_animator;

  template <class V>
  void Fields(V& v) {
    BaseFields(v);
    v.Field("resources_State_Data", resources_State_Data);
    v.Field("tier1AA", tier1AA);
    v.Field("tier1_2AA", tier1_2AA);
    v.Field("tier1_3AA", tier1_3AA);
    v.Field("tier2AA", tier2AA);
    v.Field("tier2_2AA", tier2_2AA);
    v.Field("tier2_3AA", tier2_3AA);
    v.Field("tier3AA", tier3AA);
    v.Field("tier3_2AA", tier3_2AA);
    v.Field("tier3_3AA", tier3_3AA);
    // Enums go through Named, which needs an EnumNames table for the type, while plain values go
    // through Field.
    v.Named("objectSize", objectSize);
    v.Named("buildingsType", buildingsType);
    v.Named("decorationType", decorationType);
    v.Field("spritePack", spritePack);
    v.Field("level", level);
    v.Field("active_animator", active_animator);
  }
};

}  // namespace thornveil

// Stands outside the namespace above and spells out its full name, as a specialization has to be
// placed in a namespace that encloses the template. It must be seen before the first use that
// needs it.
template <>
struct thornveil::engine::json::EnumNames<thornveil::Object_Resources_Data::ObjectSize> {
  using E = thornveil::Object_Resources_Data::ObjectSize;
  static constexpr std::pair<E, std::string_view> entries[] = {
      {E::Small, "Small"},
      {E::Large, "Large"},
      {E::Medium, "Medium"},
  };
};

// A new building kind needs an entry here as well as in the enum, or it has no text in the record.
template <>
struct thornveil::engine::json::EnumNames<thornveil::Object_Resources_Data::BuildingsType> {
  using E = thornveil::Object_Resources_Data::BuildingsType;
  static constexpr std::pair<E, std::string_view> entries[] = {
      {E::Wood, "Wood"},         {E::Stone, "Stone"}, {E::Copper, "Copper"}, {E::Decoration, "Decoration"},
      {E::Building, "Building"}, {E::Farm, "Farm"},   {E::Statue, "Statue"},
  };
};

// The texts may repeat those of BuildingsType because each enum has its own table.
template <>
struct thornveil::engine::json::EnumNames<thornveil::Object_Resources_Data::DecorationType> {
  using E = thornveil::Object_Resources_Data::DecorationType;
  static constexpr std::pair<E, std::string_view> entries[] = {
      {E::Wood, "Wood"},
      {E::Stone, "Stone"},
      {E::Copper, "Copper"},
  };
};
