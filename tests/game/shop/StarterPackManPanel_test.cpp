/*
 * Drives a pack offer panel, wired by hand, from opening to purchase, refusal or time-out. Open
 * hands the pack to the panel, sets it up and shows it; the tests then read the texts, slots and
 * row, or raise clicks and shop events. Purchase results come in by sku, while the panel's own
 * accept, success and declined events carry the uid, so the tests check that translation too. Many
 * tests open one panel several times, because anything left over from the previous opening would
 * show. The last test uses the base panel, which takes its pack from a list by world.
 */
#include "game/shop/StarterPackManPanel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/presentation/tutorial/HintTutorial_Types.hpp"
#include "game/shop/AutoBattlerPackManPanel.hpp"
#include "game/shop/IAP_Panel.hpp"
#include "tests/game/shop/Shop_Offer_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Classes = worker_group::Classes;
using SubClasses = worker_group::SubClasses;
using Info = ShopContentDisplay::InformationType;

// A unit entry needs just a class and an amount; a resource entry passes Classes::Null with a
// currency. isHero is not covered, so a test sets it on the entry afterwards.
IAP_Pack_Data::Data Entry(Classes c, int amount, CurrencyType currency = CurrencyType::None, bool isRare = false,
                          SubClasses sub = SubClasses::None) {
  IAP_Pack_Data::Data d;
  d._class = c;
  d.subClasses = sub;
  d.costOrReward = amount;
  d.currency = currency;
  d.isRare = isRare;
  return d;
}

// The pack offer panel as the shop opens it: four reward slots in a row, one display and one
// amount label in each, over a pack "IAP_038" priced 4.99.
class StarterPackManPanelTest : public testing::ShopOfferTest {
 protected:
  // The root stays inactive while the panel's handles are filled, and is switched on at the end,
  // so the panel never runs half wired.
  StarterPackManPanelTest() {
    // Each picture gets its own key, so a check on a display's key shows which variant was picked:
    // normal or hero, shop size or 20 pixel.
    db_->builder.illustrationClassAA.runtimeKey = "illustration_builder";
    db_->builder.illustrationClassHeroAA.runtimeKey = "illustration_builder_hero";
    db_->woodData.icons.iconIAPShopAA.runtimeKey = "icon_wood_shop";
    db_->woodData.icons.icon20pxAA.runtimeKey = "icon_wood_20";
    db_->spriteDinoEggStyle2AA.runtimeKey = "egg_style_2";
    pack_.uid = "IAP_038";
    pack_.sku = "thornveil_pack";
    pack_.title = "iap_name_battle_pack";
    pack_.datas = {Entry(Classes::Builder, 3), Entry(Classes::Null, 500, CurrencyType::Wood)};
    // The catalogue's copy prices the sku.
    db_->iap_Pack_Datas.push_back(pack_);
    auto* root = GameObject::Create("AutoBattlerPack", nullptr, false);
    RectTransform::Of(*root)->Stretch();
    body_ = GameObject::Create("Body", root);
    panel_ = root->AddComponent<AutoBattlerPackManPanel>();
    // Both lists name the child body_, not the root that carries the panel component.
    panel_->objsPanel = {Handle<GameObject>(body_)};
    panel_->objsPanelToHide = {Handle<GameObject>(body_)};
    auto text = [&](const char* name, GameObject* parent) {
      return Handle<Text>(GameObject::Create(name, parent)->AddComponent<Text>());
    };
    panel_->_typeText = text("Type", body_);
    panel_->_titleText = text("Title", body_);
    panel_->_descriptionText = text("Description", body_);
    panel_->_priceText = text("Price", body_);
    panel_->_priceHighText = text("PriceHigh", body_);
    timerObject_ = GameObject::Create("TimerFrame", body_);
    panel_->_timerObject = Handle<GameObject>(timerObject_);
    panel_->_timerText = text("Timer", timerObject_);
    panel_->_closeButton = Handle<Button>(GameObject::Create("Close", body_)->AddComponent<Button>());
    panel_->_buyButton = Handle<Button>(GameObject::Create("Buy", body_)->AddComponent<Button>());
    // A position away from the origin, so the buy test can tell that the fly effect start was
    // taken from this button.
    panel_->_buyButton->gameObject().transform().SetPosition({4.0f, 0.0f, 2.0f});
    row_ = GameObject::Create("Rewards", body_);
    RectTransform::Of(*row_)->sizeDelta = {800, 200};
    panel_->_rewardLayoutGroup = Handle<HorizontalLayoutGroup>(row_->AddComponent<HorizontalLayoutGroup>());
    // These two arrays let the loop below wire slot i to the i-th reward list and the i-th amount
    // label. Their order must match, or a reward's picture and its amount would land in different
    // slots.
    std::vector<Handle<ShopContentDisplay>>* lists[] = {&panel_->_firstRewards, &panel_->_secondRewards,
                                                        &panel_->_thirdRewards, &panel_->_fouthRewards};
    Handle<Text>* amounts[] = {&panel_->_firstRewardAmount, &panel_->_secondRewardAmount, &panel_->_thirdRewardAmount,
                               &panel_->_fouthRewardAmount};
    for (int i = 0; i < 4; ++i) {
      auto* slot = GameObject::Create("Slot" + std::to_string(i), row_);
      RectTransform::Of(*slot)->sizeDelta = {100, 100};
      slots_.push_back(slot);
      panel_->_rewards.push_back(Handle<GameObject>(slot));
      auto* display = GameObject::Create("Display", slot)->AddComponent<ShopContentDisplay>();
      lists[i]->push_back(Handle<ShopContentDisplay>(display));
      displays_.push_back(display);
      *amounts[i] = text("Amount", slot);
    }
    root->SetActive(true);
    StepFrames(1);
  }
  // The fly effect position is static and would otherwise carry over into the next test.
  ~StarterPackManPanelTest() override { IAP_Panel::flyEffectPosition = glm::vec3(0.0f); }

