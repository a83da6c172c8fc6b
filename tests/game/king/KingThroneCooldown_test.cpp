#include "game/king/KingThroneCooldown.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/game/presentation/Sound_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Type = KingThroneCooldown::Type;

// A throne at the origin under the sound rig, whose pops are one clip so they can be counted.
class KingThroneCooldownTest : public testing::SoundTest {
 protected:
  KingThroneCooldownTest() {
    catalogue_->_pops = {std::make_shared<const AudioClip>("pop", 0.1f)};
    throne_ = GameObject::Create("Throne")->AddComponent<KingThroneCooldown>();
    StepFrames(1);
  }
  // Logs the entry with the seconds run so far.
  std::function<void()> Served(std::string name) {
    return [this, name] {
      char at[16];
      std::snprintf(at, sizeof at, "@%g", seconds_);
      served_.push_back(name + at);
    };
  }
  // Steps quarter seconds (exact in binary, so the countdown lands on 0 exactly).
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 0.25) {
      seconds_ += 0.25;
      StepFrames(1, 0.25);
    }
  }

  KingThroneCooldown* throne_ = nullptr;
  std::vector<std::string> served_;
  double seconds_ = 0;
};

TEST_F(KingThroneCooldownTest, QueuedEntriesAreServedOneSecondApartEachWithAPop) {
  for (const char* w : {"a", "b", "c"}) throne_->AddWait(Type::Thunder, Served(w), nullptr);
  Run(3.5);
  EXPECT_EQ(served_, (std::vector<std::string>{"a@1", "b@2", "c@3"}));
  EXPECT_EQ(Count("pop"), 3u);
  EXPECT_EQ(throne_->QueuedCount(), 0u);
  EXPECT_FALSE(throne_->WantsUpdate()) << "an empty queue leaves the frame calls";
}

TEST_F(KingThroneCooldownTest, CleanServesItsKindNewestFirstAndRestartsTheCountdown) {
  throne_->AddWait(Type::Thunder, Served("t1"), nullptr);
  throne_->AddWait(Type::BuildPile, Served("pile"), nullptr);
  throne_->AddWait(Type::Thunder, Served("t2"), nullptr);
  throne_->AddWait(Type::Thunder, Served("t3"), nullptr);
  throne_->AddWait(Type::Thunder, Served("t4"), nullptr);
  Run(0.5);
  throne_->Clean(Type::Thunder);
  EXPECT_EQ(served_, (std::vector<std::string>{"t4@0.5", "t3@0.5", "t2@0.5", "t1@0.5"}));
  EXPECT_EQ(throne_->QueuedCount(), 1u);
  served_.clear();
  Run(1);
  EXPECT_EQ(served_, std::vector<std::string>{"pile@1.5"}) << "the countdown starts over from the clean";
  throne_->Clean(Type::Thunder);
  throne_->AddWait(Type::Thunder, Served("late"), nullptr);
  Run(1);
  EXPECT_EQ(served_.back(), "late@2.5");
}

// Callbacks that queue or clean again while a clean runs: every entry queued before the clean is
// served once, what they queue waits its turn, and nothing is served twice.
TEST_F(KingThroneCooldownTest, CleanSurvivesCallbacksThatQueueOrCleanAgain) {
  throne_->AddWait(Type::Thunder, Served("first"), nullptr);
  throne_->AddWait(
      Type::Thunder,
      [this] {
        served_.push_back("nested");
        throne_->Clean(Type::Thunder);
      },
      nullptr);
  throne_->AddWait(
      Type::Thunder,
      [this] {
        served_.push_back("requeue");
        throne_->AddWait(Type::Thunder, Served("queued-during-clean"), nullptr);
      },
      nullptr);
  throne_->Clean(Type::Thunder);
  EXPECT_EQ(served_, (std::vector<std::string>{"requeue", "nested", "queued-during-clean@0", "first@0"}));
  EXPECT_EQ(throne_->QueuedCount(), 0u);
}

TEST_F(KingThroneCooldownTest, AThrowingCallbackIsLoggedAndEndsTheClean) {
  throne_->AddWait(Type::Thunder, Served("kept"), nullptr);
  throne_->AddWait(
      Type::Thunder, [] { throw std::runtime_error("bucket broke"); }, nullptr);
  throne_->Clean(Type::Thunder);
  EXPECT_TRUE(served_.empty());
  EXPECT_TRUE(log_->Contains("Catch Reset Throne Cooldown error:bucket broke"));
  EXPECT_EQ(throne_->QueuedCount(), 1u);
  Run(1);
  EXPECT_EQ(served_, std::vector<std::string>{"kept@1"});
}

}  // namespace
}  // namespace thornveil
