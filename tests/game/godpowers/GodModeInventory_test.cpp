/*
 * Checks the stock of god powers and the grant that fills it. Each entry holds an amount of
 * energy, its maximum and the time gathered towards the next refill; TimePass adds time, Use
 * spends energy and Refill returns it, with static events reporting changes. The first tests work
 * on a bare inventory, and the last goes through GodUtilities with a holder, a database and
 * settings. That one also checks the purchase records that the grant leaves in the save.
 */
#include "game/godpowers/GodModeInventory.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/godpowers/GodUtilities.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

TEST(GodModeInventoryTest, NewEntriesStartFullAndAnOwnedPowerIsLeftAlone) {
  GodModeInventory stock;
  int added = 0;
  auto sub = GodModeInventory::onAdd().Subscribe([&] { ++added; });
  stock.Add("IAP_030", 900.0f, false);
  stock.Add("IAP_031", 900.0f, true);
  // Lowered by hand so that the second Add would show if it refilled or replaced the entry. Its
  // other period and flag are ignored too, and it raises no event.
  stock.GetData("IAP_030")->amount = 1;
  stock.Add("IAP_030", 5.0f, true);
  stock.Add("", 5.0f, false);
  ASSERT_EQ(stock.datas.size(), 2u);
  EXPECT_EQ(added, 2);
  const GodModeInventory::Data& power = stock.datas[0];
  EXPECT_EQ(power.amount, 1);
  EXPECT_EQ(power.amountMax, GodModeInventory::START_AMOUNT);
  EXPECT_EQ(power.cooldownMax, 900.0f);
  const GodModeInventory::Data& trial = stock.datas[1];
  // The true passed as the third argument gives a smaller entry, 2 of 2 instead of START_AMOUNT.
  EXPECT_EQ(trial.amount, 2);
  EXPECT_EQ(trial.amountMax, 2);
  EXPECT_EQ(trial.cooldown, 0.0f);
  EXPECT_FALSE(trial.isSeen);
  EXPECT_EQ(stock.GetUnseenPower(), 2);
  // Uids are compared with their case.
  EXPECT_FALSE(stock.IsAlreadyBought("iap_030"));
}

// Time is gathered up to the period; each full period returns one energy and the rest of a
// period carries on, except past the last energy, where it is lost.
TEST(GodModeInventoryTest, RefillGathersTimeUpToEachPeriod) {
  struct Step {
    float seconds;
    int amount;
    float cooldown;
    int refills;
  };
  struct Case {
    const char* name;
    int amount;
    float cooldown;
    float cooldownMax;
    std::vector<Step> steps;
  };
  // In the catch-up case 100 + 1200 = 1300 seconds hold two periods of 600 and leave 100. The next
  // 10000 seconds return only the one missing energy, and the rest is dropped, so the cooldown
  // ends at 0. In the short case 300, 899 and 900 seconds are gathered, and only the last
  // completes the period of 900. A period of zero fills the entry without dividing by it.
  const Case cases[] = {
      {"offline catch-up", 0, 100.0f, 600.0f, {{1200.0f, 2, 100.0f, 2}, {10000.0f, 3, 0.0f, 1}}},
      {"exact step", 1, 100.0f, 600.0f, {{500.0f, 2, 0.0f, 1}}},
      {"short step", 2, 0.0f, 900.0f, {{300.0f, 2, 300.0f, 0}, {599.0f, 2, 899.0f, 0}, {1.0f, 3, 0.0f, 1}}},
      {"zero and negative do nothing", 1, 50.0f, 600.0f, {{0.0f, 1, 50.0f, 0}, {-700.0f, 1, 50.0f, 0}}},
      {"a full entry gathers nothing", 3, 0.0f, 600.0f, {{5000.0f, 3, 0.0f, 0}}},
      {"no period fills at once", 0, 0.0f, 0.0f, {{0.5f, 3, 0.0f, 3}}},
  };
  for (const Case& c : cases) {
    GodModeInventory stock;
    stock.datas.push_back({"IAP_030", c.amount, 3, c.cooldown, c.cooldownMax, false});
    int refills = 0;
    // The event comes once for each energy returned, not once per TimePass, and its flag is false
    // for a gain.
    auto sub = GodModeInventory::Data::onAmountChanged().Subscribe([&](const std::string& uid, bool isDecrease) {
      EXPECT_EQ(uid, "IAP_030");
      EXPECT_FALSE(isDecrease);
      ++refills;
    });
    for (const Step& s : c.steps) {
      refills = 0;
      stock.TimePass(s.seconds);
      EXPECT_EQ(stock.datas[0].amount, s.amount) << c.name << " after " << s.seconds;
      EXPECT_FLOAT_EQ(stock.datas[0].cooldown, s.cooldown) << c.name << " after " << s.seconds;
      EXPECT_EQ(refills, s.refills) << c.name << " after " << s.seconds;
    }
  }
}

