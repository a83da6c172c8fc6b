/*
 * Checks the income earned while the player is away, from counting the seconds to paying out the
 * resources. A typical test puts seconds in the world's stack, builds a panel that picks them up,
 * opens it and answers with the plain collect, the advert or the gem double. Results are read from
 * the inventory, the gems and the panel's getters. Order matters in the setup: the stack and the
 * roster are set before MakeIncomePanel, the texts and the cover before OpenPassiveIncomePanel.
 * Tests that loop over rows destroy the panel and step a frame, so that a row does not meet the
 * panel of the one before.
 */
#include "game/king/Passive_Income_Panel.hpp"

#include <gtest/gtest.h>

#include "engine/core/RunValue.hpp"
#include "engine/loc/Localization.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "tests/game/king/King_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using worker_group::Classes;

// The handler is subscribed in the constructor, before a test builds a panel, so shown_ also holds
// what a panel announces on creation. The expected amounts fit half of x per worker, rounded down,
// where x is the square root of the counted hundreds of seconds: an hour gives x = 6, so this
// roster earns 15 food, 6 wood and 3 stone.
class PassiveIncomePanelTest : public testing::KingTest {
 protected:
  PassiveIncomePanelTest() {
    // Five food workers, two woodcutters and one miner; advanced and hero workers earn nothing.
    AddWorkers(Classes::Hunter, 3);
    AddWorkers(Classes::Harvester, 2);
    AddWorkers(Classes::Woodcutter, 2);
    AddWorkers(Classes::Miner, 1);
    // The two flags after the second empty string are advanced and hero, in that order: an
    // advanced miner here, a hero hunter next. If they counted, an hour would give 6 stone instead
    // of 3 and 18 food instead of 15.
    World().save_Workers.AddWorker(Classes::Miner, "", "group", false, "", true, false, worker_group::SubClasses::None);
    World().save_Workers.AddWorker(Classes::Hunter, "", "group", false, "", false, true,
                                   worker_group::SubClasses::None);
    changes_ = Passive_Income_Panel::onPileChange().Subscribe([this](bool isShow) { shown_.push_back(isShow); });
  }
  std::vector<bool> shown_;
  Subscription changes_;
};