  // The pack must be handed over before Setup, which fills the panel from it. A timeLeft of 0
  // means an offer without a countdown.
  void Open(float timeLeft = 0.0f, bool isReverse = false, bool isSmall = false) {
    panel_->IAPPackData(&pack_);
    panel_->Setup(timeLeft, StarterPackManPanel::UnitWaveType::Merchant, isReverse, isSmall, false);
    panel_->ShowPanel(1);
    StepFrames(1);
  }
  // A panel whose hide has been asked for but not finished counts as closed.
  bool IsOpen() const { return panel_->IsAnyPanelOpen() && !panel_->IsHidePending(); }
  // Goes by slot number, not by place in the row, so a rare entry that changes the row does not
  // change this order. It reads each slot's own active flag, so a hidden body does not empty the
  // result.
  std::vector<std::string> ShownAmounts() const {
    std::vector<std::string> out;
    for (GameObject* slot : slots_)
      if (slot->ActiveSelf()) out.push_back(slot->FindChild("Amount")->GetComponent<Text>()->text());
    return out;
  }
  // Lists the children in layout order, unused slots included.
  std::vector<std::string> RowOrder() const {
    std::vector<std::string> out;
    for (GameObject* child : row_->Children()) out.push_back(child->Name());
    return out;
  }

  // Open passes its address, so a change made before the next Open reaches the panel. The
  // catalogue keeps the copy made in the constructor, with the first contents.
  IAP_Pack_Data pack_;
  AutoBattlerPackManPanel* panel_ = nullptr;
  GameObject* body_ = nullptr;
  GameObject* timerObject_ = nullptr;
  GameObject* row_ = nullptr;
  std::vector<GameObject*> slots_;
  std::vector<ShopContentDisplay*> displays_;
};

// With two entries in the pack, slots 0 and 1 are filled and the third display is switched off.
// The second opening, with isSmall set, changes the wood picture from the shop icon to the 20
// pixel one.
TEST_F(StarterPackManPanelTest, SetupFillsTextsSlotsAndAnnouncesTheOffer) {
  std::vector<std::string> shows;
  auto sub = StarterPackManPanel::onStarterPackPanelShow().Subscribe(
      [&](const std::string& uid, const std::string& sku) { shows.push_back(uid + " " + sku); });
  Open();
  EXPECT_EQ(shows, std::vector<std::string>{"IAP_038 thornveil_pack"});
  EXPECT_EQ(panel_->_typeText->text(), "Special offer");
  EXPECT_EQ(panel_->_titleText->text(), "Battle pack");
  EXPECT_EQ(panel_->_descriptionText->text(), "Fighters for the arena");
  EXPECT_EQ(ShownAmounts(), (std::vector<std::string>{"x3", "x500"}));
  EXPECT_EQ(displays_[0]->informationType, Info::Worker);
  EXPECT_EQ(displays_[0]->sprite.runtimeKey, "illustration_builder");
  EXPECT_TRUE(displays_[0]->gameObject().ActiveSelf());
  EXPECT_EQ(displays_[1]->informationType, Info::Resource);
  EXPECT_EQ(displays_[1]->sprite.runtimeKey, "icon_wood_shop");
  EXPECT_FALSE(displays_[2]->gameObject().ActiveSelf());
  // Small rewards take the small icon.
  Open(0.0f, false, true);
  EXPECT_EQ(displays_[1]->sprite.runtimeKey, "icon_wood_20");
}

