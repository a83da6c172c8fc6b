/*
 * Tests an offer panel that shows item slots and an advert button. SetUp() builds a panel with
 * three slots under a canvas; the tests fill the slots or follow a tap on the button through the
 * accept event, the save, the advert and the success event. The save, the toast and the loader are
 * reached through static pointers, so tests that set them also clear them. The last test covers
 * the separate cost hint, which goes away when a panel starts to hide.
 */
#include "game/presentation/panels/BasePanelStyle2.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/ui/UiQuery.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/sdk/AdNetwork.hpp"
#include "engine/sdk/Consent.hpp"
#include "game/foundation/Ads.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/presentation/bubbles/Not_Enough_Cost_Hint.hpp"
#include "tests/game/presentation/Panel_Builder.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Analytic = BasePanelStyle2::AnalyticType;

class BasePanelStyle2Test : public testing::EngineTest {
 protected:
  void SetUp() override {
    AssetService::RegisterSprite("icons", {"icon_wood"});
    GameObject::Create("Loader")->AddComponent<GetAsset>();
    canvas_ = testing::MakeCanvas();
    // The root stays inactive while the slots and buttons are wired, so that enabling the panel
    // finds them in place.
    auto* root = GameObject::Create("Offer", canvas_, false);
    auto* body = GameObject::Create("Body", root);
    row_ = GameObject::Create("Row", body);
    panel_ = root->AddComponent<BasePanelStyle2>();
    for (int i = 0; i < 3; ++i) {
      auto* slotObject = GameObject::Create("Slot" + std::to_string(i), row_);
      auto* item = slotObject->AddComponent<Base_Item>();
      item->obj = Handle<GameObject>(slotObject);
      item->img = Handle<Image>(GameObject::Create("Icon", slotObject)->AddComponent<Image>());
      item->_mainText = Handle<Text>(GameObject::Create("Amount", slotObject)->AddComponent<Text>());
      panel_->_baseItems.emplace_back(item);
    }
    panel_->objsPanel = {Handle<GameObject>(body)};
    panel_->_groupItemObject = Handle<GameObject>(row_);
    panel_->_adButton = Handle<Button>(testing::MakeButton(body, "Ad"));
    panel_->_noAdButton = Handle<Button>(testing::MakeButton(body, "NoAd"));
    root->SetActive(true);
    StepFrames(1);
  }
  void TearDown() override {
    // The loader's instance and the registered sprites are static and would otherwise carry over
    // into the next test.
    GetAsset::Instance.Reset();
    AssetService::Reset();
  }
  GameObject* canvas_ = nullptr;
  GameObject* row_ = nullptr;
  BasePanelStyle2* panel_ = nullptr;
};

TEST_F(BasePanelStyle2Test, SetupItemFillsSlotsAndHidesEmptyOnes) {
  // SetupItem() is handed the address and the icon arrives frames later, so the reference is
  // static to outlive the call.
  static const AssetReference wood{"icons", "icon_wood"};
  // Two items meet three slots: 250 is shown as "x250", the zero amount hides the second slot, and
  // the third has no item to show.
  panel_->SetupItem({{&wood, 250}, {&wood, 0}});
  StepFrames(3);  // the icon arrives from the loader
  EXPECT_TRUE(row_->ActiveSelf());
  auto* first = panel_->_baseItems[0].Get();
  EXPECT_EQ(first->MainText()->text(), "x250");
  ASSERT_TRUE(first->MainImage()->sprite);
  EXPECT_EQ(first->MainImage()->sprite->name, "icon_wood");
  EXPECT_TRUE(first->Obj()->ActiveSelf());
  EXPECT_FALSE(panel_->_baseItems[1]->Obj()->ActiveSelf());  // given, but worth nothing
  EXPECT_FALSE(panel_->_baseItems[2]->Obj()->ActiveSelf());
  // An empty list hides the whole row, not just the slots in it.
  panel_->SetupItem({});
  EXPECT_FALSE(row_->ActiveSelf());
}

