/*
 * Drives the throne's pile display through floor totals and static events, and checks the picture
 * tier, the animator key, the hint bubble and the swap to the special piles. The tests build a
 * display with MakeChanger under the fixture's king, lay resources on the floor and read the
 * outcome from the objects MakeChanger leaves in the fixture's pointers. Those pointers follow the
 * latest display, and the display answers static events, so a loop that builds several destroys
 * one and steps a frame before making the next.
 */
#include "game/king/King_Sprite_Changer.hpp"

#include <gtest/gtest.h>

#include "game/foundation/Save_Work_Lists.hpp"
#include "game/king/King_Tap.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/game/king/King_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;

class KingSpriteChangerTest : public testing::KingTest {
 protected:
  // The display's pieces as the throne carries them, before the component wakes.
  King_Sprite_Changer* MakeChanger(int pictures) {
    // Created inactive: the component must find its pictures, renderer, animator and bubble pieces
    // already wired when SetActive(true) wakes it.
    GameObject* o = GameObject::Create("Display", king_, false);
    auto* c = o->AddComponent<King_Sprite_Changer>();
    for (int i = 0; i < pictures; ++i)
      c->sprites.push_back(std::make_shared<Sprite>(Sprite{"piles", "king_pile_" + std::to_string(i)}));
    pile_ = GameObject::Create("Piles", o)->AddComponent<SpriteRenderer>("");
    c->spriteRenderer = pile_;
    c->kingAnim = o->AddComponent<Animator>();
    // The bubble and the special piles start hidden, so seeing them active proves the component
    // showed them. The two icons start active inside the hidden bubble, so an inactive icon is the
    // component's doing as well.
    bubble_ = GameObject::Create("Bubble", o, false);
    normalIcon_ = GameObject::Create("Normal", bubble_);
    incomeIcon_ = GameObject::Create("Income", bubble_);
    specialPiles_ = GameObject::Create("Special", o, false);
    c->objCollectBubble = bubble_;
    c->objNormalHintIcon = normalIcon_;
    c->objPassiveIncomeHintIcon = incomeIcon_;
    c->objPassiveIncomePiles = specialPiles_;
    o->SetActive(true);
    return c;
  }
  // Reads 0 while the floor is bare, and 2 once piles lie there or offline income waits.
  int Key(King_Sprite_Changer* c) { return c->kingAnim->GetInteger("key"); }

  SpriteRenderer* pile_ = nullptr;
  GameObject* bubble_ = nullptr;
  GameObject* normalIcon_ = nullptr;
  GameObject* incomeIcon_ = nullptr;
  GameObject* specialPiles_ = nullptr;
};

TEST_F(KingSpriteChangerTest, ThePilePictureFollowsTheFloorTotalThroughTheTiers) {
  struct Case {
    int pictures;
    int emptyPosition;  // -1: none
    std::vector<int> tiers;
    int total;
    int tier;
    const char* shown;
  };
  // The tier is the number of thresholds reached, a threshold counting once the total equals it:
  // with {1, 100}, 50 reaches one and 100 reaches both. The usable pictures cap it too: three with
  // one empty leave two, so the tier stops at 1, while the picture is still taken at index 1 of
  // the full list.
  const Case cases[] = {
      {3, -1, {1, 100}, 0, 0, "king_pile_0"},
      {3, -1, {1, 100}, 50, 1, "king_pile_1"},
      {3, -1, {1, 100}, 100, 2, "king_pile_2"},
      {3, -1, {1, 100}, 5000, 2, "king_pile_2"},
      // A threshold list shorter than the pictures limits the tier to its length.
      {6, -1, {1, 100}, 5000, 2, "king_pile_2"},
      // An empty position does not count.
      {3, 0, {1, 100}, 100, 1, "king_pile_1"},
      // No pictures at all: nothing shows and the tier is 0.
      {0, -1, {1, 100}, 100, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.pictures << " pictures, total " << c.total);
    settings_->gameSettingData.totalResourcesAmountTiers = c.tiers;
    King_Sprite_Changer* changer = MakeChanger(c.pictures);
    if (c.emptyPosition >= 0) changer->sprites[c.emptyPosition] = nullptr;
    int changes = 0;
    Subscription s = King_Sprite_Changer::onResourceChanged().Subscribe([&] { ++changes; });
    Inv().FloorStore(c.total, CurrencyType::Wood);
    // Called by hand so that a total of 0 is refreshed as well. Storing may refresh the display on
    // its own, which is why the change count below is only a lower bound.
    changer->OnResourceChanged();
    EXPECT_EQ(changer->currentTier(), c.tier);
    EXPECT_EQ(pile_->spriteKey, c.shown);
    EXPECT_EQ(Key(changer), c.tier >= 1 ? 2 : 0);
    EXPECT_EQ(changer->IsHintRunning(), c.tier >= 1);
    EXPECT_GE(changes, 1);
    // The inventory outlives the display, so wood left here would add to the next case's total.
    Inv().wood_Inventory.onTheFloorAmount = 0;
    Destroy(&changer->gameObject());
    StepFrames(1);
  }
}

