#include "game/king/Passive_Income_Panel.hpp"

#include <gtest/gtest.h>

#include "tests/game/king/King_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using worker_group::Classes;

class PassiveIncomePanelTest : public testing::KingTest {
 protected:
  PassiveIncomePanelTest() {
    // Five food workers, two woodcutters and one miner; advanced and hero workers earn nothing.
    AddWorkers(Classes::Hunter, 3);
    AddWorkers(Classes::Harvester, 2);
    AddWorkers(Classes::Woodcutter, 2);
    AddWorkers(Classes::Miner, 1);
    World().save_Workers.AddWorker(Classes::Miner, "", "group", false, "", true, false, worker_group::SubClasses::None);
    World().save_Workers.AddWorker(Classes::Hunter, "", "group", false, "", false, true,
                                   worker_group::SubClasses::None);
    changes_ = Passive_Income_Panel::onPileChange().Subscribe([this](bool isShow) { shown_.push_back(isShow); });
  }
  std::vector<bool> shown_;
  Subscription changes_;
};

TEST_F(PassiveIncomePanelTest, IncomeGrowsWithTheSquareRootOfTheTimeAwayUpToFourHours) {
  struct Case {
    int seconds;
    int food, wood, stone;
  } cases[] = {{3600, 15, 6, 3}, {14400, 30, 12, 6}, {50000, 30, 12, 6}, {150, 2, 1, 0}, {99, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    World().passiveIncomeSecondStack = c.seconds;
    Passive_Income_Panel* panel = MakeIncomePanel();
    EXPECT_EQ(panel->OfflineSeconds(), std::min(c.seconds, Passive_Income_Panel::MAX_SECONDS));
    EXPECT_EQ(panel->FoodReward(), c.food);
    EXPECT_EQ(panel->WoodReward(), c.wood);
    EXPECT_EQ(panel->StoneReward(), c.stone);
    EXPECT_EQ(panel->IsShowSpecialKingPiles(), c.food + c.wood + c.stone > 0);
    ASSERT_FALSE(shown_.empty());
    EXPECT_EQ(shown_.back(), panel->IsShowSpecialKingPiles());
    Destroy(&panel->gameObject());
    StepFrames(1);
  }
}

TEST_F(PassiveIncomePanelTest, AShortAbsenceAddsNothingAndOnlyAReturnToTheGameOpensThePanel) {
  Passive_Income_Panel* panel = MakeIncomePanel();
  const std::size_t changes = shown_.size();
  panel->OnTimePassed(19, true);
  EXPECT_EQ(panel->OfflineSeconds(), 0);
  EXPECT_EQ(shown_.size(), changes);

  panel->OnTimePassed(3600, false);
  EXPECT_TRUE(panel->IsShowSpecialKingPiles());
  EXPECT_FALSE(panel->IsAnyPanelOpen());
  panel->OnTimePassed(400, true);
  EXPECT_EQ(panel->OfflineSeconds(), 4000);
  EXPECT_TRUE(panel->IsAnyPanelOpen());
  // While it is open, more time away is not counted.
  panel->OnTimePassed(400, true);
  EXPECT_EQ(panel->OfflineSeconds(), 4000);
}

TEST_F(PassiveIncomePanelTest, CollectingStoresTheIncomeAndClearsBothStacks) {
  struct Case {
    const char* name;
    bool isAds;
    bool isMultiplierBought;
    int factor;
  } cases[] = {{"plain", false, false, 1}, {"ad", true, false, 2}, {"ad with the multiplier", true, true, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.isMultiplierBought) S().iap_Inventory.MarkAsBought("IAP_044");
    S().passiveIncomeSecondStack = 3600;
    World().passiveIncomeSecondStack = 3600;
    const int food = Inv().GetStorageAmount(CurrencyType::Food), wood = Inv().GetStorageAmount(CurrencyType::Wood);
    const std::size_t kingTaps = Count("sfx_king_tap");
    Passive_Income_Panel* panel = MakeIncomePanel();
    panel->OpenPassiveIncomePanel();
    if (c.isAds)
      panel->OnAdSuccess(true);
    else
      panel->OnNoAdButtonTap();
    EXPECT_EQ(panel->OfflineSeconds(), 0);
    StepFrames(2);
    EXPECT_EQ(Inv().GetStorageAmount(CurrencyType::Food), food + 15 * c.factor);
    EXPECT_EQ(Inv().GetStorageAmount(CurrencyType::Wood), wood + 6 * c.factor);
    EXPECT_EQ(S().passiveIncomeSecondStack, 0);
    EXPECT_EQ(World().passiveIncomeSecondStack, 0);
    EXPECT_FALSE(panel->IsShowSpecialKingPiles());
    EXPECT_FALSE(shown_.back());
    EXPECT_EQ(Count("sfx_king_tap"), kingTaps + 1);
    Destroy(&panel->gameObject());
    StepFrames(1);
  }
}

TEST_F(PassiveIncomePanelTest, AFailedAdLeavesTheIncomeWaitingAndThePanelOpen) {
  World().passiveIncomeSecondStack = 3600;
  Passive_Income_Panel* panel = MakeIncomePanel();
  panel->OpenPassiveIncomePanel();
  panel->OnAdSuccess(false);
  StepFrames(2);
  EXPECT_TRUE(panel->IsAnyPanelOpen());
  EXPECT_EQ(panel->FoodReward(), 15);
  EXPECT_EQ(Inv().GetStorageAmount(CurrencyType::Food), 0);
}

TEST_F(PassiveIncomePanelTest, TheGemDoubleSpendsExactlyTwentyGemsAndNeverSpendsWithFewer) {
  struct Case {
    int gems;
    int gemsAfter;
    int food;
  } cases[] = {{20, 0, 30}, {19, 19, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gems);
    S().gem = c.gems;
    Inv().food_Inventory.storageAmount = 0;
    World().passiveIncomeSecondStack = 3600;
    Passive_Income_Panel* panel = MakeIncomePanel();
    auto* grey = GameObject::Create("Grey", &panel->gameObject());
    panel->_doubleGreyObject = grey;
    panel->OpenPassiveIncomePanel();
    EXPECT_EQ(grey->ActiveSelf(), c.gems < Passive_Income_Panel::DOUBLE_GEM_COST);
    panel->OnDoubleButtonTap();
    StepFrames(2);
    EXPECT_EQ(S().gem, c.gemsAfter);
    EXPECT_EQ(Inv().GetStorageAmount(CurrencyType::Food), c.food);
    EXPECT_EQ(panel->IsShowSpecialKingPiles(), c.food == 0);
    Destroy(&panel->gameObject());
    StepFrames(1);
  }
}

}  // namespace
}  // namespace thornveil
