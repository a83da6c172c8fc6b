/*
 * Prices the king's requests in two ways: Calculate from a request's plain parameters, and Price
 * from what the request panel holds. The construction cost comes through a static hook that
 * answers with siteCost_, so a test sets the cost of the one site by writing that field. Saved
 * piles for the site can make its work free. The panel test goes further and has real groups
 * propose a price first, because Price prefers such a proposal to its own estimate.
 */
#include "game/king/CostUtilities.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "game/data/Game_Database.hpp"
#include "game/data/New_Worker_Order.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/king/King.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"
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
    // Each row expects 2 collected per worker but leaves resourcePerWorker at its default; the
    // panel test fills that in for the hunter.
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
    // The save goes in before the king and the site are created, so both start in a running world
    // 0.
    holder_->SetSave(RunningGame(0));
    king_ = GameObject::Create("King")->AddComponent<King>();
    king_->toParentWorkerGroup = GameObject::Create("Groups");
    site_ = GameObject::Create("Site")->AddComponent<Object_Resources>();
    siteData_.decorationType = Object_Resources_Data::DecorationType::Stone;
    site_->ObjectResourceData(&siteData_);
    worker_ = GameObject::Create("Builder")->AddComponent<Worker>();
    // Whichever builder asks for something to build is given the fixture's site.
    Worker_Group_Hover::getTargetToBuilt = [this](Worker*, bool) { return site_; };
    // siteCost_ is read at each call and not copied here, so a test can change it after setup.
    // Other nodes get no cost at all.
    CostUtilities::getConstructionCost = [this](const Object_Resources* node) -> std::optional<float> {
      if (node == site_) return siteCost_;
      return std::nullopt;
    };
  }

  // One delivered unit makes the pile count as started, and the row is tied to the site by its
  // UID. The kind matters for upgrades, where a pile of another kind doesn't make the work free.
  void PileInProgress(PileInventory::PileType kind = PileInventory::PileType::Build) {
    Building_Inventory::Data row;
    row.uid = site_->UID();
    row.pileInventory.deliveryAmount = 1;
    row.pileInventory.pileType = kind;
    Loaded().GetWorldData(0)->building_Inventory.datas.push_back(row);
  }

  // Fills in the arguments the tests don't vary. A tier of -1 goes with requests that are not
  // upgrades; for upgrades 0 is paid in stone and 1 in marble.
  Deck_Data::Cost Price(C stepClass, bool isUpgrade, int tier, bool isHealing, bool isRest, bool isCleaning, C classes,
                        const Object_Resources* upgrade = nullptr) {
    return CostUtilities::Calculate(Deck_Data::GetStep(Deck_Data::Action::Action, stepClass), isUpgrade, tier, upgrade,
                                    worker_, isHealing, isRest, classes, 3, isCleaning, 2, false);
  }

  // A group of one whose bubble offers its class's work and has proposed its price.
  Worker_Group* ProposingGroup(C classes) {
    Worker* w = king_->AddWorker(classes, nullptr, false, false, nullptr, false, false, glm::vec3(0.0f), 0.0f, 0.0f,
                                 false, worker_group::SubClasses::None, false);
    // Each link may be missing, in which case the result is null; callers must assert on it before
    // use.
    Worker_Group* group = w ? w->DynamicWorkerGroup() : nullptr;
    Worker_Group_Hover* hover = group ? group->_workerGroupHover.Get() : nullptr;
    if (!hover) return nullptr;
    hover->request.step = Deck_Data::GetStep(Deck_Data::Action::Action, classes);
    // The hook and the request's step have to be set before IsCostEnough, which works out the
    // proposal from them.
    Worker_Group_Hover::calculateCost = [](const Worker_Group_Hover& h) { return CostUtilities::Calculate(h); };
    // Called for its effect, not its answer: it leaves the price on the bubble, where Price later
    // finds it.
    hover->IsCostEnough();
    return group;
  }

  King* king_ = nullptr;
  Object_Resources_Data siteData_;
  Object_Resources* site_ = nullptr;
  Worker* worker_ = nullptr;
  // The fraction tells the roundings apart: a new building drops it to 12, while an upgrade
  // doubles first, 25.8, and rounds up to 26.
  float siteCost_ = 12.9f;
};

