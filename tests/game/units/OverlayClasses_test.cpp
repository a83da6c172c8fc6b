/*
 * Checks which overlay class a dino class is given, how evenly two candidates share the draws, and
 * how long a choice lasts. RandomOverlayClasses writes its result into the save record it is
 * handed, and the record's flag decides whether a later call draws again. The candidates also
 * depend on the unlocked features in the holder's save and on the static isStillHadFarm callback.
 */
#include "game/units/OverlayClasses.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

#include "engine/core/Random.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using worker_group::Classes;

class OverlayClassesTest : public testing::EngineTest {
 protected:
  OverlayClassesTest() {
    holder_ = engine::GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    overlay_ = engine::GameObject::Create("Dino")->AddComponent<OverlayClasses>();
    // The holder takes its place and loads the (empty) save when it starts.
    for (int i = 0; i < 120 && (!Scriptable_Object_Holder::Instance || Scriptable_Object_Holder::isSaveLoading); ++i)
      StepFrames(1);
    // A fixed seed gives the same draws on each run, so the tolerances below cannot fail now and
    // then.
    engine::Random::InitState(7);
  }
  // 1,000 fresh choices for the class: how often each overlay class came up.
  std::map<Classes, int> Draws(Classes classes) {
    std::map<Classes, int> counts;
    for (int i = 0; i < 1000; ++i) {
      // The record must be new on each pass, since one whose flag is already set would keep its
      // first class.
      Save_Workers::Data record;
      overlay_->RandomOverlayClasses(classes, record);
      // A record left without the flag is not counted, so a class that has no overlay yields an
      // empty map.
      if (record.isUsingOverlayClasses) ++counts[record.overlayClasses];
    }
    return counts;
  }
  void UnlockMiner() {
    holder_->Save().unlockedFeatures.emplace_back(Unlock_List::KeyOf(Unlock_List::UnlockType::Miner));
  }

  Scriptable_Object_Holder* holder_ = nullptr;
  OverlayClasses* overlay_ = nullptr;
};

TEST_F(OverlayClassesTest, EachDinoClassDrawsFromItsOwnCandidates) {
  EXPECT_EQ(Draws(Classes::DinoFighter), (std::map<Classes, int>{{Classes::Hunter, 1000}}));
  EXPECT_EQ(Draws(Classes::DinoGatherer), (std::map<Classes, int>{{Classes::Woodcutter, 1000}}))
      << "no miner before the miner feature is unlocked";
  EXPECT_EQ(Draws(Classes::DinoHarvester), (std::map<Classes, int>{{Classes::Harvester, 1000}}))
      << "no king, so no farm plot to offer";
  OverlayClasses::isStillHadFarm = [] { return false; };
  EXPECT_EQ(Draws(Classes::DinoHarvester), (std::map<Classes, int>{{Classes::Harvester, 1000}}));
  EXPECT_TRUE(Draws(Classes::Miner).empty()) << "an ordinary class is left alone";

  UnlockMiner();
  OverlayClasses::isStillHadFarm = [] { return true; };
  for (auto [classes, first, second] : {std::tuple{Classes::DinoGatherer, Classes::Miner, Classes::Woodcutter},
                                        std::tuple{Classes::DinoHarvester, Classes::Harvester, Classes::Farmer}}) {
    auto counts = Draws(classes);
    // Checked before the lookups, because operator[] on a map would insert a missing class with a
    // count of zero.
    EXPECT_EQ(counts.size(), 2u);
    // An even draw strays from 500 by about 16 on average, so 440 to 560 is a wide margin that
    // still catches a lopsided choice.
    EXPECT_NEAR(counts[first], 500, 60) << static_cast<int>(classes);
    EXPECT_NEAR(counts[second], 500, 60) << static_cast<int>(classes);
  }
}

TEST_F(OverlayClassesTest, AChosenClassStaysUntilItsFlagIsCleared) {
  UnlockMiner();
  Save_Workers::Data record;
  record.worker_Group_Type = Classes::DinoGatherer;
  overlay_->RandomOverlayClasses(Classes::DinoGatherer, record);
  ASSERT_TRUE(record.isUsingOverlayClasses);
  const Classes chosen = record.overlayClasses;
  // With two candidates open, fifty fresh draws would almost surely hit the other class at least
  // once.
  for (int i = 0; i < 50; ++i) overlay_->RandomOverlayClasses(Classes::DinoGatherer, record);
  EXPECT_EQ(record.overlayClasses, chosen);

  // After a finished job the flag is cleared and the next call chooses again.
  int changed = 0;
  for (int i = 0; i < 50; ++i) {
    record.isUsingOverlayClasses = false;
    overlay_->RandomOverlayClasses(Classes::DinoGatherer, record);
    changed += record.overlayClasses != chosen ? 1 : 0;
  }
  EXPECT_GT(changed, 0);
}

}  // namespace
}  // namespace thornveil
