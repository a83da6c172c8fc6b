/*
 * Describes a drop by currency, type, rarity and pictures. Each pile picture comes as a pair, a
 * sprite held in memory and a reference to its asset, and the Parse methods choose between them
 * when drawing. Fields passes the references but not the held sprites, and the name tables at the
 * end give the enums their texts.
 */
#pragma once
// What a node, a beast or a chest drops.
// thornveil:record
#include "game/beasts/Beast_Data.hpp"
#include "game/data/Base_Scriptable_Object.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/data/Data_Ref.hpp"

namespace thornveil {

namespace engine {
// Declared rather than included because this header uses the class through pointers alone; the
// source file includes the full type.
class SpriteRenderer;
}

class Resources_Drop_Data : public Base_Scriptable_Object {
 public:
  enum class Drop_Type : int {
    // Numbers are fixed by hand, and pumpkin stands after the chests, so the chests are not the
    // end of the range and must be tested by name.
    tomato = 0,
    carrot = 1,
    meat = 2,
    stone = 3,
    wood = 4,
    copper = 5,
    gem = 6,
    bean = 7,
    dungeonChest = 8,
    bossChest = 9,
    pumpkin = 10
  };
  enum class DropRarity : int { none = 0, normal = 1, silver = 2, purple = 3 };
  static constexpr float RESOURCE_SCALE = 0.3f;
  static constexpr float CHEST_SCALE = 0.4f;
  float GetPlateScale() const;
  void ParseLargePileSprite(engine::SpriteRenderer* renderer) const;
  void ParseExtraLargePileSprite(engine::SpriteRenderer* renderer) const;

  CurrencyType currency_Type = CurrencyType::Wood;
  Drop_Type drop_Type = Drop_Type::tomato;
  Data_Ref<Beast_Data> beastData;
  DropRarity dropRarity = DropRarity::none;
  engine::AssetReference sprChestUpperAA;
  engine::AssetReference sprChestLowerAA;
  // Not passed by Fields, so it is empty in a newly loaded record until something sets it; until
  // then ParseLargePileSprite goes by the reference below.
  engine::SpritePtr largePileSprite;
  engine::AssetReference largePileSpriteAA;
  // Follows the same rule as the large pile sprite, with ParseExtraLargePileSprite as its reader.
  engine::SpritePtr extraLargePileSprite;
  engine::AssetReference extraLargePileSpriteAA;

  template <class V>
  void Fields(V& v) {
    BaseFields(v);
    // Named is used for the three enums, and each of them needs its own EnumNames table; the one
    // for CurrencyType is not declared in this header.
    v.Named("currency_Type", currency_Type);
    v.Named("drop_Type", drop_Type);
    v.Field("beastData", beastData);
    v.Named("dropRarity", dropRarity);
    v.Field("sprChestUpperAA", sprChestUpperAA);
    v.Field("sprChestLowerAA", sprChestLowerAA);
    v.Field("largePileSpriteAA", largePileSpriteAA);
    v.Field("extraLargePileSpriteAA", extraLargePileSpriteAA);
  }
};

}  // namespace thornveil

// The texts equal the enumerator names, lower case included, so renaming an enumerator alone
// leaves the stored text as it was.
template <>
struct thornveil::engine::json::EnumNames<thornveil::Resources_Drop_Data::Drop_Type> {
  using E = thornveil::Resources_Drop_Data::Drop_Type;
  static constexpr std::pair<E, std::string_view> entries[] = {
      {E::tomato, "tomato"},
      {E::carrot, "carrot"},
      {E::meat, "meat"},
      {E::stone, "stone"},
      {E::wood, "wood"},
      {E::copper, "copper"},
      {E::gem, "gem"},
      {E::bean, "bean"},
      {E::dungeonChest, "dungeonChest"},
      {E::bossChest, "bossChest"},
      {E::pumpkin, "pumpkin"},
  };
};

// A new rarity needs an entry here too, or Named has no text for it.
template <>
struct thornveil::engine::json::EnumNames<thornveil::Resources_Drop_Data::DropRarity> {
  using E = thornveil::Resources_Drop_Data::DropRarity;
  static constexpr std::pair<E, std::string_view> entries[] = {
      {E::none, "none"},
      {E::normal, "normal"},
      {E::silver, "silver"},
      {E::purple, "purple"},
  };
};
