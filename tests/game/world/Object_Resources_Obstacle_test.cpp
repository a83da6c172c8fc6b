// What keeps walkers off a node: its obstacle sized by the node's level, and paths that go round
// a standing tree, straight through its stump and round the building raised there.
#include "game/world/Object_Resources_Obstacle.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/nav/NavMesh.hpp"
#include "engine/nav/NavMeshObstacle.hpp"
#include "game/data/DataTemplates.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Templates.hpp"
#include "tests/game/world/Node_Fixture.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;
using worker_group::Classes;

class NodeObstacleTest : public testing::EngineTest {};

TEST_F(NodeObstacleTest, EachLevelTakesItsEntryOfTheTableAndOtherLevelsLeaveIt) {
  auto* o = engine::GameObject::Create("Node");
  auto* block = engine::GameObject::Create("Block", o);
  auto* obstacle = o->AddComponent<Object_Resources_Obstacle>();
  obstacle->_navMeshObstacle = block->AddComponent<engine::nav::NavMeshObstacle>(glm::vec3(0.0f), glm::vec3(1.0f));
  obstacle->_heightAndScaleXAndScaleYs = {{0.1f, 1, 1}, {0.2f, 2, 3}, {0.3f, 4, 5}};
  struct Case {
    int level;
    glm::vec3 position, scale;
  } cases[] = {
      {3, {0, 0.3f, 0}, {4, 1, 5}},  {1, {0, 0.1f, 0}, {1, 1, 1}},
      {0, {0, 0.1f, 0}, {1, 1, 1}},  // outside: as the last level set left it
      {4, {0, 0.1f, 0}, {1, 1, 1}},  {2, {0, 0.2f, 0}, {2, 1, 3}},
      {-1, {0, 0.2f, 0}, {2, 1, 3}},
  };
  for (const auto& c : cases) {
    obstacle->SetSizeByLevel(c.level);
    EXPECT_EQ(block->transform().LocalPosition(), c.position) << c.level;
    EXPECT_EQ(block->transform().LocalScale(), c.scale) << c.level;
  }
}

class NodeLevelTest : public testing::NodeScene {};

// The node templates stand wider by level: a node of its kind's third level takes the third entry.
TEST_F(NodeLevelTest, ANodeSizesItsObstacleByItsLevelAndOutsideTheTableKeepsIt) {
  struct Case {
    int level;
    float scale;
  } cases[] = {{3, 1.4f}, {1, 1.0f}, {5, 1.8f}, {9, 1.0f}, {0, 1.0f}};
  for (const auto& c : cases) {
    auto* node =
        Node(Classes::Woodcutter,
             Data({{5, 1}, {5, 1}, {5, 1}, {2, 0}}, Object_Resources_Data::BuildingsType::Wood, c.level), {4, 0, 7});
    const glm::vec3 scale = node->object_Resources_Obstacle->_navMeshObstacle->transform().LocalScale();
    EXPECT_FLOAT_EQ(scale.x, c.scale) << c.level;
    EXPECT_FLOAT_EQ(scale.z, c.scale) << c.level;
    EXPECT_TRUE(node->object_Resources_Obstacle->IsOn()) << "a standing node blocks";
  }
}

// Brought back from the save, a stump (cleaned or not) is as open as it was when it fell.
TEST_F(NodeLevelTest, ANodeBlocksOnlyWhileItStandsAlsoAfterALoad) {
  struct Case {
    const char* what;
    float damage, cleaning;
    bool blocks;
  } cases[] = {
      {"standing", 0, 0, true},
      {"worked", 6, 0, true},
      {"stump", 99, 0, false},
      {"cleaned", 99, 9, false},
  };
  auto* data = Data({{5, 1}, {5, 1}, {5, 1}, {2, 0}});
  for (const auto& c : cases) {
    Damaged().StoreDamagedResources("RES_Woodcutter_4_0_7", c.damage, c.cleaning, 0, true);
    auto* o = engine::GameObject::Create("Node", nullptr, false);
    o->transform().SetPosition({4, 0, 7});
    Object_Resources_Templates::BuildNode(*o, Classes::Woodcutter, "tree");
    auto* node = o->GetComponent<Object_Resources>();
    node->ObjectResourceData(data);
    o->SetActive(true);
    node->Spawn(false, 0);
    EXPECT_EQ(node->object_Resources_Obstacle->IsOn(), c.blocks) << c.what;
    EXPECT_EQ(node->object_Resources_Obstacle->_navMeshObstacle->Enabled(), c.blocks) << c.what;
    engine::Destroy(o);
    StepFrames(1);
  }
}

