/*
 * Follows invader groups through their life: choosing an id and opponents, coming by timer or by
 * force, being saved and restored, and walking off. The scene tests open a world with Start, act
 * through Force, Spawn, Scare or raised events, and then step frames so that loads can land before
 * anything is checked. They compare the spawner's list of leaders with the world's saved records,
 * which are joined by id. The units on the map are counted apart from both, because a leader who
 * is sent off leaves the list before its object is gone.
 */
#include "game/beasts/InvaderSpawner.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/Assets.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/Random.hpp"
#include "engine/nav/NavMeshSurface.hpp"
#include "game/autobattler/AutoBattlerData.hpp"
#include "game/beasts/Invader.hpp"
#include "game/beasts/InvaderBubble.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/AutoBattler_Launch.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/king/Dailyman_Controller.hpp"
#include "game/king/Dailyman_Text_Hint.hpp"
#include "game/presentation/bubbles/Emoji_Bubble.hpp"
#include "game/world/CalculateDistance.hpp"
#include "tests/game/beasts/Invader_Scene_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Character = autobattler_data::Character;
using Group = AutoBattlerSetListData::Group;

using InvaderSpawnerTest = testing::InvaderScene;
using testing::Saved;

TEST(InvaderSpawnerIds, ANewIdStartsAboveTheLeadersAndSkipsSavedAndLoadingOnes) {
  struct Case {
    const char* name;
    std::vector<int> leaders;
    std::vector<int> records;
    int expected;
  };
  // The expected ids fit a search that starts at the number of leaders plus one and steps up past
  // ids in use by a leader or a record. Two leaders start it at 3: free in the second case, but
  // taken in the third, as is 4, so 5 comes out although 1 and 2 are free.
  const Case cases[] = {
      {"none yet", {}, {}, 1},
      {"records 1, 2, 4 and two leaders", {1, 2}, {1, 2, 4}, 3},
      {"records 3, 4 and two leaders", {3, 4}, {3, 4}, 5},
      // The leader of group 2 still waits for its animator, so it has no record yet.
      {"a leader still loading keeps its id", {2}, {}, 3},
      {"a loading leader past a saved record", {1, 3}, {1}, 4},
  };
  for (const Case& c : cases) {
    InvaderInventory inventory;
    for (int id : c.records) inventory.Add(1, id, {}, Character::Boar, 1, 1, {}, {});
    EXPECT_EQ(InvaderSpawner::NewId(c.leaders, inventory), c.expected) << c.name;
  }
}

TEST_F(InvaderSpawnerTest, OpponentsFillTheStarBudgetFixedPartFirstThenFittingDraws) {
  Start({"INVADER_LV1"});
  const auto& list = db_->invaderSetListData;
  struct Case {
    const char* name;
    std::vector<Character> row;
    int budget;
    bool fixedPart;
    std::vector<Character> expected;
  };
  // The fixed part takes the row's characters from the most stars down while any budget is left,
  // even if the last costs more than remains: 6 - 4 = 2, then 2 - 3 = -1, and the Miner is not
  // reached. The random part takes only what fits: 5 - 2 = 3 after the fixed Hunter, 3 - 2 = 1
  // after one draw, and a 2-star no longer fits.
  const Case cases[] = {
      {"4, 3 and 1 stars on 6: the fixed part overshoots to -1",
       {Character::Miner, Character::Harvester, Character::Woodcutter},
       6,
       true,
       {Character::Woodcutter, Character::Harvester}},
      {"one 2-star on 5: fixed, one draw, then misfits end it",
       {Character::Hunter},
       5,
       true,
       {Character::Hunter, Character::Hunter}},
      {"budget 0 draws nothing", {Character::Hunter}, 0, true, {}},
      {"a row without characters draws nothing", {}, 5, true, {}},
      {"random part alone: two 2-stars on 4", {Character::Hunter}, 4, false, {Character::Hunter, Character::Hunter}},
  };
  for (const Case& c : cases) {
    const auto row = Row(9, Group::Boar, c.row, true, true);
    EXPECT_EQ(InvaderSpawner::DrawOpponents(list, row, c.budget, c.fixedPart), c.expected) << c.name;
  }
  // The one-2-star row on 5 leaves a budget of 1: it never fits again, whatever the draws.
  for (int i = 0; i < 50; ++i)
    EXPECT_EQ(InvaderSpawner::DrawOpponents(list, Row(9, Group::Boar, {Character::Hunter}, true, true), 5, true).size(),
              2u);
}

