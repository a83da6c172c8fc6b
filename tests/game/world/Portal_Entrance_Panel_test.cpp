/*
 * Checks the panel that asks a price before a portal is entered: which accept button it shows,
 * what it takes from storage and what it answers. MakePanel puts the price into the database and
 * builds the panel, OpenEntrance opens it with a callback, and a button click leads to that
 * callback. The callback fills two vectors in step, so a test can read each answer beside the
 * marble stored at that moment. Storage is filled before OpenEntrance, because the accept button
 * is judged from it there.
 */
#include "game/world/Portal_Entrance_Panel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loc/Localization.hpp"
#include "game/data/Costs.hpp"
#include "game/data/Game_Database.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"

namespace thornveil {
namespace {

class PortalEntrancePanelTest : public testing::PlayScene {
 protected:
  void SetUp() override {
    holder_->GameDatabase = std::make_shared<Game_Database>();
    Open(RunningGame(0));
  }

  void MakePanel(int price, CurrencyType currency) {
    // A price of 0 adds no row at all, so the free case is a missing cost rather than a row
    // holding 0. Rows are appended, which is why a test that builds several panels clears the list
    // first.
    if (price > 0) {
      Costs::Data row;
      row.id = 1;
      row.classes = worker_group::Classes::Explorer;
      row.action = Costs::Action::ExplorePortal;
      row.currencyType = currency;
      row.initialCost = price;
      holder_->GameDatabase->costs.datas.push_back(row);
    }
    // Built inactive so that the buttons, texts and page objects are all assigned before
    // SetActive(true) switches the panel on.
    engine::GameObject* o = engine::GameObject::Create("Portal_Entrance_Panel", nullptr, false);
    engine::GameObject* body = engine::GameObject::Create("Body", o);
    panel_ = o->AddComponent<Portal_Entrance_Panel>();
    panel_->objsPanel = {engine::Handle<engine::GameObject>(body)};
    panel_->objsPanelToHide = {engine::Handle<engine::GameObject>(body)};
    auto button = [&](const char* name) {
      return engine::Handle<engine::Button>(engine::GameObject::Create(name, body)->AddComponent<engine::Button>());
    };
    panel_->btnNo = button("No");
    panel_->btnYes = button("Yes");
    panel_->btnYesFree = button("YesFree");
    panel_->btnYesNotEnough = button("YesNotEnough");
    panel_->_titleText = engine::GameObject::Create("Title", body)->AddComponent<engine::Text>();
    panel_->_costTexts = {
        engine::Handle<engine::Text>(engine::GameObject::Create("Cost", body)->AddComponent<engine::Text>())};
    o->SetActive(true);
  }

  Inventory& Store() { return Loaded().GetWorldData(0)->inventory; }
  // The one accept button on show, or "none"/"several".
  std::string Offered() const {
    // Counting goes on after the first hit, so two buttons on together give "several" instead of
    // the last name. A match with "yes" therefore also proves the other two hidden.
    std::string shown = "none";
    int count = 0;
    for (auto [b, name] : {std::pair{panel_->btnYes.Get(), "yes"}, std::pair{panel_->btnYesFree.Get(), "free"},
                           std::pair{panel_->btnYesNotEnough.Get(), "not enough"}})
      if (b->gameObject().ActiveSelf()) {
        shown = name;
        ++count;
      }
    return count > 1 ? "several" : shown;
  }
  void OpenEntrance() {
    panel_->OpenPanel([this](bool isAccepted) {
      answers_.push_back(isAccepted);
      storedAtAnswer_.push_back(Store().GetStorageAmount(CurrencyType::Marble));
    });
  }

