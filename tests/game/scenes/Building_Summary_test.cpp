/*
 * Compares the JSON text from Building_Summary::BuildingsJson with what a hand-built world should
 * give. The fixture places a Scriptable_Object_Holder and gives it a new save; one test then fills
 * build counts and saved piles, the other builds sites and hangs them on a World_Controller. The
 * call takes no arguments, so these objects and the save must be in place before it.
 */
#include "game/scenes/Building_Summary.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/json/Json.hpp"
#include "game/buildings/Building_Upgrade.hpp"
#include "game/buildings/House_Healing_Upgrade.hpp"
#include "game/buildings/Resource_Priority.hpp"
#include "game/data/Game_Settings.hpp"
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
  // Only a cost is set here, with no delivery, hit or use, so the pile must not appear under
  // "piles" in the expected text.
  b.datas.back().pileInventory.maxCost = 5;
  b.AddData("carrying");
  auto& p = b.datas.back().pileInventory;
  p.pileType = PileInventory::PileType::BedUpgrade;
  p.deliveryAmount = 2;
  p.maxCost = 6;
  p.pileHit = 0.0f;
  p.isUsing = true;
  p.maxTimeLeft = 10.0f;
  // The whole string is compared, so key order and number format count too: the hit value 0.0f has
  // to print as 0. "levels" is empty because this test creates no World_Controller.
  EXPECT_EQ(
      Building_Summary::BuildingsJson(),
      R"({"built":{"house":2,"farm":0,"decoration":0,"statue":1},"currentSlot":0,"firstHouseBuiltUID":"house_a",)"
      R"("piles":[{"uid":"carrying","kind":"BedUpgrade","delivered":2,"needed":6,"hits":0,"using":true}],"levels":[]})");
}

TEST_F(BuildingSummaryTest, EachStandingHouseAndFarmShowsItsLevelBedsAndPileKind) {
  // Created inactive, so the controller wakes at SetActive(true) and not while it is being added.
  auto* o = GameObject::Create("World", nullptr, false);
  auto* controller = o->AddComponent<World_Controller>();
  o->SetActive(true);
  controller->SetEnabled(false);  // woken, but it never starts spawning
  auto site = [&](const std::string& uid, bool built, int level, int beds) {
    auto* s = GameObject::Create(uid);
    auto* node = s->AddComponent<Object_Resources>();
    node->old_uid_v1 = uid;
    node->_maxHp = 10.0f;
    node->building_Upgrade = s->AddComponent<Building_Upgrade>();
    node->building_Upgrade->UpgradeCount(level);
    node->house_Healing_Upgrade = s->AddComponent<House_Healing_Upgrade>();
    node->house_Healing_Upgrade->upgradeCount = beds;
    // One gathering of 100 against a maximum of 10 finishes the site at once. The unbuilt house
    // skips this and must be missing from "levels".
    if (built) node->Gathering(100.0f, nullptr, false);
    return node;
  };
  controller->_houses.emplace_back(site("stone_house", true, 1, 2));
  controller->_houses.emplace_back(site("unbuilt_house", false, 0, 0));
  controller->_farms.emplace_back(site("farm", true, 0, 1));
  auto& b = holder_->SaveData()->building_Inventory;
  b.AddData("stone_house");
  b.datas.back().pileInventory.pileType = PileInventory::PileType::BuildingUpgrade;
  // The farm's component says 1 bed, yet with no entry in the save it is expected to show 0, so
  // the bed count comes from the save and not from the component.
  b.datas.back().upgradeCount = b.datas.back().upgradeCountSaveNonReset = 2;  // the saved bed count
  const std::string json = Building_Summary::BuildingsJson();
  EXPECT_NE(json.find(R"("levels":[{"uid":"stone_house","kind":"house","level":1,"beds":2,"pile":"BuildingUpgrade"},)"
                      R"({"uid":"farm","kind":"farm","level":0,"beds":0,"pile":""}])"),
            std::string::npos)
      << json;
}

}  // namespace
}  // namespace thornveil
