/*
 * Drives statues through taps, bean throws and passing time, then checks the saved time left, the
 * sprite and bubbles, and the buff of the worker class. A tap raises an event, the statue answers
 * with a throw, the fixture stores the throw's callback, and LandAll runs it later as the arrival;
 * beans are taken and time is added only then. The tests read and write the time through Row,
 * because it lives in the save and not in the statue. A test that skips LandAll therefore sees the
 * state between tap and arrival.
 */
#include "game/buildings/Statue.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/loc/Localization.hpp"
#include "engine/ui/Text.hpp"
#include "game/buildings/StatueController.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/effects/Cut_In_Resources_Fly.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/units/WorkerHolder.hpp"
#include "game/world/Object_Resources.hpp"
#include "tests/support/New_Save.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using C = worker_group::Classes;

// Beans 5 a tap, 60 s a bean, running out from 60 s (half of 120). Throws are caught instead of
// flown so a test lands them when it likes, as often as the fly effect would call.
class StatueTest : public testing::EngineTest {
 protected:
  StatueTest() {
    holder_ = testing::HolderWithNewSave([this] { StepFrames(1); });
    auto& s = holder_->GameSetting->gameSettingData;
    // One throw is worth 5 * 60 = 300 s, the figure the fill tests expect.
    s.beanPerTap = 5;
    s.beanTimerPerBean = 60.0f;
    s.minBeanTimerToActive = 120.0f;
    Unlock_List::Data bean;
    bean.unlockFeature = "BEAN";
    holder_->GameDatabase->unlock_List.datas.push_back(bean);
    controller_ = GameObject::Create("Statues")->AddComponent<StatueController>();
    // The currency and amount are checked here, so a test that taps a statue checks them too
    // without repeating it.
    throws_ = Cut_In_Resources_Fly::onThrowResources().Subscribe(
        [this](GameObject*, CurrencyType c, float amount, bool, std::function<void()> cb) {
          EXPECT_EQ(c, CurrencyType::Bean);
          EXPECT_EQ(amount, 5.0f);
          landings_.push_back(std::move(cb));
        });
  }

  Statue* MakeStatue(int id, C cls, bool built = true) {
    // The node gets a raw pointer to this row. Holding the rows by unique_ptr keeps their
    // addresses fixed while the vector grows with further statues.
    rows_.push_back(std::make_unique<Object_Resources_Data>());
    rows_.back()->buildingsType = Object_Resources_Data::BuildingsType::Statue;
    // The root starts inactive and is switched on only after the fields below are set, so the
    // components do not wake up with empty references.
    auto* root = GameObject::Create("statue_" + std::to_string(id), nullptr, false);
    auto* node = root->AddComponent<Object_Resources>();
    node->old_uid_v1 = "statue_" + std::to_string(id);
    node->_maxHp = 10.0f;
    node->ObjectResourceData(rows_.back().get());
    auto* statue = root->AddComponent<Statue>();
    statue->statueId = id;
    statue->classes = cls;
    statue->objectResources = node;
    statue->minerStatueSpritesAA = {"miner_off", "miner_on", "miner_low"};
    statue->woodcutterStatueSpritesAA = {"wood_off", "wood_on", "wood_low"};
    statue->_spriteRenderer = GameObject::Create("Look", root)->AddComponent<SpriteRenderer>();
    statue->objTapCollider = GameObject::Create("Tap", root);
    statue->objPinkBeanBubble = GameObject::Create("BeanBubble", root);
    statue->objPinkBeanTimerBubble = GameObject::Create("TimerBubble", root);
    statue->_activeDurationText = GameObject::Create("Time", root)->AddComponent<Text>();
    statue->objPinkBeanWorkerAmountBubble = GameObject::Create("Amount", root);
    statue->_workerAmountText = statue->objPinkBeanWorkerAmountBubble->AddComponent<Text>();
    root->SetActive(true);
    // One hit of 100 against 10 hit points finishes the site at once; without it the statue stays
    // an unbuilt site.
    if (built) node->Gathering(100.0f, nullptr, false);
    node->onSpriteChange.Raise(nullptr, 0);
    return statue;
  }
  Save& S() { return holder_->Save(); }
  Save::Data& World() { return *holder_->SaveData(); }
  // The event is shared by all statues, and the collider object it carries tells which one was
  // tapped.
  void Tap(Statue* s) { Touch_Tap::onStatueTap.Raise(s->objTapCollider.Get()); }
  // The fly effect calls back once per landed icon: five icons for five beans.
  void LandAll(int icons = 5) {
    // The callbacks are moved out and the list is cleared before they run, so a throw started from
    // inside a callback would go to a fresh list and not disturb this loop.
    auto pending = std::move(landings_);
    landings_.clear();
    for (auto& cb : pending)
      for (int i = 0; i < icons; ++i) cb();
  }
  // The reference points into the saved list, so adding a row can leave it dangling; call Row
  // again after that. A missing id fails the test but still returns a dummy row, which lets the
  // test run on to its end.
  StatueInventory::Data& Row(int id) {
    for (auto& d : World().statueInventory.datas)
      if (d.statueId == id) return d;
    ADD_FAILURE() << "no saved row " << id;
    static StatueInventory::Data none;
    return none;
  }
  float TimeLeft(int id) { return Row(id).timeLeft; }