// The subclass counts as well as the class: a Null class with PetDinoStyle2 is an egg and not a
// resource, and a Pet with PetDinoStyle1 is a baby dino, while a Pet without a subclass is a plain
// pet.
TEST_F(StarterPackManPanelTest, RewardKindsFollowTheEntry) {
  struct Case {
    IAP_Pack_Data::Data entry;
    Info type;
    const char* picture;
  } cases[] = {
      {Entry(Classes::Null, 4, CurrencyType::None, false, SubClasses::PetDinoStyle2), Info::DinoEgg, "egg_style_2"},
      {Entry(Classes::Pet, 1, CurrencyType::None, false, SubClasses::PetDinoStyle1), Info::BabyDino, ""},
      {Entry(Classes::Pet, 1), Info::Pet, ""},
      {Entry(Classes::Builder, 2), Info::Worker, "illustration_builder"},
  };
  for (const Case& c : cases) {
    pack_.datas = {c.entry};
    Open();
    EXPECT_EQ(displays_[0]->informationType, c.type) << static_cast<int>(c.type);
    // An empty picture in a case means the key is not checked.
    if (c.picture[0]) {
      EXPECT_EQ(displays_[0]->sprite.runtimeKey, c.picture);
    }
  }
  pack_.datas = {Entry(Classes::Builder, 2)};
  // The hero flag swaps the picture but leaves the amount label as it was, x2.
  pack_.datas[0].isHero = true;
  Open();
  EXPECT_EQ(displays_[0]->sprite.runtimeKey, "illustration_builder_hero");
  EXPECT_EQ(ShownAmounts(), std::vector<std::string>{"x2"});
}

TEST_F(StarterPackManPanelTest, SixEntriesShowFourAndAnEmptyEntryTakesNoSlot) {
  // Seven entries, one of them with amount 0. The 1 goes to slot 0, the 0 is passed over without
  // leaving a gap, then 2, 30 and 4 take slots 1 to 3, and 5 and 6 find no slot left.
  pack_.datas = {Entry(Classes::Builder, 1), Entry(Classes::Builder, 0),
                 Entry(Classes::Builder, 2), Entry(Classes::Null, 30, CurrencyType::Wood),
                 Entry(Classes::Builder, 4), Entry(Classes::Builder, 5),
                 Entry(Classes::Builder, 6)};
  Open();
  EXPECT_EQ(ShownAmounts(), (std::vector<std::string>{"x1", "x2", "x30", "x4"}));
  // A smaller pack at the next opening hides what the last one showed.
  pack_.datas = {Entry(Classes::Builder, 7)};
  Open();
  EXPECT_EQ(ShownAmounts(), std::vector<std::string>{"x7"});
  EXPECT_FALSE(displays_[1]->gameObject().ActiveSelf());
  // An empty pack is allowed and leaves no slot showing.
  pack_.datas.clear();
  Open();
  EXPECT_TRUE(ShownAmounts().empty());
}

// The move changes just the place in the row: the third entry still belongs to Slot2 and its
// display, which now stands before Slot1. The next opening has to restore the order first, or a
// pack without a rare entry would keep the old row.
TEST_F(StarterPackManPanelTest, ARareThirdEntryMovesSecondAndGoesBackAtTheNextOpening) {
  pack_.datas = {Entry(Classes::Builder, 1), Entry(Classes::Builder, 2),
                 Entry(Classes::Builder, 3, CurrencyType::None, true)};
  Open();
  EXPECT_EQ(RowOrder(), (std::vector<std::string>{"Slot0", "Slot2", "Slot1", "Slot3"}));
  EXPECT_TRUE(displays_[2]->isRare);
  pack_.datas[2].isRare = false;
  Open();
  EXPECT_EQ(RowOrder(), (std::vector<std::string>{"Slot0", "Slot1", "Slot2", "Slot3"}));
}

