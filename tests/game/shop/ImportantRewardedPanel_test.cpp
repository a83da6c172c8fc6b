/*
 * Drives the reward dialog from a purchase event to the closed dialog. A fixture fills a small
 * product and god power database, publishes it through DataHolder and wires the dialog by hand;
 * the tests then raise the shop's purchase event with a product's sku and page through with the
 * okay button. The rewards waiting to fly and the flag for the god panel are static members of the
 * dialog class, so they outlive a single dialog and tests can set them directly. Build has to run
 * before a purchase is raised, because it creates the dialog that reacts to it.
 */
#include "game/shop/ImportantRewardedPanel.hpp"

#include <gtest/gtest.h>

#include "engine/loc/Localization.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/shop/IAP_Controller.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// A database with the important products and the four god powers on sale, the dialog built
// the way its template builds it, and its texts in English.
class ImportantRewardedPanelTest : public testing::EngineTest {
 protected:
  ImportantRewardedPanelTest() {
    auto db = std::make_shared<Game_Database>();
    // Rewards default to an empty list, so the double speed product is the one grant here that has
    // lines to fly.
    auto product = [&](const char* uid, const char* sku, std::vector<IAP_Pack_Data::Data> rewards = {}) {
      IAP_Other_Data d;
      d.uid = uid;
      d.sku = sku;
      d.datas = std::move(rewards);
      db->iap_Other_Datas.push_back(d);
    };
    IAP_Pack_Data::Data gems;
    gems.currency = CurrencyType::Gem;
    gems.costOrReward = 300;
    IAP_Pack_Data::Data flag;  // a reward line with no currency flies nothing
    // Two gem lines with a blank line between them: a loop that stopped at the blank line would
    // fly one reward instead of two.
    product("IAP_018", "thornveil_double_speed", {gems, flag, gems});
    product("IAP_030", "thornveil_rainfall");
    product("IAP_031", "thornveil_thunder");
    product("IAP_032", "thornveil_zombie");
    product("IAP_036", "thornveil_meteor");
    product("IAP_037", "thornveil_all_god_power");
    product("IAP_099", "thornveil_not_important");
    // One power for each single god product. The power's uid is the product's uid behind a
    // four-character "GOD_", which the linking loop cuts off again with substr(4): "GOD_IAP_031"
    // finds "IAP_031".
    for (const char* uid : {"IAP_030", "IAP_031", "IAP_032", "IAP_036"}) {
      GodModeData g;
      g.uid = std::string("GOD_") + uid;
      db->godModeDatas.push_back(g);
    }
    // Linked once the product list no longer moves.
    for (auto& g : db->godModeDatas)
      for (auto& p : db->iap_Other_Datas)
        if (p.uid == g.uid.substr(4)) g.iapOtherData.Set(&p);
    holder_ = GameObject::Create("Holder", nullptr, false)->AddComponent<Scriptable_Object_Holder>();
    holder_->GameDatabase = db;
    // Published before any dialog exists, so a dialog started by Build already finds its data.
    DataHolder::SetData(holder_);
    Texts();
  }
  // The keys follow the sku: "thornveil_double_speed" shows "important_double_speed" as its title
  // and the same key with "_confirm" as its description. This is a separate method because the
  // page walk test loads the table again after its reset.
  static void Texts() {
    Localization::LoadTableText(
        "Key,English\nCode,en\ngod_mode_unlock_title,God Mode\ngod_mode_unlock_confirm,Gods answer\n"
        "important_double_speed,Double Speed\nimportant_double_speed_confirm,Twice as fast\n"
        "important_rainfall,Rainfall\nimportant_rainfall_confirm,Rain\nimportant_thunder,Thunder\n"
        "important_thunder_confirm,Bolt\nimportant_zombie,Zombie\nimportant_zombie_confirm,Undead\n"
        "important_meteor,Meteor\nimportant_meteor_confirm,Rock\nimportant_all_god_power,All Powers\n"
        "important_all_god_power_confirm,Everything\n");
  }
  // The holder and the language table are global, so they are dropped here to keep them out of the
  // next test.
  ~ImportantRewardedPanelTest() override {
    DataHolder::SetData(nullptr);
    Localization::Reset();
  }

