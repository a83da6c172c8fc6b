/*
 * Checks the bubble over an invader group's leader: the panel text it builds, the roaming it
 * drives, when it is hidden, and what a tap on it does. Most tests load two saved groups, then act
 * on a bubble and read the result from the records, the launch data and the scene flags. The
 * leader's walks also depend on the bubble, which is told when a move ends and decides whether to
 * pause. Launch data and scene flags are static, so a tap shows up there and not on the bubble.
 */
#include "game/beasts/InvaderBubble.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loc/Localization.hpp"
#include "game/beasts/Invader.hpp"
#include "game/beasts/InvaderSpawner.hpp"
#include "game/foundation/AutoBattler_Launch.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/units/Object_Movement.hpp"
#include "tests/game/beasts/Invader_Scene_Fixture.hpp"

namespace thornveil {
namespace {

using engine::Localization;
using Reward = AutoBattlerSetupData::RewardData;
using testing::Saved;
using Character = autobattler_data::Character;
using Group = AutoBattlerSetListData::Group;

// A small table in CSV form with only the keys these tests need. The three-reward line is quoted
// because its text contains a comma.
constexpr const char* TERMS =
    "Key,English\n"
    "Code,en\n"
    "ab_invader_title,Lv.{0} {1} invaders\n"
    "ab_invader_desc_1_reward,Win {0}.\n"
    "ab_invader_desc_2_reward,Win {0} and {1}.\n"
    "ab_invader_desc_3_reward,\"Win {0}, {1} and {2}.\"\n"
    "fight,Fight\n"
    "invader_amount,{0} invaders\n"
    "beast_name_boar,Boar\n"
    "zombie,Zombie\n"
    "inventory_resource_name_wood,Wood\n"
    "inventory_resource_name_food,Food\n"
    "inventory_resource_name_gem,Gem\n"
    "inventory_resource_name_stone,Stone\n";

Reward R(CurrencyType c, int amount) {
  Reward r;
  r.currencyType = c;
  r.amount = amount;
  return r;
}

class InvaderBubbleTest : public testing::InvaderScene {
 protected:
  InvaderBubbleTest() { EXPECT_TRUE(Localization::LoadTableText(TERMS)); }
  // The loaded table is global, so it is dropped here to keep it from reaching the next test.
  ~InvaderBubbleTest() override { Localization::Reset(); }