TEST_F(InvaderSpawnerTest, ANewGroupIsSavedWithItsRowRewardsOpponentsAndTwoFollowers) {
  Start({"INVADER_LV1"});
  Force();
  ASSERT_EQ(LeaderIds(), std::vector<int>{1});
  Invader* leader = spawner_->Invaders()[0];
  const InvaderInventory::Data* d = Records().GetData(1);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->lv, 1);
  // Only rows 1 and 2 of the fixture's set list are open to level 1. The row decides the leader:
  // the chicken group is led by a BigChicken, the boar group by a Boar.
  EXPECT_TRUE(d->setListId == 1 || d->setListId == 2);
  EXPECT_EQ(d->character, d->setListId == 1 ? Character::BigChicken : Character::Boar);
  EXPECT_FALSE(d->opponents.empty());
  EXPECT_EQ(d->opponentAmount, static_cast<int>(d->opponents.size()));
  // The fixture's reward table has a single food row, which pays without any unlocked feature.
  ASSERT_EQ(d->rewardDatas.size(), 1u);
  EXPECT_EQ(d->rewardDatas[0].currencyType, CurrencyType::Food);
  EXPECT_EQ(leader->rewardDatas.size(), 1u);
  EXPECT_EQ(leader->Follower().size(), 2u);
  EXPECT_EQ(UnitsOnMap(), 3);
  EXPECT_TRUE(leader->IsRedTinted());
  for (Invader* f : leader->Follower()) EXPECT_FALSE(f->IsLeader());
  // Set back to 0 at the attempt; only the frames since count.
  EXPECT_LT(Records().timeToSpawn, 0.1f);
}

TEST_F(InvaderSpawnerTest, AGroupWithoutOpponentsHasNoFollowersAndFollowersStopNearTheLeadersTarget) {
  // A star budget of 0 at each level draws no opponents, and a group without opponents comes as a
  // leader alone.
  db_->invaderSetListData.maxLevelStars = {0, 0, 0, 0, 0};
  Start({"INVADER_LV1"});
  Force();
  ASSERT_EQ(spawner_->Invaders().size(), 1u);
  EXPECT_TRUE(Records().GetData(1)->opponents.empty());
  EXPECT_TRUE(spawner_->Invaders()[0]->Follower().empty());
  EXPECT_EQ(UnitsOnMap(), 1);

  // The first group already fills the level-1 cap of 1, so this second one comes only because
  // Force ignores the cap.
  db_->invaderSetListData.maxLevelStars = {2, 2, 2, 2, 2};
  Force();
  ASSERT_EQ(spawner_->Invaders().size(), 2u);
  Invader* leader = spawner_->Invaders()[1];
  ASSERT_EQ(leader->Follower().size(), 2u);
  // The new group gets a minute to finish its own arrival before the test gives the leader another
  // target.
  StepSeconds(60);
  const glm::vec3 target(6.0f, 0.0f, -8.0f);
  leader->GetInvaderBubble()->ShowBubble(false);
  leader->Move(target, {});
  StepSeconds(40);
  for (Invader* f : leader->Follower()) {
    const glm::vec3 at = f->transform().Position();
    // The limit holds for each axis alone. With an offset of 2.5 and 0.2 of slack, x may end
    // between 3.3 and 8.7 and z between -10.7 and -5.3, so a follower in a corner may stand about
    // 3.8 from the target.
    EXPECT_LE(std::abs(at.x - target.x), Invader::FOLLOW_OFFSET + 0.2f);
    EXPECT_LE(std::abs(at.z - target.z), Invader::FOLLOW_OFFSET + 0.2f);
  }
}

TEST_F(InvaderSpawnerTest, AtTheCapALowerLevelGroupMakesRoomAndForcedGroupsComeAnyway) {
  Start({"INVADER_LV1"});
  Force();
  ASSERT_EQ(LeaderIds(), std::vector<int>{1});
  // Level 2 raises the cap from 1 to 3, and the next two groups fill it. The first group keeps the
  // level 1 it came with.
  Unlock("INVADER_LV2");
  Force();
  Force();
  ASSERT_EQ(LeaderIds(), (std::vector<int>{1, 2, 3}));
  // Three level-2 groups besides none below: an attempt empties the timer and brings nothing.
  Records().Remove(1);
  // The pointer is taken while this leader is still first in the list. It leaves the list further
  // down, but its object lives on until it has walked off.
  Invader* first = spawner_->Invaders()[0];
  // Id 1 gets a new record at level 2; with its old level-1 record this group would be the one to
  // make room.
  Records().Add(2, 1, {}, Character::Boar, 1, 2, {Character::Hunter}, {});
  Records().timeToSpawn = 500.0f;
  // This is the call Force makes, except that the third argument is false, so the attempt has to
  // respect the cap.
  spawner_->Spawn(-1, std::nullopt, false, 0);
  EXPECT_EQ(Records().timeToSpawn, 0.0f);
  // Force allows a group the same four frames to load, so one that came against the cap would be
  // listed by now.
  StepFrames(4);
  EXPECT_EQ(LeaderIds(), (std::vector<int>{1, 2, 3}));
  // With the first one at level 1, that one leaves and its record goes; a new group takes its place.
  Records().GetData(1)->lv = 1;
  spawner_->Spawn(-1, std::nullopt, false, 0);
  StepFrames(4);
  EXPECT_EQ(Records().GetData(1), nullptr);
  const std::vector<int> ids = LeaderIds();
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 1), 0);
  EXPECT_EQ(spawner_->Invaders().size(), 3u);
  // Ids 2 and 3 are still in use and the freed 1 is not given out again, so the newcomer gets 4.
  EXPECT_NE(Records().GetData(4), nullptr);
  // It walks off and is gone with its followers once it arrives.
  Invader* leaving = first;
  // The raw pointer dangles once the object is destroyed, while a handle then tests false. It has
  // to be made now, while the leader is still walking.
  engine::Handle<Invader> gone(leaving);
  StepSeconds(120);
  EXPECT_FALSE(gone);
  // Three groups stand, each a leader with two followers; the one that left no longer counts.
  EXPECT_EQ(UnitsOnMap(), 9);
  // At the cap with nothing below, a forced group still comes.
  Force();
  EXPECT_EQ(spawner_->Invaders().size(), 4u);
}

