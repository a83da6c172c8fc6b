/*
 * Turns an offer number into its class, title and panel layout, and draws the merchant's special
 * offers. The lookups rest on the numeric blocks of the offer enum: 1 to 18 hold three tiers of
 * six classes, 19 and 20 the buff casters, 21 to 24 the pets and 25 to 27 the eggs. The draws read
 * one chance per category from a hiring table, given by the caller or taken from the loaded
 * database, and fall back to fixed answers when no table is loaded or no roll hits.
 */
#include "game/king/NewWorkerClasses.hpp"

#include <array>

#include "engine/core/Random.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/visitors/HiringBoardList.hpp"

namespace thornveil {

namespace {

using C = worker_group::Classes;
using S = worker_group::SubClasses;
using T = NewWorkerClasses::Type;
using Special = hiring_board_panel::SpecialType;

int N(T t) { return static_cast<int>(t); }
// Both ends count, so In(type, 7, 12) covers six offers.
bool In(T t, int first, int last) { return N(t) >= first && N(t) <= last; }

// Hunter, Harvester, Woodcutter, Builder, Farmer, Miner: the order within every tier.
constexpr std::array<C, 6> TIER_CLASSES{C::Hunter, C::Harvester, C::Woodcutter, C::Builder, C::Farmer, C::Miner};
// Runs parallel to TIER_CLASSES: the same index must mean the same class in both, or a recruit
// gets another class's title.
constexpr std::array<const char*, 6> TIER_TITLES{"class_name_hunter",  "class_name_harvester", "class_name_chopper",
                                                 "class_name_builder", "class_name_farmer",    "class_name_miner"};

float ChanceOf(const HiringBoardList& list, Special type) {
  for (const auto& row : list.datas)
    if (row.specialType == type) return row.chance;
  return 0.0f;
}

const HiringBoardList* LoadedList() {
  Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  return holder && holder->GameDatabase ? &holder->GameDatabase->HiringBoardList_() : nullptr;
}

}  // namespace

worker_group::Classes NewWorkerClasses::GetClass(Type type) {
  // The three tiers repeat the same six classes, so the remainder picks the class:
  // AdvancedWoodcutter is 9, (9 - 1) % 6 = 2, Woodcutter; HeroMiner is 18, 17 % 6 = 5, Miner.
  if (In(type, 1, 18)) return TIER_CLASSES[static_cast<std::size_t>((N(type) - 1) % 6)];
  switch (type) {
    case T::BuffCasterSpeed:
    case T::BuffCasterDamage:
      return C::BuffCaster;
    case T::PetSquirrel:
    case T::PetTurtle:
    case T::PetChicks:
    case T::PetSnail:
      return C::Pet;
    case T::DinoEgg1:
      return C::DinoHarvester;
    case T::DinoEgg2:
    case T::DinoEgg3:
      return C::DinoFighter;
    default:
      return C::Null;
  }
}

worker_group::SubClasses NewWorkerClasses::GetSubClass(Type type) {
  switch (type) {
    case T::BuffCasterSpeed:
      return S::Speed;
    case T::BuffCasterDamage:
      return S::Damage;
    case T::PetSquirrel:
      return S::PetStyle1;
    case T::PetTurtle:
      return S::PetStyle2;
    case T::PetChicks:
      return S::PetStyle3;
    case T::PetSnail:
      return S::PetStyle4;
    case T::DinoEgg1:
      return S::PetDinoStyle1;
    case T::DinoEgg2:
      return S::PetDinoStyle2;
    case T::DinoEgg3:
      return S::PetDinoStyle3;
    default:
      return S::None;
  }
}

std::string NewWorkerClasses::GetLocalizeTitle(Type type) {
  if (In(type, 1, 12)) return TIER_TITLES[static_cast<std::size_t>((N(type) - 1) % 6)];
  // Heroes reuse the tier title with a suffix: HeroBuilder is 16, 16 - 13 = 3, giving
  // class_name_builder_hero.
  if (In(type, 13, 18)) return std::string(TIER_TITLES[static_cast<std::size_t>(N(type) - 13)]) + "_hero";
  switch (type) {
    case T::BuffCasterSpeed:
      return "class_name_buff_caster_speed";
    case T::BuffCasterDamage:
      return "class_name_buff_caster_damage";
    case T::PetSquirrel:
      return "class_name_petstyle1";
    case T::PetTurtle:
      return "class_name_petstyle2";
    case T::PetChicks:
      return "class_name_petstyle3";
    case T::PetSnail:
      return "class_name_petstyle4";
    case T::DinoEgg1:
    case T::DinoEgg2:
    case T::DinoEgg3:
      return "class_name_dino_egg";
    case T::Explorer:
      return "class_name_explorer";
    default:
      return {};
  }
}

// Both buff casters (19 and 20) end as None here although IsHero accepts them, so the two tests
// are not interchangeable.
hiring_board_panel::SpecialType NewWorkerClasses::GetSpecialHiringType(Type type) {
  if (In(type, 7, 12)) return Special::AdvancedWorkers;
  if (In(type, 13, 18)) return Special::HeroWorkers;
  if (In(type, 21, 24)) return Special::Pets;
  if (In(type, 25, 27)) return Special::Eggs;
  return Special::None;
}

NewWorkerClasses::Type NewWorkerClasses::GetType(worker_group::Classes classes) {
  // Index 0 is offer 1, so Builder at index 3 gives 4, NormalBuilder.
  for (std::size_t i = 0; i < TIER_CLASSES.size(); ++i)
    if (TIER_CLASSES[i] == classes) return static_cast<T>(i + 1);
  return T::None;
}

bool NewWorkerClasses::IsAdvanced(Type type) { return In(type, 7, 12); }
bool NewWorkerClasses::IsHero(Type type) { return In(type, 13, 20); }
bool NewWorkerClasses::IsPet(Type type) { return In(type, 21, 24); }
// PetTurtle gives 1 and PetSnail 3; PetSquirrel and every non-pet give 0, so a 0 alone does not
// prove a pet.
int NewWorkerClasses::GetPetIndex(Type type) { return In(type, 22, 24) ? N(type) - 21 : 0; }
bool NewWorkerClasses::IsReverseFacing(Type type) { return In(type, 21, 27); }

float NewWorkerClasses::GetBubbleHeight(Type type) {
  if (In(type, 21, 24)) return 1.25f;
  if (In(type, 25, 27)) return 3.25f;
  return 2.25f;
}

int NewWorkerClasses::GetPanelIllustrationOffsetY(Type type) {
  if (In(type, 21, 24)) return 50;
  if (In(type, 25, 27)) return 0;
  return 195;
}

int NewWorkerClasses::GetPanelIllustrationHeight(Type type) {
  if (In(type, 21, 24)) return 700;
  if (In(type, 25, 27)) return 350;
  return 900;
}

int NewWorkerClasses::GetPanelIllustrationOffsetYTwoChoice(Type type) {
  if (In(type, 21, 24)) return 100;
  if (In(type, 25, 27)) return 25;
  return 180;
}

int NewWorkerClasses::GetPanelIllustrationHeightTwoChoice(Type type) { return In(type, 25, 27) ? 350 : 800; }

NewWorkerClasses::Type NewWorkerClasses::GetRandomSpecialRewardValue(const HiringBoardList& list) {
  struct Category {
    Special type;
    int first;
    int count;
  };
  // The first number and the count must mirror the blocks of the offer enum: Eggs start at 25 and
  // count 3, up to 27. The row order is also the order in which the categories are tried.
  static constexpr std::array<Category, 4> categories{{{Special::AdvancedWorkers, 7, 6},
                                                       {Special::HeroWorkers, 13, 6},
                                                       {Special::Pets, 21, 4},
                                                       {Special::Eggs, 25, 3}}};
  std::array<float, 4> chances{};
  for (std::size_t i = 0; i < categories.size(); ++i) chances[i] = ChanceOf(list, categories[i].type);
  // Each category gets its own roll and a later one is reached only when the earlier ones miss, so
  // the chances are not shares of one total: with 0.1 for advanced workers and 0.2 for heroes,
  // heroes win a pass with 0.9 * 0.2 = 0.18. A pass without a hit starts over.
  for (int attempt = 0; attempt < SPECIAL_DRAW_ATTEMPTS; ++attempt)
    for (std::size_t i = 0; i < categories.size(); ++i)
      if (engine::Random::Value() < chances[i])
        return static_cast<T>(categories[i].first + engine::Random::Range(0, categories[i].count));
  return T::AdvancedHunter;
}

NewWorkerClasses::Type NewWorkerClasses::GetRandomSpecialReward(const HiringBoardList& list, Type leftSideType) {
  for (int draw = 0; draw < SPECIAL_DRAW_ATTEMPTS; ++draw) {
    const T value = GetRandomSpecialRewardValue(list);
    if (leftSideType == T::None || value != leftSideType) return value;
  }
  return T::None;
}

NewWorkerClasses::Type NewWorkerClasses::GetRandomSpecialRewardValue() {
  const HiringBoardList* list = LoadedList();
  return list ? GetRandomSpecialRewardValue(*list) : T::AdvancedHunter;
}

NewWorkerClasses::Type NewWorkerClasses::GetRandomSpecialReward(Type leftSideType) {
  const HiringBoardList* list = LoadedList();
  // Without a table AdvancedHunter is the only offer to give, so a left side that already holds it
  // leaves None for the right.
  if (!list) return leftSideType == T::AdvancedHunter ? T::None : T::AdvancedHunter;
  return GetRandomSpecialReward(*list, leftSideType);
}

}  // namespace thornveil