TEST_F(StarterPackManPanelTest, AReversedRowLaysTheSlotsOutRightToLeft) {
  auto x = [&](int slot) { return RectTransform::Of(*slots_[slot])->anchoredPosition.x; };
  Open(0.0f, true);
  // Gives the layout group another frame to place the slots before their positions are read.
  StepFrames(1);
  EXPECT_GT(x(0), x(1));
  Open(0.0f, false);
  StepFrames(1);
  EXPECT_LT(x(0), x(1));
}

TEST_F(StarterPackManPanelTest, NoTimeLeftShowsNoCountdownAndACountdownReachingZeroHides) {
  Open(0.0f);
  EXPECT_FALSE(timerObject_->ActiveSelf());
  EXPECT_FALSE(panel_->IsCountingDown());
  StepSeconds(2.0);
  EXPECT_TRUE(IsOpen());
  // The doubled game speed shows which clock the countdown uses. After 2.5 seconds of frames, game
  // time would have used 5 of the 3 seconds, yet the panel must still be open.
  Debugger::SetGameSpeed(2.0f);
  Open(3.0f);
  EXPECT_TRUE(timerObject_->ActiveSelf());
  EXPECT_TRUE(panel_->IsCountingDown());
  StepSeconds(2.5);
  EXPECT_TRUE(IsOpen());
  StepSeconds(1.0);
  // Set back before the last checks, because the speed is global and would otherwise stay doubled
  // for later code.
  Debugger::SetGameSpeed(1.0f);
  EXPECT_FALSE(IsOpen());
  // Another second takes the total to 3.5, past the 3 given, so this also checks that the timer
  // stops at zero and does not run to -0.5.
  EXPECT_FLOAT_EQ(panel_->Timer(), 0.0f);
}

// Without a shop the price label keeps its old text, and the high price is twice nothing, 0.00.
// Once a shop exists, RefreshCost reads the price again without a new opening: 4.99 doubled is
// 9.98.
TEST_F(StarterPackManPanelTest, TheHighPriceIsExactlyTwiceThePriceWithTwoDecimals) {
  panel_->_priceText->SetText("kept");
  Open();
  EXPECT_EQ(panel_->_priceText->text(), "kept");
  EXPECT_EQ(panel_->_priceHighText->text(), "0.00");
  AddShop();
  panel_->RefreshCost();
  EXPECT_EQ(panel_->_priceText->text(), "$4.99");
  EXPECT_EQ(panel_->_priceHighText->text(), "$9.98");
}

TEST_F(StarterPackManPanelTest, AGrantThroughATileHidesTheShownPanelAndRaisesSuccess) {
  std::vector<std::string> successes;
  auto sub =
      StarterPackManPanel::onIAPPanelSuccess().Subscribe([&](const std::string& uid) { successes.push_back(uid); });
  Open();
  // The event names a sku and reaches the panel whatever was bought, so a purchase of something
  // else must leave it open.
  IAP_Controller::onIAPPurchaseSuccess().Raise(std::string("thornveil_other"));
  EXPECT_TRUE(IsOpen());
  IAP_Controller::onIAPPurchaseSuccess().Raise(std::string("thornveil_pack"));
  EXPECT_EQ(successes, std::vector<std::string>{"IAP_038"});
  // Hiding takes some time, so a second passes before the panel counts as gone.
  StepSeconds(1.0);
  EXPECT_FALSE(IsOpen());
  // Not shown: nothing more is raised.
  IAP_Controller::onIAPPurchaseSuccess().Raise(std::string("thornveil_pack"));
  EXPECT_EQ(successes.size(), 1u);
}

// All three events go into one list, so their order is checked along with their contents. A click
// must raise accept before prompt, and success waits for the store's answer.
TEST_F(StarterPackManPanelTest, BuyRaisesAcceptThenPromptAndSuccessStillCountsAfterALaterConfirmation) {
  std::vector<std::string> events;
  auto a = StarterPackManPanel::onIAPPanelAccept().Subscribe(
      [&](const std::string& uid) { events.push_back("accept " + uid); });
  auto p = StarterPackManPanel::onStarterPackPanelPromptToBuy().Subscribe(
      [&](const std::string& uid, const std::string& sku) { events.push_back("prompt " + uid + " " + sku); });
  auto s = StarterPackManPanel::onIAPPanelSuccess().Subscribe(
      [&](const std::string& uid) { events.push_back("success " + uid); });
  AddStartedShop();
  Open(30.0f);
  panel_->_buyButton->onClick.Raise();
  EXPECT_EQ(events, (std::vector<std::string>{"accept IAP_038", "prompt IAP_038 thornveil_pack"}));
  EXPECT_EQ(IAP_Panel::flyEffectPosition.Get(), glm::vec3(4.0f, 0.0f, 2.0f));
  // The click stops the countdown, so the offer cannot run out while the store is being asked.
  EXPECT_FALSE(panel_->IsCountingDown());
  EXPECT_TRUE(Tap_Blocker::Instance->IsTapBlocking());
  StepSeconds(1.0);
  EXPECT_FALSE(IsOpen());
  // The store's confirmation arrives after the panel has gone.
  IAP_Controller::onIAPPurchaseSuccess().Raise(std::string("thornveil_pack"));
  EXPECT_EQ(events.back(), "success IAP_038");
  // The first confirmation used up the waiting purchase, so a second one for the same sku adds
  // nothing and the count stays at 1.
  IAP_Controller::onIAPPurchaseSuccess().Raise(std::string("thornveil_pack"));
  EXPECT_EQ(std::count(events.begin(), events.end(), "success IAP_038"), 1);
}

