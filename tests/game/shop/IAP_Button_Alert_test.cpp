/*
 * Checks the badge on the shop button, both as a bare count and as a shown object. The count is
 * the number of unseen offers plus one while the shop has not been opened. The fixture installs
 * its own save, and the badge follows two kinds of change: the shop panel's show event and changes
 * to the seen inventory.
 */
#include "game/shop/IAP_Button_Alert.hpp"

#include <gtest/gtest.h>

#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/shop/IAP_Panel.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class IAPButtonAlertTest : public testing::EngineTest {
 public:
  IAPButtonAlertTest() { SaveStatic::SetSave(&save_); }
  ~IAPButtonAlertTest() override { SaveStatic::SetSave(nullptr); }
  IAP_Button_Alert* Build() {
    // The button is built inactive so that objAlert is set before the component wakes.
    auto* root = GameObject::Create("ShopButton", nullptr, false);
    auto* alert = root->AddComponent<IAP_Button_Alert>();
    alert->objAlert = GameObject::Create("Badge", root);
    root->SetActive(true);
    StepFrames(1);
    return alert;
  }
  bool Badge(IAP_Button_Alert* a) const { return a->objAlert->ActiveSelf(); }
  Save save_;
};

TEST_F(IAPButtonAlertTest, TheBadgeCountsUnseenOffersAndANeverOpenedShop) {
  struct Case {
    bool shopSeen;
    int unseen;
    int count;
  };
  for (const Case c : {Case{false, 0, 1}, Case{true, 0, 0}, Case{true, 2, 2}, Case{false, 2, 3}}) {
    save_.isShopSeen = c.shopSeen;
    // A fresh inventory per case keeps earlier offers out: two unseen offers and an unopened shop
    // give 2 + 1 = 3.
    save_.accountIAPSeenInventory = IAP_Seen_Inventory{};
    for (int i = 0; i < c.unseen; ++i) save_.accountIAPSeenInventory.AddData("IAP_04" + std::to_string(i));
    EXPECT_EQ(IAP_Button_Alert::Count(), c.count) << c.shopSeen << " " << c.unseen;
  }
}

TEST_F(IAPButtonAlertTest, OpeningTheShopTakesTheExtraOneAway) {
  IAP_Button_Alert* alert = Build();
  EXPECT_TRUE(Badge(alert));
  // The flag is set before the event, because the badge is counted anew when the event arrives.
  save_.isShopSeen = true;
  IAP_Panel::onIAPPanelShow().Raise();
  EXPECT_FALSE(Badge(alert));
  // A new unseen offer brings the badge back at once; seeing all of them clears it.
  save_.accountIAPSeenInventory.AddData("IAP_041");
  EXPECT_TRUE(Badge(alert));
  save_.accountIAPSeenInventory.SeenAll();
  EXPECT_FALSE(Badge(alert));
}

}  // namespace
}  // namespace thornveil
