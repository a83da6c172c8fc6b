/*
 * Completes decorations, houses, farms and statues by hand and checks what each one pays, counts,
 * raises and shows. A test makes a site with its own Building_Built, calls OnFinishBuilding
 * without a worker, then reads the save, the built counters, the puff pool or the hints. Gems,
 * counters and puffs in use add up within a test, so looping tests compare values before and
 * after. Some of the state is static and outlives a test, so the fixture clears it both on the way
 * in and on the way out.
 */
#include "game/buildings/Building_Built.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TemplateLibrary.hpp"
#include "game/buildings/Resource_Priority.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/tutorial/HintTutorial.hpp"
#include "game/presentation/effects/State_Change_Particle_Pooling.hpp"
#include "game/world/Object_Resources.hpp"
#include "tests/support/New_Save.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using BT = Object_Resources_Data::BuildingsType;
using Size = Object_Resources_Data::ObjectSize;

// Sites of every kind completed by hand, over a save, a database with a decoration list, the
// built counters, a puff pool and a hint controller.
class BuildingBuiltTest : public testing::EngineTest {
 protected:
  BuildingBuiltTest() {
    // Drops instances left from an earlier test before this one creates its own pool and hint
    // controller.
    State_Change_Particle_Pooling::Instance.Reset();
    HintTutorial::Instance.Reset();
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    db_ = std::make_shared<Game_Database>();
    holder_->GameDatabase = db_;
    testing::GiveNewSave(*holder_, [this] { StepFrames(1); });
    counts_ = GameObject::Create("Priority")->AddComponent<Resource_Priority>();
    // The keys must match those in the templates assigned below. The callbacks just name the
    // object, which is enough for counting.
    TemplateLibrary::Register("test_puff", [](GameObject& o) { o.SetName("Puff"); });
    TemplateLibrary::Register("test_hint", [](GameObject& o) { o.SetName("Hint"); });
    // Kept inactive until its template is set, so the pool does not wake without one.
    auto* puffObject = GameObject::Create("Puffs", nullptr, false);
    puffs_ = puffObject->AddComponent<State_Change_Particle_Pooling>();
    puffs_->_template = std::make_shared<Template>(Template{"test_puff", nullptr});
    puffObject->SetActive(true);
    hints_ = GameObject::Create("Hints")->AddComponent<HintTutorial>();
    hints_->worldHintTemplate = std::make_shared<Template>(Template{"test_hint", nullptr});
  }
  // Cleanup sits in the destructor so it also runs when a test stops at a failed assertion. The
  // build-all flag in particular is still true when its test ends.
  ~BuildingBuiltTest() override {
    Debugger::isCheatBuildAllInProgress = false;
    Building_Built::ResetBuiltAmounts();
    TemplateLibrary::Reset();
  }

  // The data row gets its own id, "row_" plus the site's id, and that is the one a decoration list
  // entry has to carry. With withData false the node is left without a row.
  Object_Resources* Site(BT type, const std::string& uid, Size size = Size::Small, bool withData = true) {
    rows_.push_back(std::make_unique<Object_Resources_Data>());
    Object_Resources_Data& row = *rows_.back();
    row.buildingsType = type;
    row.objectSize = size;
    row.uid = "row_" + uid;
    auto* o = GameObject::Create(uid);
    // The first site stands at x = 1, the second at 2 and so on, so a position tells which site it
    // belongs to.
    o->transform().SetPosition({static_cast<float>(rows_.size()), 0, 0});
    auto* node = o->AddComponent<Object_Resources>();
    node->old_uid_v1 = uid;
    node->_maxHp = 10.0f;
    if (withData) node->ObjectResourceData(&row);
    node->building_Built = o->AddComponent<Building_Built>();
    return node;
  }
  Save::Data& World() { return *holder_->SaveData(); }
  int Gems() { return World().inventory.GetStorageAmount(CurrencyType::Gem); }
  // Counts entries that still have a hint object and are of the statue type; entries without an
  // object are passed over.
  int StatueHints() {
    int n = 0;
    for (const auto& d : hints_->Datas())
      if (d.hint && d.hintType == hint_tutorial::HintType::StatueTapAgain) ++n;
    return n;
  }

