// The hire offers' vocabulary over every kind, and the weighted draw of the merchant's offers.
#include "game/king/NewWorkerClasses.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/Random.hpp"
#include "game/visitors/HiringBoardList.hpp"

namespace thornveil {
namespace {

using T = NewWorkerClasses::Type;
using C = worker_group::Classes;
using S = worker_group::SubClasses;
using Special = hiring_board_panel::SpecialType;

// Checks the rules of the hire offers in two ways: fixed answers per kind, and the random draw of
// the merchant's offers. Each table row gives a kind's number and the answers expected for it, and
// the first test reads them back one by one. The second test goes the other way, from a worker
// class to its basic offer. The remaining tests build small chance tables, seed the generator, and
// judge many draws by the set of kinds seen, so they do not depend on the exact order of the
// random numbers.
struct Row {
  int type;
  C cls;
  S sub;
  const char* title;
  Special special;
  bool advanced, hero, pet, reverse;
  int petIndex;
  float bubble;
  int offsetY, height, offsetY2, height2;
};

// Every kind once, in value order.
const Row ROWS[] = {
    {0, C::Null, S::None, "", Special::None, false, false, false, false, 0, 2.25f, 195, 900, 180, 800},
    {1, C::Hunter, S::None, "class_name_hunter", Special::None, false, false, false, false, 0, 2.25f, 195, 900, 180,
     800},
    {2, C::Harvester, S::None, "class_name_harvester", Special::None, false, false, false, false, 0, 2.25f, 195, 900,
     180, 800},
    {3, C::Woodcutter, S::None, "class_name_chopper", Special::None, false, false, false, false, 0, 2.25f, 195, 900,
     180, 800},
    {4, C::Builder, S::None, "class_name_builder", Special::None, false, false, false, false, 0, 2.25f, 195, 900, 180,
     800},
    {5, C::Farmer, S::None, "class_name_farmer", Special::None, false, false, false, false, 0, 2.25f, 195, 900, 180,
     800},
    {6, C::Miner, S::None, "class_name_miner", Special::None, false, false, false, false, 0, 2.25f, 195, 900, 180, 800},
    {7, C::Hunter, S::None, "class_name_hunter", Special::AdvancedWorkers, true, false, false, false, 0, 2.25f, 195,
     900, 180, 800},
    {8, C::Harvester, S::None, "class_name_harvester", Special::AdvancedWorkers, true, false, false, false, 0, 2.25f,
     195, 900, 180, 800},
    {9, C::Woodcutter, S::None, "class_name_chopper", Special::AdvancedWorkers, true, false, false, false, 0, 2.25f,
     195, 900, 180, 800},
    {10, C::Builder, S::None, "class_name_builder", Special::AdvancedWorkers, true, false, false, false, 0, 2.25f, 195,
     900, 180, 800},
    {11, C::Farmer, S::None, "class_name_farmer", Special::AdvancedWorkers, true, false, false, false, 0, 2.25f, 195,
     900, 180, 800},
    {12, C::Miner, S::None, "class_name_miner", Special::AdvancedWorkers, true, false, false, false, 0, 2.25f, 195, 900,
     180, 800},
    {13, C::Hunter, S::None, "class_name_hunter_hero", Special::HeroWorkers, false, true, false, false, 0, 2.25f, 195,
     900, 180, 800},
    {14, C::Harvester, S::None, "class_name_harvester_hero", Special::HeroWorkers, false, true, false, false, 0, 2.25f,
     195, 900, 180, 800},
    {15, C::Woodcutter, S::None, "class_name_chopper_hero", Special::HeroWorkers, false, true, false, false, 0, 2.25f,
     195, 900, 180, 800},
    {16, C::Builder, S::None, "class_name_builder_hero", Special::HeroWorkers, false, true, false, false, 0, 2.25f, 195,
     900, 180, 800},
    {17, C::Farmer, S::None, "class_name_farmer_hero", Special::HeroWorkers, false, true, false, false, 0, 2.25f, 195,
     900, 180, 800},
    {18, C::Miner, S::None, "class_name_miner_hero", Special::HeroWorkers, false, true, false, false, 0, 2.25f, 195,
     900, 180, 800},
    {19, C::BuffCaster, S::Speed, "class_name_buff_caster_speed", Special::None, false, true, false, false, 0, 2.25f,
     195, 900, 180, 800},
    {20, C::BuffCaster, S::Damage, "class_name_buff_caster_damage", Special::None, false, true, false, false, 0, 2.25f,
     195, 900, 180, 800},
    {21, C::Pet, S::PetStyle1, "class_name_petstyle1", Special::Pets, false, false, true, true, 0, 1.25f, 50, 700, 100,
     800},
    {22, C::Pet, S::PetStyle2, "class_name_petstyle2", Special::Pets, false, false, true, true, 1, 1.25f, 50, 700, 100,
     800},
    {23, C::Pet, S::PetStyle3, "class_name_petstyle3", Special::Pets, false, false, true, true, 2, 1.25f, 50, 700, 100,
     800},
    {24, C::Pet, S::PetStyle4, "class_name_petstyle4", Special::Pets, false, false, true, true, 3, 1.25f, 50, 700, 100,
     800},
    {25, C::DinoHarvester, S::PetDinoStyle1, "class_name_dino_egg", Special::Eggs, false, false, false, true, 0, 3.25f,
     0, 350, 25, 350},
    {26, C::DinoFighter, S::PetDinoStyle2, "class_name_dino_egg", Special::Eggs, false, false, false, true, 0, 3.25f, 0,
     350, 25, 350},
    {27, C::DinoFighter, S::PetDinoStyle3, "class_name_dino_egg", Special::Eggs, false, false, false, true, 0, 3.25f, 0,
     350, 25, 350},
    {28, C::Null, S::None, "class_name_explorer", Special::None, false, false, false, false, 0, 2.25f, 195, 900, 180,
     800},
    {29, C::Null, S::None, "", Special::None, false, false, false, false, 0, 2.25f, 195, 900, 180, 800},
    {30, C::Null, S::None, "", Special::None, false, false, false, false, 0, 2.25f, 195, 900, 180, 800},
};

// Rows hold the raw number instead of an enumerator name, so the test also pins the numbering:
// value 7 must stay the advanced Hunter and value 13 the hero Hunter. Reordering the enum would
// fail here, and the draw test below relies on the same numbers.
TEST(NewWorkerClassesTest, EveryKindAnswersItsClassTitleCategoryAndLayout) {
  for (const Row& r : ROWS) {
    const T t = static_cast<T>(r.type);
    // A failure inside the loop would otherwise not say which kind it belongs to.
    SCOPED_TRACE(r.type);
    EXPECT_EQ(NewWorkerClasses::GetClass(t), r.cls);
    EXPECT_EQ(NewWorkerClasses::GetSubClass(t), r.sub);
    // The title is a localisation key, not the text shown. Keys need not match the class name:
    // Woodcutter uses class_name_chopper, and kind 28 has a title although its class is Null.
    EXPECT_EQ(NewWorkerClasses::GetLocalizeTitle(t), r.title);
    // The category and the flags below are separate answers. Kinds 19 and 20 are heroes by flag
    // yet have category None, so one cannot be worked out from the other.
    EXPECT_EQ(NewWorkerClasses::GetSpecialHiringType(t), r.special);
    EXPECT_EQ(NewWorkerClasses::IsAdvanced(t), r.advanced);
    EXPECT_EQ(NewWorkerClasses::IsHero(t), r.hero);
    EXPECT_EQ(NewWorkerClasses::IsPet(t), r.pet);
    // Facing is not tied to the pet flag: the eggs, 25 to 27, face the other way too but are not
    // pets.
    EXPECT_EQ(NewWorkerClasses::IsReverseFacing(t), r.reverse);
    // Index 0 is both the first pet style, kind 21, and the answer for every kind that is no pet,
    // so a caller has to ask IsPet first.
    EXPECT_EQ(NewWorkerClasses::GetPetIndex(t), r.petIndex);
    EXPECT_FLOAT_EQ(NewWorkerClasses::GetBubbleHeight(t), r.bubble);
    EXPECT_EQ(NewWorkerClasses::GetPanelIllustrationOffsetY(t), r.offsetY);
    EXPECT_EQ(NewWorkerClasses::GetPanelIllustrationHeight(t), r.height);
    // The two-choice layout has its own numbers and is no fixed shift of the single one: a basic
    // worker goes from 195 down to 180, a pet from 50 up to 100.
    EXPECT_EQ(NewWorkerClasses::GetPanelIllustrationOffsetYTwoChoice(t), r.offsetY2);
    EXPECT_EQ(NewWorkerClasses::GetPanelIllustrationHeightTwoChoice(t), r.height2);
  }
}

// Several offers share one class, so the way back from a class has to pick one, and it picks the
// basic offer. Hunter gives NormalHunter although kinds 7 and 13 are Hunters as well. A class
// without a basic offer gives None.
TEST(NewWorkerClassesTest, GetTypeGivesTheNormalOfferOfABasicClassAndNoneOtherwise) {
  const std::pair<C, T> cases[] = {
      {C::Miner, T::NormalMiner},
      {C::Woodcutter, T::NormalWoodcutter},
      {C::Harvester, T::NormalHarvester},
      {C::Builder, T::NormalBuilder},
      {C::Farmer, T::NormalFarmer},
      {C::Hunter, T::NormalHunter},
      {C::Null, T::None},
      {C::Explorer, T::None},
      {C::Pet, T::None},
  };
  for (const auto& [cls, type] : cases) {
    SCOPED_TRACE(static_cast<int>(cls));
    EXPECT_EQ(NewWorkerClasses::GetType(cls), type);
    // The round trip is checked just for real offers. Explorer and Pet both give None, whose class
    // is Null, so going back could not return the class that went in.
    if (type != T::None) {
      EXPECT_EQ(NewWorkerClasses::GetClass(type), cls);
    }
  }
}

// Builds a chance table with one row for each of the four special categories, in the order
// advanced, hero, pets, eggs. In these tests a chance of 1 is a sure hit and 0 never hits.
HiringBoardList Table(float advanced, float hero, float pets, float eggs) {
  HiringBoardList list;
  int id = 0;
  for (const auto& [type, chance] :
       {std::pair{Special::AdvancedWorkers, advanced}, std::pair{Special::HeroWorkers, hero},
        std::pair{Special::Pets, pets}, std::pair{Special::Eggs, eggs}}) {
    HiringBoardList::Data row;
    // Ids run from 1 to 4 in row order, so no two rows share one.
    row.id = ++id;
    row.specialType = type;
    row.chance = chance;
    row.cost = 10;
    list.datas.push_back(row);
  }
  return list;
}

// Comparing whole sets checks both directions at once: a kind from a foreign category makes the
// set too large, and a kind that cannot be drawn leaves it too small.
TEST(NewWorkerClassesTest, ASpecialDrawTakesTheFirstCategoryThatHitsAndAnyOfItsKinds) {
  engine::Random::InitState(7);
  struct Case {
    const char* name;
    HiringBoardList list;
    std::set<int> kinds;
  };
  // The numbers are those of the table at the top. The buff casters, 19 and 20, are missing from
  // the hero set although they count as heroes, because their category is None.
  const Case cases[] = {
      {"advanced only", Table(1, 0, 0, 0), {7, 8, 9, 10, 11, 12}},
      {"hero only", Table(0, 1, 0, 0), {13, 14, 15, 16, 17, 18}},
      {"pets only", Table(0, 0, 1, 0), {21, 22, 23, 24}},
      {"eggs only", Table(0, 0, 0, 1), {25, 26, 27}},
      // A sure first category hides every later one.
      {"advanced first", Table(1, 1, 1, 1), {7, 8, 9, 10, 11, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::set<int> seen;
    // 600 draws are far more than the largest category needs. With six equally likely kinds, the
    // chance that a given one stays unseen is (5/6) to the power of 600, which is practically
    // zero.
    for (int i = 0; i < 600; ++i) seen.insert(static_cast<int>(NewWorkerClasses::GetRandomSpecialRewardValue(c.list)));
    EXPECT_EQ(seen, c.kinds);
  }
}

TEST(NewWorkerClassesTest, TheRightSideOfASpecialOfferDiffersFromTheLeft) {
  engine::Random::InitState(11);
  // Eggs alone leave three kinds, the smallest category. If they are equally likely, about one
  // plain draw in three would repeat the left side, so 300 rounds would meet that case about 100
  // times.
  const HiringBoardList list = Table(0, 0, 0, 1);
  for (int i = 0; i < 300; ++i) {
    const T left = NewWorkerClasses::GetRandomSpecialRewardValue(list);
    const T right = NewWorkerClasses::GetRandomSpecialReward(list, left);
    // A fatal check, so a broken redraw ends the test at the first equal pair instead of reporting
    // up to 300 of them.
    ASSERT_NE(right, left);
    // Avoiding the left kind must not lead out of the category: after one egg, the right side has
    // to be one of the two other eggs.
    EXPECT_EQ(NewWorkerClasses::GetSpecialHiringType(right), Special::Eggs);
  }
}

// Every chance 0 (or no table row at all) settles for AdvancedHunter; its right side cannot
// differ, and the redraw gives up with None instead of spinning for ever.
TEST(NewWorkerClassesTest, WithEveryChanceZeroTheDrawEndsOnAdvancedHunterAndTheRightSideOnNone) {
  engine::Random::InitState(3);
  // The two lists take different ways to the same result: the first has four rows that cannot hit,
  // the second has no rows to look at.
  for (const HiringBoardList& list : {Table(0, 0, 0, 0), HiringBoardList{}}) {
    const T left = NewWorkerClasses::GetRandomSpecialRewardValue(list);
    EXPECT_EQ(left, T::AdvancedHunter);
    EXPECT_EQ(NewWorkerClasses::GetRandomSpecialReward(list, left), T::None);
    // With None on the left there is nothing to avoid, so the same fallback is accepted at once.
    EXPECT_EQ(NewWorkerClasses::GetRandomSpecialReward(list, T::None), T::AdvancedHunter);
  }
}

}  // namespace
}  // namespace thornveil
