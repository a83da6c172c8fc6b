// The worker's walk in the play scene: its speed from carrying and its group's stamina, and the
// zone check that opens the next zone for a worker sent beyond the open ones.
#include "game/units/Worker_Movement.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/data/DataTemplates.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/units/Object_Inventory.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/world/Zone.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;

const fs::path FIVE_ZONES = fs::path(TEST_SOURCE_ROOT) / "tests/game/world/fixtures/five_zones.json";

class WorkerMovementTest : public testing::PlayScene {
 protected:
  WorkerMovementTest() {
    // The event is shared by all movements rather than tied to one worker, so the counter adds up
    // requests from the whole scene. A test that loops over cases has to set it back to 0 itself.
    subscriptions_ += Object_Movement::onNeedToSpawnNextZone().Subscribe([this] { ++zoneRequests_; });
  }
  Worker_Movement* MakeWorker(glm::vec3 at = {0, 0, 0}) {
    auto* o = engine::GameObject::Create("Worker");
    o->transform().SetPosition(at);
    auto* movement = o->AddComponent<Worker_Movement>();
    movement->moveSpeed = 2.0f;
    // The zone check is switched on here for each worker, as the tests below count the requests it
    // raises.
    movement->isUsingNextZoneCheck = true;
    o->AddComponent<Worker>();
    return movement;
  }
  static Save Game(int lastEnabledZone) {
    Save s = RunningGame(0);
    s.GetWorldData(0)->lastEnabledZone = lastEnabledZone;
    return s;
  }
  int zoneRequests_ = 0;
};

TEST_F(WorkerMovementTest, CarryingAndTheGroupsStaminaBandSetTheSpeedNeverBelowTheMinimum) {
  holder_->GameSetting->gameSettingData.workerCarrySpeedMultiplier = 0.8f;
  struct Case {
    const char* name;
    bool carrying;
    bool grouped;
    float fill;
    float lowBandPenalty;
    float speed;
  };
  // Factors multiply and a penalty is taken from 1: carrying gives 2 × 0.8 = 1.6, a penalty of 0.5
  // gives 2 × 0.5 = 1.0, and both give 0.8. A penalty of 1.5 would turn the speed negative, so the
  // minimum applies. The band is chosen by the fill plus 0.2: 0.05 becomes 0.25 and falls in the
  // 0.3 band, while 0.2 becomes 0.4 and reaches the full band, which has no penalty here.
  const Case cases[] = {
      {"alone", false, false, 0.0f, 0.0f, 2.0f},
      {"carrying", true, false, 0.0f, 0.0f, 1.6f},
      {"spent group", false, true, 0.05f, 0.5f, 1.0f},
      {"the band a fifth above the fill counts", false, true, 0.2f, 0.5f, 2.0f},
      {"carrying in a spent group", true, true, 0.05f, 0.5f, 0.8f},
      {"penalty above the multiplier", false, true, 0.05f, 1.5f, Object_Movement::MINIMUM_MOVEMENT_SPEED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Worker_Movement* movement = MakeWorker();
    auto* worker = movement->gameObject().GetComponent<Worker>();
    if (c.carrying) worker->ObjectInventory()->StoreResource(1, CurrencyType::Wood);
    Stamina_List table;
    table.datas.resize(2);  // fullest band first, as the sheet lists them
    table.datas[0].percent = 1.0f;
    table.datas[1].percent = 0.3f;
    table.datas[1].moveSpeedPenalty = c.lowBandPenalty;
    if (c.grouped) {
      auto* group = engine::GameObject::Create("Group")->AddComponent<Worker_Group>();
      group->RefreshStaminaData(table, c.fill);
      worker->workerGroup = engine::Handle<Worker_Group>(group);
    }
    EXPECT_NEAR(movement->MoveSpeed(), c.speed, 1e-5f);
    EXPECT_NEAR(movement->MoveSpeedWithoutPenalty(), 2.0f, 1e-5f) << "no carry factor and no penalty";
    // The stamina table lives for one pass only, so the worker lets go of the group that was
    // refreshed from it before the pass ends.
    worker->workerGroup = {};
  }
}

// The open area reaches lastEnabledZone × 20 + 6 from the origin.
TEST_F(WorkerMovementTest, ATargetBeyondTheOpenZonesAsksForTheNextZone) {
  Open(Game(0));
  holder_->MaxDistance = 18.0f;
  struct Case {
    float x;
    bool asks;
  };
  // With lastEnabledZone at 0 the reach is 6: 6.5 lies outside and asks, 6.0 is exactly on the
  // edge and still counts as inside, and -5.9 is within reach on the other side.
  for (const Case c : {Case{6.5f, true}, Case{6.0f, false}, Case{-5.9f, false}}) {
    SCOPED_TRACE(c.x);
    zoneRequests_ = 0;
    Worker_Movement* movement = MakeWorker();
    movement->Move({c.x, 0, 0}, nullptr, 0.1f);
    EXPECT_EQ(zoneRequests_, c.asks ? 1 : 0);
    // A sense move never asks.
    movement->MoveSense({40, 0, 0}, nullptr, 0.1f);
    EXPECT_EQ(zoneRequests_, c.asks ? 1 : 0);
    engine::Destroy(&movement->gameObject());
    StepFrames(1);
  }
}

TEST_F(WorkerMovementTest, AWorkerSentFarOpensOneMoreZoneAndNoFurther) {
  DataTemplates::RegisterPlaceholders();
  World_Scene_Builder::Built built = OpenWorld(Game(2), FIVE_ZONES);
  ASSERT_TRUE(built.mapLoaded);
  // Waits for the world to reach phase 3, whose frame stays negative until then. The wait ends
  // after 300 frames at the latest, and the assert below stops the test if the phase never came.
  for (int i = 0; i < 300 && built.controller->PhaseFrame(3) < 0; ++i) StepFrames(1);
  ASSERT_GE(built.controller->PhaseFrame(3), 0);
  Worker_Movement* movement = MakeWorker();
  // With zone 2 open the reach is 2 × 20 + 6 = 46, so 50 lies outside. Opening zone 3 extends it
  // to 66, which holds the target, so a single request is enough.
  movement->Move({50, 0, 0}, nullptr, 0.1f);
  StepFrames(10);
  EXPECT_EQ(Loaded().GetWorldData(0)->lastEnabledZone, 3);
  EXPECT_EQ(zoneRequests_, 1) << "the wider area holds the target";
  // Another second of walking toward the same target gives a repeated request time to show up; the
  // zone must still be 3.
  StepSeconds(1.0);
  EXPECT_EQ(Loaded().GetWorldData(0)->lastEnabledZone, 3);
}

}  // namespace
}  // namespace thornveil