  Scriptable_Object_Holder* holder_ = nullptr;
  std::shared_ptr<Game_Database> db_;
  Resource_Priority* counts_ = nullptr;
  State_Change_Particle_Pooling* puffs_ = nullptr;
  HintTutorial* hints_ = nullptr;
  std::vector<std::unique_ptr<Object_Resources_Data>> rows_;
};

// A matching list entry decides the gems whatever the size. Without an entry a small decoration
// pays 1, a medium or large one 2.
TEST_F(BuildingBuiltTest, ADecorationPaysItsRowsGemsOrOneSmallAndTwoOtherwise) {
  Decoration_List::Data five;
  five.uid = "row_deco_row5";
  five.bonusGem = 5;
  // Separates an entry of zero from no entry: this large decoration would pay 2 without the entry
  // and must pay 0 with it.
  Decoration_List::Data none;
  none.uid = "row_deco_row0";
  none.bonusGem = 0;
  db_->decoration_List.datas = {five, none};
  struct Case {
    std::string uid;
    Size size;
    int gems;
  } cases[] = {
      {"deco_small", Size::Small, 1}, {"deco_medium", Size::Medium, 2}, {"deco_large", Size::Large, 2},
      {"deco_row5", Size::Small, 5},  {"deco_row0", Size::Large, 0},
  };
  for (const auto& c : cases) {
    Object_Resources* site = Site(BT::Decoration, c.uid, c.size);
    // All cases pay into the same save, so the gain is measured as a difference.
    const int before = Gems();
    site->building_Built->OnFinishBuilding(nullptr);
    EXPECT_EQ(Gems() - before, c.gems) << c.uid;
    EXPECT_TRUE(site->IsDead()) << c.uid;
  }
  // One count for each of the five sites, including the one that paid no gems.
  EXPECT_EQ(counts_->DecorationBuiltAmount(), 5);
}

// The decoration finishes first and must leave the mark empty. The first house then takes it and
// the second must not overwrite it.
TEST_F(BuildingBuiltTest, TheFirstHouseOfTheWorldKeepsItsMarkAndOtherKindsNeverTakeIt) {
  Site(BT::Decoration, "deco_first")->building_Built->OnFinishBuilding(nullptr);
  EXPECT_EQ(World().firstHouseBuiltUID, "");
  Site(BT::Building, "house_first")->building_Built->OnFinishBuilding(nullptr);
  EXPECT_EQ(World().firstHouseBuiltUID, "house_first");
  Site(BT::Building, "house_second")->building_Built->OnFinishBuilding(nullptr);
  EXPECT_EQ(World().firstHouseBuiltUID, "house_first");
  // The decoration is left out of the house count.
  EXPECT_EQ(counts_->HouseBuiltAmount(), 2);
}

// The order of steps differs by kind. A house raises its event before it is completed and counted,
// a farm afterwards, so a handler that reads the site or the counter gets different answers.
TEST_F(BuildingBuiltTest, HouseHandlersSeeTheHouseUnbuiltAndFarmHandlersSeeTheFarmBuilt) {
  Object_Resources* house = Site(BT::Building, "house_a");
  Object_Resources* farm = Site(BT::Farm, "farm_a");
  std::vector<std::pair<bool, int>> seen;  // (site built, counted houses)
  Subscriptions subs;
  subs += Building_Built::onHouseBuilt().Subscribe(
      [&] { seen.emplace_back(house->IsDead(), counts_->HouseBuiltAmount()); });
  subs +=
      Building_Built::onFarmBuilt().Subscribe([&] { seen.emplace_back(farm->IsDead(), counts_->FarmBuiltAmount()); });
  house->building_Built->OnFinishBuilding(nullptr);
  farm->building_Built->OnFinishBuilding(nullptr);
  // The house entry is unbuilt with a count of 0, the farm entry built with a count of 1.
  EXPECT_EQ(seen, (std::vector<std::pair<bool, int>>{{false, 0}, {true, 1}}));
  // The house is counted once the call has returned, so the 0 its handler saw came from the order
  // of steps.
  EXPECT_EQ(counts_->HouseBuiltAmount(), 1);
}

