/*
 * Checks how Need_More_Land proposes building sites to builders. A proposal walks the rows of the
 * build order for a free site and keeps builder and site together as a pair, so that asking again
 * gives the same site and no other builder gets it. The pair ends when the order is accepted, the
 * builder is gone or cycling drops it. Row, Slot and Builder come from the shared fixture, and
 * slots of one kind are expected back in the order they were made.
 */
#include "game/buildings/Need_More_Land.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/king/Deck_Step_Runner.hpp"
#include "game/king/King.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "tests/game/buildings/Build_Order_Fixture.hpp"

namespace thornveil {
namespace {

using build_order_fixture::BT;
using build_order_fixture::DT;
using NeedMoreLandTest = build_order_fixture::BuildOrderTest;

TEST_F(NeedMoreLandTest, TwoBuildersGetTwoSitesAndEachKeepsItsOwnUntilAnOrderIsAccepted) {
  Row(BT::Building);
  Row(BT::Building);
  Row(BT::Building);
  Object_Resources* a = Slot(BT::Building);
  Object_Resources* b = Slot(BT::Building);
  Object_Resources* c = Slot(BT::Building);
  Worker* first = Builder("first");
  Worker* second = Builder("second");
  EXPECT_EQ(land_->GetTargetToBuilt(first, true), a);
  EXPECT_EQ(land_->GetTargetToBuilt(second, true), b);
  EXPECT_EQ(land_->GetTargetToBuilt(first, false), a);
  EXPECT_EQ(land_->GetTargetToBuilt(second, true), b);
  EXPECT_TRUE(land_->IsBuilderInList(first));
  EXPECT_EQ(land_->TargetedList(), (std::vector<Object_Resources*>{a, b}));
  a->IsMarked(true);  // the first builder's order was accepted
  EXPECT_EQ(land_->GetTargetToBuilt(first, true), c);
  EXPECT_EQ(land_->GetTargetToBuilt(second, true), b);
  // By now a is marked and b and c belong to pairs, so a third builder finds nothing.
  EXPECT_EQ(land_->GetTargetToBuilt(Builder("third"), true), nullptr) << "no site left";
  EXPECT_EQ(land_->Pairs().size(), 2u) << "a builder without a site keeps no pair";
}

TEST_F(NeedMoreLandTest, AProposalLooksAheadToLaterRowsOfOtherKinds) {
  Row(BT::Farm);
  Row(BT::Building);
  Object_Resources* farm = Slot(BT::Farm, DT::Wood, 500.0f);  // beyond the explored distance
  Object_Resources* house = Slot(BT::Building);
  // The order still stands at the farm row, so the house comes from looking past that row, not
  // from the row being finished.
  ASSERT_EQ(BuildOrderController::GetCurrentOrderIndex(), 0);
  EXPECT_EQ(land_->GetTargetToBuilt(Builder("b"), true), house);
  (void)farm;
}

TEST_F(NeedMoreLandTest, WithCyclingAStoneProposalIsDroppedEachTimeTheStepAsks) {
  Row(BT::Decoration);
  Row(BT::Statue);
  UnlockMiner();
  Store(CurrencyType::Stone, 50);
  Settings().chanceToBuildStoneOrMarbleDecoration = 1.0f;
  Object_Resources* stone = Slot(BT::Decoration, DT::Stone);
  Object_Resources* statue = Slot(BT::Statue, DT::Stone);
  // Both flags are needed for a drop; each of the other two rows lacks one.
  struct Case {
    bool cycling;
    bool isRemoveNotWood;
    bool dropped;
  };
  for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
    SCOPED_TRACE(std::to_string(c.cycling) + std::to_string(c.isRemoveNotWood));
    Settings().isBuilderCanCyclingRequest = c.cycling;
    Worker* w = Builder("w");
    Worker* s = Builder("s");
    ASSERT_EQ(land_->GetTargetToBuilt(w, c.isRemoveNotWood), stone);
    ASSERT_EQ(land_->GetTargetToBuilt(s, c.isRemoveNotWood), statue);
    const std::size_t before = land_->Pairs().size();
    // Asked again: a dropped stone proposal comes back from the walk, as the last pair.
    EXPECT_EQ(land_->GetTargetToBuilt(w, c.isRemoveNotWood), stone);
    EXPECT_EQ(land_->GetTargetToBuilt(s, c.isRemoveNotWood), statue) << "a statue is never cycled";
    EXPECT_EQ(land_->Pairs().size(), before);
    // The pairs start as w, s. A dropped w is added again behind s, so being last is the only
    // trace of the drop, since site and pair count stay the same.
    EXPECT_EQ(land_->Pairs().back().worker.Get() == w, c.dropped);
    // Gone builders free their sites for the next case.
    Destroy(&w->gameObject());
    Destroy(&s->gameObject());
    StepFrames(1);
  }
}

TEST_F(NeedMoreLandTest, EverythingBuiltOrAnEmptyOrderGivesNoSite) {
  EXPECT_EQ(land_->GetTargetToBuilt(Builder("early"), true), nullptr) << "an empty order";
  Row(BT::Building);
  Build(Slot(BT::Building));
  Build(Slot(BT::Building));
  // Index 1 lies past the only row, which is how a finished order shows itself.
  EXPECT_EQ(BuildOrderController::GetCurrentOrderIndex(), 1);
  EXPECT_EQ(land_->GetTargetToBuilt(Builder("late"), true), nullptr);
  EXPECT_TRUE(land_->Pairs().empty());
}

TEST_F(NeedMoreLandTest, APairWhoseBuilderIsGoneIsDroppedAndFreesItsSite) {
  Row(BT::Building);
  Object_Resources* site = Slot(BT::Building);
  Worker* gone = Builder("gone");
  ASSERT_EQ(land_->GetTargetToBuilt(gone, true), site);
  Destroy(&gone->gameObject());
  StepFrames(1);
  EXPECT_EQ(land_->GetTargetToBuilt(Builder("next"), true), site);
  EXPECT_EQ(land_->Pairs().size(), 1u);
}

// No row is added, so this lookup depends on the site alone and not on the build order.
TEST_F(NeedMoreLandTest, ASpecificSiteIsFoundByUidUnlessBuilt) {
  Object_Resources* a = Slot(BT::Building);
  Object_Resources* b = Slot(BT::Building);
  Build(b);
  EXPECT_EQ(Need_More_Land::GetSpecificTargetToBuilt(a->UID()), a);
  EXPECT_EQ(Need_More_Land::GetSpecificTargetToBuilt(b->UID()), nullptr);
  EXPECT_EQ(Need_More_Land::GetSpecificTargetToBuilt("nowhere"), nullptr);
}

TEST_F(NeedMoreLandTest, TheRequestLoopAsksThroughItsHooksWhileTheComponentLives) {
  Row(BT::Building);
  Object_Resources* site = Slot(BT::Building);
  Worker* w = Builder("w");
  ASSERT_TRUE(static_cast<bool>(Deck_Step_Runner::getTargetToBuilt.Get()));
  EXPECT_EQ(Deck_Step_Runner::getTargetToBuilt(w), site);
  // The builder already holds a pair from the call before, so this second hook must give the same
  // site.
  EXPECT_EQ(Worker_Group_Hover::getTargetToBuilt(w, false), site);
  EXPECT_TRUE(Worker_Group_Hover::isBuilderInList(w));
  EXPECT_EQ(King::getPriorityTargetForCutterClasses(), site);
  Destroy(land_);
  StepFrames(1);
  // The hooks are static and outlive the component, so they must be emptied with it, or a later
  // call would reach a destroyed object.
  EXPECT_FALSE(static_cast<bool>(Deck_Step_Runner::getTargetToBuilt.Get()));
  EXPECT_FALSE(static_cast<bool>(Worker_Group_Hover::isBuilderInList.Get()));
}

}  // namespace
}  // namespace thornveil