  Scriptable_Object_Holder* holder_ = nullptr;
  StatueController* controller_ = nullptr;
  std::vector<std::unique_ptr<Object_Resources_Data>> rows_;
  std::vector<std::function<void()>> landings_;
  Subscription throws_;
};

// Five callbacks of one throw must count once: 25 - 5 = 20 beans left and 300 s gained, not 0
// beans and 1500 s. The second case spends the last five beans with a single callback.
TEST_F(StatueTest, ATapTakesBeansOnlyOnArrivalAndOneThrowFillsOnce) {
  struct Case {
    const char* name;
    int beans, icons;
    int beansAfter;
    float timeLeft;
  } cases[] = {
      {"25 beans, five icons land", 25, 5, 20, 300.0f},
      {"exactly one throw", 5, 1, 0, 300.0f},
  };
  int id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    S().bean = c.beans;
    // A new statue for each case starts with no time left, so the expected time is that of one
    // throw.
    Statue* statue = MakeStatue(++id, C::Woodcutter);
    Tap(statue);
    ASSERT_EQ(landings_.size(), 1u);
    EXPECT_EQ(S().bean, c.beans) << "nothing is taken at the tap";
    LandAll(c.icons);
    EXPECT_EQ(S().bean, c.beansAfter);
    EXPECT_FLOAT_EQ(TimeLeft(id), c.timeLeft);
    EXPECT_TRUE(statue->IsBuffActive());
  }
}

// The second tap also throws because the five beans are still in the save until an arrival. The
// first landing takes them, and the other nine callbacks find none or belong to a throw already
// counted, so the time is 300 s and not 600 s.
TEST_F(StatueTest, TwoQuickTapsWithBeansForOneThrowFillOnce) {
  S().bean = 5;
  Statue* statue = MakeStatue(1, C::Miner);
  Tap(statue);
  Tap(statue);
  EXPECT_EQ(landings_.size(), 2u) << "both throws fly";
  LandAll();
  EXPECT_EQ(S().bean, 0);
  EXPECT_FLOAT_EQ(TimeLeft(1), 300.0f) << "the second arrival found no beans";
}

TEST_F(StatueTest, AThrowLandingAfterTheStatueIsGoneKeepsTheBeans) {
  S().bean = 10;
  Statue* statue = MakeStatue(1, C::Miner);
  Tap(statue);
  Destroy(&statue->gameObject());
  // The frame step completes the destruction before the callback runs. The callback outlives its
  // statue and has to notice that by itself; the saved row remains, so its time can still be read.
  StepFrames(1);
  LandAll();
  EXPECT_EQ(S().bean, 10);
  EXPECT_FLOAT_EQ(TimeLeft(1), 0.0f);
}

// Three beans are fewer than the five of a throw. The message names the size of the throw, 5, and
// not the gap of 2.
TEST_F(StatueTest, TooFewBeansToastAndThrowNothing) {
  Localization::Reset();
  ASSERT_TRUE(Localization::LoadTableText(
      "Key,English\nCode,en\nwarning_need_more,Need {0} more {1}\ninventory_resource_name_bean,beans\n"));
  // As with the statues, the toast is activated only when its fields are set.
  auto* toastRoot = GameObject::Create("Toast", nullptr, false);
  auto* main = GameObject::Create("Main", toastRoot);
  auto* toast = toastRoot->AddComponent<ToastMessage>();
  toast->_objMain = main;
  Text* message = main->AddComponent<Text>();
  toast->_messageText = message;
  toastRoot->SetActive(true);
  S().bean = 3;
  // The unbuilt statue is tapped first while the text is still empty; in the reverse order the
  // built statue's message would hide the result.
  Statue* unbuilt = MakeStatue(1, C::Miner, false);
  Tap(unbuilt);
  EXPECT_EQ(message->text(), "") << "an unbuilt statue says nothing";
  Statue* statue = MakeStatue(2, C::Miner);
  Tap(statue);
  EXPECT_TRUE(landings_.empty());
  EXPECT_EQ(message->text(), "Need 5 more beans");
  EXPECT_EQ(S().bean, 3);
  // The text table is global, so it is cleared at both ends to keep this one out of other tests.
  Localization::Reset();
}