  Portal_Entrance_Panel* panel_ = nullptr;
  std::vector<bool> answers_;
  std::vector<int> storedAtAnswer_;
};

// The accept button follows the price and the storage in the price's own currency, never the
// floor.
TEST_F(PortalEntrancePanelTest, ThePanelOffersFreeYesOrTheShopByThePriceAndTheStorage) {
  struct Case {
    int price;
    CurrencyType currency;
    int stored;
    int onTheFloor;
    const char* offered;
  };
  // The third case has 119 stored and 500 on the floor against 120: the sum would do, but the
  // storage is one short. The fourth has 500 marble stored against a price in gems, so the number
  // suffices and the currency does not.
  const Case cases[] = {
      {0, CurrencyType::Marble, 0, 0, "free"},
      {120, CurrencyType::Marble, 120, 0, "yes"},
      {120, CurrencyType::Marble, 119, 500, "not enough"},
      {120, CurrencyType::Gem, 500, 0, "not enough"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.price) + " against " + std::to_string(c.stored));
    holder_->GameDatabase->costs.datas.clear();
    Store() = Inventory{};
    Store().StorageStore(c.stored, CurrencyType::Marble);
    Store().FloorStore(c.onTheFloor, CurrencyType::Marble);
    MakePanel(c.price, c.currency);
    OpenEntrance();
    EXPECT_TRUE(panel_->btnNo->gameObject().ActiveSelf());
    EXPECT_EQ(Offered(), c.offered);
    EXPECT_EQ(panel_->_costTexts[0]->text(), std::to_string(c.price));
    if (c.price > 0) {
      EXPECT_EQ(panel_->Cost().currencyType, c.currency);
    }
    EXPECT_EQ(
        panel_->_titleText->text(),
        engine::Localization::Format(engine::Localization::GetTranslation("action_panel_explorer_title_old"), {""}));
    engine::Destroy(&panel_->gameObject());
    StepFrames(1);
  }
}

// Yes takes the price before the portal hears of it; a storage emptied since the panel opened
// is told no and keeps what it has.
TEST_F(PortalEntrancePanelTest, YesPaysFirstAndAShortStorageIsToldNo) {
  Store().StorageStore(300, CurrencyType::Marble);
  MakePanel(120, CurrencyType::Marble);
  OpenEntrance();
  ASSERT_EQ(Offered(), "yes");
  panel_->btnYes->Click();
  EXPECT_EQ(answers_, std::vector<bool>{true});
  // 180 is 300 less the price of 120; seeing 300 here would mean the answer came before the
  // payment.
  EXPECT_EQ(storedAtAnswer_, std::vector<int>{180}) << "paid when the portal is told";
  StepSeconds(1);
  EXPECT_FALSE(panel_->IsShown());

  OpenEntrance();
  ASSERT_EQ(Offered(), "yes");
  // 180 less 100 leaves 80, below the price, while the open panel still offers Yes. The click has
  // to check the storage again, and the 80 must stay whole.
  Store().StorageUse(100, CurrencyType::Marble, false);
  panel_->btnYes->Click();
  EXPECT_EQ(answers_, (std::vector<bool>{true, false}));
  EXPECT_EQ(Store().GetStorageAmount(CurrencyType::Marble), 80);
}

TEST_F(PortalEntrancePanelTest, NoAndFreeAnswerWithoutTakingAnything) {
  // 300 covers the price, so an amount still at 300 shows that nothing was charged, not that
  // nothing could be.
  Store().StorageStore(300, CurrencyType::Marble);
  MakePanel(120, CurrencyType::Marble);
  OpenEntrance();
  panel_->btnNo->Click();
  // Shown only for a free price; its handler answers yes whatever the price.
  panel_->OnYesFreeButtonTap();
  EXPECT_EQ(answers_, (std::vector<bool>{false, true}));
  EXPECT_EQ(Store().GetStorageAmount(CurrencyType::Marble), 300);
}

// Short of the price the shop is asked for and opened on its resource offer; the portal is told
// no.
TEST_F(PortalEntrancePanelTest, ShortOfThePriceTheShopOpensOnItsResourceOffer) {
  int offers = 0;
  Portal_Entrance_Panel::openShopOnResourceNotEnough = [&] { ++offers; };
  auto* spawner = engine::GameObject::Create("PanelSpawner")->AddComponent<PanelSpawner>();
  MakePanel(120, CurrencyType::Marble);
  OpenEntrance();
  ASSERT_EQ(Offered(), "not enough");
  panel_->btnYesNotEnough->Click();
  // Frames pass before the checks so that an offer opened shortly after the click is counted too.
  StepFrames(3);
  EXPECT_EQ(answers_, std::vector<bool>{false});
  EXPECT_EQ(offers, 1);
  EXPECT_EQ(Store().GetStorageAmount(CurrencyType::Marble), 0);
  (void)spawner;
}

}  // namespace
}  // namespace thornveil
