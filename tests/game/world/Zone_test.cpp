// A zone opening during play on the five-zone test world, its fourth zone crowded with markers
// round a ring: the new nodes' cuts in the walkable mesh go in over a few frames, and the area
// widens only once every new node stands in the mesh.
#include "game/world/Zone.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/nav/NavMesh.hpp"
#include "engine/nav/NavMeshSurface.hpp"
#include "game/world/Map_Marker.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Templates.hpp"
#include "game/world/World_File.hpp"
#include "game/world/World_File_Loader.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;
using Built = World_Scene_Builder::Built;

const fs::path FIVE_ZONES = fs::path(TEST_FIXTURES_DIR) / "five_zones.json";
constexpr int CROWD = 80;

class ZoneOpeningTest : public testing::PlayScene {
 protected:
  ZoneOpeningTest() {
    Object_Resources_Templates::RegisterTemplates();
    subscriptions_ += Zone::onMaxDistanceChanged().Subscribe([this](float d) {
      seen_.push_back("maxDistance " + std::to_string(static_cast<int>(d)));
      opened_ = static_cast<long long>(engine_->FrameCount());
      heldAtOpening_ = Mesh() ? Mesh()->DeferredCount() : -1;
      unblockedAtOpening_ = Unblocked();
    });
    subscriptions_ += Zone::onZoneInitialized().Subscribe([this] { seen_.push_back("zoneInitialized"); });
  }

  static engine::nav::NavMesh* Mesh() { return engine::nav::NavMesh::Active(); }

  // The test world with its fourth zone's markers joined by CROWD more, on two rings across some
  // thirty tiles of the mesh, all inside the area the zone opens.
  void Open() {
    std::string error;
    World_File world;
    ASSERT_TRUE(World_File_Loader::Load(FIVE_ZONES, nullptr, world, error)) << error;
    ASSERT_GE(world.zones.size(), 4u);
    auto& markers = world.zones[3].markers;
    ASSERT_FALSE(markers.empty());
    const World_File::Marker like = markers.front();
    for (int i = 0; i < CROWD; ++i) {
      World_File::Marker m = like;
      const float angle = 6.2831853f * static_cast<float>(i) / CROWD;
      const float radius = i % 2 == 0 ? 40.0f : 48.0f;
      m.position = {radius * std::cos(angle), 0.0f, radius * std::sin(angle)};
      markers.push_back(m);
    }
    if (!holder_->GameDatabase) {
      holder_->GameDatabase =
          Game_Database::LoadFromFile(fs::path(TEST_BIN_DIR).parent_path() / "data" / "Game_Database.json", error);
      ASSERT_TRUE(holder_->GameDatabase) << error;
    }
    Save save = RunningGame(0);
    save.GetWorldData(0)->lastEnabledZone = 2;
    holder_->SetSave(std::move(save));
    auto* o = engine::GameObject::Create("Play_Scene_Controller");
    o->AddComponent<Play_Scene_Controller>();
    o->AddComponent<One_Second_Coroutine>();
    built_ = World_Scene_Builder::Build(world, holder_->GameDatabase.get());
    ASSERT_TRUE(built_.mapLoaded);
    for (int i = 0; i < 300 && built_.controller->PhaseFrame(3) < 0; ++i) StepFrames(1);
    ASSERT_GE(built_.controller->PhaseFrame(3), 0) << "start-up did not end";
    ASSERT_NE(Mesh(), nullptr);
    seen_.clear();
    opened_ = -1;
  }

  int MarkersLeft() const {
    int n = 0;
    for (auto* child : built_.zones[3]->Children())
      if (child->GetComponent<Map_Marker>() && !child->IsDestroyPending()) ++n;
    return n;
  }

  // New nodes whose ground the mesh still lets a walker stand on.
  int Unblocked() const {
    int n = 0;
    glm::vec3 hit;
    for (auto* node : built_.zones[3]->GetComponentsInChildren<Object_Resources>(true)) {
      const glm::vec3 at = node->transform().Position();
      if (Mesh()->SamplePosition({at.x, 0.0f, at.z}, 0.3f, engine::nav::AllAreas, hit)) ++n;
    }
    return n;
  }

  // Asks for the next zone and steps until its markers have become nodes; returns that frame.
  long long SpawnNextZone() {
    built_.controller->OnNeedMoreZone();
    for (int i = 0; i < 10 && MarkersLeft() > 0; ++i) StepFrames(1);
    EXPECT_EQ(MarkersLeft(), 0);
    EXPECT_GE(static_cast<int>(built_.zones[3]->GetComponentsInChildren<Object_Resources>(true).size()), CROWD);
    return static_cast<long long>(engine_->FrameCount());
  }

  void StepUntilOpened() {
    for (int i = 0; i < 60 && opened_ < 0; ++i) StepFrames(1);
    ASSERT_GE(opened_, 0) << "the zone never opened";
    StepFrames(1);
    EXPECT_EQ(seen_, (std::vector<std::string>{"maxDistance 54", "zoneInitialized"}));
    EXPECT_EQ(heldAtOpening_, 0);
    EXPECT_EQ(unblockedAtOpening_, 0) << "the area opened before its nodes stood in the mesh";
    EXPECT_FALSE(World_Controller::isSpawnOvertime);
    EXPECT_EQ(Loaded().GetWorldData(0)->lastEnabledZone, 3);
  }

  Built built_;
  std::vector<std::string> seen_;
  long long opened_ = -1;
  int heldAtOpening_ = -1;
  int unblockedAtOpening_ = -1;
};

TEST_F(ZoneOpeningTest, TheNewNodesGoIntoTheMeshOverAFewFramesThenTheAreaOpens) {
  Open();
  const long long spawned = SpawnNextZone();
  // The spawn frame took a few tiles in; the rest are held back and the area is still shut.
  EXPECT_GT(Mesh()->DeferredCount(), 0);
  EXPECT_GT(Unblocked(), 0);
  EXPECT_TRUE(seen_.empty());
  EXPECT_TRUE(World_Controller::isSpawnOvertime);
  StepUntilOpened();
  EXPECT_GT(opened_, spawned + 1);
  // The mesh takes additions as usual again.
  EXPECT_FALSE(Mesh()->IsDeferringAdditions());
}

TEST_F(ZoneOpeningTest, WithTheMeshNoLongerUpdatedTheRestGoInAtOnceAndTheAreaOpens) {
  Open();
  SpawnNextZone();
  ASSERT_GT(Mesh()->DeferredCount(), 0);
  built_.map->GetComponentInChildren<engine::nav::NavMeshSurface>()->SetEnabled(false);
  StepUntilOpened();
}

}  // namespace
}  // namespace thornveil
