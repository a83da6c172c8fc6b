#include "game/units/Wandering_Worker.hpp"

#include <gtest/gtest.h>

#include "game/visitors/Worker_Wiseman.hpp"
#include "game/world/Fog_Of_War_Revealer.hpp"
#include "tests/game/units/Wandering_Worker_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using C = worker_group::Classes;

class WanderingWorkerSpawnTest : public testing::WanderingWorkerTest {};

// Normal job seekers come only to the first world and only while it has fewer than two workers;
// the king then lets no further job seeker come.
TEST_F(WanderingWorkerSpawnTest, NormalJobSeekersComeOnlyToTheFirstWorldBelowTwoWorkers) {
  struct Case {
    int world;
    int workers;
    bool usable;
  };
  const Case cases[] = {{0, 0, true},  {0, 1, true},  {0, 2, false}, {0, 7, false},
                        {1, 0, false}, {1, 1, false}, {2, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "world " << c.world << ", " << c.workers << " workers");
    save_.InitializeWorldData(c.world, 0);
    save_.currentWorld = c.world;
    save_.GetWorldData(c.world)->save_Workers.datas.clear();
    for (int i = 0; i < c.workers; ++i)
      save_.GetWorldData(c.world)->save_Workers.AddWorker(C::Woodcutter, std::to_string(i), "G", false, "", false,
                                                          false, worker_group::SubClasses::None);
    EXPECT_EQ(Wandering_Worker::IsNormalWanderingWorkerSpawnUsable(), c.usable);
    EXPECT_EQ(king_->IsWanderingWorkerSpawnable(), c.usable);
  }
}

// A resource wiseman is made by the king in the wiseman holder, stops uncovering fog, takes up
// his visit with a reward, walks to a free spot near the throne and gets his bubble 2 above him.
TEST_F(WanderingWorkerSpawnTest, AWisemanWalksToAFreeSpotAndGetsHisBubbleOverHim) {
  wisemen_->ForceSpawnWiseman();
  ASSERT_EQ(king_->king_Wiseman_Worker_Holder->_wisemans.size(), 1u);
  Worker* wiseman = king_->king_Wiseman_Worker_Holder->_wisemans[0].Get();
  ASSERT_NE(wiseman, nullptr);
  EXPECT_EQ(wiseman->Classes(), C::Wiseman);
  auto* part = wiseman->gameObject().GetComponent<Worker_Wiseman>();
  ASSERT_NE(part, nullptr);
  EXPECT_TRUE(part->IsUsing());
  EXPECT_EQ(part->Type(), Worker_Wiseman::WisemanType::Wiseman);
  auto* revealer = wiseman->gameObject().GetComponent<Fog_Of_War_Revealer>();
  ASSERT_NE(revealer, nullptr);
  EXPECT_FALSE(revealer->IsRevealable());
  for (int i = 0; i < 120 && Bubbles().empty(); ++i) StepSeconds(0.5);
  ASSERT_EQ(Bubbles().size(), 1u);
  Wandering_Worker_Bubble* bubble = Bubbles()[0];
  EXPECT_EQ(bubble->GetWorker(), wiseman);
  const glm::vec3 at = wiseman->transform().Position();
  const auto& taken = king_->king_Wandering_Worker_Positions->UsedPositions();
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_LT(glm::length(at - taken[0]), 0.5f) << "at the spot it took";
  EXPECT_EQ(bubble->transform().Position(), at + glm::vec3(0, 0, Wandering_Worker::BUBBLE_HEIGHT));
}

// The step runner's job-seeker path spawns nothing for the Null class; with no king nothing
// spawns at all.
TEST_F(WanderingWorkerSpawnTest, NothingSpawnsForTheNullClassOrWithoutTheKing) {
  Wandering_Worker::onNewWorkerReady.Raise(HireStep(C::Null), false, C::Null);
  EXPECT_TRUE(king_->NewComerWorkers().empty());
  Wandering_Worker::onNewWorkerReady.Raise(HireStep(C::Miner), false, C::Miner);
  EXPECT_EQ(king_->NewComerWorkers().size(), 1u);
  Destroy(&king_->gameObject());
  StepFrames(1);
  Wandering_Worker::onNewWorkerReady.Raise(HireStep(C::Miner), false, C::Miner);
  StepFrames(1);
  EXPECT_TRUE(Bubbles().empty());
}

}  // namespace
}  // namespace thornveil
