/*
 * Exercises four small interface parts on their own: a bubble's countdown, an alert badge, an
 * automatic scroll and the template holder. Each test builds just the objects its part needs,
 * wires the handles by hand and steps time. The clocks differ: the bubble follows game speed while
 * the scroll keeps to real time.
 */
#include "engine/input/Input.hpp"
#include "engine/ui/Ui.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/presentation/panels/Auto_Scroll.hpp"
#include "game/presentation/panels/Base_Alert.hpp"
#include "game/presentation/bubbles/Base_Bubble.hpp"
#include "game/presentation/panels/TemplateHolder.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class BuildingBlocksTest : public testing::EngineTest {
 protected:
  // The instance is static and would otherwise carry over to the next test.
  void TearDown() override { TemplateHolder::Instance.Reset(); }
};

class CountingBubble : public Base_Bubble {
 public:
  int timeOuts = 0;
  void OnTimeOut() override { ++timeOuts; }
};

TEST_F(BuildingBlocksTest, BubbleCountsGameTimeFillsItsGaugeAndTimesOutOnce) {
  auto* o = GameObject::Create("Bubble");
  auto* gauge = GameObject::Create("Gauge", o)->AddComponent<Image>();
  auto* bubble = o->AddComponent<CountingBubble>();
  bubble->imgFillAmount = Handle<Image>(gauge);
  bubble->SetTimerMax(2.0f);
  bubble->SetTimer(2.0f);
  Debugger::realSpeedChange = 2.0f;
  // Half a second at double speed takes 1 from the timer of 2, so the gauge stands at half.
  StepSeconds(0.5);
  EXPECT_NEAR(gauge->fillAmount, 0.5f, 0.02f);
  // Two more units of game time against the one left: the timer stops at 0, not below, and
  // OnTimeOut runs once although frames go on after the end.
  StepSeconds(1.0);
  EXPECT_EQ(bubble->timeOuts, 1);
  EXPECT_EQ(bubble->Timer(), 0.0f);
  // Without a maximum it never counts down.
  bubble->SetTimerMax(0.0f);
  bubble->SetTimer(1.0f);
  StepSeconds(1.0);
  EXPECT_EQ(bubble->Timer(), 1.0f);
}

TEST_F(BuildingBlocksTest, AlertShowsTheRightVariantAndKeepsTheOldCountForAnEmptyText) {
  // Inactive until the handles are set, because waking is what hides the badge.
  auto* o = GameObject::Create("Alert", nullptr, false);
  auto* badge = GameObject::Create("Badge", o);
  auto* amount = GameObject::Create("Amount", badge);
  auto* one = GameObject::Create("One", badge);
  auto* count = GameObject::Create("Count", amount)->AddComponent<Text>();
  auto* alert = o->AddComponent<Base_Alert>();
  alert->objAlert = Handle<GameObject>(badge);
  alert->_alertAmountObject = Handle<GameObject>(amount);
  alert->_alertJustOneObject = Handle<GameObject>(one);
  alert->_alertCountText = Handle<Text>(count);
  o->SetActive(true);
  EXPECT_FALSE(badge->ActiveSelf());
  alert->Show("3", false);
  // An empty text still shows the amount variant but must not blank the count, so the 3 from the
  // call before stays.
  alert->Show("", false);
  EXPECT_TRUE(badge->ActiveSelf());
  EXPECT_TRUE(amount->ActiveSelf());
  EXPECT_FALSE(one->ActiveSelf());
  EXPECT_EQ(count->text(), "3");
  alert->Show("", true);
  EXPECT_FALSE(amount->ActiveSelf());
  EXPECT_TRUE(one->ActiveSelf());
}

TEST_F(BuildingBlocksTest, AutoScrollGlidesInRealTimeAndStops) {
  auto* o = GameObject::Create("List");
  RectTransform::Of(*o)->sizeDelta = {500, 500};
  auto* content = RectTransform::Of(*GameObject::Create("Content", o));
  content->sizeDelta = {500, 2000};
  auto* scroll = o->AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->SetVerticalNormalizedPosition(0.2f);
  auto* auto_ = o->AddComponent<Auto_Scroll>();
  auto_->scrollRect = Handle<ScrollRect>(scroll);
  Debugger::realSpeedChange = 4.0f;  // game speed does not hurry it
  auto_->AutoScrollToTop();
  StepSeconds(0.25);
  // From 0.2 to 1.0 is 0.8, and half of that is covered after 0.25 s: an even glide of half a
  // second. At four times the speed it would have ended by now.
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.6f, 0.02f);
  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
  EXPECT_FALSE(auto_->isScrolling);
  // Jumps within the call, with no glide and no frame stepped.
  auto_->ForceToBottom();
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
}

TEST_F(BuildingBlocksTest, OlderTemplateHolderWins) {
  auto* first = GameObject::Create("Holder")->AddComponent<TemplateHolder>();
  auto* second = GameObject::Create("Holder2")->AddComponent<TemplateHolder>();
  StepFrames(2);
  EXPECT_EQ(TemplateHolder::Instance.Get(), first);
  // The later holder goes with its whole object, so second no longer points at anything usable.
  EXPECT_EQ(engine_->Find("Holder2"), nullptr);
  (void)second;
}

}  // namespace
}  // namespace thornveil