TEST_F(InvaderSpawnerTest, TheTimerBringsAGroupAndStandsStillUntilTheAnnouncementIsDismissed) {
  Start({"INVADER_LV1"}, {}, 890.0f);
  // The timer starts at 890 of the 900 seconds a group needs. Five seconds bring it to about 895,
  // too early; the six after that carry it past 900.
  StepSeconds(5);
  EXPECT_TRUE(spawner_->Invaders().empty());
  StepSeconds(6);
  StepFrames(4);
  EXPECT_EQ(spawner_->Invaders().size(), 1u);
  EXPECT_LT(Records().timeToSpawn, 2.0f);
  // Two levels unlocked before one dismissal: the timer waits, then two groups come past the cap.
  Dailyman_Controller::onUnlockInvaderLv2().Raise();
  Dailyman_Controller::onUnlockInvaderLv3().Raise();
  const float before = Records().timeToSpawn;
  StepSeconds(10);
  EXPECT_EQ(Records().timeToSpawn, before);
  // The test adds both features to the save itself, and does so before the end of the speech,
  // which lets the waiting groups come.
  Unlock("INVADER_LV2");
  Unlock("INVADER_LV3");
  Dailyman_Text_Hint::onKingSpeechDone().Raise();
  StepFrames(4);
  // One group from the timer and one for each of the two raised events.
  EXPECT_EQ(spawner_->Invaders().size(), 3u);
  StepSeconds(1);
  EXPECT_GT(Records().timeToSpawn, 0.0f);
}

TEST_F(InvaderSpawnerTest, NothingComesBeforeTheFirstLevelIsUnlocked) {
  Start({}, {}, 899.0f);
  StepSeconds(5);
  EXPECT_TRUE(spawner_->Invaders().empty());
  // An exact match shows that the timer never ran: 899 plus five seconds would have passed 900.
  EXPECT_EQ(Records().timeToSpawn, 899.0f);
}

TEST_F(InvaderSpawnerTest, SavedGroupsStandAgainAsSavedAndBeatenOnesAreDropped) {
  const glm::vec3 at(20.0f, 0.0f, 15.0f);
  // The three records cover three fates: id 2 is restored, id 5 is marked dead, and id 7 names set
  // list row 42, while the fixture has only rows 1 to 3.
  std::vector<InvaderInventory::Data> records = {Saved(2, 2, Character::Boar, at),
                                                 Saved(5, 1, Character::BigChicken, at, true),
                                                 Saved(7, 42, Character::Boar, at)};
  records[0].character = Character::None;
  Start({"INVADER_LV1"}, records);
  ASSERT_EQ(LeaderIds(), std::vector<int>{2});
  Invader* leader = spawner_->Invaders()[0];
  // A restored leader is put at its saved position directly; it does not walk in as a new group
  // does.
  EXPECT_NEAR(leader->transform().Position().x, at.x, 1e-3f);
  EXPECT_NEAR(leader->transform().Position().z, at.z, 1e-3f);
  const InvaderInventory::Data* d = Records().GetData(2);
  ASSERT_NE(d, nullptr);
  // The draw made while placing it is dropped; a missing leader character reads as a small boar.
  EXPECT_EQ(d->opponents.size(), 3u);
  EXPECT_EQ(d->character, Character::SmallBoar);
  ASSERT_EQ(leader->rewardDatas.size(), 1u);
  // The 12 wood come from the saved record. A fresh draw from the fixture's reward table would
  // have given food.
  EXPECT_EQ(leader->rewardDatas[0].amount, 12);
  // The beaten record and the one whose row has gone are removed.
  EXPECT_EQ(Records().GetData(5), nullptr);
  EXPECT_EQ(Records().GetData(7), nullptr);
  // It stands where it was: its bubble is linked and shown at once.
  ASSERT_NE(leader->GetInvaderBubble(), nullptr);
  EXPECT_EQ(leader->GetInvaderBubble()->GetInvader(), leader);
  EXPECT_TRUE(leader->GetInvaderBubble()->IsShown());
}

