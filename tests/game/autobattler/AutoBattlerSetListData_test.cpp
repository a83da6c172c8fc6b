#include "game/autobattler/AutoBattlerSetListData.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using C = autobattler_data::Character;
using Group = AutoBattlerSetListData::Group;

AutoBattlerSetListData::Data Row(int id, Group group, std::vector<int> levels, std::vector<C> characters) {
  AutoBattlerSetListData::Data d;
  d.id = id;
  d.group = group;
  for (int lv : levels) {
    bool* flags[] = {&d.isLv1, &d.isLv2, &d.isLv3, &d.isLv4, &d.isLv5};
    *flags[lv - 1] = true;
  }
  C* slots[] = {&d.character1, &d.character2, &d.character3, &d.character4, &d.character5, &d.character6};
  for (std::size_t i = 0; i < characters.size() && i < 6; ++i) *slots[i] = characters[i];
  return d;
}

// Battle records: a small chicken of 1 star, a medium one of 3, a boar of 3, a big chicken of 5,
// three zombies of 2; Karen has none.
class SetListTest : public testing::EngineTest {
 protected:
  SetListTest() {
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->GameDatabase = std::make_shared<Game_Database>();
    for (auto [c, stars] : std::vector<std::pair<C, int>>{{C::SmallChicken, 1},
                                                          {C::MediumChicken, 3},
                                                          {C::Boar, 3},
                                                          {C::BigChicken, 5},
                                                          {C::Zombie1, 2},
                                                          {C::Zombie2, 2},
                                                          {C::Zombie3, 2}}) {
      AutoBattlerData record;
      record.character = c;
      record.stars = stars;
      holder_->GameDatabase->autoBattlerDatas.push_back(record);
    }
    StepFrames(1);
    list_.maxLevelStars = {4, 6, 8, 10, 12};
    list_.datas = {Row(1, Group::Chicken, {1, 2}, {C::SmallChicken, C::BigChicken}),
                   Row(2, Group::Boar, {2}, {C::Boar}),
                   Row(1, Group::Chicken, {2}, {C::MediumChicken}),  // a second row with id 1
                   Row(3, Group::Zombie, {3}, {})};
  }
  Scriptable_Object_Holder* holder_ = nullptr;
  AutoBattlerSetListData list_;
};

TEST_F(SetListTest, RowsAndStarBudgetsAreFoundByIdAndLevel) {
  ASSERT_NE(list_.GetData(2), nullptr);
  EXPECT_EQ(list_.GetData(2)->group, Group::Boar);
  // The first row with an id is the one found.
  EXPECT_EQ(list_.GetData(1)->character1, C::SmallChicken);
  EXPECT_EQ(list_.GetData(9), nullptr);
  EXPECT_EQ(AutoBattlerSetListData().GetData(1), nullptr);

  list_.maxPlacementDatas = {{2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}};
  struct Case {
    int lv, stars, normal;
    bool isLogged;
  } cases[] = {{1, 4, 2, false}, {5, 12, 6, false}, {0, 0, -1, true}, {6, 0, -1, true}, {-1, 0, -1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lv);
    log_->Clear();
    EXPECT_EQ(list_.GetMaxInvaderStar(c.lv), c.stars);
    const auto* limits = list_.GetMaxPlacementData(c.lv);
    EXPECT_EQ(limits ? limits->maxNormalUnit : -1, c.normal);
    // A level outside the lists finds nothing and says so.
    EXPECT_EQ(log_->Count("invader level " + std::to_string(c.lv)), c.isLogged ? 2u : 0u);
  }
}

TEST_F(SetListTest, AGroupIdIsDrawnEvenlyAmongTheDistinctIdsOpenToTheLevel) {
  Random::InitState(7);
  // Level 2 is open to ids 1 (two rows) and 2: each comes about half the time, not 2 to 1.
  std::map<int, int> seen;
  for (int i = 0; i < 2000; ++i) ++seen[list_.GetRandomGroupIdFromLevel(2)];
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NEAR(seen[1], 1000, 120);
  EXPECT_NEAR(seen[2], 1000, 120);

  for (int i = 0; i < 20; ++i) EXPECT_EQ(list_.GetRandomGroupIdFromLevel(1), 1);
  EXPECT_EQ(list_.GetRandomGroupIdFromLevel(4), 0);
  EXPECT_EQ(list_.GetRandomGroupIdFromLevel(0), 0);
  EXPECT_EQ(AutoBattlerSetListData().GetRandomGroupIdFromLevel(1), 0);
}

TEST_F(SetListTest, EachGroupHasItsLeader) {
  struct Case {
    Group group;
    C leader;
  } cases[] = {{Group::Chicken, C::BigChicken},
               {Group::Boar, C::Boar},
               {Group::Zombie, C::Zombie1},
               {Group::Villager, C::Builder},
               {Group::None, C::Builder}};
  for (const Case& c : cases)
    EXPECT_EQ(Row(1, c.group, {}, {}).GetLeaderCharacter(), c.leader) << static_cast<int>(c.group);
}

