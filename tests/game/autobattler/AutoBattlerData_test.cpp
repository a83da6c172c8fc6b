/*
 * Checks the answers an AutoBattlerData record derives from its own fields, such as its icon, its
 * kind and its cast offset. Apart from the zombie draw and the controller, a case needs just a
 * record with its fields set by hand. The controller query has a side effect: the first ask sends
 * a request to AssetService, and a later one answers from the field that the load has filled. That
 * test therefore runs on a fixture with a registered template and the loader components, and steps
 * frames between the two asks.
 */
#include "game/autobattler/AutoBattlerData.hpp"

#include <gtest/gtest.h>

#include <map>

#include "engine/assets/Assets.hpp"
#include "engine/core/Random.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/GetAsset.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using C = AutoBattlerData::Character;
using Role = AutoBattlerData::Role;
using E = emoji_bubble::EmojiType;

TEST(AutoBattlerDataTest, EveryRoleShowsItsOwnIconAndNullAndEnvironmentShowTheFighters) {
  // Null and Environment have no icon of their own and share the Fighter one. A role added to the
  // enumeration is covered once it has a row here.
  const std::pair<Role, E> cases[] = {
      {Role::Null, E::Fighter},      {Role::Archer, E::Archer}, {Role::Fighter, E::Fighter},
      {Role::Tactical, E::Tactical}, {Role::Tank, E::Tank},     {Role::Initiator, E::Initiator},
      {Role::Summoner, E::Summoner}, {Role::Pierce, E::Pierce}, {Role::Environment, E::Fighter},
      {Role::Healer, E::Healer},     {Role::Buffer, E::Buffer}, {Role::Debuffer, E::Debuffer},
  };
  for (auto [role, icon] : cases) {
    AutoBattlerData d;
    d.role = role;
    EXPECT_EQ(d.GetRoleIcon(), icon) << static_cast<int>(role);
  }
}

// The five bosses (Nian appended after the obstacles) and the six dinos, against their
// neighbours in the enumeration.
TEST(AutoBattlerDataTest, BossesAndDinosAreTheirCharactersAndNoNeighbour) {
  struct Case {
    C character;
    bool boss, dino;
  };
  const Case cases[] = {
      {C::None, false, false},
      {C::MinerHero, false, false},
      {C::DinoGathererStyle1, false, true},
      {C::DinoHarvesterStyle3, false, true},
      {C::BuffCasterSpeed, false, false},
      {C::BigChicken, false, false},
      {C::Rexx, true, false},
      {C::Henhen, true, false},
      {C::Golle, true, false},
      {C::Masque, true, false},
      {C::Explorer, false, false},
      {C::Bush, false, false},
      {C::Nian, true, false},
  };
  for (const Case& c : cases) {
    AutoBattlerData d;
    d.character = c.character;
    EXPECT_EQ(d.IsBoss(), c.boss) << static_cast<int>(c.character);
    EXPECT_EQ(d.IsDino(), c.dino) << static_cast<int>(c.character);
  }
  // Number and name are both pinned, so an insertion that shifts Nian or a rename of it fails
  // here.
  EXPECT_EQ(static_cast<int>(C::Nian), 46);
  EXPECT_EQ(engine::json::EnumToName(C::Nian), "Nian");
}

TEST(AutoBattlerDataTest, RangeAboveOneIsRangedAndOnlyRocksAndCallPetSummon) {
  AutoBattlerData d;
  // The limit itself does not count as ranged: 1.0 answers false and 1.01 true.
  d.range = 1.0f;
  EXPECT_FALSE(d.IsRangeUnit());
  d.range = 1.01f;
  EXPECT_TRUE(d.IsRangeUnit());
  d.offset = 0.5f;
  // The range is still 1.01 here, so the plain sum of range and offset would be 1.51 and fail.
  EXPECT_FLOAT_EQ(d.GetCastOffset(), 1.5f);

  const std::pair<AutoBattlerData::Ability, bool> summons[] = {{AutoBattlerData::Ability::Rocks, true},
                                                               {AutoBattlerData::Ability::CallPet, true},
                                                               {AutoBattlerData::Ability::CallMedChicken, false},
                                                               {AutoBattlerData::Ability::None, false}};
  for (auto [ability, summoner] : summons) {
    d.initializeAbility = ability;
    EXPECT_EQ(d.IsSummoner(), summoner) << static_cast<int>(ability);
    // Only the start ability makes a summoner.
    d.initializeAbility = AutoBattlerData::Ability::None;
    // The start slot was cleared first, so a true answer could come from the charge slot alone.
    d.chargeAbility = ability;
    EXPECT_FALSE(d.IsSummoner());
    d.chargeAbility = AutoBattlerData::Ability::None;
  }
}

TEST(AutoBattlerDataTest, ZombieDrawsAreOnlyZombiesAndComeNearThirds) {
  // A fixed seed gives the same counts on each run, so the bounds below cannot fail by chance now
  // and then.
  engine::Random::InitState(20261231);
  std::map<C, int> counts;
  for (int i = 0; i < 3000; ++i) ++counts[AutoBattlerData::GetRandomZombie()];
  // Must come before the loop, because operator[] inserts a missing key with a count of zero and
  // would hide a zombie that was never drawn.
  ASSERT_EQ(counts.size(), 3u);
  for (C zombie : {C::Zombie1, C::Zombie2, C::Zombie3}) {
    // 3000 draws over three zombies give 1000 expected for one; 901 to 1099 passes, about four
    // standard deviations (some 26 draws) to either side.
    EXPECT_GT(counts[zombie], 900) << static_cast<int>(zombie);
    EXPECT_LT(counts[zombie], 1100) << static_cast<int>(zombie);
  }
}

class FighterAnimator : public testing::EngineTest {
 protected:
  FighterAnimator() {
    // The reset precedes the registration, so requests counted by an earlier test do not add to
    // the counts checked here.
    engine::AssetService::Reset();
    engine::AssetService::RegisterTemplate("anim_fighter");
    auto* go = engine::GameObject::Create("Loader");
    go->AddComponent<GetAsset>();
    go->AddComponent<AddressableLoading>();
  }
  ~FighterAnimator() override { engine::AssetService::Reset(); }
};

// Units of one character share the controller their record caches.
TEST_F(FighterAnimator, TheFirstAskStartsTheLoadAndALaterAskAnswersTheCachedController) {
  AutoBattlerData d;
  d.runtimeAnimatorControllerAA = {"anim_fighter", ""};
  // The null answer means "not loaded yet": the same call has already raised the request count to
  // 1.
  EXPECT_EQ(d.GetRuntimeAnimatorController(), nullptr);
  EXPECT_EQ(engine::AssetService::RequestCount(), 1u);
  StepFrames(2);
  auto controller = d.GetRuntimeAnimatorController();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(d.runtimeAnimatorController, controller);
  EXPECT_EQ(d.GetRuntimeAnimatorController(), controller);
  EXPECT_EQ(engine::AssetService::RequestCount(), 1u);

  // A record without a key answers null as well, but asks for nothing, so the count stays at 1.
  AutoBattlerData noKey;
  EXPECT_EQ(noKey.GetRuntimeAnimatorController(), nullptr);
  EXPECT_EQ(engine::AssetService::RequestCount(), 1u);
}

}  // namespace
}  // namespace thornveil
