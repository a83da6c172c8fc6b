// A farm site's first completion on the five-zone test world: its plots get their saved rows and
// start afresh once per world save, never again after a reload.
#include "game/world/Object_Resources_Invisible_Built.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "game/data/DataTemplates.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Group.hpp"
#include "game/world/Object_Resources_Templates.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;

// One farm site of the five-zone world is completed, or loaded as complete, to check that its
// plots are stored and restarted a single time. Open loads a save, waits for start-up and returns
// the site's link, found by this id; heavy Gathering on the site then completes it. The id's entry
// in builtObjects records that this has happened, so later redraws and reloads change nothing.
const std::string FARM = "RES_Builder_B_-4_0_-15";

class FarmSiteTest : public testing::PlayScene {
 protected:
  FarmSiteTest() {
    DataTemplates::RegisterPlaceholders();
    Object_Resources_Templates::RegisterTemplates();
  }
  Object_Resources_Invisible_Built* Open(Save save) {
    save.GetWorldData(0)->lastEnabledZone = 0;
    built_ = OpenWorld(std::move(save), fs::path(TEST_SOURCE_ROOT) / "tests/game/world/fixtures/five_zones.json");
    // Gives start-up at most 300 frames to reach phase 3; the link is looked up only after that.
    for (int i = 0; i < 300 && built_.controller->PhaseFrame(3) < 0; ++i) StepFrames(1);
    for (auto* link : engine_->FindObjectsOfType<Object_Resources_Invisible_Built>())
      if (link->Self() && link->Self()->UID() == FARM) return link;
    return nullptr;
  }
  Save::Data& World() { return *Loaded().GetWorldData(0); }
  int PlotRows(Object_Resources_Invisible_Built* link) {
    int n = 0;
    for (const auto& plot : link->TargetGroup()->Resources())
      if (World().save_Damaged_Resources.GetData(plot->UID())) ++n;
    return n;
  }
  bool Listed() {
    auto& built = World().invisible_Built_Inventory.builtObjects;
    // Exactly one entry is required, so a second completion that added a duplicate would fail
    // here.
    return std::count(built.begin(), built.end(), FARM) == 1;
  }

  World_Scene_Builder::Built built_;
};

TEST_F(FarmSiteTest, TheFirstCompletionStoresAndRestartsEachPlotOnce) {
  auto* link = Open(RunningGame(0));
  ASSERT_NE(link, nullptr);
  ASSERT_EQ(link->TargetGroup()->Resources().size(), 4u);
  EXPECT_FALSE(link->IsAlreadyBuild());
  EXPECT_EQ(PlotRows(link), 0);
  // Switched on as a probe: the restart at completion must turn it off, while the later redraw
  // must leave it on.
  link->TargetGroup()->IsWorking(true);
  link->Self()->Gathering(99999, nullptr, false);
  ASSERT_TRUE(link->IsAlreadyBuild());
  EXPECT_EQ(PlotRows(link), 4);
  EXPECT_TRUE(Listed());
  EXPECT_FALSE(link->TargetGroup()->IsWorking());
  for (const auto& plot : link->TargetGroup()->Resources()) EXPECT_GT(plot->MaxHp(), 0.0f) << plot->UID();
  // Redrawn built again (a catch-up, a tier change): nothing more happens.
  link->TargetGroup()->IsWorking(true);
  link->Self()->VisualizeSprite();
  EXPECT_TRUE(Listed());
  EXPECT_TRUE(link->TargetGroup()->IsWorking());
}

TEST_F(FarmSiteTest, AReloadedBuiltFarmDoesNothingWhenListedAndCompletesOnceWhenNot) {
  struct Case {
    bool listed;
    int plotRows;
  } cases[] = {{true, 0}, {false, 4}};
  // Both saves hold the farm as complete and differ only in the list. A listed farm gets no plot
  // rows; an unlisted one still owes its completion, so it gets all 4 and is listed.
  for (const auto& c : cases) {
    Save game = RunningGame(0);
    Save::Data* w = game.GetWorldData(0);
    w->save_Damaged_Resources.StoreDamagedResources(FARM, 99999, 0, false);
    if (c.listed) w->invisible_Built_Inventory.builtObjects.push_back(FARM);
    auto* link = Open(std::move(game));
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->IsAlreadyBuild());
    EXPECT_EQ(PlotRows(link), c.plotRows) << c.listed;
    EXPECT_TRUE(Listed()) << c.listed;
    // The first case's world has to be gone before the next Open, whose search by id could
    // otherwise find the old farm; the frame lets the destruction take effect.
    engine::Destroy(&built_.controller->gameObject());
    engine::Destroy(built_.map);
    engine::Destroy(&play_->gameObject());
    StepFrames(1);
  }
}

}  // namespace
}  // namespace thornveil
