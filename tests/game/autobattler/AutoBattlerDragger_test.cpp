/*
 * Drives the drag of a fighter from its card to the battlefield and back, and checks three things
 * after a release: the unit lists, the cell taken and the amount left on the card. Most tests tap
 * a card to put the fighter in the finger and then hand the release point straight to
 * OnDragStopAt. The last one goes through injected touches instead, so it also covers how the
 * dragger follows the finger from frame to frame. Workers have to be added before the cards are
 * built, since the amounts checked later start from them.
 */
#include "game/autobattler/AutoBattlerDragger.hpp"

#include <gtest/gtest.h>

#include "engine/input/Input.hpp"
#include "game/autobattler/AutoBattler.hpp"
#include "game/presentation/input/RapidTapFix.hpp"
#include "tests/game/autobattler/fixtures/Placement_Cards.hpp"

namespace thornveil {
namespace {

using namespace engine;

// Two woodcutters are enough for two drops: the card's amount goes 2, 1, 0.
class AutoBattlerDraggerTest : public testing::Placement_Cards {
 protected:
  AutoBattlerDraggerTest() {
    AddWorkers(worker_group::Classes::Woodcutter, 2, 0);
    AddWorkers(worker_group::Classes::Commander, 1, 0);
    BuildCards();
  }
  // A card's fighter in the finger and let go at a screen point.
  bool DropFromCard(C character, glm::vec2 at) {
    Card(character)->Tap(false, nullptr);
    // False means the tap started no drag, which the callers turn into a test failure with
    // ASSERT_TRUE.
    if (!dragger_->IsDragging()) return false;
    dragger_->OnDragStopAt(at);
    return true;
  }
  // The placed fighter tapped on the field: it is in the finger again.
  void PickUp(WorkerSense& fighter) {
    // The timer is static and outlives a single tap; it is zeroed so that a pick-up soon after
    // another tap still counts.
    RapidTapFix::tapBlockTimer = 0.0f;
    AutoBattler* part = fighter.Body()->gameObject().GetComponentInChildren<AutoBattler>(true);
    // ASSERT_NE needs a function returning void, and a failure leaves this helper but not the test
    // that called it.
    ASSERT_NE(part, nullptr);
    part->OnAutoBattlerTap(&fighter.Body()->gameObject());
  }
  glm::vec2 CellPoint(const GameObject& cell) const { return ScreenOf(cell.transform().Position()); }
  glm::vec2 Corner() const { return {995.0f, 5.0f}; }  // far over the opponent's half
};

TEST_F(AutoBattlerDraggerTest, ACardsDropLandsOnTheNearestFreePlayerCellOrOverTheRowPlacesNothing) {
  struct Case {
    const char* what;
    bool overRow;
    std::size_t placed;
    int left;
  } cases[] = {
      {"far from any cell", false, 1, 1},
      {"over the cards", true, 1, 1},
      {"again on the field", false, 2, 0},
  };
  // The cases share one battle, so the numbers add up. The first drop places one of two fighters,
  // the second returns to the card and changes nothing, and the third places the last one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(DropFromCard(C::Woodcutter, c.overRow ? CardPoint(C::Karen) : Corner()));
    EXPECT_FALSE(dragger_->IsDragging());
    EXPECT_EQ(battle_->playerUnits.size(), c.placed);
    EXPECT_EQ(Card(C::Woodcutter)->amount, c.left);
  }
  for (const auto& unit : battle_->playerUnits) {
    ASSERT_TRUE(unit->myGrid);
    EXPECT_TRUE(battle_->IsPlayerGrid(unit->myGrid.Get())) << "the far corner lies over the opponent's cells";
  }
}

TEST_F(AutoBattlerDraggerTest, APickedUpFighterGoesBackToItsCardOverTheRowAndElsewhereStaysOffIt) {
  ASSERT_TRUE(DropFromCard(C::Woodcutter, Corner()));
  ASSERT_EQ(battle_->playerUnits.size(), 1u);
  // Picking up takes the unit off the player's list at once, before the release decides where it
  // goes.
  PickUp(*battle_->playerUnits[0]);
  ASSERT_TRUE(dragger_->IsDragging()) << "the tap on the field starts the card's drag";
  EXPECT_TRUE(battle_->playerUnits.empty());
  dragger_->OnDragStopAt(CardPoint(C::Woodcutter));
  EXPECT_EQ(Card(C::Woodcutter)->amount, 2) << "over the row it is back on its card";
  EXPECT_TRUE(battle_->playerUnits.empty());

  ASSERT_TRUE(DropFromCard(C::Woodcutter, Corner()));
  StepFrames(1);
  PickUp(*battle_->playerUnits[0]);
  // Aimed at a given cell, unlike the corner drops, so the exact cell can be checked below.
  dragger_->OnDragStopAt(CellPoint(*field_.player[1]));
  ASSERT_EQ(battle_->playerUnits.size(), 1u) << "placed again";
  EXPECT_EQ(battle_->playerUnits[0]->myGrid.Get(), field_.player[1]);
  EXPECT_EQ(Card(C::Woodcutter)->amount, 1) << "a fighter moved on the field changes no card";
}

TEST_F(AutoBattlerDraggerTest, ALockedLineUpTakesAReleaseOverTheRowAsOnTheField) {
  holder_->SetupAutoBattler("", "", 2, 1, 3, 3, {{CurrencyType::Wood, 0, "chest_1", ""}}, 0);
  battle_->_currentStage = 1;
  // Guards the set-up: without the lock, the same release would put the fighter back on its card,
  // as in the tests above.
  ASSERT_TRUE(battle_->IsChangeUnitLocked());
  ASSERT_TRUE(DropFromCard(C::Woodcutter, CardPoint(C::Karen)));
  EXPECT_EQ(battle_->playerUnits.size(), 1u);
  EXPECT_EQ(Card(C::Woodcutter)->amount, 1);
}

TEST_F(AutoBattlerDraggerTest, InTrainingAFighterDroppedOnAnOpponentCellFightsForTheOpponent) {
  AutoBattlerController::isTrainingGround = true;
  ASSERT_TRUE(DropFromCard(C::Woodcutter, CellPoint(*field_.opponent[0])));
  EXPECT_TRUE(battle_->playerUnits.empty());
  ASSERT_EQ(battle_->opponentUnits.size(), 1u);
  EXPECT_EQ(battle_->opponentUnits[0]->myGrid.Get(), field_.opponent[0]);
  // The second woodcutter, with the training flag still set, shows that the cell under the finger
  // picks the side.
  ASSERT_TRUE(DropFromCard(C::Woodcutter, CellPoint(*field_.player[0])));
  EXPECT_EQ(battle_->playerUnits.size(), 1u) << "a player cell keeps the player's side";
}

TEST_F(AutoBattlerDraggerTest, ThePictureStartsAtTheFingerAndFromTheNextFrameFollows95PxAbove) {
  const Image* picture = dragger_->_image.Get();
  const auto center = [picture] { return RectTransform::Of(picture->gameObject())->ScreenRect().Center(); };
  const glm::vec2 press{300.0f, 600.0f};
  Input::InjectTouch(0, press, TouchPhase::Began);
  // The injected touch needs a frame to be taken in before the tap, or the picture would have no
  // finger position to start from.
  StepFrames(1);
  Card(C::Woodcutter)->Tap(false, nullptr);
  ASSERT_TRUE(picture->gameObject().ActiveSelf());
  EXPECT_EQ(center(), press);
  StepFrames(1);
  // Screen y grows downwards, so "above" is a subtraction: with the 95 px of the test's name, a
  // press at y 600 puts the centre at 505.
  EXPECT_EQ(center(), press - glm::vec2(0.0f, AutoBattlerDragger::DRAG_OFFSET));
  const glm::vec2 moved{420.0f, 380.0f};
  Input::InjectTouch(0, moved, TouchPhase::Moved);
  StepFrames(1);
  EXPECT_EQ(center(), moved - glm::vec2(0.0f, AutoBattlerDragger::DRAG_OFFSET));
  // Here the release comes from the touch itself, with no direct call to OnDragStopAt.
  Input::InjectTouch(0, moved, TouchPhase::Ended);
  StepFrames(1);
  EXPECT_FALSE(dragger_->IsDragging());
  EXPECT_FALSE(picture->gameObject().ActiveSelf());
  EXPECT_EQ(battle_->playerUnits.size(), 1u) << "the finger let go over the field places the fighter";
}

}  // namespace
}  // namespace thornveil