TEST_F(BasePanelStyle2Test, AdEventsFollowTheAnalyticType) {
  std::vector<std::pair<std::string, Analytic>> seen;
  Subscriptions subs;
  subs += BasePanelStyle2::onAdView().Subscribe([&](Analytic a) { seen.push_back({"view", a}); });
  subs += BasePanelStyle2::onAdDecline().Subscribe([&](Analytic a) { seen.push_back({"decline", a}); });
  subs += BasePanelStyle2::onAdAccept().Subscribe([&](Analytic a) { seen.push_back({"accept", a}); });
  panel_->ShowPanel();
  panel_->OnBackButtonTap();
  // Until an analytic type is chosen, showing the panel and going back report nothing.
  EXPECT_TRUE(seen.empty());
  panel_->_analyticType = Analytic::FreeGemTotem;
  panel_->ShowPanel();
  // Showing an already open panel reports another view, hence two views in the list before the
  // accept.
  panel_->ShowPanel();
  ASSERT_TRUE(UiQuery::Click(*engine_, "Canvas/Offer/Body/Ad"));
  panel_->OnBackButtonTap();
  using P = std::pair<std::string, Analytic>;
  EXPECT_EQ(seen, (std::vector<P>{{"view", Analytic::FreeGemTotem}, {"view", Analytic::FreeGemTotem},
                                  {"accept", Analytic::FreeGemTotem}, {"decline", Analytic::FreeGemTotem}}));
}

TEST_F(BasePanelStyle2Test, AtTheAdCapTheGreyCoverShowsAndTheTapOnlyTellsTheWait) {
  Localization::Reset();
  ASSERT_TRUE(Localization::LoadTableText("Key,English\nCode,en\navailable_in,Available in {0}\n"));
  Save save;
  // Time left on the cooldown that goes with AdType::Wiseman is what puts this panel at its cap.
  save.wisemanAdCooldown = 300.0f;
  SaveStatic::SetSave(&save);
  auto* toastRoot = GameObject::Create("Toast", canvas_, false);
  auto* main = GameObject::Create("Main", toastRoot);
  auto* toast = toastRoot->AddComponent<ToastMessage>();
  toast->_objMain = Handle<GameObject>(main);
  toast->_messageText = Handle<Text>(main->AddComponent<Text>());
  toastRoot->SetActive(true);
  auto* grey = GameObject::Create("Grey", &panel_->gameObject());
  panel_->_greyAdObject = Handle<GameObject>(grey);
  panel_->_adType = Save::AdType::Wiseman;
  panel_->_analyticType = Analytic::FreeGemTotem;
  int accepts = 0;
  auto s = BasePanelStyle2::onAdAccept().Subscribe([&](Analytic) { ++accepts; });
  panel_->ShowPanel();
  EXPECT_TRUE(grey->ActiveSelf());
  ASSERT_TRUE(UiQuery::Click(*engine_, "Canvas/Offer/Body/Ad"));
  // At the cap the tap must stop before the accept event, so that a refused advert is not counted
  // as accepted.
  EXPECT_EQ(accepts, 0);
  EXPECT_TRUE(toast->IsShown());
  // A result of 0 from rfind() with position 0 means the text starts with this prefix; the time
  // after it is left open.
  EXPECT_EQ(main->GetComponent<Text>()->text().rfind("Available in ", 0), 0u);
  save.wisemanAdCooldown = 0.0f;
  // The cover goes away in answer to this event, so the cooldown field is set to zero before the
  // raise.
  Save::onAdCooldownEnd.Raise();
  EXPECT_FALSE(grey->ActiveSelf());
  // The save is local to the test, so the static pointer must be cleared before it goes out of
  // scope.
  SaveStatic::SetSave(nullptr);
  ToastMessage::Instance.Reset();
  Localization::Reset();
}

