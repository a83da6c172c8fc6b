/*
 * Checks buildings that stand from the start of a world without being paid for. The fixture pairs
 * four build order rows with four sites, and each test attaches a Free_Building to a site and
 * triggers it, through the controller's init event or by calling OnInit. The results are read from
 * the node, the building inventory and the first house mark in the save. Whether a record is
 * written depends on the build order still having an unbuilt row of the site's kind.
 */
#include "game/buildings/Free_Building.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/buildings/Building_Built.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/New_Building_Order.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/support/New_Save.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using BT = Object_Resources_Data::BuildingsType;

// A world controller that never starts its spawning, holding a build order of two house rows
// and two decoration rows, with one site per row.
class FreeBuildingTest : public testing::EngineTest {
 protected:
  FreeBuildingTest() {
    auto* holder = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder->GameSetting = std::make_shared<Game_Settings>();
    testing::GiveNewSave(*holder, [this] { StepFrames(1); });
    holder_ = holder;
    // Rows 0 and 1 are houses, 2 and 3 decorations. The site list assigned at the end of the
    // constructor follows the same order, so index i means the same building in both; a change to
    // one needs the same change to the other.
    order_.datas.resize(4);
    order_.datas[0].isHouse = true;
    order_.datas[1].isHouse = true;
    order_.datas[2].isDecoration = true;
    order_.datas[3].isDecoration = true;
    auto* o = GameObject::Create("World", nullptr, false);
    controller_ = o->AddComponent<World_Controller>();
    controller_->_newBuildingOrder = &order_;
    o->SetActive(true);
    controller_->SetEnabled(false);  // woken, but it never starts spawning
    houseA_ = Site(BT::Building, "house_a");
    houseB_ = Site(BT::Building, "house_b");
    deco_ = Site(BT::Decoration, "deco_a");
    decoB_ = Site(BT::Decoration, "deco_b");
    controller_->_buildOrders = {houseA_, houseB_, deco_, decoB_};
  }

  // Creates a node of 10 hit points but does not enter it in the build order: the constructor does
  // that for its four sites, and a site made later inside a test stays outside it. The data row is
  // allocated separately because the node keeps a raw pointer to it.
  Object_Resources* Site(BT type, const std::string& uid) {
    rows_.push_back(std::make_unique<Object_Resources_Data>());
    rows_.back()->buildingsType = type;
    auto* o = GameObject::Create(uid);
    auto* node = o->AddComponent<Object_Resources>();
    node->old_uid_v1 = uid;
    node->_maxHp = 10.0f;
    node->ObjectResourceData(rows_.back().get());
    node->building_Built = o->AddComponent<Building_Built>();
    return node;
  }
  Free_Building* Free(Object_Resources* site, bool notAffect = false) {
    auto* free = site->gameObject().AddComponent<Free_Building>();
    free->objRes = site;
    free->isNotAffectBuildingOrder = notAffect;
    return free;
  }
  Save::Data& World() { return *holder_->SaveData(); }
  bool HasRecord(Object_Resources* site) { return World().building_Inventory.GetData(site->UID()) != nullptr; }

  Scriptable_Object_Holder* holder_ = nullptr;
  New_Building_Order order_;
  World_Controller* controller_ = nullptr;
  Object_Resources *houseA_ = nullptr, *houseB_ = nullptr, *deco_ = nullptr, *decoB_ = nullptr;
  std::vector<std::unique_ptr<Object_Resources_Data>> rows_;
};

TEST_F(FreeBuildingTest, AFreeBuildingStandsAtInitWithARecordAndTheFirstHouseMarkWhateverItIs) {
  int houses = 0;
  Subscriptions subs;
  subs += Building_Built::onHouseBuilt().Subscribe([&] { ++houses; });
  Free(deco_);
  // Runs the listener path that a starting world uses, while the other tests call OnInit directly.
  World_Controller::onInit().Raise();
  // A node without hit points left counts as built, so IsDead is the sign that the building
  // stands.
  EXPECT_TRUE(deco_->IsDead());
  EXPECT_TRUE(HasRecord(deco_)) << "a decoration row is still unbuilt";
  EXPECT_EQ(World().firstHouseBuiltUID, "deco_a") << "even a decoration takes the empty mark";
  EXPECT_EQ(houses, 0) << "a free building raises no events";
  EXPECT_EQ(Building_Built::houseBuiltAmount + Building_Built::decorationBuiltAmount, 0);
}

TEST_F(FreeBuildingTest, EveryRowOfItsKindBuiltLeavesItWithoutARecord) {
  // Both house rows are used up here, since 100 exceeds the 10 hit points. The extra house then
  // finds no open row of its kind, although two decoration rows are still free.
  houseA_->Gathering(100.0f, nullptr, false);
  houseB_->Gathering(100.0f, nullptr, false);
  Object_Resources* extra = Site(BT::Building, "house_extra");
  // Filled before the call, so an overwrite would show up as "house_extra".
  World().firstHouseBuiltUID = "house_a";
  Free(extra)->OnInit();
  EXPECT_TRUE(extra->IsDead());
  EXPECT_FALSE(HasRecord(extra));
  EXPECT_EQ(World().firstHouseBuiltUID, "house_a") << "a set mark stays";
}

TEST_F(FreeBuildingTest, OutsideTheBuildOrderItIsOnlyRaised) {
  // Both house rows are still open at this point, so the missing record comes from the flag and
  // not from a full build order.
  Free(houseA_, true)->OnInit();
  EXPECT_TRUE(houseA_->IsDead());
  EXPECT_FALSE(HasRecord(houseA_));
  EXPECT_EQ(World().firstHouseBuiltUID, "");
}

TEST_F(FreeBuildingTest, WithoutASiteItOnlyLogs) {
  // The site field is left unset, so OnInit has to return before it touches a node or the save.
  auto* free = GameObject::Create("Lonely")->AddComponent<Free_Building>();
  free->OnInit();
  EXPECT_TRUE(World().building_Inventory.datas.empty());
}

}  // namespace
}  // namespace thornveil
