// The resource wiseman's offer: the doubled payout, ad failure, and closing against timing out.
#include "game/visitors/Wiseman_Panel.hpp"

#include <gtest/gtest.h>

#include "game/foundation/Wiseman_Inventory.hpp"
#include "game/visitors/Worker_Wiseman.hpp"
#include "tests/game/units/Wandering_Worker_Fixture.hpp"

namespace thornveil::testing {
namespace {

// Puts the panel together by hand and walks the resource wiseman in, so each test starts with his
// bubble up and the offer not yet opened; Tap() opens it.
class WisemanPanelTest : public WanderingWorkerTest {
 protected:
  WisemanPanelTest() {
    // Has to be set before Arrive below, because the offer is drawn as the visit starts; the tests
    // then count on 40.
    holder_->GameSetting->gameSettingData.wisemanRewardFirstTime = 40;
    auto* root = engine::GameObject::Create("Wiseman_Panel");
    window_ = engine::GameObject::Create("Window", root);
    window_->SetActive(false);
    panel_ = root->AddComponent<Wiseman_Panel>();
    panel_->objsPanel = {window_};
    panel_->objsPanelToHide = {window_};
    panel_->_adType = Save::AdType::Wiseman;
    // The payout is expected to remove this record, so it must exist beforehand for that check to
    // prove something.
    World().wiseman_Inventory.AddTimeOut("wiseman_time_out", 5.0f, true, false, false);
    StepFrames(1);
    bubble_ = Arrive(Wiseman_Controller::WisemanStep(), worker_group::Classes::Hunter);
  }
  int Food() { return World().inventory.food_Inventory.StorageAmount(); }
  const Base_Timer_Inventory::Data* Timer() { return World().wiseman_Inventory.GetData("wiseman"); }
  // The fatal assertion leaves only this helper; the test that called it carries on.
  void Tap() {
    ASSERT_NE(bubble_, nullptr);
    panel_->OnBubbleTap(bubble_->GetWorker(), bubble_);
    StepFrames(1);
  }
  // The end of a visit, however it ended: the first pass is over and the wait is a new draw.
  void ExpectVisitOver() {
    EXPECT_TRUE(save_.isFirstWisemanPass);
    ASSERT_NE(Timer(), nullptr);
    EXPECT_FALSE(Timer()->isTimeOut);
    EXPECT_GE(Timer()->timeLeft, 100.0f);
    EXPECT_LE(Timer()->timeLeft, 200.0f);
    EXPECT_TRUE(Bubbles().empty());
  }

  engine::GameObject* window_ = nullptr;
  Wiseman_Panel* panel_ = nullptr;
  Wandering_Worker_Bubble* bubble_ = nullptr;
};

TEST_F(WisemanPanelTest, TheDoubledPayoutReadsFortyPlusFortyAndStoresEighty) {
  EXPECT_EQ(Wiseman_Panel::AmountText(40, 1), "40");
  EXPECT_EQ(Wiseman_Panel::AmountText(40, 2), "40+40");
  // With this purchase in place the payout is 40 x 2 = 80, while RewardAmount() still answers the
  // single 40. The record is added first, then marked as bought.
  holder_->Save().iap_Inventory.AddTimeOut("IAP_044", 10.0f, true, false, false);
  holder_->Save().iap_Inventory.MarkAsBought("IAP_044");
  Tap();
  EXPECT_EQ(panel_->RewardCurrency(), CurrencyType::Food) << "the first visit offers food";
  EXPECT_EQ(panel_->RewardAmount(), 40);
  std::vector<std::string> placements;
  engine::Subscriptions sub;
  sub += Wiseman_Panel::onWatchAds.Subscribe([&](std::string p) { placements.push_back(p); });
  // The tally is reached through the class, not the fixture, so it may already hold counts from
  // other tests; the checks compare differences, or a minimum for the visits.
  const int adsBefore = save_.wisemanAdWatched;
  const int rewardsBefore = Wiseman_Controller::tally.Get().rewards[0];
  EXPECT_GE(Wiseman_Controller::tally.Get().visits[0], 1) << "his walk-in counts as a visit";
  const int food = Food();
  // Calling the callback directly stands for an ad watched to the end and needs no ad service.
  panel_->OnWatchAdsCallback(true);
  StepFrames(1);
  EXPECT_EQ(Food() - food, 80);
  EXPECT_EQ(placements, std::vector<std::string>{"instantlyGetResource"});
  EXPECT_EQ(save_.wisemanAdWatched, adsBefore + 1) << "counted as a wiseman ad";
  EXPECT_EQ(Wiseman_Controller::tally.Get().rewards[0], rewardsBefore + 1);
  EXPECT_EQ(World().wiseman_Inventory.GetData("wiseman_time_out"), nullptr);
  ExpectVisitOver();
}

TEST_F(WisemanPanelTest, AFailedOrMissingAdKeepsTheOfferAndTheWiseman) {
  Tap();
  ASSERT_TRUE(panel_->IsAnyPanelOpen());
  const int food = Food();
  // Two failures in a row, one reported by the callback and one from a missing service: neither
  // may pay, count an ad or end the first pass.
  panel_->OnWatchAdsCallback(false);
  panel_->SaveCallback();  // no ad service: a failed ad
  StepFrames(1);
  EXPECT_TRUE(panel_->IsAnyPanelOpen());
  EXPECT_EQ(Food(), food);
  EXPECT_EQ(Bubbles().size(), 1u);
  EXPECT_FALSE(save_.isFirstWisemanPass);
  EXPECT_EQ(save_.wisemanAdWatched, 0);
}

TEST_F(WisemanPanelTest, ClosingTheOfferEndsTheVisitLikeLettingTheBubbleRunOut) {
  Tap();
  int noes = 0;
  engine::Subscriptions sub;
  sub += Wiseman_Panel::onWisemanPanelTapNo.Subscribe([&] { ++noes; });
  const int food = Food();
  // Refusing pays nothing but still uses up the first pass, just as the payout does.
  panel_->OnCloseButtonTap();
  StepFrames(1);
  EXPECT_EQ(noes, 1);
  EXPECT_EQ(Food(), food);
  ExpectVisitOver();
}

TEST_F(WisemanPanelTest, TheBubbleRunningOutEndsTheVisitTheSameWay) {
  ASSERT_NE(bubble_, nullptr);
  // The offer is not opened here, so the visit has to end through the bubble's own timer, with one
  // second to spare.
  StepSeconds(TIME_OUT + 1.0f);
  ExpectVisitOver();
}

}  // namespace
}  // namespace thornveil::testing