// Below the cap the tap reports the accept, saves, and plays the advert from the save's
// completion; only a paid advert raises the success, and an unpaid one leaves the panel open.
TEST_F(BasePanelStyle2Test, AnAdTapSavesThenPlaysTheAdvertAndOnlyAPaidOneSucceeds) {
  Save save;
  SaveStatic::SetSave(&save);
  auto* ads = GameObject::Create("Ads")->AddComponent<Ads>();
  // Consent is answered and given two frames before the advert plug-in is asked to start.
  Consent::Update({}, {});
  StepFrames(2);
  ASSERT_TRUE(Ads::StartInitializePlugIn());
  panel_->_analyticType = Analytic::FreeGemTotem;
  std::vector<std::string> seen;
  Subscriptions subs;
  subs += BasePanelStyle2::onAdAccept().Subscribe([&](Analytic) { seen.push_back("accept"); });
  subs += BasePanelStyle2::onAdSuccess().Subscribe([&](Analytic) { seen.push_back("success"); });
  // The paid token comes last, so adWatched can be expected at 0, 0 and then 1 without a reset
  // between rounds.
  for (AdToken token : {AdToken::Closed, AdToken::Failed, AdToken::Rewarded}) {
    SCOPED_TRACE(static_cast<int>(token));
    // The pause gives a rewarded advert time to load, including a new one after the previous round
    // used its own.
    StepSeconds(4.0);
    ASSERT_TRUE(ads->HasRewardedAd());
    // The queued token decides how the coming advert ends, so it has to be in place before the
    // tap.
    AdNetwork::QueueTokens({token});
    seen.clear();
    panel_->ShowPanel();
    ASSERT_TRUE(UiQuery::Click(*engine_, "Canvas/Offer/Body/Ad"));
    EXPECT_EQ(seen, std::vector<std::string>{"accept"});
    EXPECT_FALSE(Ads::isAdsDisplaying) << "the advert waits for the save";
    // Two waits are needed: the writer finishes the save first, then a few frames let its
    // completion reach the panel and start the advert.
    Save_Writer::Instance().WaitForIdle();
    StepFrames(3);
    // A failed advert does not get on screen at all, while a closed one does and differs from a
    // paid one in its outcome.
    EXPECT_EQ(Ads::isAdsDisplaying, token != AdToken::Failed);
    // The extra half second carries the test past the advert's end, when the outcome is reported.
    StepSeconds(AdNetwork::ADVERT_SECONDS + 0.5);
    const bool paid = token == AdToken::Rewarded;
    EXPECT_EQ(seen, (paid ? std::vector<std::string>{"accept", "success"} : std::vector<std::string>{"accept"}));
    EXPECT_TRUE(panel_->objsPanel[0]->ActiveSelf()) << "the offer stays open";
    EXPECT_EQ(save.adWatched, paid ? 1 : 0);
  }
  SaveStatic::SetSave(nullptr);
}

// The reward is counted even when the panel that asked went away during the advert; the gone
// panel is never called back.
TEST_F(BasePanelStyle2Test, APanelDestroyedDuringItsAdvertIsNeverCalledBack) {
  Save save;
  SaveStatic::SetSave(&save);
  GameObject::Create("Ads")->AddComponent<Ads>();
  Consent::Update({}, {});
  StepFrames(2);
  ASSERT_TRUE(Ads::StartInitializePlugIn());
  StepSeconds(1.2);
  panel_->_analyticType = Analytic::FreeGemTotem;
  int successes = 0;
  std::vector<bool> watched;
  auto s1 = BasePanelStyle2::onAdSuccess().Subscribe([&](Analytic) { ++successes; });
  auto s2 = Ads::onRewardedAdsWatched().Subscribe([&](bool ok) { watched.push_back(ok); });
  panel_->ShowPanel();
  ASSERT_TRUE(UiQuery::Click(*engine_, "Canvas/Offer/Body/Ad"));
  Save_Writer::Instance().WaitForIdle();
  StepFrames(3);
  // The advert must already be running here, or the test would cover a panel that vanished before
  // its advert began.
  ASSERT_TRUE(Ads::isAdsDisplaying);
  Destroy(&panel_->gameObject());
  StepSeconds(AdNetwork::ADVERT_SECONDS + 0.5);
  EXPECT_EQ(successes, 0);
  // The Ads event still reports a paid advert and the save counts it, because neither depends on
  // the panel that asked.
  EXPECT_EQ(watched, std::vector<bool>{true});
  EXPECT_EQ(save.adWatched, 1);
  SaveStatic::SetSave(nullptr);
}

TEST_F(BasePanelStyle2Test, AnyPanelStartingToHideTakesTheNotEnoughHintAway) {
  auto* hintObject = GameObject::Create("Hint", canvas_);
  // The hint component sits on the parent and switches this child line, so hiding the line leaves
  // the component active.
  auto* line = GameObject::Create("Line", hintObject, false);
  auto* hint = hintObject->AddComponent<Not_Enough_Cost_Hint>();
  hint->obj = Handle<GameObject>(line);
  hint->SetText("Need 5 wood", 3.0f);
  EXPECT_TRUE(line->ActiveSelf());
  // One second into a three-second hint, the line can vanish only through the panel's hide and not
  // through its own timer.
  StepSeconds(1.0);
  panel_->ShowPanel();
  panel_->HidePanel();
  EXPECT_FALSE(line->ActiveSelf());
  // This time no panel hides: the one-second hint has to run out by itself within 1.1 s.
  hint->SetText("Need 5 wood", 1.0f);
  StepSeconds(1.1);
  EXPECT_FALSE(line->ActiveSelf());
}

}  // namespace
}  // namespace thornveil
