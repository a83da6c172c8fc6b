/*
 * Feeds trigger contacts by hand to a claimer and checks which battlefield cells it holds and how
 * they are coloured. Entering a cell marks it as used in the battle and recolours it; leaving it,
 * or destroying the claimer, undoes both. The colour depends on the claimer's side and the
 * battle's state, and without a battle only the colours are left.
 */
#include "game/autobattler/AutoBattlerSlotClaimer.hpp"

#include <gtest/gtest.h>

#include "game/autobattler/AutoBattlerController.hpp"
#include "tests/game/autobattler/fixtures/Small_Battlefield.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using F = testing::Small_Battlefield;

class AutoBattlerSlotClaimerTest : public testing::EngineTest {
 protected:
  // The field is built as a member before this body runs. The reset makes sure that the claims a
  // test counts are its own.
  AutoBattlerSlotClaimerTest() { field_.battle->ResetGridClaimStatus(); }
  AutoBattlerSlotClaimer* Claimer(bool isPlayer) {
    auto* claimer = GameObject::Create("SlotClaimer")->AddComponent<AutoBattlerSlotClaimer>();
    claimer->isPlayer = isPlayer;
    return claimer;
  }
  F field_;
};

// Placement is the one state tested that swaps the colours: a player's covered cell is light then
// and dark in battle, and an opponent's is the reverse.
TEST_F(AutoBattlerSlotClaimerTest, ACoveredCellIsClaimedAndTakesItsSidesColourByTheState) {
  using State = AutoBattlerController::State;
  struct Case {
    bool isPlayer;
    State state;
    glm::vec4 covered, left;
  } cases[] = {
      {true, State::Placement, F::LIGHT, F::DARK}, {false, State::Placement, F::DARK, F::LIGHT},
      {true, State::Battle, F::DARK, F::LIGHT},    {false, State::Battle, F::LIGHT, F::DARK},
      {true, State::None, F::DARK, F::LIGHT},      {false, State::Ending, F::LIGHT, F::DARK},
  };
  // One opponent's cell serves both sides, which shows that the claimer's side picks the colour,
  // not the cell's.
  GameObject* cell = field_.opponent[1];
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "player " << c.isPlayer << " state " << static_cast<int>(c.state));
    field_.battle->_currentState = c.state;
    AutoBattlerSlotClaimer* claimer = Claimer(c.isPlayer);
    claimer->OnTriggerEnter(F::Trigger(cell));
    // The repeated contact must not add a second entry, so one exit is enough to free the cell.
    claimer->OnTriggerEnter(F::Trigger(cell));
    EXPECT_FALSE(field_.battle->IsGridUsable(cell));
    EXPECT_EQ(claimer->Slots().size(), 1u);
    EXPECT_EQ(F::Normal(cell), c.covered);
    claimer->OnTriggerExit(F::Trigger(cell));
    EXPECT_TRUE(field_.battle->IsGridUsable(cell));
    EXPECT_TRUE(claimer->Slots().empty());
    EXPECT_EQ(F::Normal(cell), c.left);
  }
}

TEST_F(AutoBattlerSlotClaimerTest, OtherCollidersAreIgnored) {
  AutoBattlerSlotClaimer* claimer = Claimer(true);
  GameObject* other = GameObject::Create("Worker");
  other->SetTag("Worker");
  claimer->OnTriggerEnter(*other->AddComponent<BoxCollider>());
  EXPECT_TRUE(claimer->Slots().empty());
  EXPECT_TRUE(field_.battle->UsedGrids().empty());
}

TEST_F(AutoBattlerSlotClaimerTest, DestroyFreesAndRecoloursEveryCellAndRemovesTheClaimer) {
  field_.battle->_currentState = AutoBattlerController::State::Battle;
  AutoBattlerSlotClaimer* claimer = Claimer(false);
  for (GameObject* cell : field_.opponent) claimer->OnTriggerEnter(F::Trigger(cell));
  EXPECT_EQ(field_.battle->UsedGrids().size(), 3u);
  // Taken before the destruction, because the raw pointer may not be used once the object is gone.
  Handle<GameObject> object(&claimer->gameObject());
  claimer->Destroy();
  EXPECT_TRUE(field_.battle->UsedGrids().empty());
  for (GameObject* cell : field_.opponent) EXPECT_EQ(F::Normal(cell), F::DARK) << "an opponent's cell, left in battle";
  StepFrames(1);
  EXPECT_FALSE(object) << "the claimer's object is gone";
}

TEST_F(AutoBattlerSlotClaimerTest, WithoutABattleOnlyTheColoursChange) {
  Destroy(field_.root);
  StepFrames(1);
  GameObject* cell = GameObject::Create("Cell");
  cell->SetTag("AutoBattlerSlot");
  auto* red = cell->AddComponent<Red_Sprite>();
  auto* slot = cell->AddComponent<AutoBattlerSlot>();
  slot->_redSprite = red;
  slot->_lightColor = F::LIGHT;
  AutoBattlerSlotClaimer* claimer = Claimer(true);
  claimer->OnTriggerEnter(*cell->AddComponent<BoxCollider>());
  // A player's claimer gives the light colour here, as it does during placement.
  EXPECT_EQ(red->NormalColor(), F::LIGHT) << "no battle: not active";
}

}  // namespace
}  // namespace thornveil
