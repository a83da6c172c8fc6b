/*
 * Checks when and in what order waiting worker groups are tapped automatically. Tests offer
 * requests on the groups' bubbles, raise the request panel's showing and hiding themselves, and
 * step time while the fixture records each opened request with its frame. Most hold the panel up
 * first, which lets the queue fill and be read before any tap empties it.
 */
#include "game/king/Auto_Order_List.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/king/Auto_Order_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using C = worker_group::Classes;

class AutoOrderListTest : public testing::AutoOrderScene {
 protected:
  // Copies the live queue as plain pointers, oldest first, for comparison with an expected order.
  std::vector<Auto_Order*> Queue() const {
    std::vector<Auto_Order*> out;
    for (const auto& h : list_->_autoOrders) out.push_back(h.Get());
    return out;
  }
  // Frames until the opened count reaches n, or -1 when it does not within the limit.
  int FramesUntilOpened(std::size_t n, int limit = 600) {
    // Steps before it looks, so the smallest result is 1, even when the count was reached already.
    // Time must pass through Frames or Seconds, since those also advance the frame number stored
    // with each opened request. At 60 frames a second the default limit is 10 s.
    for (int f = 1; f <= limit; ++f) {
      Frames(1);
      if (opened_.size() >= n) return f;
    }
    return -1;
  }
};

TEST_F(AutoOrderListTest, WaitingGroupsAreTappedOnePerSecondInTheOrderTheirBubblesAppeared) {
  Worker_Group* a = Group(C::Woodcutter);
  Worker_Group* b = Group(C::Miner);
  Worker_Group* c = Group(C::Harvester);
  // The panel is up while the bubbles appear, so the queue can be read before any tap.
  Request_Panel::onPanelActive.Raise(true);
  Offer(a);
  Frames(10);
  Offer(c);
  Frames(10);
  // It must neither add a second entry nor move the group back: the queue stays a, c, b.
  Offer(a);  // a second offer while queued
  Offer(b);
  Seconds(2);
  EXPECT_EQ(Queue(), (std::vector<Auto_Order*>{AutoOrderOf(a), AutoOrderOf(c), AutoOrderOf(b)}));
  EXPECT_TRUE(opened_.empty()) << "nobody is tapped while the request panel shows";

  Request_Panel::onPanelActive.Raise(false);
  const int first = FramesUntilOpened(1);
  // Two seconds are 2 * 60 = 120 frames; the upper bound leaves three frames of slack.
  EXPECT_GE(first, 120) << "the first tap waits two seconds after the panel closed";
  EXPECT_LE(first, 123);
  ASSERT_GT(FramesUntilOpened(3), 0);
  // Extra time after the third tap, in which a group tapped twice would show up as a fourth entry.
  Seconds(5);
  EXPECT_EQ(OpenedGroups(), (std::vector<Worker_Group*>{a, c, b})) << "each once, oldest first";
  for (std::size_t i = 1; i < opened_.size(); ++i) {
    const int gap = opened_[i].frame - opened_[i - 1].frame;
    EXPECT_GE(gap, 60) << "one tap per second of game time";
    EXPECT_LE(gap, 62);
  }
  for (const auto& o : opened_) EXPECT_TRUE(o.isAutoTap);
  EXPECT_TRUE(Queue().empty());
}

TEST_F(AutoOrderListTest, ThePanelOpeningHoldsTheTapsAndTheNextComesTwoSecondsAfterItCloses) {
  Worker_Group* a = Group(C::Woodcutter);
  Worker_Group* b = Group(C::Miner);
  Offer(a);
  Offer(b);
  ASSERT_GT(FramesUntilOpened(1), 0);
  // The tapped request's panel shows for a while.
  Request_Panel::onPanelActive.Raise(true);
  // Long enough for the second group's turn to come several times over, so a count still at 1
  // shows that the open panel holds it back.
  Seconds(6);
  EXPECT_EQ(opened_.size(), 1u);
  Request_Panel::onPanelActive.Raise(false);
  const int next = FramesUntilOpened(2);
  EXPECT_GE(next, 120);
  EXPECT_LE(next, 123);
  EXPECT_EQ(OpenedGroups(), (std::vector<Worker_Group*>{a, b}));
}

