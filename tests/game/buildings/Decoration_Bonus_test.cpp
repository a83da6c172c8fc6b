/*
 * Drives decorations through their production cycle against a new save: the saved timer runs down,
 * the sprite steps through its stages, the bubble appears, and a tap pays out and restarts the
 * timer. The fixture fills the decoration list, and Make wires a node, its list row and its scene
 * objects together. Tests then write the saved timer directly to skip waiting, step the engine,
 * and read the outcome from the sprite key, the bubble and the stored currency. The remaining
 * cases cover a missing list row, a locked currency, damaged timers, a growing save list and a
 * decoration that is not built yet.
 */
#include "game/buildings/Decoration_Bonus.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.hpp"
#include "game/buildings/Decoration_Bonus_Tap_Listener.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/world/Object_Resources.hpp"
#include "tests/support/New_Save.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// A wood decoration of 90 s dropping 2..4 with three stage sprites, and a bean one; rows of
// the decoration list are keyed by the node's data uid.
class DecorationBonusTest : public testing::EngineTest {
 protected:
  // The fixed seed makes the random drops repeat from run to run, which the sixty-round collection
  // test relies on. The "BEAN" unlock row matches the feature name that the bean test later pushes
  // into the save.
  DecorationBonusTest() {
    holder_ = testing::HolderWithNewSave([this] { StepFrames(1); });
    Random::InitState(42);
    auto& list = holder_->GameDatabase->decoration_List.datas;
    list.push_back({1, "deco_wood", "DECO_WOOD", "wood", 2, 4, 90.0f, 0});
    list.push_back({2, "deco_bean", "DECO_BEAN", "bean", 1, 1, 60.0f, 0});
    list.push_back({3, "deco_one", "DECO_ONE", "wood", 1, 1, 30.0f, 0});
    Unlock_List::Data bean;
    bean.unlockFeature = "BEAN";
    holder_->GameDatabase->unlock_List.datas.push_back(bean);
  }

  // Two keys are in play: `row` selects the decoration list entry (production time and drop
  // range), while `name` becomes the node's uid and so the key of the saved timer. Passing a row
  // that is not in the list gives a decoration without production data.
  Decoration_Bonus* Make(const std::string& name, const std::string& row, CurrencyType currency, int stages = 3,
                         bool built = true) {
    // The node receives a raw pointer to this data, so each row is allocated on its own: its
    // address stays put when later Make calls grow the vector.
    rows_.push_back(std::make_unique<Object_Resources_Data>());
    rows_.back()->buildingsType = Object_Resources_Data::BuildingsType::Decoration;
    rows_.back()->uid = row;
    // Created inactive and activated only after every field is set, so the components do not wake
    // half wired.
    auto* root = GameObject::Create(name, nullptr, false);
    auto* node = root->AddComponent<Object_Resources>();
    node->old_uid_v1 = name;
    node->_maxHp = 10.0f;
    node->ObjectResourceData(rows_.back().get());
    auto* deco = root->AddComponent<Decoration_Bonus>();
    deco->object_Resources = node;
    deco->currency_Type = currency;
    for (int i = 0; i < stages; ++i) deco->decoration_Data.datas.push_back({name + "_" + std::to_string(i)});
    deco->decoration_Data.hasFire = true;
    deco->fireObject = GameObject::Create("Fire", root);
    deco->decorRenderer = GameObject::Create("Look", root)->AddComponent<SpriteRenderer>();
    deco->objBubble = GameObject::Create("Bubble", root);
    deco->objBubble->AddComponent<Decoration_Bonus_Tap_Listener>()->decoration_Bonus = deco;
    root->SetActive(true);
    // A hit of 100 against 10 hit points finishes the building in one go; without it the
    // decoration stays a building site.
    if (built) node->Gathering(100.0f, nullptr, false);
    node->onSpriteChange.Raise(nullptr, 0);
    return deco;
  }
  Save::Data& World() { return *holder_->SaveData(); }
  // Gives a reference into the save's vector, so it must not be held across anything that adds
  // rows. A missing uid fails the test without stopping it and yields a shared dummy, which lets
  // the calling expression finish.
  float& Timer(const std::string& uid) {
    for (auto& d : World().decorationBonusInventory.datas)
      if (d.uid == uid) return d.timer;
    ADD_FAILURE() << "no saved row " << uid;
    static float none = 0.0f;
    return none;
  }
  std::string Look(Decoration_Bonus* d) { return d->decorRenderer->spriteKey; }
  int Wood() { return World().inventory.GetStorageAmount(CurrencyType::Wood); }