TEST_F(SetListTest, TheOpponentListSkipsEmptySlotsAndSortsByStarsKeepingSlotOrderOnTies) {
  auto row = Row(5, Group::Chicken, {1}, {C::SmallChicken, C::None, C::Boar, C::BigChicken, C::None, C::MediumChicken});
  EXPECT_EQ(row.GetOpponentSetList(false), (std::vector<C>{C::SmallChicken, C::Boar, C::BigChicken, C::MediumChicken}));
  EXPECT_EQ(row.GetOpponentSetList(true), (std::vector<C>{C::BigChicken, C::Boar, C::MediumChicken, C::SmallChicken}));
}

TEST_F(SetListTest, ARandomCharacterFollowsTheRatesOfItsStars) {
  auto row = Row(5, Group::Chicken, {1}, {C::SmallChicken, C::MediumChicken, C::BigChicken});
  Random::InitState(11);
  // The most-starred character is tried first: a certain 5-star rate always takes it.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(row.GetRandomCharacter({0.0f, 0.0f, 0.0f, 0.0f, 1.0f}), C::BigChicken);
  // With 5 stars shut out a certain 3-star rate takes the medium chicken.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(row.GetRandomCharacter({0.0f, 0.0f, 1.0f, 0.0f, -1.0f}), C::MediumChicken);
  // No rate taking anything: an even draw among all three.
  std::map<C, int> seen;
  for (int i = 0; i < 3000; ++i) ++seen[row.GetRandomCharacter({-1.0f, -1.0f, -1.0f, -1.0f, -1.0f})];
  ASSERT_EQ(seen.size(), 3u);
  for (auto [c, n] : seen) EXPECT_NEAR(n, 1000, 120) << static_cast<int>(c);
  // Rates too short for the stars fall back to the even draw instead of reading past the list.
  for (int i = 0; i < 20; ++i) EXPECT_NE(row.GetRandomCharacter({}), C::None);
}

// A character the battle has no record of sorts as 0 stars, after every starred one.
TEST_F(SetListTest, ACharacterWithoutARecordSortsLastAndIsNeverDrawn) {
  auto row = Row(6, Group::Villager, {1}, {C::Karen, C::SmallChicken, C::Zombie1});
  EXPECT_EQ(row.GetOpponentSetList(true), (std::vector<C>{C::Zombie1, C::SmallChicken, C::Karen}));
  Random::InitState(5);
  std::map<C, int> seen;
  for (int i = 0; i < 600; ++i) ++seen[row.GetRandomCharacter({0.0f, 0.0f, 0.0f, 0.0f, 0.0f})];
  EXPECT_EQ(seen.count(C::Karen), 0u);
  EXPECT_NEAR(seen[C::Zombie1], 300, 60);
  EXPECT_NEAR(seen[C::SmallChicken], 300, 60);
  // Nobody with a record: no opponent.
  EXPECT_EQ(Row(7, Group::Villager, {1}, {C::Karen, C::King}).GetRandomCharacter({1, 1, 1, 1, 1}), C::None);
}

// Seeded draws: the same seed gives the same draws in every build.
TEST_F(SetListTest, DrawsThatFallBackAreEvenAmongTheSet) {
  struct Case {
    const char* name;
    std::vector<C> set;
    std::vector<float> rates;
    int draws;
    int tolerance;
  } cases[] = {
      // Equal stars at a zero rate: each zombie a third of the time.
      {"zombies", {C::Zombie1, C::Zombie2, C::Zombie3}, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 3000, 120},
      {"all rates 0", {C::SmallChicken, C::MediumChicken, C::Boar, C::BigChicken}, {0, 0, 0, 0, 0}, 1000, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Random::InitState(21);
    auto row = Row(8, Group::Zombie, {1}, c.set);
    std::map<C, int> seen;
    for (int i = 0; i < c.draws; ++i) ++seen[row.GetRandomCharacter(c.rates)];
    ASSERT_EQ(seen.size(), c.set.size());
    const int even = c.draws / static_cast<int>(c.set.size());
    for (C character : c.set) EXPECT_NEAR(seen[character], even, c.tolerance) << static_cast<int>(character);
  }
}

TEST_F(SetListTest, ARowWithoutCharactersDrawsNoOpponent) {
  const auto* empty = list_.GetData(3);
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->GetOpponentSetList(true).empty());
  EXPECT_EQ(empty->GetRandomCharacter({1.0f, 1.0f, 1.0f, 1.0f, 1.0f}), C::None);
}

}  // namespace
}  // namespace thornveil
