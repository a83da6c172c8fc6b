/*
 * Checks how a panel opens, closes and listens. ShowPanel makes the Body visible, while HidePanel
 * raises its static events at once and takes the Body away after a delay. Two small subclasses
 * count the hooks the panel calls, so a test can tell whether a hide ran to its end or a refresh
 * got through. The events belong to no single panel, so a panel subscribes at its start and must
 * let go when destroyed; tests step a frame before they rely on that start.
 */
#include "game/presentation/panels/Base_Panel.hpp"

#include "engine/ui/UiQuery.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/presentation/effects/FlyEffectController.hpp"
#include "game/presentation/flow/One_Second_Coroutine.hpp"
#include "game/presentation/flow/Play_Scene_Controller.hpp"
#include "tests/game/presentation/Panel_Builder.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using testing::MakeCanvas;
using testing::MakePanel;

class HookedPanel : public Base_Panel {
 public:
  int completed = 0;
  int priceRefreshes = 0;
  void OnRefreshIAPPrice() override { ++priceRefreshes; }
  void OnHidePanelCompleteAnimation() override { ++completed; }
};

// Counts the pending-payments hook and then calls the base, which is what refreshes the prices.
// Without that call priceRefreshes would stay at 0 here.
class PendingPanel : public HookedPanel {
 public:
  int pendingChanges = 0;
  void OnPendingPaymentsChanged() override {
    ++pendingChanges;
    HookedPanel::OnPendingPaymentsChanged();
  }
};

class Base_PanelTest : public testing::EngineTest {};

TEST_F(Base_PanelTest, CreatedClosedAndShownByShowPanel) {
  auto* panel = MakePanel<HookedPanel>(MakeCanvas(), "Panel");
  StepFrames(1);
  EXPECT_FALSE(UiQuery::IsShown(*engine_, "Canvas/Panel/Body"));
  panel->ShowPanel();
  EXPECT_TRUE(UiQuery::IsShown(*engine_, "Canvas/Panel/Body"));
  EXPECT_TRUE(panel->IsAnyPanelOpen());
}

TEST_F(Base_PanelTest, HideRaisesEventsAtOnceAndHidesAfterHalfASecondOfRealTime) {
  auto* panel = MakePanel<HookedPanel>(MakeCanvas(), "Panel");
  StepFrames(1);
  panel->ShowPanel();
  int hidden = 0, backOff = 0;
  auto s1 = Base_Panel::onHidePanel().Subscribe([&] { ++hidden; });
  // The event is static and can carry other panels' buttons, so the handler counts only a release
  // (active is false) for this panel's own btnsClose.
  auto s2 = Base_Panel::onBackButton().Subscribe([&](const Base_Panel::CloseButtonsPtr& b, bool active) {
    if (b == panel->btnsClose && !active) ++backOff;
  });
  // A raised game speed must not shorten the hide.
  Debugger::realSpeedChange = 3.0f;
  panel->HidePanel();
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(backOff, 1);
  EXPECT_TRUE(UiQuery::IsShown(*engine_, "Canvas/Panel/Body"));
  // At triple speed a half second of game time would be over after about 0.17 s, so a Body still
  // shown at 0.45 s proves the delay runs on real time. The next 0.1 s brings the total to 0.55 s,
  // just past the end.
  StepSeconds(0.45);
  EXPECT_TRUE(UiQuery::IsShown(*engine_, "Canvas/Panel/Body"));
  EXPECT_EQ(panel->completed, 0);
  StepSeconds(0.1);
  EXPECT_FALSE(UiQuery::IsShown(*engine_, "Canvas/Panel/Body"));
  EXPECT_EQ(panel->completed, 1);
}

TEST_F(Base_PanelTest, ShowDuringTheHideDelayCancelsTheHide) {
  auto* panel = MakePanel<HookedPanel>(MakeCanvas(), "Panel");
  StepFrames(1);
  panel->ShowPanel();
  panel->HidePanel();
  StepSeconds(0.2);
  // About 0.3 s of the hide is left here. Showing again has to drop that pending hide, or it would
  // close the reopened panel and raise completed to 1 during the next second.
  panel->ShowPanel();
  StepSeconds(1.0);
  EXPECT_TRUE(UiQuery::IsShown(*engine_, "Canvas/Panel/Body"));
  EXPECT_EQ(panel->completed, 0);
}

TEST_F(Base_PanelTest, ZeroTimerOrInactivePanelHidesWithinTheCall) {
  auto* canvas = MakeCanvas();
  auto* a = MakePanel<HookedPanel>(canvas, "A");
  auto* b = MakePanel<HookedPanel>(canvas, "B");
  StepFrames(1);
  a->ShowPanel();
  // No time is stepped after this call, so the checks below pass only if a delay of 0 finishes the
  // hide, completion hook included, before HidePanel returns.
  a->HidePanel(false, false, 0.0f);
  EXPECT_FALSE(UiQuery::IsShown(*engine_, "Canvas/A/Body"));
  EXPECT_EQ(a->completed, 1);
  b->ShowPanel();
  // With its object inactive the panel must not wait out the 5 seconds asked for; the completion
  // hook has to run inside the call all the same.
  b->gameObject().SetActive(false);
  b->HidePanel(false, false, 5.0f);
  EXPECT_EQ(b->completed, 1);
}