  Scriptable_Object_Holder* holder_ = nullptr;
  std::vector<std::unique_ptr<Object_Resources_Data>> rows_;
};

TEST_F(DecorationBonusTest, StagesStepAtEqualThresholdsThenTheBubbleShows) {
  Decoration_Bonus* deco = Make("wood", "DECO_WOOD", CurrencyType::Wood);
  EXPECT_FLOAT_EQ(deco->Threshold(0), 45.0f);
  EXPECT_FLOAT_EQ(deco->Threshold(1), 0.0f);
  EXPECT_FLOAT_EQ(Timer("wood"), 90.0f) << "a new decoration starts a full production";
  EXPECT_EQ(Look(deco), "wood_0");
  EXPECT_FALSE(deco->fireObject->ActiveSelf());
  // One second above the first threshold of 45: half a second later the timer is at 45.5 and the
  // first sprite stays, another second brings 44.5 and the second sprite. The last step of 45.5 s
  // overshoots zero, so it also shows that the timer stops at 0 instead of going negative.
  Timer("wood") = 46.0f;
  StepSeconds(0.5);
  EXPECT_EQ(Look(deco), "wood_0");
  StepSeconds(1.0);
  EXPECT_EQ(Look(deco), "wood_1");
  EXPECT_TRUE(deco->fireObject->ActiveSelf()) << "the fire burns from the second stage";
  EXPECT_FALSE(deco->objBubble->ActiveSelf());
  StepSeconds(45.5);
  EXPECT_FLOAT_EQ(Timer("wood"), 0.0f);
  EXPECT_EQ(Look(deco), "wood_2");
  EXPECT_TRUE(deco->objBubble->ActiveSelf());
  EXPECT_TRUE(deco->IsReadyToCollect());
}

TEST_F(DecorationBonusTest, ACollectionDropsWithinItsRangeAndRestarts) {
  Decoration_Bonus* deco = Make("wood", "DECO_WOOD", CurrencyType::Wood);
  std::set<int> seen;
  for (int i = 0; i < 60; ++i) {
    // Emptying the saved timer replaces the 90 s wait; StartIdle and two frames then bring the
    // decoration to its ready state before the tap.
    Timer("wood") = 0.0f;
    deco->StartIdle();
    StepFrames(2);
    ASSERT_TRUE(deco->IsReadyToCollect());
    const int before = Wood();
    // Every other round through the bubble.
    Touch_Tap::OnTap& tap = i % 2 ? Touch_Tap::onDecorationBonusBubbleTap : Touch_Tap::onDecorationBonusTap;
    tap.Raise(i % 2 ? deco->objBubble.Get() : &deco->gameObject());
    // The drop is measured as the change in stored wood, since the total keeps growing over the
    // rounds.
    seen.insert(Wood() - before);
    EXPECT_FLOAT_EQ(Timer("wood"), 90.0f);
    EXPECT_FALSE(deco->objBubble->ActiveSelf());
    EXPECT_EQ(Look(deco), "wood_0");
  }
  // Equality checks both ends of the range: a draw that left out the upper bound would give {2,
  // 3}, and one that overshot would add a 5.
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
  const int before = Wood();
  // The last round left the timer at 90, so neither a direct call nor a tap event may pay.
  deco->Collect();
  Touch_Tap::onDecorationBonusTap.Raise(&deco->gameObject());
  EXPECT_EQ(Wood(), before) << "a producing decoration ignores taps";
}

// No list entry means no production time to wait for and no drop range to pay from, so readiness
// alone must not add wood.
TEST_F(DecorationBonusTest, WithoutAListRowItIsReadyAtOnceAndCollectsNothing) {
  Decoration_Bonus* deco = Make("plain", "NO_ROW", CurrencyType::Wood);
  StepFrames(2);
  EXPECT_TRUE(deco->IsReadyToCollect());
  deco->Collect();
  EXPECT_EQ(Wood(), 0);
}

// A lone sprite has no later stage to step to, so index 0 has to hold both with 10 s left and
// after the 30 s have run out.
TEST_F(DecorationBonusTest, ASingleStageKeepsItsSpriteUntilReady) {
  Decoration_Bonus* deco = Make("one", "DECO_ONE", CurrencyType::Wood, 1);
  StepSeconds(20.0);
  EXPECT_EQ(Look(deco), "one_0");
  StepSeconds(11.0);
  EXPECT_TRUE(deco->IsReadyToCollect());
  EXPECT_EQ(Look(deco), "one_0");
}

