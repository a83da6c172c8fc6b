#include "game/king/CostUtilities.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "game/data/Game_Database.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/king/King.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "game/world/Object_Resources.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using C = worker_group::Classes;
using A = Costs::Action;

// A world-0 game with a king and no nodes, price rows for the actions and a woodcutter and a
// hunter row that gather nothing; the site's construction cost is the test's.
class CostUtilitiesTest : public testing::PlayScene {
 protected:
  CostUtilitiesTest() {
    auto db = std::make_shared<Game_Database>();
    auto row = [&](C classes, A action, CurrencyType currency, int initial) {
      Costs::Data d;
      d.classes = classes;
      d.action = action;
      d.currencyType = currency;
      d.initialCost = initial;
      d.expectedCollect = 2.0f;
      db->costs.datas.push_back(d);
    };
    row(C::Null, A::CleanUpStump, CurrencyType::Wood, 7);
    row(C::Null, A::RefillStamina, CurrencyType::Food, 3);
    row(C::Null, A::RefillHealth, CurrencyType::Food, 4);
    row(C::Woodcutter, A::None, CurrencyType::Food, 5);
    row(C::Hunter, A::None, CurrencyType::Food, 5);
    holder_->GameDatabase = db;
    holder_->SetSave(RunningGame(0));
    GameObject::Create("King")->AddComponent<King>();
    site_ = GameObject::Create("Site")->AddComponent<Object_Resources>();
    siteData_.decorationType = Object_Resources_Data::DecorationType::Stone;
    site_->ObjectResourceData(&siteData_);
    worker_ = GameObject::Create("Builder")->AddComponent<Worker>();
    Worker_Group_Hover::getTargetToBuilt = [this](Worker*, bool) { return site_; };
    CostUtilities::getConstructionCost = [this](const Object_Resources* node) -> std::optional<float> {
      if (node == site_) return siteCost_;
      return std::nullopt;
    };
  }

  void PileInProgress(PileInventory::PileType kind = PileInventory::PileType::Build) {
    Building_Inventory::Data row;
    row.uid = site_->UID();
    row.pileInventory.deliveryAmount = 1;
    row.pileInventory.pileType = kind;
    Loaded().GetWorldData(0)->building_Inventory.datas.push_back(row);
  }

  Deck_Data::Cost Price(C stepClass, bool isUpgrade, int tier, bool isHealing, bool isRest, bool isCleaning, C classes,
                        const Object_Resources* upgrade = nullptr) {
    return CostUtilities::Calculate(Deck_Data::GetStep(Deck_Data::Action::Action, stepClass), isUpgrade, tier, upgrade,
                                    worker_, isHealing, isRest, classes, 3, isCleaning, 2, false);
  }

  Object_Resources_Data siteData_;
  Object_Resources* site_ = nullptr;
  Worker* worker_ = nullptr;
  float siteCost_ = 12.9f;
};

TEST_F(CostUtilitiesTest, ProposedPricesFollowTheRequest) {
  struct Row {
    const char* what;
    Deck_Data::Cost cost;
    CurrencyType currency;
    int amount;
  };
  const Row rows[] = {
      {"new building drops the fraction", Price(C::Builder, false, -1, false, false, false, C::Builder),
       CurrencyType::Stone, 12},
      {"stone upgrade is twice, rounded up", Price(C::Builder, true, 0, false, false, false, C::Builder, site_),
       CurrencyType::Stone, 26},
      {"marble upgrade", Price(C::Builder, true, 1, false, false, false, C::Builder, site_), CurrencyType::Marble, 26},
      {"clean-up", Price(C::Harvester, false, -1, false, false, true, C::Harvester), CurrencyType::Wood, 7},
      {"heal", Price(C::Woodcutter, false, -1, true, false, false, C::Woodcutter), CurrencyType::Food, 4},
      {"rest", Price(C::Woodcutter, false, -1, false, true, false, C::Woodcutter), CurrencyType::Food, 3},
      {"gathering with nothing to gather", Price(C::Woodcutter, false, -1, false, false, false, C::Woodcutter),
       CurrencyType::Food, CostUtilities::MIN_COST},
      {"hunting falls back to nothing", Price(C::Hunter, false, -1, false, false, false, C::Hunter), CurrencyType::Food,
       0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(r.cost.currencyType, r.currency);
    EXPECT_EQ(r.cost.costAmount, r.amount);
  }
}

TEST_F(CostUtilitiesTest, AStartedPileCostsNothingMore) {
  PileInProgress();
  EXPECT_EQ(Price(C::Builder, false, -1, false, false, false, C::Builder).costAmount, 0);
}

TEST_F(CostUtilitiesTest, OnlyAStartedLevelUpgradePileMakesALevelUpgradeFree) {
  using K = PileInventory::PileType;
  struct Case {
    K kind;
    int cost;
  } cases[] = {{K::BuildingUpgrade, 0}, {K::BedUpgrade, 2 * 4}, {K::Build, 2 * 4}};
  siteCost_ = 4.0f;
  for (const Case& c : cases) {
    Loaded().GetWorldData(0)->building_Inventory.datas.clear();
    PileInProgress(c.kind);
    EXPECT_EQ(Price(C::Builder, true, 0, false, false, false, C::Builder, site_).costAmount, c.cost)
        << static_cast<int>(c.kind);
  }
}

TEST_F(CostUtilitiesTest, AnUpgradeCostsTwiceTheConstructionRoundedUp) {
  siteCost_ = 6.2f;
  EXPECT_EQ(CostUtilities::GetUpgradeCost(site_), 13);
  EXPECT_EQ(CostUtilities::GetUpgradeCost(nullptr), 0);
}

}  // namespace
}  // namespace thornveil