TEST_F(PassiveIncomePanelTest, IncomeGrowsWithTheSquareRootOfTheTimeAwayUpToFourHours) {
  // The 150 row shows that only whole hundreds count: it is taken as 1, so x = 1 and five food
  // workers give 2.5, cut to 2, where the root of 1.5 would give 3. 99 holds no whole hundred and
  // earns nothing. 50000 is capped and pays as 14400 does.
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
    // The piles follow the amounts and not the seconds: at 99 there is time on the count but
    // nothing to show.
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
  // The true flag, a return to the game, does not lift the minimum: 19 seconds add nothing and
  // announce nothing.
  panel->OnTimePassed(19, true);
  EXPECT_EQ(panel->OfflineSeconds(), 0);
  EXPECT_EQ(shown_.size(), changes);

  // With false the time is counted but the panel stays shut. The next call adds its 400 to these
  // 3600, so the panel opens with 4000.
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

TEST_F(PassiveIncomePanelTest, AnOpenPanelIsWrittenAgainInTheLanguageJustPicked) {
  Localization::Reset();
  ASSERT_TRUE(
      Localization::LoadTableText("Key,English,German\n"
                                  "Code,en,de\n"
                                  "passive_income_panel_header,While You Were Away,W\u00e4hrend du weg warst\n"
                                  "passive_income_desc,Away for {0},Weg f\u00fcr {0}\n"
                                  "collect,Collect,Einsammeln\n"));
  Localization::SetLanguageAndCode("English", "en");
  World().passiveIncomeSecondStack = 3600;
  Passive_Income_Panel* panel = MakeIncomePanel();
  auto text = [&](const char* name) {
    return Handle<Text>(GameObject::Create(name, &panel->gameObject())->AddComponent<Text>());
  };
  panel->_titleText = text("Title");
  panel->_descriptionText = text("Description");
  panel->_adText = text("Collect");
  panel->OpenPassiveIncomePanel();
  EXPECT_EQ(panel->_titleText->text(), "While You Were Away");
  // The table holds the word as Collect; the panel writes it in capitals.
  EXPECT_EQ(panel->_adText->text(), "COLLECT");

  Localization::SetLanguageAndCode("German", "de");
  // Raised by the test after the language is set, so that the panel's rewrite finds the German
  // texts.
  Scene_Events::onLanguageChanged.Raise();
  EXPECT_EQ(panel->_titleText->text(), "W\u00e4hrend du weg warst");
  // rfind from position 0 can match only at the start, so this is a starts-with check that leaves
  // the formatted time open.
  EXPECT_EQ(panel->_descriptionText->text().rfind("Weg f\u00fcr ", 0), 0u) << panel->_descriptionText->text();
  EXPECT_EQ(panel->LatestDescription(), panel->_descriptionText->text());

  // A shut panel is left as it is until it opens again.
  panel->OnNoAdButtonTap();
  // Time for the hide to finish; otherwise the next language change would meet a panel that is
  // still shown.
  StepSeconds(2.0);
  ASSERT_FALSE(panel->IsShown());
  Localization::SetLanguageAndCode("English", "en");
  Scene_Events::onLanguageChanged.Raise();
  EXPECT_EQ(panel->_titleText->text(), "W\u00e4hrend du weg warst");
}

TEST_F(PassiveIncomePanelTest, CollectingStoresTheIncomeAndClearsBothStacks) {
  // The row with the multiplier comes last because the purchase stays in the save. An hour's 15
  // food is paid as 15, then 30, then 60.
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
    // The rows share one inventory, so each is measured from the amounts it finds.
    const int food = Inv().GetStorageAmount(CurrencyType::Food), wood = Inv().GetStorageAmount(CurrencyType::Wood);
    const std::size_t kingTaps = Count("sfx_king_tap");
    Passive_Income_Panel* panel = MakeIncomePanel();
    panel->OpenPassiveIncomePanel();
    if (c.isAds)
      panel->OnAdSuccess(true);
    else
      panel->OnNoAdButtonTap();
    // The seconds are gone as soon as the button call returns; the stored amounts are checked two
    // frames later.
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
  // One row on each side of the limit: 20 gems buy the double, 30 food in place of 15, and leave
  // 0; 19 buy nothing and stay 19.
  struct Case {
    int gems;
    int gemsAfter;
    int food;
  } cases[] = {{20, 0, 30}, {19, 19, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gems);
    S().gem = c.gems;
    // The first row leaves 30 food, which would spoil the second row's expected 0.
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

// The roster decides the income: only ordinary workers count, extras among them.
TEST_F(PassiveIncomePanelTest, AdvancedAndHeroWorkersEarnNothingAndExtrasCount) {
  // Without an addition the roster gives 15, 6 and 3 at x = 6. An extra woodcutter makes three, so
  // 3 * 6 / 2 = 9 wood; an extra harvester makes six food workers, so 18 food. A builder is an
  // ordinary worker too, but its class yields none of the three resources.
  struct Case {
    const char* name;
    Classes classes;
    bool isExtra, isAdvanced, isHero;
    int food, wood, stone;
  } cases[] = {
      {"an extra woodcutter", Classes::Woodcutter, true, false, false, 15, 9, 3},
      {"an extra harvester", Classes::Harvester, true, false, false, 18, 6, 3},
      {"an advanced woodcutter", Classes::Woodcutter, false, true, false, 15, 6, 3},
      {"a hero miner", Classes::Miner, false, false, true, 15, 6, 3},
      {"a builder", Classes::Builder, false, false, false, 15, 6, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Save_Workers& workers = World().save_Workers;
    // Resizing back to this count at the end of the row drops the added worker, so that each row
    // starts from the same roster.
    const std::size_t before = workers.datas.size();
    workers.AddWorker(c.classes, "", "group", c.isExtra, "", c.isAdvanced, c.isHero, worker_group::SubClasses::None);
    World().passiveIncomeSecondStack = 3600;
    Passive_Income_Panel* panel = MakeIncomePanel();
    EXPECT_EQ(panel->FoodReward(), c.food);
    EXPECT_EQ(panel->WoodReward(), c.wood);
    EXPECT_EQ(panel->StoneReward(), c.stone);
    workers.datas.resize(before);
    Destroy(&panel->gameObject());
    StepFrames(1);
  }
}

// Amounts follow the total counted time, not the sum of what each absence alone would earn.
TEST_F(PassiveIncomePanelTest, AbsencesAddUpBeforeTheSquareRootAndTheCheatCountsAnHour) {
  Passive_Income_Panel* panel = MakeIncomePanel();
  panel->OnTimePassed(900, false);
  EXPECT_EQ(panel->FoodReward(), 7);  // x = 3
  panel->OnTimePassed(700, false);
  EXPECT_EQ(panel->OfflineSeconds(), 1600);
  EXPECT_EQ(panel->FoodReward(), 10);  // x = 4, where 3 + 2.6 would give 14
  // The cheat adds 3600 to the 1600 already counted; 52 hundreds give x = 7.2, so two woodcutters
  // bring 7.
  Debugger::onOpenPassiveIncomePanel().Raise();
  EXPECT_EQ(panel->OfflineSeconds(), 5200);
  EXPECT_EQ(panel->WoodReward(), 7);  // x = sqrt(52)
  EXPECT_FALSE(panel->IsAnyPanelOpen()) << "the cheat only counts";
  panel->OnTimePassed(-100000, false);
  EXPECT_EQ(panel->OfflineSeconds(), 5200) << "a negative span is below the minimum";
  // Added to 5200 this stays below 2147483647, the 32-bit limit, so the line tests the cap and not
  // an overflow.
  panel->OnTimePassed(2000000000, false);
  EXPECT_EQ(panel->OfflineSeconds(), Passive_Income_Panel::MAX_SECONDS);
}

// Each opening pays once, whichever buttons are pressed after the first and in whatever order
// the advert's answer comes; the summary reads what was stored and how.
TEST_F(PassiveIncomePanelTest, EachOpeningPaysOnceWhateverIsPressedAfterTheFirst) {
  using Payment = Passive_Income_Panel::Payment;
  enum Press { Collect, Ad, Double };
  struct Case {
    const char* name;
    std::vector<Press> presses;
    int food;
    int gemsSpent;
    Payment payment;
  } cases[] = {
      {"collect twice", {Collect, Collect}, 15, 0, Payment::Plain},
      {"collect, then the advert answers", {Collect, Ad}, 15, 0, Payment::Plain},
      {"advert, then collect", {Ad, Collect}, 30, 0, Payment::Ad},
      {"advert twice", {Ad, Ad}, 30, 0, Payment::Ad},
      {"advert, then double", {Ad, Double}, 30, 0, Payment::Ad},
      {"double twice", {Double, Double}, 30, 20, Payment::Gems},
      {"double, then collect", {Double, Collect}, 30, 20, Payment::Gems},
      {"collect, then double", {Collect, Double}, 15, 0, Payment::Plain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Enough for five doubles, so a second charge would show as 60 gems left instead of being
    // stopped by a lack of gems.
    S().gem = 100;
    Inv().food_Inventory.storageAmount = 0;
    World().passiveIncomeSecondStack = 3600;
    const int ads = S().passiveIncomeAdWatched;
    Passive_Income_Panel* panel = MakeIncomePanel();
    panel->OpenPassiveIncomePanel();
    // No frame passes between the presses, so the second one arrives before the hide animation has
    // run.
    for (Press press : c.presses) {
      if (press == Collect) panel->OnNoAdButtonTap();
      if (press == Ad) panel->OnAdSuccess(true);
      if (press == Double) panel->OnDoubleButtonTap();
    }
    // Past the hide animation, so the next absence is counted.
    StepFrames(60);
    EXPECT_EQ(Inv().GetStorageAmount(CurrencyType::Food), c.food);
    EXPECT_EQ(S().gem, 100 - c.gemsSpent);
    EXPECT_EQ(S().passiveIncomeAdWatched, ads + (c.payment == Payment::Ad ? 1 : 0));
    const Passive_Income_Panel::Collection& last = panel->LastCollection();
    EXPECT_EQ(last.payment, c.payment);
    EXPECT_EQ(last.seconds, 3600);
    EXPECT_EQ(last.food, c.food);
    // Wood follows the same factor as food: 6 when plain, 12 for the advert or the gems. This is
    // checked before the second opening below, which makes a collection of its own.
    EXPECT_EQ(last.wood, c.food == 15 ? 6 : 12);
    // The next opening, after more time away, pays again.
    panel->OnTimePassed(3600, false);
    panel->OpenPassiveIncomePanel();
    panel->OnNoAdButtonTap();
    StepFrames(2);
    EXPECT_EQ(Inv().GetStorageAmount(CurrencyType::Food), c.food + 15);
    Destroy(&panel->gameObject());
    StepFrames(1);
  }
}

// The double counts the gems when tapped: a cover drawn before the gems changed decides nothing,
// and with nothing waiting no gems go.
TEST_F(PassiveIncomePanelTest, TheDoubleCountsTheGemsAtTheTap) {
  Localization::Reset();
  ASSERT_TRUE(Localization::LoadTableText(
      "Key,English\nCode,en\nwarning_need_more,Need {0} more {1}\ninventory_resource_name_gem,gems\n"));
  auto* toastRoot = GameObject::Create("Toast", canvas_, false);
  auto* main = GameObject::Create("Main", toastRoot);
  auto* toast = toastRoot->AddComponent<ToastMessage>();
  toast->_objMain = Handle<GameObject>(main);
  Text* message = main->AddComponent<Text>();
  toast->_messageText = Handle<Text>(message);
  toastRoot->SetActive(true);
  struct Case {
    const char* name;
    // The first row opens with the double uncovered and the second with it covered, and by the tap
    // both covers are out of date. In the third there are gems enough but no seconds counted, so
    // there is nothing to double.
    int gemsAtOpening, gemsAtTap;
    int seconds;
    bool covered;  // the cover after the tap
    int gemsAfter, food;
    bool toast;
  } cases[] = {
      {"spent since the opening", 20, 19, 3600, true, 19, 0, true},
      {"bought since the opening", 0, 20, 3600, false, 0, 30, false},
      {"nothing waiting", 50, 50, 0, false, 50, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    S().gem = c.gemsAtOpening;
    Inv().food_Inventory.storageAmount = 0;
    World().passiveIncomeSecondStack = c.seconds;
    Passive_Income_Panel* panel = MakeIncomePanel();
    auto* grey = GameObject::Create("Grey", &panel->gameObject());
    panel->_doubleGreyObject = grey;
    panel->OpenPassiveIncomePanel();
    S().gem = c.gemsAtTap;
    // Emptied so that a text left by an earlier row is not taken for a new toast.
    message->SetText("");
    panel->OnDoubleButtonTap();
    StepFrames(2);
    EXPECT_EQ(grey->ActiveSelf(), c.covered);
    EXPECT_EQ(S().gem, c.gemsAfter);
    EXPECT_EQ(Inv().GetStorageAmount(CurrencyType::Food), c.food);
    EXPECT_EQ(panel->IsPaid(), c.food > 0);
    // The toast names the full price of 20, not the single gem that is lacking.
    EXPECT_EQ(message->text(), c.toast ? "Need 20 more gems" : "");
    Destroy(&panel->gameObject());
    StepFrames(1);
  }
  // The table is shared state outside the fixture, so it is cleared for the tests that follow.
  Localization::Reset();
}

// Short of gems once the shop is unlocked: the panel steps aside for the shop's gems, after the
// pending loads, and takes nothing; without the asset loader it stays as it is.
TEST_F(PassiveIncomePanelTest, ShortOfGemsWithTheShopUnlockedTheDoubleLeadsToTheShopsGems) {
  holder_->GameDatabase = std::make_shared<Game_Database>();
  Unlock_List::Data shop;
  // The same key goes into the database's unlock list and into the save's unlocked features, so
  // the shop is both known and open.
  shop.unlockFeature = std::string(Unlock_List::KeyOf(Unlock_List::UnlockType::Iap));
  holder_->GameDatabase->unlock_List.datas.push_back(shop);
  S().unlockedFeatures.push_back(shop.unlockFeature);
  GameObject::Create("Spawner")->AddComponent<PanelSpawner>();
  int shopOpens = 0;
  // Counts the calls instead of opening a shop. shopOpens is declared before the hook, so it
  // outlives the lambda that refers to it.
  ScopedRunValue hook(Passive_Income_Panel::openShopAtGemSection, std::function<void()>([&] { ++shopOpens; }));
  for (bool withLoader : {false, true}) {
    SCOPED_TRACE(withLoader);
    GameObject* loader = nullptr;
    if (withLoader) loader = GameObject::Create("Loading");
    if (loader) loader->AddComponent<AddressableLoading>();
    shopOpens = 0;
    S().gem = 19;
    World().passiveIncomeSecondStack = 3600;
    Passive_Income_Panel* panel = MakeIncomePanel();
    panel->OpenPassiveIncomePanel();
    panel->OnDoubleButtonTap();
    StepFrames(60);
    EXPECT_EQ(shopOpens, withLoader ? 1 : 0);
    // The panel closes only when the loader is there to lead on to the shop; the 19 gems and the
    // 15 food stay untouched either way.
    EXPECT_EQ(panel->IsAnyPanelOpen(), !withLoader);
    EXPECT_EQ(S().gem, 19);
    EXPECT_EQ(panel->FoodReward(), 15) << "the income keeps waiting";
    EXPECT_FALSE(panel->IsPaid());
    Destroy(&panel->gameObject());
    if (loader) Destroy(loader);
    StepFrames(1);
  }
}

}  // namespace
}  // namespace thornveil