TEST_F(Base_PanelTest, SkippingTheHideEventStillReleasesTheBackKey) {
  auto* panel = MakePanel<HookedPanel>(MakeCanvas(), "Panel");
  StepFrames(1);
  panel->ShowPanel();
  int hidden = 0, backOff = 0;
  auto s1 = Base_Panel::onHidePanel().Subscribe([&] { ++hidden; });
  auto s2 = Base_Panel::onBackButton().Subscribe(
      [&](const Base_Panel::CloseButtonsPtr&, bool active) { backOff += !active; });
  // The last argument silences onHidePanel only. The back-button event must still go out, or the
  // back key would stay bound to a panel that is closing.
  panel->HidePanel(false, false, 0.5f, true);
  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(backOff, 1);
}

TEST_F(Base_PanelTest, OpenPanelTakesTheFlyingIconsUntilItStartsToHide) {
  auto* panel = MakePanel<HookedPanel>(MakeCanvas(), "Panel");
  auto* counter = GameObject::Create("Counter", &panel->gameObject());
  panel->_forceEndFlyingParticleTransform = Handle<GameObject>(counter);
  StepFrames(1);
  panel->ShowPanel();
  EXPECT_EQ(FlyEffectController::forceEndPosition.Get(), counter);
  panel->HidePanel();
  // Checked with no time stepped: the target is given up when the hide starts, not when the
  // half-second delay ends.
  EXPECT_FALSE(FlyEffectController::forceEndPosition);
}

TEST_F(Base_PanelTest, StartedPanelsRefreshPricesUntilDestroyed) {
  auto* panel = MakePanel<HookedPanel>(MakeCanvas(), "Panel");
  StepFrames(1);
  Play_Scene_Controller::onRefreshIAPPrice().Raise();
  // Two separate events lead to the same hook, so one raise of each makes priceRefreshes 2.
  One_Second_Coroutine::onNetworkStatusChanged().Raise();
  EXPECT_EQ(panel->priceRefreshes, 2);
  Destroy(&panel->gameObject());
  StepFrames(1);
  Play_Scene_Controller::onRefreshIAPPrice().Raise();
  // The panel is gone by now and its pointer must not be read, so the listener count stands in for
  // it.
  EXPECT_EQ(Play_Scene_Controller::onRefreshIAPPrice().ListenerCount(), 0u);
}

TEST_F(Base_PanelTest, StartedPanelsHearPendingPaymentsUntilDestroyed) {
  auto* unstarted = MakePanel<PendingPanel>(MakeCanvas("Other"), "Unstarted");
  // Switched off before its first frame, this panel never starts and so never subscribes.
  unstarted->gameObject().SetActive(false);
  auto* panel = MakePanel<PendingPanel>(MakeCanvas(), "Panel");
  auto* plain = MakePanel<HookedPanel>(MakeCanvas("Plain"), "Plain");
  Base_Panel::onPendingPaymentsChanged().Raise();
  EXPECT_EQ(panel->pendingChanges, 0) << "a panel listens from its start";
  StepFrames(1);
  Base_Panel::onPendingPaymentsChanged().Raise();
  EXPECT_EQ(panel->pendingChanges, 1);
  // The base hook refreshes the prices, for panels that override only that.
  EXPECT_EQ(panel->priceRefreshes, 1);
  EXPECT_EQ(plain->priceRefreshes, 1);
  EXPECT_EQ(unstarted->pendingChanges, 0);
  Destroy(&panel->gameObject());
  Destroy(&plain->gameObject());
  StepFrames(1);
  Base_Panel::onPendingPaymentsChanged().Raise();
  EXPECT_EQ(Base_Panel::onPendingPaymentsChanged().ListenerCount(), 0u);
}

TEST_F(Base_PanelTest, AnimatorKeysFollowShowAndHide) {
  auto* canvas = MakeCanvas();
  auto graph = std::make_shared<AnimatorGraph>();
  graph->AddState("Show", 0.3f);
  graph->AddState("Show Reverse", 0.3f);
  AnimatorGraph::Register("panel_anim", graph);
  // Created inactive so that the animator handle is in place before the panel wakes; activation is
  // then what switches the animator off.
  auto* root = GameObject::Create("Animated", canvas, false);
  auto* anim = root->AddComponent<Animator>();
  anim->runtimeAnimatorController = std::make_shared<AnimatorController>(AnimatorController{"panel_anim"});
  auto* panel = root->AddComponent<HookedPanel>();
  panel->animator = Handle<Animator>(anim);
  root->SetActive(true);
  EXPECT_FALSE(anim->Enabled());
  panel->ShowPanel(0, true);
  EXPECT_TRUE(anim->Enabled());
  EXPECT_EQ(anim->GetInteger("key"), 3);
  EXPECT_EQ(anim->CurrentState(), "Show");
  panel->HidePanel(false, true);
  EXPECT_EQ(anim->GetInteger("key"), -1);
  EXPECT_EQ(anim->CurrentState(), "Show Reverse");
  // This show and hide use the default arguments and end on key 1, where the hide above, with its
  // second argument true, gave -1.
  panel->ShowPanel();
  panel->HidePanel();
  EXPECT_EQ(anim->GetInteger("key"), 1);
  panel->HidePanel(true);
  EXPECT_EQ(anim->GetInteger("key"), -1);
  EXPECT_FALSE(anim->Enabled());
  AnimatorGraph::Reset();
}

}  // namespace
}  // namespace thornveil