TEST_F(StatueTest, TheSpriteFollowsTheTimeLeft) {
  Statue* statue = MakeStatue(1, C::Woodcutter);
  struct Case {
    float timeLeft;
    const char* sprite;
    bool beanBubble;
  } cases[] = {
      {61.0f, "wood_on", false}, {60.0f, "wood_low", false}, {0.0f, "wood_off", true}, {-0.5f, "wood_off", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timeLeft);
    // The time is written to the save and the sprite refreshed by hand, with no frame in between
    // that could count the value down past the boundary.
    Row(1).timeLeft = c.timeLeft;
    statue->RefreshSprite();
    EXPECT_EQ(statue->_spriteRenderer->spriteKey, c.sprite);
    EXPECT_EQ(statue->objPinkBeanBubble->ActiveSelf(), c.beanBubble);
    EXPECT_EQ(statue->objPinkBeanTimerBubble->ActiveSelf(), !c.beanBubble);
  }
  Statue* hunter = MakeStatue(2, C::Hunter);
  EXPECT_EQ(hunter->_spriteRenderer->spriteKey, "miner_off") << "a class without its own sprites uses the miner's";
}

TEST_F(StatueTest, TheBuffReachesItsClassOnlyAndEndsWithTheTimer) {
  std::vector<std::pair<C, bool>> fired;
  Subscription sub = Statue::onStatueBuffFired.Subscribe([&](C c, bool on) { fired.emplace_back(c, on); });
  S().bean = 5;
  Statue* statue = MakeStatue(1, C::Woodcutter);
  MakeStatue(2, C::Woodcutter);  // a class's second statue does not count
  Tap(statue);
  LandAll();
  EXPECT_TRUE(controller_->IsWorkerClassBuffActive(C::Woodcutter));
  EXPECT_FALSE(controller_->IsWorkerClassBuffActive(C::Miner));
  ASSERT_FALSE(fired.empty());
  EXPECT_EQ(fired.back(), std::make_pair(C::Woodcutter, true));
  // The fill gave 300 s. After 250 s about 50 are left, which is under 60, so the statue looks low
  // while the buff still holds. Another 51 s make 301 and end it.
  StepSeconds(250.0);
  EXPECT_EQ(statue->_spriteRenderer->spriteKey, "wood_low") << "running out";
  EXPECT_TRUE(controller_->IsWorkerClassBuffActive(C::Woodcutter));
  StepSeconds(51.0);
  EXPECT_FALSE(controller_->IsWorkerClassBuffActive(C::Woodcutter));
  EXPECT_EQ(fired.back(), std::make_pair(C::Woodcutter, false));
  EXPECT_EQ(statue->_spriteRenderer->spriteKey, "wood_off");
  // The last frame can carry the time a little past zero, hence at most zero and not equal to it.
  EXPECT_LE(TimeLeft(1), 0.0f);
  EXPECT_FALSE(statue->Enabled()) << "the count-down stops";
}