TEST_F(KingSpriteChangerTest, OfflineWorkLiesOnTheFloorAtWorldStartWithFoodSplitOverThreePileKinds) {
  struct Case {
    int food;
    // A third of the food, rounded down, but at least 1 when there is food: 10 gives 3 and 2 gives
    // 1. The floor amount keeps the full 10 or 2.
    int eachFoodPile;
  } cases[] = {{2, 1}, {10, 3}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.food);
    World().save_Piles = {};
    Inv().food_Inventory.onTheFloorAmount = 0;
    Inv().wood_Inventory.onTheFloorAmount = 0;
    King_Sprite_Changer* changer = MakeChanger(3);
    Save_Work_Lists::foodOfflineReward = c.food;
    Save_Work_Lists::woodOfflineReward = 4;
    World_Controller::onInit().Raise();
    EXPECT_EQ(Inv().Store(CurrencyType::Food)->FloorAmount(), c.food);
    EXPECT_EQ(World().save_Piles.tomato, c.eachFoodPile);
    EXPECT_EQ(World().save_Piles.carrot, c.eachFoodPile);
    EXPECT_EQ(World().save_Piles.meat, c.eachFoodPile);
    EXPECT_EQ(Inv().Store(CurrencyType::Wood)->FloorAmount(), 4);
    EXPECT_EQ(World().save_Piles.wood, 4);
    // The display followed the floor.
    EXPECT_EQ(changer->currentTier(), 1);
    Destroy(&changer->gameObject());
    StepFrames(1);
  }
  // These are statics, so a reward left behind would reach the next test that raises onInit.
  Save_Work_Lists::foodOfflineReward = 0;
  Save_Work_Lists::woodOfflineReward = 0;
}

TEST_F(KingSpriteChangerTest, TheCollectHintWaitsLongerAfterAFreshStartThanAfterACutscene) {
  // kingTapHintTimer is 4: a fresh start waits 4 + (4 + 5) = 13 s, after a cut-scene 4 s.
  struct Case {
    bool afterCutscene;
    double wait;
  } cases[] = {{false, 13.0}, {true, 4.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.afterCutscene);
    King_Sprite_Changer* changer = MakeChanger(3);
    // Raised before the wood is laid, because the wait is chosen when the hint starts.
    if (c.afterCutscene) Cutscene::onEndCutscene().Raise();
    Inv().FloorStore(5, CurrencyType::Wood);
    ASSERT_TRUE(changer->IsHintRunning());
    // Looks a quarter second either side of the deadline: hidden at 12.75 s and shown at 13.25 s,
    // or 3.75 s and 4.25 s after a cut-scene.
    StepSeconds(c.wait - 0.25);
    EXPECT_FALSE(bubble_->ActiveSelf());
    StepSeconds(0.5);
    EXPECT_TRUE(bubble_->ActiveSelf());
    EXPECT_TRUE(normalIcon_->ActiveSelf());
    EXPECT_FALSE(incomeIcon_->ActiveSelf());
    EXPECT_FALSE(changer->IsReadyToShowVIP());

    // A collection stops the hint; the empty throne puts the bubble away.
    King_Tap::onTapEvent().Raise();
    // Raising the event alone collects nothing here, so the floor is emptied by hand.
    Inv().wood_Inventory.onTheFloorAmount = 0;
    changer->OnResourceChanged();
    EXPECT_FALSE(changer->IsHintRunning());
    EXPECT_FALSE(bubble_->ActiveSelf());
    EXPECT_TRUE(changer->IsReadyToShowVIP());
    Destroy(&changer->gameObject());
    StepFrames(1);
  }
}

TEST_F(KingSpriteChangerTest, WaitingOfflineIncomeSwapsInTheSpecialPilesAndItsBubbleAtOnce) {
  King_Sprite_Changer* changer = MakeChanger(3);
  EXPECT_FALSE(incomeIcon_->ActiveSelf());
  Inv().FloorStore(50, CurrencyType::Stone);
  Cutscene::onEndCutscene().Raise();
  ASSERT_TRUE(changer->IsHintRunning());
  int popUps = 0;
  Subscription s = King_Sprite_Changer::onPassiveIncomePopUp().Subscribe([&] { ++popUps; });

  Passive_Income_Panel::onPileChange().Raise(true);
  EXPECT_FALSE(pile_->Enabled());
  EXPECT_TRUE(specialPiles_->ActiveSelf());
  EXPECT_TRUE(bubble_->ActiveSelf());
  EXPECT_TRUE(incomeIcon_->ActiveSelf());
  EXPECT_FALSE(normalIcon_->ActiveSelf());
  EXPECT_FALSE(changer->IsHintRunning());
  // Waiting income also clears the cut-scene mark. The hint restarted at the end therefore takes
  // the 13 s wait and not the 4 s one.
  EXPECT_FALSE(changer->IsCutsceneEnd());
  EXPECT_EQ(Key(changer), 2);
  EXPECT_EQ(popUps, 1);

  // Collected: the throne's own picture comes back and, with piles still there, its hint
  // starts again with the longer wait.
  Passive_Income_Panel::onPileChange().Raise(false);
  EXPECT_TRUE(pile_->Enabled());
  EXPECT_FALSE(specialPiles_->ActiveSelf());
  EXPECT_FALSE(bubble_->ActiveSelf());
  EXPECT_EQ(pile_->spriteKey, "king_pile_1");
  EXPECT_EQ(Key(changer), 2);
  EXPECT_TRUE(changer->IsHintRunning());
  EXPECT_FLOAT_EQ(changer->HintTimer(), 13.0f);
}

}  // namespace
}  // namespace thornveil