TEST_F(InvaderSpawnerTest, ALeaderWhoseCreationFailsLeavesTheListAndTheMapButItsRecordStays) {
  // Zombie1's animator is not among the loadable assets.
  db_->autoBattlerDatas.erase(
      std::remove_if(db_->autoBattlerDatas.begin(), db_->autoBattlerDatas.end(),
                     [](const AutoBattlerData& a) { return a.character == Character::Zombie1; }),
      db_->autoBattlerDatas.end());
  // The entry has to be erased before Start, because Start already places the saved groups.
  std::vector<InvaderInventory::Data> records = {Saved(1, 3, Character::Zombie1, {10, 0, 10})};
  Start({"INVADER_LV1"}, records);
  StepFrames(3);
  EXPECT_TRUE(spawner_->Invaders().empty());
  EXPECT_EQ(UnitsOnMap(), 0);
  EXPECT_NE(Records().GetData(1), nullptr);
  // The cap is not held by it: a new group comes, and takes the next free id.
  Force();
  // Without leaders the search for an id starts at 1, but the record that stayed still holds it,
  // so the new group gets 2.
  EXPECT_EQ(LeaderIds(), std::vector<int>{2});
}

TEST_F(InvaderSpawnerTest, BackFromAWonFightTheGroupStandsWithTheCameraOnItAndTheReportSendsItOff) {
  // The fought group was marked beaten by the battle; its record stays until the report.
  Scene_Modes::isFocusInvader = true;
  // Both statics have to be set before Start, since they make the spawner keep the fought group
  // although its record is marked dead. Being static they outlive the test; Scare resets them.
  AutoBattler_Launch::invaderId = 1;
  Start({"INVADER_LV1"},
        {Saved(1, 2, Character::Boar, {12, 0, 12}, true), Saved(2, 1, Character::BigChicken, {-12, 0, 12})});
  ASSERT_EQ(LeaderIds(), (std::vector<int>{1, 2}));
  EXPECT_TRUE(InvaderSpawner::isReadyToFocus);
  Invader* fought = spawner_->Invaders()[0];
  // Only the fought group's bubble is held back until the report; the other group shows its own at
  // once.
  EXPECT_FALSE(fought->GetInvaderBubble()->IsShown());
  EXPECT_TRUE(spawner_->Invaders()[1]->GetInvaderBubble()->IsShown());
  Handle<Invader> won(fought);
  spawner_->Scare(true);
  EXPECT_FALSE(Scene_Modes::isFocusInvader);
  EXPECT_EQ(AutoBattler_Launch::invaderId, 0);
  EXPECT_EQ(LeaderIds(), std::vector<int>{2});
  // Leaving the list is immediate, leaving the map is not: the object still exists here and is
  // gone only after the walk.
  ASSERT_TRUE(won);
  StepSeconds(120);
  EXPECT_FALSE(won);
  EXPECT_EQ(UnitsOnMap(), 3);
}

TEST_F(InvaderSpawnerTest, BackFromALostFightTheGroupStaysAndItsBubbleShowsAtTheReport) {
  Scene_Modes::isFocusInvader = true;
  AutoBattler_Launch::invaderId = 2;
  Start({"INVADER_LV1"}, {Saved(1, 2, Character::Boar, {12, 0, 12}), Saved(2, 1, Character::BigChicken, {-12, 0, 12})});
  Invader* lost = spawner_->Invaders()[1];
  EXPECT_FALSE(lost->GetInvaderBubble()->IsShown());
  // A lost fight clears the same two statics as a won one, but the group keeps its place in the
  // list and its bubble appears.
  spawner_->Scare(false);
  EXPECT_FALSE(Scene_Modes::isFocusInvader);
  EXPECT_EQ(AutoBattler_Launch::invaderId, 0);
  EXPECT_TRUE(lost->GetInvaderBubble()->IsShown());
  EXPECT_EQ(lost->GetInvaderBubble()->GetInvader(), lost);
  EXPECT_EQ(LeaderIds(), (std::vector<int>{1, 2}));
  StepSeconds(60);
  // The minute gives a group wrongly sent off time to start leaving; two groups of three must
  // still be there.
  EXPECT_EQ(UnitsOnMap(), 6);
}

}  // namespace
}  // namespace thornveil