TEST(GodModeInventoryTest, SpendingKeepsTheGatheredTimeAndNeverGoesBelowZero) {
  GodModeInventory stock;
  stock.datas.push_back({"IAP_036", 1, 3, 250.0f, 600.0f, false});
  std::vector<bool> events;
  auto sub = GodModeInventory::Data::onAmountChanged().Subscribe(
      [&](const std::string&, bool isDecrease) { events.push_back(isDecrease); });
  stock.datas[0].Use();
  // Nothing is left to spend here: the amount stays at 0, but the event is raised all the same.
  stock.datas[0].Use();
  EXPECT_EQ(stock.datas[0].amount, 0);
  EXPECT_EQ(stock.datas[0].cooldown, 250.0f);
  stock.datas[0].amount = 3;
  // Refilling a full entry does not exceed the maximum, yet it clears the 250 gathered seconds and
  // raises its event.
  stock.datas[0].Refill();
  EXPECT_EQ(stock.datas[0].amount, 3);
  EXPECT_EQ(stock.datas[0].cooldown, 0.0f);
  EXPECT_EQ(events, (std::vector<bool>{true, true, false}));
}

TEST(GodModeInventoryTest, ANullSavedEntryIsDroppedAtTheNextLookUp) {
  GodModeInventory stock;
  ASSERT_TRUE(json::FromJson(R"({"datas":[null,{"uid":"IAP_031","amount":1,"amountMax":3,"cooldown":10,)"
                             R"("cooldownMax":600,"isSeen":true},null]})",
                             stock));
  // The nulls still count as entries right after loading. They are gone once the calls below have
  // run, and the real entry has gathered 10 + 100 = 110 seconds.
  ASSERT_EQ(stock.datas.size(), 3u);
  stock.TimePass(100.0f);
  EXPECT_EQ(stock.GetUnseenPower(), 0);
  ASSERT_EQ(stock.datas.size(), 1u);
  EXPECT_EQ(stock.datas[0].cooldown, 110.0f);
  EXPECT_TRUE(stock.IsAlreadyBought("IAP_031"));
}

class GodUtilitiesTest : public testing::EngineTest {
 protected:
  GodUtilitiesTest() {
    auto db = std::make_shared<Game_Database>();
    for (const char* uid : {"IAP_030", "IAP_031", "IAP_033", "IAP_036"}) {
      IAP_Other_Data p;
      p.uid = uid;
      p.isGodModePower = true;
      db->iap_Other_Datas.push_back(p);
    }
    for (std::size_t i = 0; i < db->iap_Other_Datas.size(); ++i) {
      GodModeData g;
      g.uid = "GOD_" + std::to_string(i);
      g.isComingSoon = db->iap_Other_Datas[i].uid == "IAP_033";
      db->godModeDatas.push_back(g);
    }
    db->godModeDatas.push_back(GodModeData{});  // a record without a product
    // Pointers to the products are taken only now that their list is complete, because a later
    // push_back could move them.
    for (std::size_t i = 0; i < db->iap_Other_Datas.size(); ++i)
      db->godModeDatas[i].iapOtherData.Set(&db->iap_Other_Datas[i]);
    auto settings = std::make_shared<Game_Settings>();
    settings->gameSettingData.godModeTimeToRefillOneEnergy = 900.0f;
    // The holder stays inactive in this fixture, and the test fills its save directly.
    holder_ = GameObject::Create("Holder", nullptr, false)->AddComponent<Scriptable_Object_Holder>();
    holder_->GameDatabase = db;
    holder_->GameSetting = settings;
  }
  Scriptable_Object_Holder* holder_ = nullptr;
};

TEST_F(GodUtilitiesTest, TheAllPowersGrantSkipsComingSoonAndKeepsOwnedEnergy) {
  Save& save = holder_->Save();
  save.InitializeWorldData(0, 0);
  // An owned power with no energy and a period of its own, so that a grant that refilled it or set
  // its period to 900 would show.
  save.godModeInventory.datas.push_back({"IAP_031", 0, 3, 40.0f, 300.0f, true});
  GodUtilities::GodPowersBought(holder_);
  // A null holder is accepted and changes nothing; the buy count below stays at 1.
  GodUtilities::GodPowersBought(nullptr);

  auto& stock = save.godModeInventory;
  // The owned entry keeps its place in front, and the two new ones follow in database order.
  // IAP_033 is left out as coming soon.
  ASSERT_EQ(stock.datas.size(), 3u);
  EXPECT_EQ(stock.datas[0].uid, "IAP_031");
  EXPECT_EQ(stock.datas[0].amount, 0);
  EXPECT_EQ(stock.datas[0].cooldownMax, 300.0f);
  EXPECT_EQ(stock.datas[1].uid, "IAP_030");
  EXPECT_EQ(stock.datas[1].amount, 3);
  EXPECT_EQ(stock.datas[1].cooldownMax, 900.0f);
  EXPECT_EQ(stock.datas[2].uid, "IAP_036");
  EXPECT_FALSE(stock.IsAlreadyBought("IAP_033"));
  // IAP_031 is recorded as bought too, although its entry in the stock was left as it was.
  for (const char* uid : {"IAP_030", "IAP_031", "IAP_036"}) EXPECT_TRUE(save.iap_Inventory.IsBought(uid)) << uid;
  EXPECT_FALSE(save.iap_Inventory.IsBought("IAP_033"));
  Save::Data* world = save.GetWorldData(save.currentWorld);
  ASSERT_NE(world, nullptr);
  EXPECT_EQ(world->iap_Buy_Count_Per_Map_Inventory.GetBuyCount("IAP_030"), 1);
  EXPECT_EQ(world->iap_Buy_Count_Per_Map_Inventory.GetBuyCount("IAP_033"), 0);
}

}  // namespace
}  // namespace thornveil
