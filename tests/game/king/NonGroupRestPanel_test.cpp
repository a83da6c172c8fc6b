/*
 * Checks what a lone unit's rest offer shows and what its yes buttons do to the food, the house
 * queue and the saved tired flag. MakePanel builds the panel and the commander, Initialize fills
 * in the offer for one house, and a click on a button answers it. The price comes from a cost row
 * in the database, so a test picks a free or a paid rest before Initialize. The outcome of a click
 * is read back from the world save and the house, not from the panel.
 */
#include "game/king/NonGroupRestPanel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loc/Localization.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "game/data/Costs.hpp"
#include "tests/game/buildings/Healing_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using testing::HealingVillage;

// The rest offer for one unit without a group, over the healing village: a tired commander 60
// from its house, walking at 1 a second.
class NonGroupRestPanelTest : public HealingVillage {
 protected:
  // With a price of 0 no cost row is added, which is how the free offer comes about. Call it
  // before Initialize: it also sets panel_ and commander_, which are null until then.
  void MakePanel(int price) {
    Make();
    if (price > 0) {
      Costs::Data row;
      row.id = 1;
      row.action = Costs::Action::RefillStamina;
      row.currencyType = CurrencyType::Food;
      row.initialCost = price;
      const_cast<Game_Database*>(holder_->GameDatabase.get())->costs.datas.push_back(row);
    }
    // Created inactive, so that the buttons and texts are assigned before SetActive(true) below
    // wakes the panel.
    GameObject* o = GameObject::Create("NonGroupRestPanel", nullptr, false);
    panel_ = o->AddComponent<NonGroupRestPanel>();
    auto button = [&](const char* name) { return Handle<Button>(GameObject::Create(name, o)->AddComponent<Button>()); };
    panel_->btnNo = button("No");
    panel_->btnYes = button("Yes");
    panel_->btnYesFree = button("YesFree");
    panel_->btnYesNotEnough = button("YesNotEnough");
    auto text = [&](const char* name) { return Handle<Text>(GameObject::Create(name, o)->AddComponent<Text>()); };
    panel_->_titleText = text("Title");
    panel_->_etaText = text("Eta");
    panel_->_descriptionText = text("Description");
    panel_->_costTexts.push_back(text("Cost"));
    o->SetActive(true);
    GameObject* unit = GameObject::Create("Commander");
    unit->transform().SetPosition({0, 0, -50});
    unit->AddComponent<nav::NavMeshAgent>();
    auto* movement = unit->AddComponent<Object_Movement>();
    movement->moveSpeed = 1.0f;
    commander_ = unit->AddComponent<Worker>();
    commander_->classes = worker_group::Classes::Commander;
    commander_->worker_Hurt = unit->AddComponent<Worker_Hurt>();
    movement->agent = unit->GetComponent<nav::NavMeshAgent>();
  }
  int Food() { return Loaded().GetWorldData(0)->inventory.GetStorageAmount(CurrencyType::Food); }
  static bool Shown(const Handle<Button>& b) { return b->gameObject().ActiveSelf(); }

  NonGroupRestPanel* panel_ = nullptr;
  Worker* commander_ = nullptr;
};

TEST_F(NonGroupRestPanelTest, TheOfferNamesOneCommanderAndCountsTheWalkTwicePlusTheRest) {
  MakePanel(0);
  House_Queue* house = House("House", 0.0f, 2);
  panel_->Initialize(commander_, house->ObjectResources());
  EXPECT_EQ(panel_->_titleText->text(),
            "<color=#CB7417>1</color> " + Localization::GetTranslation("class_name_commander"));
  // 60 there at 1 a second, counted twice, and 60 s of rest: three minutes.
  EXPECT_EQ(panel_->_etaText->text(),
            Localization::Format(Localization::GetTranslation("minutes"), {"<color=#fb8a22>3</color>"}) +
                "<color=#fb8a22> x 1</color>");
  EXPECT_EQ(panel_->_descriptionText->text(),
            Localization::Format(Localization::GetTranslation("rest_panel"), {"", "", ""}));
}

TEST_F(NonGroupRestPanelTest, APriceOfZeroOffersTheFreeRestWhichQueuesTheUnitWithoutPaying) {
  MakePanel(0);
  House_Queue* house = House("House", 0.0f, 2);
  // Read before the offer is made, so the check needs no known starting amount.
  const int food = Food();
  panel_->Initialize(commander_, house->ObjectResources());
  EXPECT_TRUE(Shown(panel_->btnYesFree));
  panel_->btnYesFree->Click();
  EXPECT_TRUE(house->IsUser(commander_));
  EXPECT_TRUE(commander_->SaveData()->isTire);
  EXPECT_EQ(Food(), food);
}

TEST_F(NonGroupRestPanelTest, APaidRestPaysOnlyWhenTheHouseCanTakeTheUnit) {
  struct Case {
    const char* name;
    bool withQueue;
    bool paid;
  } cases[] = {{"a house with its queue", true, true}, {"a house without a queue", false, false}};
  MakePanel(10);
  // 50 covers the price of 10 in both rows: the first leaves 40, and the second must still leave
  // 40.
  Loaded().GetWorldData(0)->inventory.Store(CurrencyType::Food)->SetStorageAmount(50);
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object_Resources* node = nullptr;
    if (c.withQueue) {
      node = House(c.name, x += 20.0f, 2)->ObjectResources();
    } else {
      // A bare node has no queue to put the unit in, yet the paid offer still appears for it; it
      // is the click that has to hold the payment back.
      node = GameObject::Create(c.name)->AddComponent<Object_Resources>();
    }
    // The rows share one commander and the first leaves it tired, which would make the second
    // row's check fail for the wrong reason.
    commander_->SaveData()->isTire = false;
    const int food = Food();
    panel_->Initialize(commander_, node);
    ASSERT_TRUE(Shown(panel_->btnYes));
    EXPECT_FALSE(Shown(panel_->btnYesFree));
    EXPECT_EQ(panel_->_costTexts[0]->text(), "10");
    panel_->btnYes->Click();
    EXPECT_EQ(Food(), c.paid ? food - 10 : food);
    EXPECT_EQ(commander_->SaveData()->isTire, c.withQueue);
  }
}

// Food spent elsewhere while the offer stood open: the yes neither rests the unit for free nor
// takes what is left.
TEST_F(NonGroupRestPanelTest, AYesTheStorageCanNoLongerPayQueuesNobodyAndTakesNothing) {
  MakePanel(10);
  Loaded().GetWorldData(0)->inventory.Store(CurrencyType::Food)->SetStorageAmount(50);
  House_Queue* house = House("House", 0.0f, 2);
  commander_->SaveData()->isTire = false;
  panel_->Initialize(commander_, house->ObjectResources());
  ASSERT_TRUE(Shown(panel_->btnYes));
  // The offer was drawn with 50 in store, so the paid yes is still showing. 4 is below the price
  // of 10, so the click has to look at the store again.
  Loaded().GetWorldData(0)->inventory.Store(CurrencyType::Food)->SetStorageAmount(4);
  panel_->btnYes->Click();
  EXPECT_EQ(Food(), 4);
  EXPECT_FALSE(house->IsUser(commander_));
  EXPECT_FALSE(commander_->SaveData()->isTire);
}

}  // namespace
}  // namespace thornveil
