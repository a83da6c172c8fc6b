/*
 * Fires currency icons at the HUD and checks where they fly, how many there are and what the
 * counters show until the last one lands. Most tests make an effect and a counter, announce the
 * effect so that the two are linked, store an amount, fire it through the controller and step
 * frames until the effect has no flying icons. The store has to come before the fire, because the
 * counters end at the amount in storage and not at the amount announced. The remaining tests cover
 * spending, the links made by game events and beans thrown at a statue.
 */
#include <gtest/gtest.h>

#include "tests/game/presentation/Hud_Fixture.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/museum/Museum_Inside.hpp"
#include "game/presentation/effects/Cut_In_Resources_Fly.hpp"
#include "game/presentation/hud/UI_Coin_Fly_Target.hpp"

namespace thornveil {
namespace {

using testing::HudTest;

TEST_F(HudTest, ThousandWoodInFiveIconsCountsFromTheFirstAndEndsAtTheStoredAmount) {
  Inv().StorageStore(200, CurrencyType::Wood);
  UI_Coin_Fly_Effect* effect = MakeEffect(CurrencyType::Wood, {100, 100});
  Currency_Lerp* counter = MakeCounter(CurrencyType::Wood);
  effect->Announce();
  EXPECT_EQ(counter->Shown(), "200");

  Inv().StorageStore(1000, CurrencyType::Wood);  // the caller stores first, then fires
  // Storage now holds 200 + 1000 + 37 = 1237, while the firing below announces 1000. A counter
  // that merely added the announced amount would stop at 1200, so the last check can tell the two
  // apart.
  Inv().StorageStore(37, CurrencyType::Wood);    // something else lands in storage meanwhile
  EXPECT_EQ(counter->Shown(), "200");            // storing alone moves no counter
  controller_->FireParticle({540, 1500, 0}, 1000, CurrencyType::Wood);
  EXPECT_EQ(effect->FlyingIcons().size(), 5u);

  // Holds the first frame after which fewer than five icons fly. Until then the counter must read
  // exactly 200; afterwards it may be anywhere from 200 to 1237 while it counts. The frame limit
  // keeps an icon that never lands from hanging the test.
  int firstFrame = -1;
  for (int frame = 0; frame < 3600 && !effect->FlyingIcons().empty(); ++frame) {
    StepFrames(1);
    if (firstFrame < 0 && effect->FlyingIcons().size() < 5) firstFrame = frame;
    float shown = std::stof(counter->Shown());
    if (firstFrame < 0) {
      EXPECT_EQ(shown, 200.0f);  // nothing moves before the first icon lands
    }
    EXPECT_GE(shown, 200.0f);
    EXPECT_LE(shown, 1237.0f);
  }
  ASSERT_TRUE(effect->FlyingIcons().empty());
  EXPECT_GE(firstFrame, 0);
  EXPECT_EQ(counter->Shown(), "1237");  // the true stored amount, not the announced one
  EXPECT_FALSE(counter->IsCounting());
  EXPECT_EQ(effect->FreeIcons().size(), 5u);
}

TEST_F(HudTest, IconCountsForAmounts) {
  UI_Coin_Fly_Effect* effect = MakeEffect(CurrencyType::Wood, {100, 100});
  // With no fixed count, a small amount gives its whole part in icons (4.9 gives 4), and 40 gives
  // five. An amount of 0.4 also gives five, although its whole part is zero. Doubling turns the
  // five for 40 into ten. A fixed count takes the place of the amount, and 25 is the ceiling: 30
  // is cut to 25, and so is 13 doubled to 26.
  struct Case {
    float amount;
    bool isDouble;
    int fixed;
    int icons;
  } cases[] = {{3, false, 0, 3}, {40, false, 0, 5}, {40, true, 0, 10}, {0.4f, false, 0, 5},
               {30, false, 30, 25}, {30, true, 13, 25}, {1, false, 0, 1}, {4.9f, false, 0, 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(effect->IconCount(c.amount, c.isDouble, c.fixed), c.icons) << c.amount << " " << c.fixed;
    controller_->FireParticle({540, 1500, 0}, c.amount, CurrencyType::Wood, c.isDouble, c.fixed);
    EXPECT_EQ(effect->FlyingIcons().size(), static_cast<size_t>(c.icons)) << c.amount;
    // Landing all icons before the next case empties the flying list, so the size checked there
    // counts one firing, and it frees the icons for reuse.
    FlyAll(effect);
  }
  // Icons are reused: never more than the largest firing was made.
  EXPECT_EQ(effect->FreeIcons().size(), 25u);
}

TEST_F(HudTest, CurrencyWithoutAnEffectFliesNothing) {
  UI_Coin_Fly_Effect* wood = MakeEffect(CurrencyType::Wood, {100, 100});
  Currency_Lerp* counter = MakeCounter(CurrencyType::Gem);
  // The controller knows a wood effect and no gem effect. The wood effect must not take the gems
  // over, and the gem counter stays without a link.
  controller_->FireParticle({540, 1500, 0}, 10, CurrencyType::Gem);
  EXPECT_TRUE(wood->FlyingIcons().empty());
  EXPECT_EQ(counter->FlyEffect(), nullptr);
}

TEST_F(HudTest, OpenPanelTargetTakesTheIconsAndBothCountersCountUnlessBypassed) {
  Inv().StorageStore(10, CurrencyType::Gem);
  UI_Coin_Fly_Effect* effect = MakeEffect(CurrencyType::Gem, {100, 100});
  Currency_Lerp* hud = MakeCounter(CurrencyType::Gem);
  effect->Announce();

  // The panel stays inactive until the target has its currency, end point and counter, since
  // activation is what announces them to the effect.
  auto* panel = engine::GameObject::Create("ShopPanel", canvas_, false);
  engine::RectTransform::Of(*panel)->Stretch();
  engine::GameObject* panelIcon = MakeElement("PanelGemIcon", {700, 900}, panel);
  Currency_Lerp* panelCounter = MakeCounter(CurrencyType::Gem, panel);
  auto* target = panel->AddComponent<UI_Coin_Fly_Target>();
  target->currencyType = CurrencyType::Gem;
  target->endPos = panelIcon;
  target->currencyLerp = panelCounter;
  panel->SetActive(true);  // opening announces the target
  EXPECT_EQ(effect->ForceEndRectTransform(), panelIcon);

  Inv().StorageStore(50, CurrencyType::Gem);
  controller_->FireParticle({540, 1500, 0}, 50, CurrencyType::Gem);
  // This counter was made after the effect announced itself, so its link has to come from the
  // opened panel or from the firing.
  EXPECT_EQ(panelCounter->FlyEffect(), effect);
  for (auto& icon : effect->FlyingIcons()) EXPECT_EQ(icon->endPosTransform.Get(), panelIcon);
  FlyAll(effect);
  // Both counters end at 10 + 50 = 60, although the icons flew to the panel alone.
  EXPECT_EQ(hud->Shown(), "60");
  EXPECT_EQ(panelCounter->Shown(), "60");

  // The last argument bypasses the open panel: its target is still in force, yet these icons head
  // for the effect's own end position.
  controller_->FireParticle({540, 1500, 0}, 5, CurrencyType::Gem, false, 0, nullptr, false, false, false, true);
  for (auto& icon : effect->FlyingIcons()) EXPECT_EQ(icon->endPosTransform.Get(), effect->_endPosition.Get());
  FlyAll(effect);

  panel->SetActive(false);  // closing withdraws it
  EXPECT_EQ(effect->ForceEndRectTransform(), nullptr);
}

TEST_F(HudTest, HiddenCounterSendsIconsToTheCollapsedBar) {
  UI_Coin_Fly_Effect* effect = MakeEffect(CurrencyType::Marble, {100, 100});
  // With its own end point switched off, the effect falls back to the target the fixture gave the
  // controller for a collapsed bar.
  effect->_endPosition->SetActive(false);
  controller_->FireParticle({540, 1500, 0}, 3, CurrencyType::Marble);
  for (auto& icon : effect->FlyingIcons()) EXPECT_EQ(icon->endPosTransform.Get(), collapse_);
  FlyAll(effect);
}

TEST_F(HudTest, IconWhoseTargetIsGoneLandsAtOnceAndTheCounterSettles) {
  Inv().StorageStore(5, CurrencyType::Food);
  UI_Coin_Fly_Effect* effect = MakeEffect(CurrencyType::Food, {100, 100});
  Currency_Lerp* counter = MakeCounter(CurrencyType::Food);
  effect->Announce();
  engine::GameObject* statue = MakeElement("Statue", {300, 300});
  Inv().StorageStore(20, CurrencyType::Food);
  // Four icons are asked for and sent to the statue instead of the counter. Losing that target in
  // flight must not strand them or hold back the count: three frames later the counter reads 5 +
  // 20 = 25.
  controller_->FireParticle({540, 1500, 0}, 20, CurrencyType::Food, false, 4, statue);
  engine::Destroy(statue);
  StepFrames(3);
  EXPECT_TRUE(effect->FlyingIcons().empty());
  EXPECT_EQ(counter->Shown(), "25");
}

TEST_F(HudTest, FlightsEndWithinTheirLimitWhateverTheCurve) {
  UI_Coin_Fly_Effect* effect = MakeEffect(CurrencyType::Wood, {100, 100});
  effect->lerpCurve = engine::AnimationCurve::Linear(0, 0, 1, 0);  // a curve that never approaches
  // Without random spread in the flight time, the frame limit below can be worked out exactly.
  effect->lerpTimerUncertainty = {0, 0};
  controller_->FireParticle({540, 1500, 0}, 5, CurrencyType::Wood);
  int frames = FlyAll(effect);
  EXPECT_TRUE(effect->FlyingIcons().empty());
  // The limit is (3 + 4) * 60 = 420 frames plus 2 to spare. FlyAll gives up on its own after 3600
  // frames, so the empty list is checked as well.
  EXPECT_LE(frames, static_cast<int>((3 * 1.0f + 2.0f * 2.0f) * 60) + 2);
}

TEST_F(HudTest, DecreaseFlightRaisesNoFirstArrivalAndCallbackRunsPerIcon) {
  Inv().StorageStore(30, CurrencyType::Bean);
  UI_Coin_Fly_Effect* effect = MakeEffect(CurrencyType::Bean, {100, 100});
  Currency_Lerp* counter = MakeCounter(CurrencyType::Bean);
  effect->Announce();
  int firsts = 0, calls = 0;
  auto sub = effect->onFirstFlyEffectArrived.Subscribe([&](float, bool, bool) { ++firsts; });
  Inv().StorageUse(10, CurrencyType::Bean, false);
  EXPECT_EQ(counter->Shown(), "20");  // spending shows at once
  engine::GameObject* statue = MakeElement("Statue", {300, 300});
  // An amount of 5 sends five icons, hence five callbacks. The counter already dropped from 30 to
  // 20 when the beans were spent, so these landings must not move it again.
  controller_->FireParticleWithCallback({100, 100, 0}, 5, CurrencyType::Bean, false, 0, statue, true, true, false,
                                        [&] { ++calls; });
  FlyAll(effect);
  EXPECT_EQ(firsts, 0);
  EXPECT_EQ(calls, 5);
  EXPECT_EQ(counter->Shown(), "20");
}

TEST_F(HudTest, SpendingWhileCountingShowsTheStoredAmountAtOnce) {
  Inv().StorageStore(100, CurrencyType::Wood);
  UI_Coin_Fly_Effect* effect = MakeEffect(CurrencyType::Wood, {100, 100});
  Currency_Lerp* counter = MakeCounter(CurrencyType::Wood);
  // A five-second count is still far from its end after ten frames, so the spending below
  // interrupts it midway.
  counter->lerpTimer = 5.0f;
  effect->Announce();
  Inv().StorageStore(500, CurrencyType::Wood);
  counter->Increase(500);
  StepFrames(10);
  EXPECT_TRUE(counter->IsCounting());
  Inv().StorageUse(50, CurrencyType::Stone, false);  // any currency settles every linked counter
  EXPECT_FALSE(counter->IsCounting());
  EXPECT_EQ(counter->Shown(), "600");
}

TEST_F(HudTest, GemCounterShowsQuestionMarksUntilGemsWereSeen) {
  UI_Coin_Fly_Effect* effect = MakeEffect(CurrencyType::Gem, {100, 100});
  Currency_Lerp* counter = MakeCounter(CurrencyType::Gem);
  counter->isQuestionShowable = true;
  save_.gem = 0;
  effect->Announce();
  EXPECT_EQ(counter->Shown(), "??");
  save_.isGemIconSeen = true;
  // The counter reads the save again here. Now that gems count as seen, an amount of zero shows as
  // a number.
  counter->ForceEndLerpLatestInInventory();
  EXPECT_EQ(counter->Shown(), "0");
}

TEST_F(HudTest, EffectsAnnounceThemselvesWhenTheBattleOrTheMuseumStarts) {
  UI_Coin_Fly_Effect* gems = MakeEffect(CurrencyType::Gem, {100, 100});
  Currency_Lerp* battleCounter = MakeCounter(CurrencyType::Gem);
  // Announce is not called in this test, so the link can come from the event alone. The museum
  // counter is made after this event for the same reason: it has to be linked by the second one.
  AutoBattlerController::onAutoBattlerInit.Raise();
  EXPECT_EQ(battleCounter->FlyEffect(), gems);
  Currency_Lerp* museumCounter = MakeCounter(CurrencyType::Gem);
  Museum_Inside::onMuseumEnter.Raise();
  EXPECT_EQ(museumCounter->FlyEffect(), gems);
}

TEST_F(HudTest, BeansThrownToAStatueLandOnItAndTellTheResourceBar) {
  UI_Coin_Fly_Effect* beans = MakeEffect(CurrencyType::Bean, {100, 100});
  auto* thrower = engine::GameObject::Create("BeanCounter", canvas_)->AddComponent<Cut_In_Resources_Fly>();
  thrower->startPos = beans->_endPosition;
  beans->Announce();
  EXPECT_EQ(thrower->uiCoinFlyEffect.Get(), beans);
  int lastArrivals = 0, perIcon = 0;
  auto sub = Cut_In_Resources_Fly::onAnyLastUIFlyEffectArrived().Subscribe([&] { ++lastArrivals; });
  engine::GameObject* statue = MakeElement("Statue", {500, 900});
  Cut_In_Resources_Fly::onThrowResources().Raise(statue, CurrencyType::Bean, 3, false, [&] { ++perIcon; });
  ASSERT_EQ(beans->FlyingIcons().size(), 3u);
  EXPECT_EQ(beans->FlyingIcons()[0]->endPosTransform.Get(), statue);
  EXPECT_TRUE(beans->FlyingIcons()[0]->isDecrease);
  FlyAll(beans);
  // The callback runs for each of the three icons, while the last-arrival event is raised once for
  // the whole throw.
  EXPECT_EQ(perIcon, 3);
  EXPECT_EQ(lastArrivals, 1);
}

}  // namespace
}  // namespace thornveil