// The prompt event is raised even though no shop can take the order, so a listener must not read
// it as proof that the store was opened. The toast text comes from the network_error_warning row.
TEST_F(StarterPackManPanelTest, BuyWithoutAShopToastsAndHides) {
  int prompts = 0;
  auto p = StarterPackManPanel::onStarterPackPanelPromptToBuy().Subscribe(
      [&](const std::string&, const std::string&) { ++prompts; });
  Open();
  panel_->_buyButton->onClick.Raise();
  EXPECT_EQ(ToastText(), "No connection");
  EXPECT_EQ(prompts, 1);
  StepSeconds(1.0);
  EXPECT_FALSE(IsOpen());
}

TEST_F(StarterPackManPanelTest, CloseDeclinesClearsTheFlyStartAndHides) {
  std::vector<std::string> declined;
  auto sub =
      StarterPackManPanel::onIAPPanelDeclined().Subscribe([&](const std::string& uid) { declined.push_back(uid); });
  Open(30.0f);
  // Set away from zero after opening, so that the check below can see the close button clear it.
  IAP_Panel::flyEffectPosition = glm::vec3(1.0f);
  panel_->_closeButton->onClick.Raise();
  EXPECT_EQ(declined, std::vector<std::string>{"IAP_038"});
  EXPECT_EQ(IAP_Panel::flyEffectPosition.Get(), glm::vec3(0.0f));
  EXPECT_FALSE(panel_->IsCountingDown());
  StepSeconds(1.0);
  EXPECT_FALSE(IsOpen());
}

// The base panel reads the current world's pack and marks its hint done once.
class BasePackPanelTest : public testing::ShopOfferTest {};

TEST_F(BasePackPanelTest, TheBasePanelSellsTheCurrentWorldsPackAndMarksItsHintOnce) {
  IAP_Pack_Data world0, world1;
  world0.uid = "IAP_001";
  world0.sku = "thornveil_starter_pack_01";
  world1.uid = "IAP_001_W2";
  world1.sku = "thornveil_starter_pack_01_w2";
  world1.isLowerContentHeight = true;
  auto* root = GameObject::Create("StarterPack", nullptr, false);
  auto* panel = root->AddComponent<StarterPackManPanel>();
  // The list is indexed by world. The save was set up on the first world, so the panel must pick
  // world0 and leave the second pack alone.
  panel->_starterPackDatabases = {&world0, &world1};
  root->SetActive(true);
  StepFrames(1);
  EXPECT_EQ(StarterPackManPanel::Instance.Get(), panel);
  EXPECT_EQ(panel->GetUid(), "IAP_001");
  EXPECT_EQ(panel->GetStyle(), ShopContentDisplay::Style::One);
  panel->Setup(0.0f, StarterPackManPanel::UnitWaveType::Merchant, false, false, false);
  // A reference into the save, so marks added by the events below show up in the final count.
  auto& done = TheSave().hintTutorialInventory.doneHintTypes;
  IAP_Controller::onIAPPurchaseSuccess().Raise(std::string("thornveil_starter_pack_01"));
  // The purchase above already marked the hint. The time-out for the same uid is a second reason
  // to mark it, and the count must stay at 1.
  Base_Timer_Inventory::Data timeOut;
  timeOut.uid = "IAP_001";
  IAP_Inventory::onTimeOut.Raise(timeOut);
  EXPECT_EQ(std::count(done.begin(), done.end(), hint_tutorial::HintType::StarterPackMan), 1);
}

}  // namespace
}  // namespace thornveil