  // Ownership goes into the save first, because the dialog's pages depend on what was owned when
  // it started. The root is created inactive and switched on after the fields are set, so the
  // dialog does not start with empty handles; the frame at the end gives it time to start.
  void Build(bool godModeOwned) {
    if (godModeOwned) holder_->Save().godModeInventory.datas.push_back({"IAP_030", 3, 3, 0, 0, false});
    auto* root = GameObject::Create("Dialog", nullptr, false);
    panel_ = root->AddComponent<ImportantRewardedPanel>();
    auto* window = GameObject::Create("Window", root, false);
    panel_->objsPanel = {Handle<GameObject>(window)};
    panel_->objsPanelToHide = {Handle<GameObject>(window)};
    panel_->_titleText = GameObject::Create("Title", window)->AddComponent<Text>();
    panel_->_descriptionText = GameObject::Create("Description", window)->AddComponent<Text>();
    panel_->_okayButton = GameObject::Create("Okay", window)->AddComponent<Button>();
    panel_->_normalObject = GameObject::Create("Normal", window);
    panel_->_godObject = GameObject::Create("God", window);
    root->SetActive(true);
    StepFrames(1);
  }
  bool Open() const { return panel_->IsAnyPanelOpen(); }
  // The "(closed)" marker keeps a closed dialog from passing as the page it last showed.
  std::string Page() const { return Open() ? panel_->_titleText->text() : "(closed)"; }
  // Okay, then time for the next page to come or the dialog to close.
  void Okay() {
    panel_->_okayButton->onClick.Raise();
    StepSeconds(1.2);
  }

  Scriptable_Object_Holder* holder_ = nullptr;
  ImportantRewardedPanel* panel_ = nullptr;
};

TEST_F(ImportantRewardedPanelTest, ANonImportantProductShowsNothingAndKeepsTheRewardsToFly) {
  Build(true);
  IAP_Pack_Data::Data earlier;
  earlier.currency = CurrencyType::Wood;
  // A reward left from before, set by hand. It has to survive the purchase below, which shows that
  // an unimportant product does not replace or clear the list.
  ImportantRewardedPanel::rewardBurstDatas = std::vector<IAP_Pack_Data::Data>{earlier};
  IAP_Controller::onIAPPurchaseSuccess().Raise("thornveil_not_important");
  EXPECT_FALSE(Open());
  ASSERT_EQ(ImportantRewardedPanel::rewardBurstDatas->size(), 1u);
  EXPECT_FALSE(panel_->IsImportant("IAP_099"));
  EXPECT_TRUE(panel_->IsImportant("IAP_018"));
}

TEST_F(ImportantRewardedPanelTest, ConfirmingAnImportantPageFliesEachCurrencyLineAndEmptiesTheList) {
  Build(false);
  IAP_Controller::onIAPPurchaseSuccess().Raise("thornveil_double_speed");
  EXPECT_EQ(Page(), "Double Speed");
  EXPECT_EQ(panel_->_descriptionText->text(), "Twice as fast");
  EXPECT_TRUE(panel_->_normalObject->ActiveSelf());
  EXPECT_FALSE(panel_->_godObject->ActiveSelf());
  std::vector<std::pair<CurrencyType, int>> flown;
  // Subscribed after the page has opened, so the test records what the confirmation raises.
  auto sub = ImportantRewardedPanel::onRewardBurst().Subscribe([&](CurrencyType c, int n) { flown.push_back({c, n}); });
  Okay();
  // Two bursts of 300 and not one of 600: equal currencies are not merged, and the blank line adds
  // no entry.
  EXPECT_EQ(flown, (std::vector<std::pair<CurrencyType, int>>{{CurrencyType::Gem, 300}, {CurrencyType::Gem, 300}}));
  EXPECT_TRUE(ImportantRewardedPanel::rewardBurstDatas->empty());
  EXPECT_FALSE(Open());
}