class NodePathTest : public testing::PlayScene {
 protected:
  NodePathTest() {
    DataTemplates::RegisterPlaceholders();
    Object_Resources_Templates::RegisterTemplates();
  }
  static engine::nav::NavPath Path(glm::vec3 from, glm::vec3 to) {
    engine::nav::NavPath path;
    engine::nav::NavMesh::Active()->CalculatePath(from, to, engine::nav::WalkableArea, path);
    return path;
  }
  static bool Reaches(glm::vec3 from, glm::vec3 to) {
    return Path(from, to).status == engine::nav::PathStatus::Complete;
  }
  // How near the walked path comes to a point on the ground.
  static float Clearance(glm::vec3 from, glm::vec3 to, glm::vec3 point) {
    const auto corners = Path(from, to).corners;
    float best = 1e9f;
    for (std::size_t i = 1; i < corners.size(); ++i) {
      const glm::vec2 a{corners[i - 1].x, corners[i - 1].z}, b{corners[i].x, corners[i].z}, p{point.x, point.z};
      const glm::vec2 ab = b - a;
      const float t = glm::dot(ab, ab) > 0 ? glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0.0f;
      best = std::min(best, glm::length(a + t * ab - p));
    }
    return best;
  }
};

TEST_F(NodePathTest, APathGoesRoundATreeStraightThroughItsStumpAndRoundTheHouseBuiltThere) {
  Save game = RunningGame(0);
  game.GetWorldData(0)->lastEnabledZone = 0;
  World_Scene_Builder::Built built =
      OpenWorld(std::move(game), fs::path(TEST_SOURCE_ROOT) / "tests/game/world/fixtures/five_zones.json");
  for (int i = 0; i < 300 && built.controller->PhaseFrame(3) < 0; ++i) StepFrames(1);
  const glm::vec3 houseAt{14, 0, -8}, treeAt{15.2f, 0, -6.9f};
  Object_Resources *house = nullptr, *tree = nullptr;
  for (auto* n : engine_->FindObjectsOfType<Object_Resources>()) {
    if (glm::length(n->transform().Position() - houseAt) < 0.01f) house = n;
    if (glm::length(n->transform().Position() - treeAt) < 0.01f) tree = n;
  }
  ASSERT_TRUE(house && tree);
  // Lines through the tree and through the house, from open ground either side.
  const glm::vec3 west{11, 0, -6.9f}, east{19, 0, -6.9f};
  const glm::vec3 south{14, 0, -12}, north{14, 0, -3.5f};

  EXPECT_FALSE(Reaches(west, treeAt)) << "a standing tree cannot be walked into";
  EXPECT_GE(Clearance(west, east, treeAt), 0.5f) << "round the standing tree";
  EXPECT_TRUE(Reaches(south, houseAt)) << "an unbuilt site is open ground";

  tree->Gathering(99999, nullptr, false);
  ASSERT_TRUE(tree->IsDead());
  // The same frame: the stump's obstacle is gone for the next query.
  EXPECT_TRUE(Reaches(west, treeAt)) << "through the stump";
  EXPECT_LT(Clearance(west, east, treeAt), 0.5f);

  tree->Cleaning(99999, nullptr, false);
  house->Gathering(99999, nullptr, false);
  ASSERT_TRUE(house->IsDead());
  EXPECT_FALSE(Reaches(south, houseAt)) << "the house built over it stands in the way";
  EXPECT_GE(Clearance(south, north, houseAt), 1.5f) << "round the house";
}

}  // namespace
}  // namespace thornveil