// Without a row the kind is unknown, so no house event is raised and no counter moves, though the
// site still completes.
TEST_F(BuildingBuiltTest, ASiteWithoutDataIsStillRaisedAndUnmarkedButCountsNothing) {
  Object_Resources* site = Site(BT::Building, "bare", Size::Small, false);
  // Marked beforehand so that the cleared mark below is a change made by the call.
  site->IsMarked(true);
  int houses = 0;
  Subscriptions subs;
  subs += Building_Built::onHouseBuilt().Subscribe([&] { ++houses; });
  site->building_Built->OnFinishBuilding(nullptr);
  EXPECT_TRUE(site->IsDead());
  EXPECT_FALSE(site->GetIsMarked());
  EXPECT_EQ(houses, 0);
  EXPECT_EQ(counts_->HouseBuiltAmount(), 0);
}

// During a build-all run the puff is left out but the gem is still paid, so the flag affects the
// show and not the reward.
TEST_F(BuildingBuiltTest, TheBuildAllToolPaysTheGemsWithoutTheShow) {
  struct Case {
    bool buildAll;
    std::size_t puffs;
  } cases[] = {{false, 1}, {true, 0}};
  int n = 0;
  for (const auto& c : cases) {
    Debugger::isCheatBuildAllInProgress = c.buildAll;
    // The first case's puff may still be in use, so just the newly taken ones are counted.
    const std::size_t before = puffs_->UsingObjects().size();
    const int gems = Gems();
    // Small and without a list entry, hence 1 gem. The rising number keeps the ids different.
    Site(BT::Decoration, "deco_" + std::to_string(++n))->building_Built->OnFinishBuilding(nullptr);
    EXPECT_EQ(puffs_->UsingObjects().size() - before, c.puffs) << c.buildAll;
    EXPECT_EQ(Gems() - gems, 1) << c.buildAll;
  }
}

// The show waits while an announcement is queued and is tried again each second. The save's flag
// is set when the show plays and not when the statue is finished, so a delayed show is not lost.
TEST_F(BuildingBuiltTest, OnlyTheSavesFirstStatueShowsTheHintAfterTheAnnouncementsAreOver) {
  Camera_Lerp_To_Target::Instance.Reset();
  auto* glide = GameObject::Create("Camera")->AddComponent<Camera_Lerp_To_Target>();
  // One queued entry is enough to hold the show back.
  SaveStatic::Save()->dailyman_Text_Inventory.datas.resize(1);
  Object_Resources* first = Site(BT::Statue, "statue_a");
  first->building_Built->OnFinishBuilding(nullptr);
  StepSeconds(3.0);
  EXPECT_EQ(StatueHints(), 0) << "an announcement waits to be shown";
  EXPECT_FALSE(glide->IsGliding());
  EXPECT_FALSE(SaveStatic::Save()->isFirstStatue);
  SaveStatic::Save()->dailyman_Text_Inventory.datas.clear();
  // Slightly more than one second, so at least one new try falls after the queue was emptied.
  StepSeconds(1.1);
  EXPECT_EQ(StatueHints(), 1) << "tested again each second";
  EXPECT_TRUE(SaveStatic::Save()->isFirstStatue);
  // Gives the camera time to arrive before its position is read.
  StepSeconds(1.5);
  const glm::vec3 at = glide->transform().Position();
  EXPECT_FLOAT_EQ(at.x, first->transform().Position().x);
  // The camera takes its x from the statue but its z from the constant, as the statue itself
  // stands at z = 0.
  EXPECT_FLOAT_EQ(at.z, Building_Built::ADDITIONAL_CAMARA_Z_POSITION);

  // Removes the first hint, so that a count of 0 below speaks for the second statue alone.
  hints_->DeleteHint(hint_tutorial::HintType::StatueTapAgain);
  // This statue stands at x = 2 and the first at 1, so a camera move towards it would show.
  Site(BT::Statue, "statue_b")->building_Built->OnFinishBuilding(nullptr);
  StepSeconds(3.0);
  EXPECT_EQ(StatueHints(), 0) << "the second statue plays nothing";
  EXPECT_FLOAT_EQ(glide->transform().Position().x, at.x) << "and leaves the camera where it is";
  EXPECT_EQ(counts_->StatueBuiltAmount(), 2);
}

}  // namespace
}  // namespace thornveil