TEST_F(ImportantRewardedPanelTest, AMessageSetupConfirmedWithNothingToFlyJustCloses) {
  Build(true);
  // Opens the dialog with plain texts and no purchase, so there is no reward list from a product
  // behind the okay button.
  panel_->Setup("Consent", "The consent service is unreachable.");
  panel_->ShowPanel(1);
  int flown = 0;
  auto sub = ImportantRewardedPanel::onRewardBurst().Subscribe([&](CurrencyType, int) { ++flown; });
  Okay();
  EXPECT_FALSE(Open());
  EXPECT_EQ(flown, 0);
}

// The pages each grant walks through, by whether god mode was owned when the dialog started.
TEST_F(ImportantRewardedPanelTest, GrantsWalkTheirPages) {
  struct Case {
    const char* sku;
    bool godModeOwned;
    std::vector<std::string> pages;
  };
  // A god product shows the "God Mode" page first unless god mode was already owned, and the
  // bundle then shows the four powers in database order. That makes five pages for the bundle on a
  // new save.
  const Case cases[] = {
      {"thornveil_double_speed", false, {"Double Speed"}},
      {"thornveil_thunder", false, {"God Mode", "Thunder"}},
      {"thornveil_thunder", true, {"Thunder"}},
      {"thornveil_all_god_power", false, {"God Mode", "Rainfall", "Thunder", "Zombie", "Meteor"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sku) + (c.godModeOwned ? " owned" : " new"));
    // The holder and the texts are set again after this reset, so each case starts with the same
    // data the fixture set up.
    RunState::ResetAll();
    DataHolder::SetData(holder_);
    Texts();
    // The save is shared by the cases. Without this, the record pushed for the owned thunder case
    // would make the bundle case after it count as owned and lose its "God Mode" page.
    holder_->Save().godModeInventory.datas.clear();
    // An older dialog left alive could react to the next purchase as well. The first case has none
    // yet, and the frame after this gives the destruction time to take effect.
    if (panel_) Destroy(&panel_->gameObject());
    StepFrames(1);
    Build(c.godModeOwned);
    IAP_Controller::onIAPPurchaseSuccess().Raise(c.sku);
    std::vector<std::string> pages;
    // The limit of eight ends the loop if the dialog never closes. It is above the longest
    // expected walk of five pages, so a surplus page is still recorded and fails the comparison.
    for (int i = 0; i < 8 && Open(); ++i) {
      pages.push_back(Page());
      Okay();
    }
    EXPECT_EQ(pages, c.pages);
    EXPECT_FALSE(Open());
  }
}

TEST_F(ImportantRewardedPanelTest, TheLastGodPageAsksForACutsceneWhenTheGodPanelWasOpen) {
  Build(false);
  std::vector<std::string> cutscenes;
  auto sub = ImportantRewardedPanel::onGodCutsceneRequested().Subscribe(
      [&](const std::string& uid) { cutscenes.push_back(uid); });
  ImportantRewardedPanel::isActiveGod = true;
  IAP_Controller::onIAPPurchaseSuccess().Raise("thornveil_all_god_power");
  // The bundle has five pages here, the introduction and four powers. Four confirmations lead to
  // the last power without asking for a cutscene; the fifth closes that page and asks for one.
  for (int i = 0; i < 4; ++i) Okay();
  EXPECT_TRUE(cutscenes.empty());
  Okay();
  ASSERT_EQ(cutscenes.size(), 1u);
  // rfind with position 0 is a prefix test. The prefix fits all four powers, so the test leaves
  // open which of them gets the cutscene.
  EXPECT_EQ(cutscenes[0].rfind("GOD_IAP_03", 0), 0u);
  EXPECT_FALSE(ImportantRewardedPanel::isActiveGod);
}

}  // namespace
}  // namespace thornveil
