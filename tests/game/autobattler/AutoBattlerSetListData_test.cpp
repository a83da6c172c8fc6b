#include "game/autobattler/AutoBattlerSetListData.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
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

// Battle records: a small chicken of 1 star, a medium one of 3, a boar of 3, a big chicken of 5.
class SetListTest : public testing::EngineTest {
 protected:
  SetListTest() {
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->GameDatabase = std::make_shared<Game_Database>();
    for (auto [c, stars] : std::vector<std::pair<C, int>>{
             {C::SmallChicken, 1}, {C::MediumChicken, 3}, {C::Boar, 3}, {C::BigChicken, 5}}) {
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

  struct Case {
    int lv, stars;
  } cases[] = {{1, 4}, {5, 12}, {0, 0}, {6, 0}, {-1, 0}};
  for (const Case& c : cases) EXPECT_EQ(list_.GetMaxInvaderStar(c.lv), c.stars) << "level " << c.lv;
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

TEST_F(SetListTest, ARowWithoutCharactersDrawsNoOpponent) {
  const auto* empty = list_.GetData(3);
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->GetOpponentSetList(true).empty());
  EXPECT_EQ(empty->GetRandomCharacter({1.0f, 1.0f, 1.0f, 1.0f, 1.0f}), C::None);
}

}  // namespace
}  // namespace thornveil