TEST_F(DecorationBonusTest, ABeanDecorationWaitsForTheBeanUnlockButItsTimerRunsAway) {
  Decoration_Bonus* deco = Make("bean", "DECO_BEAN", CurrencyType::Bean);
  StepSeconds(61.0);
  EXPECT_FALSE(deco->IsTapable());
  EXPECT_FALSE(deco->objBubble->ActiveSelf());
  EXPECT_FLOAT_EQ(Timer("bean"), 60.0f) << "on screen it does not count down";
  // TimePass works on the saved rows alone and does not look at the unlock: 60 minus 100 is held
  // at 0. The tap that follows must still pay nothing, which shows that an empty timer does not
  // get round the lock.
  World().decorationBonusInventory.TimePass(100.0f);
  EXPECT_FLOAT_EQ(Timer("bean"), 0.0f);
  Touch_Tap::onDecorationBonusTap.Raise(&deco->gameObject());
  EXPECT_EQ(holder_->Save().bean, 0);
  int reported = -1;
  Subscription sub =
      Decoration_Bonus::onPinkBeanDecorationTap.Subscribe([&](const std::string& placement, int n, int map) {
        EXPECT_EQ(placement, "decoration");
        EXPECT_EQ(map, 1);
        reported = n;
      });
  holder_->Save().unlockedFeatures.push_back("BEAN");
  // The feature was written straight into the save, so the decoration is started again by hand
  // before the bubble is expected.
  deco->StartIdle();
  StepFrames(2);
  ASSERT_TRUE(deco->objBubble->ActiveSelf());
  Touch_Tap::onDecorationBonusTap.Raise(&deco->gameObject());
  EXPECT_EQ(holder_->Save().bean, 1);
  EXPECT_EQ(reported, 1);
}

TEST_F(DecorationBonusTest, ABadSavedTimerIsMendedWithALogLine) {
  // Values that are not finite fall to 0, even positive infinity, whereas a finite value that is
  // too large is cut to the row's 90 s. A valid value must pass through without a log line.
  struct Case {
    const char* name;
    float saved, expected;
    bool logged;
  } cases[] = {
      {"kept", 30.0f, 30.0f, false},
      {"negative", -5.0f, 0.0f, true},
      {"not a number", std::numeric_limits<float>::quiet_NaN(), 0.0f, true},
      {"infinite", std::numeric_limits<float>::infinity(), 0.0f, true},
      {"above the production time", 1e9f, 90.0f, true},
  };
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string uid = "wood" + std::to_string(++i);
    // The row has to exist before Make, otherwise the decoration would start a fresh one at 90 s.
    // Each case has its own uid, and the log is cleared first, so the count below covers this case
    // alone.
    World().decorationBonusInventory.datas.push_back({uid, c.saved});
    log_->Clear();
    Make(uid, "DECO_WOOD", CurrencyType::Wood);
    EXPECT_FLOAT_EQ(Timer(uid), c.expected);
    EXPECT_EQ(log_->Count(uid) > 0, c.logged);
  }
}

// Decorations find their saved row by key on every use: rows added after theirs (the list
// grows and moves) leave each counting down its own.
TEST_F(DecorationBonusTest, RowsAddedWhileDecorationsRunKeepEachOnItsOwn) {
  // A pointer or index kept from before the hundred insertions could end up on freed memory or a
  // wrong row. After 10 s the expected values are 90 - 10 = 80 and 30 - 10 = 20; the tolerance
  // absorbs the two frames that the first decoration ran earlier. The filler rows have no
  // decoration, so nothing counts them down.
  Decoration_Bonus* a = Make("a", "DECO_WOOD", CurrencyType::Wood);
  StepFrames(2);
  for (int i = 0; i < 100; ++i) World().decorationBonusInventory.datas.push_back({"other" + std::to_string(i), 5.0f});
  Decoration_Bonus* b = Make("b", "DECO_ONE", CurrencyType::Wood);
  StepSeconds(10.0);
  EXPECT_NEAR(Timer("a"), 80.0f, 0.1f);
  EXPECT_NEAR(Timer("b"), 20.0f, 0.1f);
  EXPECT_FLOAT_EQ(Timer("other7"), 5.0f);
  (void)a;
  (void)b;
}

TEST_F(DecorationBonusTest, AnUnbuiltDecorationNeitherCountsNorCollects) {
  Decoration_Bonus* deco = Make("wood", "DECO_WOOD", CurrencyType::Wood, 3, false);
  // With the timer already at zero, the missing construction is the one thing left that can hold
  // back readiness.
  Timer("wood") = 0.0f;
  deco->StartIdle();
  StepFrames(3);
  EXPECT_FALSE(deco->IsReadyToCollect());
  deco->Collect();
  EXPECT_EQ(Wood(), 0);
}

}  // namespace
}  // namespace thornveil
