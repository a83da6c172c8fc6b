// A farm's plots worked as one group: which stage the group works next, which plots that means,
// and a hit landing on every plot.
#include "game/world/Object_Resources_Group.hpp"

#include <gtest/gtest.h>

#include "game/world/Object_Resources_Clean_Detector.hpp"
#include "game/world/Zone.hpp"
#include "tests/game/world/Node_Fixture.hpp"

namespace thornveil {
namespace {

using worker_group::Classes;

// Plots of known damage are put under an Object_Resources_Group to check which stage it targets,
// which plots it picks, how a shared hit lands and when the ground counts as clear. Plots makes
// and damages the nodes, and Group then lists them. The link from a plot back to its group is left
// to the zone event, which one test raises itself.
class PlotGroupTest : public testing::NodeScene {
 protected:
  // Plots of three stages of 5 hits each and a stump of 2, at the given damage.
  std::vector<Object_Resources*> Plots(std::vector<float> damage) {
    // Damage reads directly as a stage: 0 is stage 0, 5 is stage 1, 10 is stage 2, and 15 is a
    // dead plot.
    auto* data = Data({{5, 0}, {5, 0}, {5, 0}, {2, 0}});
    std::vector<Object_Resources*> out;
    for (std::size_t i = 0; i < damage.size(); ++i) {
      auto* plot = Node(Classes::Woodcutter, data, {3.0f * static_cast<float>(i), 0, 20});
      if (damage[i] > 0) plot->Gathering(damage[i], nullptr, false);
      out.push_back(plot);
    }
    return out;
  }
  Object_Resources_Group* Group(const std::vector<Object_Resources*>& plots, bool sameTier = true) {
    auto* group = engine::GameObject::Create("Farm")->AddComponent<Object_Resources_Group>();
    group->isUseSameTier = sameTier;
    for (auto* p : plots) group->resources.emplace_back(p);
    return group;
  }
};

TEST_F(PlotGroupTest, TheGroupWorksThePlotsAtTheLowestStandingStage) {
  struct Case {
    std::vector<float> damage;
    int target;
    std::vector<int> toWork;
  } cases[] = {
      {{10, 5, 5, 15}, 1, {1, 2}},  // stages 2, 1, 1 and a dead plot
      {{0, 10, 0}, 0, {0, 2}},
      {{15, 15}, -1, {}},  // nothing standing
  };
  // Dead plots are left out both of the minimum and of the work list. In the second case the
  // stages are 0, 2 and 0, so the target is 0 and plot 1 has to wait; with only dead plots the
  // target is -1.
  for (const auto& c : cases) {
    auto plots = Plots(c.damage);
    auto* group = Group(plots);
    group->SetupLowestState();
    EXPECT_EQ(group->TargetFarmingTier(), c.target);
    std::vector<Object_Resources*> expected;
    for (int i : c.toWork) expected.push_back(plots[static_cast<std::size_t>(i)]);
    EXPECT_EQ(group->GetResourcesToWork(), expected);
  }
}

TEST_F(PlotGroupTest, AHitLandsOnEveryPlotDeadOnesToo) {
  auto plots = Plots({10, 5, 5, 15});
  auto* group = Group(plots);
  group->HitAll(2, nullptr);
  std::vector<float> after;
  for (auto* p : plots) after.push_back(p->Damage());
  EXPECT_EQ(after, (std::vector<float>{12, 7, 7, 17}));
  // The full amount is 4 plots of 15, stumps not counted, and the dead plot adds all of its 17: 43
  // / 60, about 0.72.
  EXPECT_FLOAT_EQ(group->GetFillAmount(), (12 + 7 + 7 + 17) / 60.0f);
}

TEST_F(PlotGroupTest, OnlyAGroupOfOneTierLinksItsPlotsAtTheFirstZoneEvent) {
  auto linked = Plots({5, 0});
  auto* same = Group(linked, true);
  auto loose = Plots({0});
  auto* other = Group(loose, false);
  Zone::onZoneInitialized().Raise();
  EXPECT_EQ(linked[0]->_resourceGroup.Get(), same);
  EXPECT_EQ(linked[1]->_resourceGroup.Get(), same);
  EXPECT_EQ(same->TargetFarmingTier(), 0);
  EXPECT_FALSE(loose[0]->_resourceGroup);
  // Still -1, the value of a group whose target was never set up.
  EXPECT_EQ(other->TargetFarmingTier(), -1);
  // Linked once: a later zone event leaves the target the hit cycle set.
  same->TargetFarmingTier(2);
  Zone::onZoneInitialized().Raise();
  EXPECT_EQ(same->TargetFarmingTier(), 2);
}

TEST_F(PlotGroupTest, StumpsAreClearWhenNoPlotsSiteHasAnUncleanedNodeOnItsGround) {
  auto plots = Plots({0, 0});
  auto* group = Group(plots);
  // Fifteen damage fells this node but leaves its stump uncleaned.
  auto* stump = Plots({15})[0];
  auto* detector = plots[1]->gameObject().AddComponent<Object_Resources_Clean_Detector>();
  plots[1]->object_Resources_Clean_Detector = detector;
  EXPECT_TRUE(group->IsStumpClear()) << "nothing listed";
  // One uncleaned stump under a single plot is enough to block the whole group.
  detector->_stumps.emplace_back(stump);
  EXPECT_FALSE(group->IsStumpClear());
  stump->Cleaning(99, nullptr, false);
  EXPECT_TRUE(group->IsStumpClear());
}

}  // namespace
}  // namespace thornveil
