// The world's stumps: felled gathering nodes register, cleaned ones leave, and whether a stump
// is left for a cleaning request.
#include "game/world/StumpController.hpp"

#include <gtest/gtest.h>

#include "tests/game/world/Node_Fixture.hpp"

namespace thornveil {
namespace {

using worker_group::Classes;

class StumpTest : public testing::NodeScene {};

TEST_F(StumpTest, AStumpIsOnOfferUntilItIsTakenOrCannotBeWorked) {
  enum class Then { Nothing, Marked, CannotBeAttacked, Cleaned };
  struct Case {
    const char* what;
    Then then;
    bool any, free;
  } cases[] = {
      {"standing stump", Then::Nothing, true, true},
      {"marked by a group", Then::Marked, true, false},
      {"cannot be attacked", Then::CannotBeAttacked, true, false},
      {"cleaned", Then::Cleaned, false, false},
  };
  auto* data = Data({{5, 1}, {5, 1}, {5, 1}, {2, 0}});
  for (const auto& c : cases) {
    EXPECT_FALSE(stumps_->IsHadStump(false)) << c.what;
    auto* tree = Node(Classes::Woodcutter, data, {4, 0, 7});
    tree->Gathering(99, nullptr, false);
    ASSERT_TRUE(stumps_->IsListed(tree)) << c.what;
    switch (c.then) {
      case Then::Nothing:
        break;
      case Then::Marked:
        tree->IsMarked(true);
        break;
      case Then::CannotBeAttacked:
        tree->IsCannotBeAttack(true);
        break;
      case Then::Cleaned:
        tree->Cleaning(99, nullptr, false);
        break;
    }
    EXPECT_EQ(stumps_->IsHadStump(false), c.any) << c.what;
    EXPECT_EQ(stumps_->IsHadStump(true), c.free) << c.what;
    engine::Destroy(&tree->gameObject());
    StepFrames(1);
  }
}

TEST_F(StumpTest, EachStumpIsAnnouncedOnce) {
  std::vector<Object_Resources*> added;
  subscriptions_ += StumpController::onAddStump().Subscribe([&](Object_Resources* n) { added.push_back(n); });
  auto* tree = Node(Classes::Woodcutter, Data({{5, 1}, {5, 1}, {5, 1}, {2, 0}}), {4, 0, 7});
  tree->Gathering(99, nullptr, false);
  // A redraw of the dead node (a load, a catch-up) registers it again: still one entry.
  tree->VisualizeSprite();
  EXPECT_EQ(added, std::vector<Object_Resources*>{tree});
  EXPECT_EQ(stumps_->Stumps().size(), 1u);
}

}  // namespace
}  // namespace thornveil
