/*
 * Steps a scene in which worker groups offer requests, and watches when their automatic orders
 * enter the shared list and what a tap on one does. Raising onPanelActive with true holds taps
 * back, so the first test can read the queue as it fills; the second raises it with false to let a
 * tap through to the bubble, which opened_ records. The setting in force when a group is created
 * decides whether its order takes part.
 */
#include "game/king/Auto_Order.hpp"

#include <gtest/gtest.h>

#include "tests/game/king/Auto_Order_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using C = worker_group::Classes;

class AutoOrderTest : public testing::AutoOrderScene {};

TEST_F(AutoOrderTest, AnOfferedRequestJoinsTheListASecondLaterOnlyForGroupsTakingPart) {
  struct Row {
    const char* what;
    bool settingAtCreation;
    bool queued;
  };
  const Row rows[] = {
      {"made while automatic ordering is on", true, true},
      {"made while it is off, switched on later without the toggle", false, false},
  };
  Request_Panel::onPanelActive.Raise(true);  // no taps: the queue is read as it fills
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Setting().isAutomaticOrder = r.settingAtCreation;
    Worker_Group* g = Group(C::Woodcutter);
    Setting().isAutomaticOrder = true;
    Offer(g);
    // At 60 frames a second, 55 frames are about 0.92 s, short of the one-second wait, and the 10
    // after them reach 1.08 s.
    Frames(55);
    EXPECT_FALSE(list_->Contains(AutoOrderOf(g))) << "not before its second";
    Frames(10);
    EXPECT_EQ(list_->Contains(AutoOrderOf(g)), r.queued);
  }
}

TEST_F(AutoOrderTest, ATapIsAnAutomaticTapOnTheBubbleAndWaitsOutTheShownPanel) {
  Worker_Group* g = Group(C::Miner);
  Offer(g);
  Request_Panel::onPanelActive.Raise(true);
  AutoOrderOf(g)->Tap();
  EXPECT_TRUE(opened_.empty());
  Request_Panel::onPanelActive.Raise(false);
  AutoOrderOf(g)->Tap();
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0].group, g);
  EXPECT_TRUE(opened_[0].isAutoTap);
  AutoOrderOf(g)->Tap();
  EXPECT_EQ(opened_.size(), 1u) << "the answered bubble is down: nothing left to tap";

  // An order on an object without a group has no bubble to tap and joins nothing.
  auto* lone = GameObject::Create("Lone")->AddComponent<Auto_Order>();
  EXPECT_EQ(lone->WorkerGroupHover(), nullptr);
  lone->Tap();
  lone->OnAutoOrderToggle(true);
  Seconds(2);
  EXPECT_EQ(opened_.size(), 1u);
  EXPECT_FALSE(list_->Contains(lone));
}

}  // namespace
}  // namespace thornveil