TEST_F(CostUtilitiesTest, ProposedPricesFollowTheRequest) {
  struct Row {
    const char* what;
    Deck_Data::Cost cost;
    CurrencyType currency;
    int amount;
  };
  // The prices are worked out while the table is built, so all rows see the same site cost and no
  // started pile.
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
  // A whole number keeps rounding out of this test: the full upgrade price is exactly 8.
  siteCost_ = 4.0f;
  for (const Case& c : cases) {
    // Removes the previous case's pile; a leftover BuildingUpgrade pile would make the later cases
    // free too.
    Loaded().GetWorldData(0)->building_Inventory.datas.clear();
    PileInProgress(c.kind);
    EXPECT_EQ(Price(C::Builder, true, 0, false, false, false, C::Builder, site_).costAmount, c.cost)
        << static_cast<int>(c.kind);
  }
}

TEST_F(CostUtilitiesTest, AnUpgradeCostsTwiceTheConstructionRoundedUp) {
  // 6.2 doubled is 12.4, which rounds up to 13. Rounding before doubling would give 14, so this
  // value fixes the order of the two steps.
  siteCost_ = 6.2f;
  EXPECT_EQ(CostUtilities::GetUpgradeCost(site_), 13);
  EXPECT_EQ(CostUtilities::GetUpgradeCost(nullptr), 0);
}

// What the request panel shows: the bubble's proposal as it stands, else the panel's own estimate
// of an upgrade (a house in stone until its first bed upgrade, in marble after), a hire at its
// row of the hiring order.
TEST_F(CostUtilitiesTest, TheRequestPanelShowsTheProposalOrItsOwnEstimate) {
  // Has to happen before the hunter group proposes, since the proposal is calculated at that
  // moment: 5 + 2 * 3 = 11.
  for (Costs::Data& row : holder_->GameDatabase->costs.datas)
    if (row.classes == C::Hunter) row.resourcePerWorker = 3;
  New_Worker_Order order;
  for (int need : {30, 40}) {
    New_Worker_Order::Data row;
    row.resource_Need = need;
    order.datas.push_back(row);
  }
  holder_->GameDatabase->new_Worker_Order = {order, order, order};
  Worker_Group* builder = ProposingGroup(C::Builder);
  Worker_Group* hunter = ProposingGroup(C::Hunter);
  ASSERT_NE(builder, nullptr);
  ASSERT_NE(hunter, nullptr);
  auto& workers = Loaded().GetWorldData(0)->save_Workers.datas;
  // Five workers lie past the two-row order, so the hire below takes the last row's 40.
  workers.resize(5);

  const auto work = [](C classes, const Worker_Group* group) {
    CostUtilities::Request r;
    r.step = Deck_Data::GetStep(Deck_Data::Action::Action, classes);
    r.group = group;
    return r;
  };
  // The optional bed count picks the currency: without one the estimate is in wood, with 0 beds in
  // stone, with 1 in marble. The amount is 26 in each case.
  const auto upgrade = [&](std::optional<int> beds, const Worker_Group* group = nullptr) {
    CostUtilities::Request r = work(C::Builder, group);
    r.upgradeTarget = site_;
    r.upgradeConstructionCost = 12.9f;
    r.upgradeBedCount = beds;
    return r;
  };
  CostUtilities::Request hire;
  hire.step = Deck_Data::GetStep(Deck_Data::Action::NewWorker, C::Miner);
  // The hunter's bubble still holds its proposal of 11, yet a request replayed after login shows
  // the default cost of 0.
  CostUtilities::Request replay = work(C::Hunter, hunter);
  replay.isFromLogin = true;

  struct Row {
    const char* what;
    CostUtilities::Request request;
    CurrencyType currency;
    int amount;
    bool isUpgradeEstimate;
  };
  // The same house upgrade appears without and with a group: alone it shows the estimate of 26
  // marble, with the builder's group the 12 stone its bubble proposed.
  const Row rows[] = {
      {"building", work(C::Builder, builder), CurrencyType::Stone, 12, false},
      {"hunt", work(C::Hunter, hunter), CurrencyType::Food, 5 + 2 * 3, false},
      {"upgrade", upgrade(std::nullopt), CurrencyType::Wood, 26, true},
      {"house upgrade", upgrade(0), CurrencyType::Stone, 26, true},
      {"marble-priced house upgrade", upgrade(1), CurrencyType::Marble, 26, true},
      {"proposal over the estimate", upgrade(1, builder), CurrencyType::Stone, 12, false},
      {"hire past the end of the order", hire, CurrencyType::Food, 40, false},
      {"replay after login", replay, Deck_Data::Cost{}.currencyType, 0, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const CostUtilities::RequestPrice price = CostUtilities::Price(r.request);
    EXPECT_EQ(price.cost.currencyType, r.currency);
    EXPECT_EQ(price.cost.costAmount, r.amount);
    EXPECT_EQ(price.isUpgradeEstimate, r.isUpgradeEstimate);
  }
}

}  // namespace
}  // namespace thornveil
