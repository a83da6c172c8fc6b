#include "game/scenes/Building_Summary.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/json/Json.hpp"
#include "game/buildings/Resource_Priority.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "tests/support/New_Save.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class BuildingSummaryTest : public testing::EngineTest {
 protected:
  BuildingSummaryTest() {
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    testing::GiveNewSave(*holder_, [this] { StepFrames(1); });
  }
  Scriptable_Object_Holder* holder_ = nullptr;
};

TEST_F(BuildingSummaryTest, ItListsTheCountsTheFirstHouseAndOnlyThePilesWithWorkOnThem) {
  auto* counts = GameObject::Create("Priority")->AddComponent<Resource_Priority>();
  counts->_houseBuiltAmount = 2;
  counts->_statueBuiltAmount = 1;
  Save::Data& world = *holder_->SaveData();
  world.firstHouseBuiltUID = "house_a";
  auto& b = world.building_Inventory;
  b.AddData("done");  // completed: every counter back to 0
  b.datas.back().pileInventory.maxCost = 5;
  b.AddData("carrying");
  auto& p = b.datas.back().pileInventory;
  p.pileType = PileInventory::PileType::BedUpgrade;
  p.deliveryAmount = 2;
  p.maxCost = 6;
  p.pileHit = 0.0f;
  p.isUsing = true;
  p.maxTimeLeft = 10.0f;
  EXPECT_EQ(Building_Summary::BuildingsJson(),
            R"({"built":{"house":2,"farm":0,"decoration":0,"statue":1},"currentSlot":0,"firstHouseBuiltUID":"house_a",)"
            R"("piles":[{"uid":"carrying","kind":"BedUpgrade","delivered":2,"needed":6,"hits":0,"using":true}]})");
}

}  // namespace
}  // namespace thornveil