TEST_F(AutoOrderListTest, SwitchingAutomaticOrdersOffLeavesNobodyQueuedOrTapped) {
  struct Row {
    const char* what;
    bool raiseDeveloperToggle;
    bool emptyAtOnce;
  };
  const Row rows[] = {
      {"the tuning value alone: the queue goes at the next tap attempt", false, false},
      {"the developer toggle: every group leaves the queue", true, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    opened_.clear();
    Request_Panel::onPanelActive.Raise(true);
    Worker_Group* a = Group(C::Woodcutter);
    Worker_Group* b = Group(C::Miner);
    Offer(a);
    // A bubble has to show for a second before its group is queued. After 1.5 s the first group is
    // in, while the second has waited only 10 frames, so the queue holds exactly one.
    Seconds(1.5);
    Offer(b);  // still waiting for its second when ordering stops
    Frames(10);
    ASSERT_EQ(Queue().size(), 1u);
    Setting().isAutomaticOrder = false;
    if (r.raiseDeveloperToggle) Debugger::onAutoOrder().Raise(false);
    EXPECT_EQ(Queue().empty(), r.emptyAtOnce);
    Request_Panel::onPanelActive.Raise(false);
    // Covers the two-second wait after closing and the tap attempt after it, at which the first
    // row's queue is dropped.
    Seconds(6);
    EXPECT_TRUE(Queue().empty());
    EXPECT_TRUE(opened_.empty());
    // The next row needs ordering on again and only its own groups in the world.
    Setting().isAutomaticOrder = true;
    Destroy(&a->gameObject());
    Destroy(&b->gameObject());
    Frames(1);
  }
}

TEST_F(AutoOrderListTest, TheDeveloperToggleTurnedBackOnQueuesTheGroupsWhoseBubblesShow) {
  Worker_Group* shown = Group(C::Woodcutter);
  Worker_Group* idle = Group(C::Miner);
  Request_Panel::onPanelActive.Raise(true);
  Offer(shown);
  Setting().isAutomaticOrder = false;
  Debugger::onAutoOrder().Raise(false);
  Seconds(2);
  ASSERT_TRUE(Queue().empty());
  Setting().isAutomaticOrder = true;
  Debugger::onAutoOrder().Raise(true);
  Request_Panel::onPanelActive.Raise(false);
  ASSERT_GT(FramesUntilOpened(1), 0);
  // Time for a wrongly queued idle group to be tapped as well, were it in the queue.
  Seconds(3);
  EXPECT_EQ(OpenedGroups(), (std::vector<Worker_Group*>{shown})) << "a group without a bubble waits for its offer";
  (void)idle;
}

TEST_F(AutoOrderListTest, AGroupDestroyedWhileQueuedIsDroppedWithoutATap) {
  Worker_Group* gone = Group(C::Woodcutter);
  Worker_Group* stays = Group(C::Miner);
  Request_Panel::onPanelActive.Raise(true);
  Offer(gone);
  Offer(stays);
  // Past the one-second wait, so both groups are queued before one of them is destroyed.
  Seconds(1.5);
  ASSERT_EQ(Queue().size(), 2u);
  Destroy(&gone->gameObject());
  Frames(1);
  Request_Panel::onPanelActive.Raise(false);
  Seconds(6);
  // The destroyed group stood first in the queue, so this also shows that its entry does not block
  // the one behind it.
  EXPECT_EQ(OpenedGroups(), (std::vector<Worker_Group*>{stays}));
  EXPECT_TRUE(Queue().empty());
}

}  // namespace
}  // namespace thornveil
