// The healer's offer: the number he can heal and the houses his reward walks.
#include "game/visitors/Wiseman_Healer_Panel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/visitors/Wiseman_Healing_Controller.hpp"
#include "tests/game/buildings/Healing_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using testing::HealingVillage;

// Adds the healer's panel and a healer to the healing village; the tests fill houses and then tap
// his bubble to make an offer.
class HealerPanelTest : public HealingVillage {
 protected:
  static constexpr int CAP = 3;

  HealerPanelTest() {
    Make(true, true, CAP);
    auto* root = GameObject::Create("Wiseman_Healer_Panel");
    window_ = GameObject::Create("Window", root);
    // Starts closed, so an open panel in a test comes from the tap.
    window_->SetActive(false);
    panel_ = root->AddComponent<Wiseman_Healer_Panel>();
    panel_->objsPanel = {window_};
    panel_->objsPanelToHide = {window_};
    // Decides which ad count a watched ad raises; the cap test reads it back as wisemanAdWatched.
    panel_->_adType = Save::AdType::Wiseman;
    healer_ = GameObject::Create("Healer")->AddComponent<Worker>();
  }
  // Puts every guest in usingWorkers and the first ones in workersInHouse too. Fill(a, 1, 2) gives
  // three users, one inside and two waiting; the house's beds are not checked.
  void Fill(House_Queue* house, int inside, int waiting) {
    for (int i = 0; i < inside + waiting; ++i) {
      auto* w = GameObject::Create(house->gameObject().Name() + " guest " + std::to_string(i))->AddComponent<Worker>();
      w->SaveData()->isTire = true;
      house->usingWorkers.emplace_back(w);
      if (i < inside) house->workersInHouse.emplace_back(w);
    }
  }
  // Includes those waiting outside, not just the sleepers.
  std::size_t Users(House_Queue* house) const { return house->usingWorkers.size(); }

  GameObject* window_ = nullptr;
  Wiseman_Healer_Panel* panel_ = nullptr;
  Worker* healer_ = nullptr;
};

TEST_F(HealerPanelTest, TheOfferCountsInsideAndWaitingUpToTheCap) {
  struct Case {
    int inside1, waiting1, inside2, waiting2;
    const char* shown;
  } cases[] = {{0, 0, 0, 0, "0"}, {1, 0, 0, 1, "2"}, {1, 1, 1, 2, "3"}};
  // In the last row the houses hold 2 and 3 users, and the sum of 5 is cut to the cap of 3. The
  // middle row's 1 and 1 stay below it and show as 2.
  House_Queue* a = House("A", 0.0f, 2);
  House_Queue* b = House("B", 20.0f, 2);
  for (const Case& c : cases) {
    // Both lists must be emptied, or the guests of the row before would be counted again.
    a->usingWorkers.clear();
    a->workersInHouse.clear();
    b->usingWorkers.clear();
    b->workersInHouse.clear();
    Fill(a, c.inside1, c.waiting1);
    Fill(b, c.inside2, c.waiting2);
    // Each row taps again, as the amount is worked out for the houses as they stand at the tap.
    panel_->OnWisemanHealBubbleTap(healer_, nullptr);
    EXPECT_EQ(panel_->RewardAmount(), c.shown);
    EXPECT_TRUE(panel_->IsAnyPanelOpen());
  }
}

TEST_F(HealerPanelTest, AHouseWithMoreInsideThanTheCapIsCountedHealsNobodyAndStopsTheWalk) {
  House_Queue* full = House("Full", 0.0f, 5);
  House_Queue* next = House("Next", 20.0f, 2);
  // Four inside against a cap of 3: the four go into healCount, nobody there is healed, and as 4
  // is already past the cap the walk ends before the second house.
  Fill(full, 4, 0);
  Fill(next, 1, 0);
  panel_->OnWisemanHealBubbleTap(healer_, nullptr);
  // Read before the callback so that the ad is checked as a difference of one.
  const int ads = holder_->Save().wisemanAdWatched;
  panel_->OnWatchAdsCallback(true);
  StepFrames(1);
  EXPECT_EQ(Wiseman_Healing_Controller::healCount.Get(), 4);
  EXPECT_EQ(Users(full), 4u);
  EXPECT_EQ(Users(next), 1u) << "the walk stopped at the cap";
  EXPECT_EQ(holder_->Save().wisemanAdWatched, ads + 1) << "a wiseman ad";
}

TEST_F(HealerPanelTest, AFailedAdKeepsTheOfferAndHealsNobody) {
  House_Queue* a = House("A", 0.0f, 2);
  Fill(a, 1, 1);
  panel_->OnWisemanHealBubbleTap(healer_, nullptr);
  // False stands for an ad that was not watched to its end; the offer stays open and both guests
  // stay users.
  panel_->OnWatchAdsCallback(false);
  panel_->SaveCallback();  // no ad service
  StepFrames(1);
  EXPECT_TRUE(panel_->IsAnyPanelOpen());
  EXPECT_EQ(Users(a), 2u);
}

TEST_F(HealerPanelTest, AWatchedAdEndsTheHealingOfTheFirstHouse) {
  House_Queue* a = House("A", 0.0f, 2);
  Fill(a, 1, 1);
  panel_->OnWisemanHealBubbleTap(healer_, nullptr);
  panel_->OnWatchAdsCallback(true);
  StepFrames(1);
  // One inside and one waiting make two, within the cap of 3, so both leave.
  EXPECT_EQ(Users(a), 0u);
  // Hiding may still be under way after one frame, so an open panel passes as long as its hide is
  // pending.
  EXPECT_FALSE(panel_->IsAnyPanelOpen() && !panel_->IsHidePending());
}

}  // namespace
}  // namespace thornveil