  // Two saved groups standing on the map, their bubbles shown.
  void TwoGroups() {
    // Saved takes the record id first and the level second: group 1 is level 2, group 2 is level
    // 1. The tests look records up by these ids.
    Start({"INVADER_LV1"},
          {Saved(1, 2, Character::Boar, {15, 0, 10}), Saved(2, 1, Character::BigChicken, {-15, 0, 10})});
    // Failing here leaves only this helper, and first_ and second_ would stay null in the test
    // that called it.
    ASSERT_EQ(spawner_->Invaders().size(), 2u);
    first_ = spawner_->Invaders()[0];
    second_ = spawner_->Invaders()[1];
  }
  InvaderBubble& Bubble(Invader* i) { return *i->GetInvaderBubble(); }
  engine::GameObject* TapObject(Invader* i) { return i->_tapListenerObject.Get(); }
  Invader* first_ = nullptr;
  Invader* second_ = nullptr;
};

TEST_F(InvaderBubbleTest, TheDescriptionNamesUpToThreeRewardsAndTheSlotsShowSixWithFoodZeroPastThem) {
  struct Case {
    const char* name;
    std::vector<Reward> rewards;
    std::string description;
  };
  // The text stops at three rewards while the slots go on, so the fourth case has the description
  // of the first but fills one more slot.
  const Case cases[] = {
      {"three",
       {R(CurrencyType::Wood, 12), R(CurrencyType::Food, 5), R(CurrencyType::Gem, 1)},
       "Win 12 Wood, 5 Food and 1 Gem."},
      {"four: only the first three named",
       {R(CurrencyType::Wood, 12), R(CurrencyType::Food, 5), R(CurrencyType::Gem, 1), R(CurrencyType::Stone, 7)},
       "Win 12 Wood, 5 Food and 1 Gem."},
      {"two", {R(CurrencyType::Stone, 3), R(CurrencyType::Wood, 40)}, "Win 3 Stone and 40 Wood."},
      {"one", {R(CurrencyType::Food, 9)}, "Win 9 Food."},
      {"none: the one-reward text with nothing in it", {}, "Win ."},
  };
  for (const Case& c : cases) {
    const auto content = InvaderBubble::PanelContent(3, Group::Boar, 4, c.rewards);
    EXPECT_EQ(content.description, c.description) << c.name;
    EXPECT_EQ(content.title, "Lv.3 Boar invaders") << c.name;
    EXPECT_EQ(content.fightText, "Fight") << c.name;
    EXPECT_EQ(content.amountText, "4 invaders") << c.name;
    ASSERT_EQ(content.slots.size(), 6u) << c.name;
    for (std::size_t k = 0; k < 6; ++k) {
      // Slots past the given rewards are expected to hold Food with amount 0, so the panel has six
      // entries even for an empty list.
      const Reward expected = k < c.rewards.size() ? c.rewards[k] : R(CurrencyType::Food, 0);
      EXPECT_EQ(content.slots[k].currencyType, expected.currencyType) << c.name << " slot " << k + 1;
      EXPECT_EQ(content.slots[k].amount, expected.amount) << c.name << " slot " << k + 1;
    }
  }
  // A group of None has an empty name, which leaves the two spaces side by side in the title.
  EXPECT_EQ(InvaderBubble::PanelContent(1, Group::None, 1, {}).title, "Lv.1  invaders");
  // Beast groups take a prefixed key, while people such as villagers use the bare name.
  EXPECT_EQ(InvaderBubble::GroupNameKey(Group::Chicken), "beast_name_chicken");
  EXPECT_EQ(InvaderBubble::GroupNameKey(Group::Villager), "villager");
}

TEST_F(InvaderBubbleTest, AShownLeaderRoamsAfterFiveToFifteenSecondsAndAgainAfterEachStop) {
  TwoGroups();
  // Seconds until the leader next starts (or ends, when walking) a walk; -1 for none in 80 s.
  auto until = [&](bool moving) {
    // Counts at 60 frames a second, so 4800 frames make the 80-second limit. The check follows
    // each step, so even an immediate change reports one frame.
    for (int frame = 1; frame <= 80 * 60; ++frame) {
      StepFrames(1);
      if (first_->ObjectMovement()->IsMoving() == moving) return frame / 60.0;
    }
    return -1.0;
  };
  // Three rounds show that the wait is set up again after each walk and not just once at the
  // start.
  for (int pause = 0; pause < 3; ++pause) {
    const double wait = until(true);
    // A tenth of a second of slack on either side of 5 and 15 absorbs the frames spent starting
    // and noticing a walk.
    EXPECT_GE(wait, 4.9) << pause;
    EXPECT_LE(wait, 15.1) << pause;
    ASSERT_GT(until(false), 0.0) << pause;
  }
}

TEST_F(InvaderBubbleTest, AfterWalkingIntoAnAuraALeaderMakesItsNextFourMovesWithoutAPause) {
  TwoGroups();
  // Set by hand to the value an aura gives, so no aura has to be crossed.
  first_->nonStopMovingCount = Invader::NON_STOP_MOVES_IN_AURA;
  for (int left = 3; left >= 0; --left) {
    // Reports a finished move. Each report uses up one of the four, giving 3, 2, 1 and 0, and the
    // move that brings the count to 0 still starts without a pause.
    Bubble(first_).OnRandomMoveMoved(nullptr);
    EXPECT_EQ(first_->nonStopMovingCount, left);
    // Two frames are far shorter than the shortest pause of 5 seconds, so walking by now means
    // that there was none.
    StepFrames(2);
    EXPECT_TRUE(first_->ObjectMovement()->IsMoving()) << left;
  }
  // The fifth stop pauses again.
  first_->ObjectMovement()->ForceStopMoving();
  Bubble(first_).OnRandomMoveMoved(nullptr);
  StepFrames(2);
  EXPECT_FALSE(first_->ObjectMovement()->IsMoving());
}

TEST_F(InvaderBubbleTest, ASnoozedBubbleStaysHiddenUntilItsOwnSnoozeRunsOut) {
  TwoGroups();
  auto& snoozes = Loaded().GetWorldData(0)->bubbleReductionInventory;
  // The snooze is keyed by the record id written as text, so "1" belongs to the first group only.
  snoozes.Add("1", BubbleReductionInventory::ReductionType::Invader, 600.0f);
  // Asking to show a snoozed bubble is not enough to bring it up.
  Bubble(first_).ShowBubble(true);
  Bubble(second_).ShowBubble(true);
  EXPECT_FALSE(Bubble(first_).IsShown());
  EXPECT_TRUE(Bubble(second_).IsShown());
  // Another kind, or another id, does not wake it.
  Bubble(first_).OnBubbleReductionTimeOutUID("1", BubbleReductionInventory::ReductionType::Boss);
  Bubble(first_).OnBubbleReductionTimeOutUID("2", BubbleReductionInventory::ReductionType::Invader);
  EXPECT_FALSE(Bubble(first_).IsShown());
  // The bubble comes back from the removal alone, with no second ShowBubble call and no frame in
  // between.
  snoozes.Remove("1", BubbleReductionInventory::ReductionType::Invader, true);
  EXPECT_TRUE(Bubble(first_).IsShown());
}

TEST_F(InvaderBubbleTest, ATapStopsTheGroupAndSetsUpItsFight) {
  TwoGroups();
  // The longest pause is 15 seconds, so 16 are enough for a walk to begin. The tap has to land on
  // a moving group to prove that it stops it.
  for (int frame = 0; frame < 16 * 60 && !first_->ObjectMovement()->IsMoving(); ++frame) StepFrames(1);
  ASSERT_TRUE(first_->ObjectMovement()->IsMoving());
  Bubble(first_).OnTap(TapObject(first_));
  EXPECT_FALSE(first_->ObjectMovement()->IsMoving());
  EXPECT_EQ(AutoBattler_Launch::invaderId, 1);
  ASSERT_TRUE(AutoBattler_Launch::opponentData.Get().has_value());
  // The launch data and the holder's setup, checked further down, must agree on the 3 opponents.
  EXPECT_EQ(AutoBattler_Launch::opponentData.Get()->opponentAmount, 3);
  EXPECT_TRUE(Scene_Modes::isFocusInvader);
  const AutoBattlerSetupData& setup = holder_->GetCurrentAutoBattlerSetupData();
  // Level 2 takes the second placement row.
  EXPECT_EQ(setup.maximumNormalUnit, 3);
  EXPECT_EQ(setup.maximumSpecialUnit, 1);
  EXPECT_EQ(setup.opponentAmount, 3);
  ASSERT_EQ(setup.rewardDatas.size(), 1u);
  EXPECT_EQ(setup.rewardDatas[0].amount, 12);
  // The stand place follows the leader to where it was tapped.
  const glm::vec3 here = first_->transform().Position();
  // The record began at (15, 0, 10), but the leader has walked since, so the saved place must have
  // been rewritten by the tap.
  const glm::vec3 saved = Records().GetData(1)->standPosition;
  EXPECT_NEAR(saved.x, here.x, 1e-4f);
  EXPECT_NEAR(saved.z, here.z, 1e-4f);
  // The first tap marks the hint done for good.
  const auto& done = Loaded().hintTutorialInventory.doneHintTypes;
  EXPECT_NE(std::find(done.begin(), done.end(), hint_tutorial::HintType::Invader), done.end());
}

TEST_F(InvaderBubbleTest, UntilTheFirstTapEveryBubbleShownBringsTheCameraAndAfterItNoneDoes) {
  // Created before the groups, so it is already there when their bubbles first appear.
  auto* camera = engine::GameObject::Create("Camera")->AddComponent<Camera_Lerp_To_Target>();
  TwoGroups();
  // Lets any glide from the opening finish, so that a glide seen later can only come from the
  // ShowBubble call under test.
  StepSeconds(2);
  ASSERT_FALSE(camera->IsGliding());
  for (Invader* leader : {first_, second_}) {
    Bubble(leader).ShowBubble(true);
    StepFrames(2);
    EXPECT_TRUE(camera->IsGliding());
    StepSeconds(2);
  }
  // Tapping one group settles it for both: the first group's bubble is shown next and must leave
  // the camera alone.
  Bubble(second_).OnTap(TapObject(second_));
  StepSeconds(2);
  ASSERT_FALSE(camera->IsGliding());
  Bubble(first_).ShowBubble(true);
  StepFrames(2);
  EXPECT_FALSE(camera->IsGliding());
}

TEST_F(InvaderBubbleTest, TapsOnAnotherBubbleOrOnALeaderWithoutARecordDoNothing) {
  TwoGroups();
  // Three wrong targets in turn: the other leader's tap object, the leader's own root object, and
  // null. Only the bubble's own tap object counts.
  Bubble(first_).OnTap(TapObject(second_));
  Bubble(first_).OnTap(&first_->gameObject());
  Bubble(first_).OnTap(nullptr);
  EXPECT_EQ(AutoBattler_Launch::invaderId, 0);
  EXPECT_FALSE(Scene_Modes::isFocusInvader);
  // The leader still stands on the map but has lost its record, so even a tap on the right object
  // finds nothing to fight.
  Records().Remove(1);
  Bubble(first_).OnTap(TapObject(first_));
  EXPECT_EQ(AutoBattler_Launch::invaderId, 0);
  EXPECT_FALSE(Scene_Modes::isFocusInvader);
  EXPECT_EQ(spawner_->Invaders().size(), 2u);
}

TEST_F(InvaderBubbleTest, ATapOnABeatenGroupSendsItOffAndDropsItsRecord) {
  TwoGroups();
  Records().GetData(2)->isDead = true;
  // The group is destroyed during this test, so a handle is kept that turns false then; the raw
  // pointer would be left dangling.
  engine::Handle<Invader> beaten(second_);
  Bubble(second_).OnTap(TapObject(second_));
  EXPECT_EQ(Records().GetData(2), nullptr);
  // The group leaves the spawner's list and the records at once, while its object lives on for a
  // while as it goes.
  EXPECT_EQ(spawner_->Invaders().size(), 1u);
  EXPECT_EQ(AutoBattler_Launch::invaderId, 0);
  // Ample time for the group to go and be destroyed.
  StepSeconds(120);
  EXPECT_FALSE(beaten);
}

}  // namespace
}  // namespace thornveil