TEST_F(StatueTest, AFirstFillShowsTheClassCountForTwoSecondsALaterOneCountsUp) {
  // The class count comes from a roster, and this one has no workers, which gives the text "x0".
  auto* roster = GameObject::Create("Roster")->AddComponent<WorkerHolder>();
  (void)roster;
  S().bean = 10;
  Statue* statue = MakeStatue(1, C::Woodcutter);
  Tap(statue);
  LandAll();
  EXPECT_TRUE(statue->objPinkBeanWorkerAmountBubble->ActiveSelf());
  EXPECT_EQ(statue->_workerAmountText->text(), "x0");
  EXPECT_FALSE(statue->IsLerpTimer());
  // A little over two seconds, so the bubble's time is up whatever the rounding of the frames.
  StepSeconds(2.1);
  EXPECT_FALSE(statue->objPinkBeanWorkerAmountBubble->ActiveSelf());
  // The time is set back to a round number, since about 297.9 s would be left here. The second
  // fill then runs the shown time from 100 towards 400.
  Row(1).timeLeft = 100.0f;
  Tap(statue);
  LandAll();
  EXPECT_TRUE(statue->IsLerpTimer());
  EXPECT_FLOAT_EQ(statue->ShownTimer(), 100.0f) << "the text starts from the time before the fill";
  // Halfway through, the shown time must lie strictly between start and goal. By 2.2 s the
  // count-up is over and the text follows the saved time again.
  StepSeconds(1.0);
  EXPECT_GT(statue->ShownTimer(), 150.0f);
  EXPECT_LT(statue->ShownTimer(), TimeLeft(1));
  StepSeconds(1.2);
  EXPECT_FALSE(statue->IsLerpTimer());
  EXPECT_FLOAT_EQ(statue->ShownTimer(), TimeLeft(1));
}

// The report comes at the tap, as nothing lands in this test, so it describes the time before the
// fill: 130 / 60 is about 2.17 and is reported as 2. The unbuilt farmer statue is left out of the
// count.
TEST_F(StatueTest, TheFillReportCountsTheTimeLeftInBeans) {
  // The -1 values would show that no report came.
  int reported = -1, built = -1, map = -1;
  Subscription sub = Statue::onStatueFillBean.Subscribe([&](C, int amount, int current, int count, int mapId) {
    EXPECT_EQ(amount, 5);
    reported = current;
    built = count;
    map = mapId;
  });
  S().bean = 5;
  Statue* statue = MakeStatue(1, C::Miner);
  MakeStatue(2, C::Farmer, false);
  Row(1).timeLeft = 130.0f;
  Tap(statue);
  EXPECT_EQ(reported, 2);
  EXPECT_EQ(built, 1);
  EXPECT_EQ(map, 1);
}

TEST_F(StatueTest, ABuiltStatueReadiesTheBeanFeature) {
  MakeStatue(1, C::Miner, false);
  EXPECT_TRUE(S().readyToUnlockedFeatures.empty() && S().unlockedFeatures.empty()) << "a site does not";
  MakeStatue(2, C::Miner);
  // Either list is accepted, so the test holds whether the feature is only readied or goes
  // straight on to unlocked.
  const bool ready = !S().readyToUnlockedFeatures.empty() || !S().unlockedFeatures.empty();
  EXPECT_TRUE(ready);
}

// Statues keep no reference into the saved list: rows added after theirs (the list grows and
// moves) leave each statue counting down its own row.
TEST_F(StatueTest, RowsAddedWhileStatuesHoldTheirsKeepEachOnItsOwn) {
  S().bean = 10;
  Statue* a = MakeStatue(1, C::Miner);
  Statue* b = MakeStatue(2, C::Woodcutter);
  Tap(a);
  LandAll();
  for (int i = 100; i < 200; ++i) World().statueInventory.datas.push_back({i, 0.0f});
  Tap(b);
  LandAll();
  StepSeconds(10.0);
  // Each fill gave 300 s and ten have passed. The tolerance allows for the length of a frame.
  EXPECT_NEAR(TimeLeft(1), 290.0f, 0.1f);
  EXPECT_NEAR(TimeLeft(2), 290.0f, 0.1f);
  // No statue belongs to row 150, so nothing may change its time.
  EXPECT_FLOAT_EQ(TimeLeft(150), 0.0f);
}

TEST_F(StatueTest, ASavedTimeLeftIsKeptAndBadOnesReadZero) {
  struct Case {
    float saved, expected;
  } cases[] = {{200.0f, 200.0f},
               {-3.0f, 0.0f},
               {std::numeric_limits<float>::quiet_NaN(), 0.0f},
               {std::numeric_limits<float>::infinity(), 0.0f}};
  int id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    // The row has to be in the save before the statue is made, because the statue checks the time
    // it finds there while it is being set up.
    World().statueInventory.datas.push_back({++id, c.saved});
    Statue* statue = MakeStatue(id, C::Miner);
    EXPECT_FLOAT_EQ(TimeLeft(id), c.expected);
    EXPECT_EQ(statue->IsBuffActive(), c.expected > 0.0f);
  }
  // One log entry for each of the negative, NaN and infinite times; the valid 200 s adds none.
  EXPECT_EQ(log_->Count("saved time left is not a valid time"), 3u);
}

}  // namespace
}  // namespace thornveil
