#include "engine/nav/NavMesh.hpp"

#include <gtest/gtest.h>

#include "engine/core/Random.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace thornveil::engine::nav {
namespace {

// A square field of side 2 * half, centred on the origin.
NavPolygon Square(float half, glm::vec2 at = {0, 0}) {
  return NavPolygon{{{at.x - half, 0, at.y - half},
                     {at.x + half, 0, at.y - half},
                     {at.x + half, 0, at.y + half},
                     {at.x - half, 0, at.y + half}},
                    {}};
}

NavBakeInput Field(float half = 20.0f) {
  NavBakeInput input;
  input.walkable.push_back(Square(half));
  input.mapRadius = 32;
  return input;
}

float WalkLength(const NavPath& path) {
  float sum = 0;
  for (size_t i = 1; i < path.corners.size(); ++i) sum += glm::length(path.corners[i] - path.corners[i - 1]);
  return sum;
}

bool InsideFootprint(glm::vec3 p, const NavBox& b) {
  return std::abs(p.x - b.center.x) < b.halfExtents.x && std::abs(p.z - b.center.z) < b.halfExtents.z;
}

class NavMeshTest : public ::testing::Test {
 protected:
  void BakeOrFail(const NavBakeInput& input) {
    std::string error;
    ASSERT_TRUE(mesh_.Bake(input, error)) << error;
  }
  // A box in the way as part of the bake, or added at run time.
  void Block(const NavBox& box, bool fixed) {
    NavBakeInput input = Field();
    if (fixed) input.fixedObstacles.push_back(box);
    BakeOrFail(input);
    if (!fixed) {
      ASSERT_NE(mesh_.AddObstacle(box), 0);
    }
  }
  NavMesh mesh_;
};

TEST_F(NavMeshTest, OpenGroundGivesAStraightCompletePath) {
  BakeOrFail(Field());
  NavPath path;
  ASSERT_TRUE(mesh_.CalculatePath({-10, 0, 1.3f}, {10, 0, 1.3f}, AllAreas, path));
  EXPECT_EQ(path.status, PathStatus::Complete);
  ASSERT_EQ(path.corners.size(), 2u);
  EXPECT_NEAR(WalkLength(path), 20.0f, 0.05f);
  EXPECT_EQ(mesh_.PathQueryCount(), 1);
}

TEST_F(NavMeshTest, PathGoesRoundABoxBakedOrAddedAtRunTime) {
  const NavBox wall{{0, 0.5f, 0.3f}, {1, 0.5f, 4}, 0};
  for (bool fixed : {true, false}) {
    SCOPED_TRACE(fixed ? "baked" : "run time");
    Block(wall, fixed);
    NavPath path;
    ASSERT_TRUE(mesh_.CalculatePath({-6, 0, 0.3f}, {6, 0, 0.3f}, AllAreas, path));
    EXPECT_EQ(path.status, PathStatus::Complete);
    EXPECT_GE(path.corners.size(), 3u);
    for (size_t i = 0; i < path.corners.size(); ++i) {
      EXPECT_FALSE(InsideFootprint(path.corners[i], wall)) << i;
      if (i > 0) {
        glm::vec3 mid = 0.5f * (path.corners[i] + path.corners[i - 1]);
        EXPECT_FALSE(InsideFootprint(mid, wall)) << i;
      }
    }
    // Round the end of a wall 8 long: at least the two legs to its corner.
    EXPECT_GT(WalkLength(path), 2.0f * std::sqrt(36.0f + 16.0f) - 0.2f);
  }
}

TEST_F(NavMeshTest, TargetInsideABoxIsNotComplete) {
  const NavBox node{{0, 0.5f, 0.3f}, {0.5f, 0.5f, 0.5f}, 0};
  for (bool fixed : {true, false}) {
    SCOPED_TRACE(fixed ? "baked" : "run time");
    Block(node, fixed);
    NavPath path;
    ASSERT_TRUE(mesh_.CalculatePath({-6, 0, 0.3f}, node.center, AllAreas, path));
    EXPECT_EQ(path.status, PathStatus::Partial);
    EXPECT_FALSE(InsideFootprint(path.corners.back(), node));
    // Beside the box it is complete.
    ASSERT_TRUE(mesh_.CalculatePath({-6, 0, 0.3f}, node.center + glm::vec3(0, 0, 1.5f), AllAreas, path));
    EXPECT_EQ(path.status, PathStatus::Complete);
  }
}

TEST_F(NavMeshTest, ObstacleSwitchedOffOpensTheWayForTheNextQueryOfTheFrame) {
  BakeOrFail(Field());
  const NavBox wall{{0, 0.5f, 0.3f}, {1, 0.5f, 4}, 0};
  NavPath path;
  int id = mesh_.AddObstacle(wall);
  ASSERT_TRUE(mesh_.CalculatePath({-6, 0, 0.3f}, {6, 0, 0.3f}, AllAreas, path));
  EXPECT_GT(path.corners.size(), 2u);
  mesh_.RemoveObstacle(id);
  ASSERT_TRUE(mesh_.CalculatePath({-6, 0, 0.3f}, {6, 0, 0.3f}, AllAreas, path));
  EXPECT_EQ(path.status, PathStatus::Complete);
  EXPECT_EQ(path.corners.size(), 2u);
  // Added and removed before any query: nothing is left behind.
  mesh_.RemoveObstacle(mesh_.AddObstacle(wall));
  ASSERT_TRUE(mesh_.CalculatePath({-6, 0, 0.3f}, {6, 0, 0.3f}, AllAreas, path));
  EXPECT_EQ(path.corners.size(), 2u);
  EXPECT_EQ(mesh_.ObstacleCount(), 0);
}

// More requests than the tile cache takes between updates, touching more tiles than one update
// rebuilds (a box on a tile corner touches four): every one must still apply, both ways.
TEST_F(NavMeshTest, TwoHundredObstaclesAddedOrRemovedInOneFrameAllApply) {
  NavBakeInput input;
  input.walkable.push_back(Square(100));
  input.mapRadius = 112;
  BakeOrFail(input);
  const float tile = NavMesh::TILE_CELLS * NavMesh::CELL_SIZE;
  std::vector<glm::vec3> centers;
  for (int a = 1; a <= 13; ++a)
    for (int b = 1; b <= 13; ++b) centers.push_back({-112 + tile * a, 0.5f, -112 + tile * b});
  for (int k = 0; centers.size() < 200; ++k) centers.push_back({-88 + tile * (k % 12), 0.5f, -88 + tile * (k / 12)});
  std::vector<int> ids;
  for (const auto& c : centers) ids.push_back(mesh_.AddObstacle(NavBox{c, {0.5f, 0.5f, 0.5f}, 0}));
  for (int id : ids) ASSERT_NE(id, 0);
  EXPECT_TRUE(mesh_.HasPendingChanges());
  glm::vec3 hit;
  auto blocked = [&](glm::vec3 c) { return !mesh_.SamplePosition({c.x, 0, c.z}, 0.5f, AllAreas, hit); };
  for (const auto& c : centers) EXPECT_TRUE(blocked(c)) << c.x << "," << c.z;
  for (const auto& c : centers) EXPECT_TRUE(mesh_.SamplePosition({c.x + 2.0f, 0, c.z}, 0.1f, AllAreas, hit));
  EXPECT_FALSE(mesh_.HasPendingChanges());
  EXPECT_EQ(mesh_.ObstacleCount(), 200);
  // Taken away in a scattered order, as nodes fall.
  for (size_t k = 0; k < ids.size(); ++k) mesh_.RemoveObstacle(ids[(k * 37) % ids.size()]);
  for (const auto& c : centers) EXPECT_FALSE(blocked(c)) << c.x << "," << c.z;
  EXPECT_EQ(mesh_.ObstacleCount(), 0);
}

// Boxes of every size and turn, added or taken away in one frame, cut the same ground as when
// each change is applied on its own: nothing is lost between the requests and the tiles.
TEST_F(NavMeshTest, ABatchOfTurnedBoxesCutsTheSameGroundAsOneAtATime) {
  NavBakeInput input;
  input.walkable.push_back(Square(100));
  input.mapRadius = 112;
  BakeOrFail(input);
  NavMesh oneByOne;
  std::string error;
  ASSERT_TRUE(oneByOne.Bake(input, error)) << error;
  Random::InitState(31);
  std::vector<int> batchIds, singleIds;
  for (int i = 0; i < 200; ++i) {
    glm::vec2 at = Random::InsideUnitCircle() * 90.0f;
    float length = Random::Range(0.5f, 20.0f), width = Random::Range(0.5f, 3.0f);
    NavBox box{{at.x, 0.5f, at.y}, {length * 0.5f, 0.5f, width * 0.5f}, Random::Range(0.0f, 360.0f)};
    batchIds.push_back(mesh_.AddObstacle(box));
    singleIds.push_back(oneByOne.AddObstacle(box));
    oneByOne.Update();
    ASSERT_NE(batchIds.back(), 0);
  }
  auto compare = [&](const char* when) {
    SCOPED_TRACE(when);
    glm::vec3 hit;
    int differ = 0, blocked = 0;
    for (float x = -99; x <= 99; x += 1.5f) {
      for (float z = -99; z <= 99; z += 1.5f) {
        bool a = mesh_.SamplePosition({x, 0, z}, 0.05f, AllAreas, hit);
        bool b = oneByOne.SamplePosition({x, 0, z}, 0.05f, AllAreas, hit);
        differ += a != b;
        blocked += !b;
      }
    }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(blocked, 300);  // the boxes do cut
  };
  compare("added");
  for (size_t i = 0; i < batchIds.size(); i += 3) {
    mesh_.RemoveObstacle(batchIds[i]);
    oneByOne.RemoveObstacle(singleIds[i]);
    oneByOne.Update();
  }
  compare("a third taken away");
}

// Held-back boxes: queries do not wait for them, each update cuts in whole tiles up to its
// budget of layers, and the ground they end with is the ground an ordinary batch cuts.
TEST_F(NavMeshTest, DeferredBoxesGoInAFewTilesAnUpdateAndEndAsAnOrdinaryBatch) {
  NavBakeInput input;
  input.walkable.push_back(Square(100));
  input.mapRadius = 112;
  BakeOrFail(input);
  NavMesh ordinary;
  std::string error;
  ASSERT_TRUE(ordinary.Bake(input, error)) << error;
  // Three boxes in the middle of each of 30 tiles (one layer each on flat ground).
  const float tile = NavMesh::TILE_CELLS * NavMesh::CELL_SIZE;
  std::vector<glm::vec3> centers;
  for (int t = 0; t < 30; ++t)
    for (int k = 0; k < 3; ++k)
      centers.push_back({-112 + tile * (1.5f + static_cast<float>(t % 10)) + 2.0f * static_cast<float>(k) - 2.0f, 0.5f,
                         -112 + tile * (3.5f + static_cast<float>(t / 10))});
  const NavBox late{{-88, 0.5f, 70}, {0.5f, 0.5f, 0.5f}, 0};
  mesh_.DeferAdditions(true);
  std::vector<int> ids;
  for (const auto& c : centers) ids.push_back(mesh_.AddObstacle(NavBox{c, {0.5f, 0.5f, 0.5f}, 0}));
  for (const auto& c : centers) ordinary.AddObstacle(NavBox{c, {0.5f, 0.5f, 0.5f}, 0});
  // Taken away before it went in: it leaves nothing behind.
  mesh_.RemoveObstacle(mesh_.AddObstacle(late));
  mesh_.DeferAdditions(false);
  EXPECT_EQ(mesh_.DeferredCount(), 90);
  EXPECT_TRUE(mesh_.HasPendingChanges());
  glm::vec3 hit;
  auto open = [&](NavMesh& m, glm::vec3 c) { return m.SamplePosition({c.x, 0, c.z}, 0.3f, AllAreas, hit); };
  for (const auto& c : centers) EXPECT_TRUE(open(mesh_, c)) << "a query cut a held-back box in";
  // An ordinary box added meanwhile is cut at the next query as always.
  const NavBox now{{60, 0.5f, 60}, {0.5f, 0.5f, 0.5f}, 0};
  ASSERT_NE(mesh_.AddObstacle(now), 0);
  ordinary.AddObstacle(now);
  EXPECT_FALSE(open(mesh_, now.center));
  EXPECT_EQ(mesh_.DeferredCount(), 90);
  // Each update takes whole tiles, three boxes each, up to its budget of layers.
  const int perUpdate = 3 * NavMesh::DEFERRED_LAYERS_PER_UPDATE;
  int updates = 0;
  for (int left = 90; left > 0; left = std::max(0, left - perUpdate)) {
    ASSERT_EQ(mesh_.DeferredCount(), left);
    mesh_.Update();
    ++updates;
  }
  EXPECT_EQ(updates, (90 + perUpdate - 1) / perUpdate);
  EXPECT_EQ(mesh_.DeferredCount(), 0);
  EXPECT_FALSE(mesh_.HasPendingChanges());
  EXPECT_EQ(mesh_.ObstacleCount(), ordinary.ObstacleCount());
  int differ = 0;
  for (float x = -99; x <= 99; x += 0.75f)
    for (float z = -99; z <= 99; z += 0.75f) differ += open(mesh_, {x, 0, z}) != open(ordinary, {x, 0, z});
  EXPECT_EQ(differ, 0);
  for (const auto& c : centers) EXPECT_FALSE(open(mesh_, c));
  EXPECT_TRUE(open(mesh_, late.center));
}

// A held-back box taken away in the middle of the updates, and the rest applied at once.
TEST_F(NavMeshTest, DeferredBoxesCanBeTakenAwayOrAppliedAllAtOnce) {
  NavBakeInput input;
  input.walkable.push_back(Square(100));
  input.mapRadius = 112;
  BakeOrFail(input);
  const float tile = NavMesh::TILE_CELLS * NavMesh::CELL_SIZE;
  std::vector<glm::vec3> centers;
  for (int t = 0; t < 40; ++t)
    centers.push_back(
        {-112 + tile * (1.5f + static_cast<float>(t % 10)), 0.5f, -112 + tile * (1.5f + static_cast<float>(t / 10))});
  mesh_.DeferAdditions(true);
  std::vector<int> ids;
  for (const auto& c : centers) ids.push_back(mesh_.AddObstacle(NavBox{c, {0.5f, 0.5f, 0.5f}, 0}));
  mesh_.DeferAdditions(false);
  mesh_.Update();
  const int left = 40 - NavMesh::DEFERRED_LAYERS_PER_UPDATE;
  ASSERT_EQ(mesh_.DeferredCount(), left);
  // The first and the last box: one is in by now, the other still held back.
  mesh_.RemoveObstacle(ids.front());
  mesh_.RemoveObstacle(ids.back());
  EXPECT_EQ(mesh_.DeferredCount(), left - 1);
  mesh_.ApplyDeferred();
  EXPECT_EQ(mesh_.DeferredCount(), 0);
  EXPECT_EQ(mesh_.ObstacleCount(), 38);
  glm::vec3 hit;
  for (size_t i = 0; i < centers.size(); ++i) {
    const bool kept = i != 0 && i + 1 != centers.size();
    EXPECT_EQ(mesh_.SamplePosition({centers[i].x, 0, centers[i].z}, 0.3f, AllAreas, hit), !kept) << i;
  }
}

TEST_F(NavMeshTest, SamplingFindsTheNearestPointWithinTheRadiusOnly) {
  NavBakeInput input = Field(10);
  NavPolygon withHole = Square(4, {20, 0});
  withHole.holes.push_back({{18, 0, -2}, {22, 0, -2}, {22, 0, 2}, {18, 0, 2}});
  input.walkable.push_back(withHole);
  BakeOrFail(input);
  struct Case {
    glm::vec3 point;
    float radius;
    float distance;  // to the nearest point; negative: none within the radius
  };
  // The field's usable edge, and the hole's, lie the walker's radius in from the outline.
  const float r = NavMesh::AGENT_RADIUS;
  const Case cases[] = {
      {{3, 0, 3}, 0.01f, 0.0f},  {{3, 0.6f, 3}, 1.0f, 0.6f}, {{3, 0.6f, 3}, 0.5f, -1},
      {{12, 0, 1}, 2.5f, 2 + r}, {{12, 0, 1}, 1.5f, -1},     {{20, 0, 0}, 1.0f, -1},  // the middle of the hole
      {{20, 0, 0}, 2.5f, 2 + r},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y << "," << c.point.z << " r " << c.radius);
    glm::vec3 hit{-99};
    ASSERT_EQ(mesh_.SamplePosition(c.point, c.radius, AllAreas, hit), c.distance >= 0);
    if (c.distance < 0) continue;
    EXPECT_NEAR(hit.y, 0.0f, 0.05f);
    EXPECT_NEAR(glm::length(hit - c.point), c.distance, 0.15f);
  }
}

TEST_F(NavMeshTest, IslandsAndAreaMasks) {
  NavBakeInput input = Field(6);
  input.walkable.push_back(Square(4, {20, 0}));
  BakeOrFail(input);
  NavPath path;
  // The island cannot be reached: the path stops at the near edge of the field.
  ASSERT_TRUE(mesh_.CalculatePath({0, 0, 1}, {20, 0, 1}, AllAreas, path));
  EXPECT_EQ(path.status, PathStatus::Partial);
  EXPECT_LT(path.corners.back().x, 6.0f);
  for (int mask : {AllAreas, WalkableArea}) {
    ASSERT_TRUE(mesh_.CalculatePath({0, 0, 1}, {3, 0, 1}, mask, path)) << mask;
    EXPECT_EQ(path.status, PathStatus::Complete);
  }
  EXPECT_FALSE(mesh_.CalculatePath({0, 0, 1}, {3, 0, 1}, 0, path));
  EXPECT_EQ(path.status, PathStatus::Invalid);
  EXPECT_TRUE(path.corners.empty());
  // Far off the map: no path at all.
  EXPECT_FALSE(mesh_.CalculatePath({0, 0, 1}, {0, 0, 30}, AllAreas, path));
  EXPECT_EQ(path.status, PathStatus::Invalid);
}

TEST_F(NavMeshTest, TurnedBoxesCutAlongTheirTurn) {
  // Turned 45 degrees clockwise seen from above, a long box runs from -x,+z to +x,-z.
  const NavBox turned{{0.3f, 0.5f, 0.3f}, {5, 0.5f, 0.5f}, 45};
  for (bool fixed : {true, false}) {
    SCOPED_TRACE(fixed ? "baked" : "run time");
    Block(turned, fixed);
    glm::vec3 hit;
    EXPECT_FALSE(mesh_.SamplePosition({2.3f, 0, -1.7f}, 0.1f, AllAreas, hit));
    EXPECT_FALSE(mesh_.SamplePosition({-1.7f, 0, 2.3f}, 0.1f, AllAreas, hit));
    EXPECT_TRUE(mesh_.SamplePosition({2.3f, 0, 2.3f}, 0.1f, AllAreas, hit));
  }
}

TEST_F(NavMeshTest, FullCapacityRefusesAndAFreedSlotIsReusedInTheSameFrame) {
  NavBakeInput input = Field();
  input.maxObstacles = 4;
  BakeOrFail(input);
  std::vector<int> ids;
  for (int i = 0; i < 4; ++i) ids.push_back(mesh_.AddObstacle(NavBox{{-8.0f + 4 * i, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, 0}));
  for (int id : ids) EXPECT_NE(id, 0);
  EXPECT_EQ(mesh_.AddObstacle(NavBox{{0, 0.5f, 8}, {0.5f, 0.5f, 0.5f}, 0}), 0);
  mesh_.RemoveObstacle(ids[0]);
  EXPECT_NE(mesh_.AddObstacle(NavBox{{0, 0.5f, 8}, {0.5f, 0.5f, 0.5f}, 0}), 0);
  glm::vec3 hit;
  EXPECT_FALSE(mesh_.SamplePosition({0, 0, 8}, 0.5f, AllAreas, hit));
  EXPECT_TRUE(mesh_.SamplePosition({-8, 0, 0}, 0.1f, AllAreas, hit));
}

// Broken numbers in the ground or the boxes are left out, never crash the bake.
TEST_F(NavMeshTest, BrokenValuesAreLeftOut) {
  const float nan = std::nanf(""), inf = INFINITY;
  NavBakeInput input = Field();
  input.walkable.push_back({{{nan, 0, 1}, {inf, 0, 2}, {3, 0, -inf}}, {}});
  input.fixedObstacles.push_back({{nan, 0, 0}, {1, 1, 1}, 0});
  input.fixedObstacles.push_back({{0, 0, 0}, {inf, 1, 1}, 0});
  BakeOrFail(input);
  EXPECT_EQ(mesh_.AddObstacle(NavBox{{0, 0, nan}, {1, 1, 1}, 0}), 0);
  EXPECT_EQ(mesh_.AddObstacle(NavBox{{0, 0, 0}, {1, 1, 1}, inf}), 0);
  // A huge box is cut to the map, not into millions of pieces.
  EXPECT_NE(mesh_.AddObstacle(NavBox{{0, 0, 0}, {1e9f, 1, 1}, 0}), 0);
  glm::vec3 hit;
  EXPECT_FALSE(mesh_.SamplePosition({15, 0, 0}, 0.3f, AllAreas, hit));
  EXPECT_TRUE(mesh_.SamplePosition({0, 0, 15}, 0.3f, AllAreas, hit));
}

TEST_F(NavMeshTest, AnUnbakedOrFailedMeshAnswersNothing) {
  NavPath path;
  glm::vec3 hit;
  EXPECT_FALSE(mesh_.CalculatePath({0, 0, 0}, {1, 0, 0}, AllAreas, path));
  EXPECT_FALSE(mesh_.SamplePosition({0, 0, 0}, 5, AllAreas, hit));
  EXPECT_EQ(mesh_.AddObstacle(NavBox{}), 0);
  NavBakeInput bad = Field();
  bad.mapRadius = 0;
  std::string error;
  EXPECT_FALSE(mesh_.Bake(bad, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(mesh_.IsBaked());
}

// A bake in slices of a few tiles gives the very mesh of a bake in one go; while it goes on the
// mesh is not baked and answers nothing.
TEST_F(NavMeshTest, ABakeInSlicesMakesTheSameMeshAndAnswersNothingMeanwhile) {
  NavBakeInput input;
  input.walkable.push_back(Square(30.0f));
  input.walkable.back().holes.push_back(Square(4.0f, {10, 10}).outer);
  input.walkable.push_back(Square(3.0f, {-50, -50}));
  input.fixedObstacles.push_back(NavBox{{-8, 0.5f, 3}, {2, 0.5f, 5}, 30.0f});
  input.mapRadius = 64;
  BakeOrFail(input);
  NavMesh sliced;
  std::string error;
  ASSERT_TRUE(sliced.BeginBake(input, error)) << error;
  int slices = 1;
  NavPath path;
  glm::vec3 hit;
  for (; !sliced.ContinueBake(3, error); ++slices) {
    EXPECT_TRUE(sliced.IsBaking());
    EXPECT_FALSE(sliced.IsBaked());
    EXPECT_FALSE(sliced.SamplePosition({0, 0, 0}, 1, AllAreas, hit));
    EXPECT_EQ(sliced.AddObstacle(NavBox{{0, 0.5f, 0}, {1, 0.5f, 1}, 0}), 0);
  }
  EXPECT_GT(slices, 10);
  ASSERT_TRUE(sliced.IsBaked()) << error;
  EXPECT_FALSE(sliced.IsBaking());
  EXPECT_EQ(sliced.WalkableTriangles(), mesh_.WalkableTriangles());
  EXPECT_EQ(sliced.Revision(), mesh_.Revision());
  ASSERT_TRUE(sliced.CalculatePath({-20, 0, -20}, {20, 0, 20}, AllAreas, path));
  NavPath whole;
  ASSERT_TRUE(mesh_.CalculatePath({-20, 0, -20}, {20, 0, 20}, AllAreas, whole));
  EXPECT_EQ(path.corners, whole.corners);
}

// A large batch applied on the worker makes the mesh a batch applied in place makes, whichever
// call comes first after it: a query, another change or a wait.
TEST_F(NavMeshTest, ABatchAppliedOnTheWorkerMakesTheSameMeshAsInPlace) {
  NavBakeInput input;
  input.walkable.push_back(Square(60));
  input.mapRadius = 64;
  BakeOrFail(input);
  auto box = [](int i, float shift) {
    return NavBox{
        {-50.0f + static_cast<float>(i % 12) * 9.0f + shift, 0.5f, -50.0f + static_cast<float>(i / 12) * 10.0f},
        {1.0f + static_cast<float>(i % 5) * 0.7f, 0.5f, 0.6f + static_cast<float>(i % 3)},
        static_cast<float>(i * 37 % 360)};
  };
  std::vector<int> ids;
  for (int i = 0; i < 120; ++i) ids.push_back(mesh_.AddObstacle(box(i, 0.0f)));
  mesh_.Update();
  for (std::size_t i = 0; i < ids.size(); i += 8) mesh_.RemoveObstacle(ids[i]);
  mesh_.Update();
  for (int i = 0; i < 40; ++i) mesh_.AddObstacle(box(i * 3, 4.5f));
  mesh_.Update();
  NavPath inPlace;
  ASSERT_TRUE(mesh_.CalculatePath({-55, 0, -55}, {55, 0, 55}, AllAreas, inPlace));
  ASSERT_EQ(inPlace.status, PathStatus::Complete);

  enum class First { Query, Change, Wait };
  for (First first : {First::Query, First::Change, First::Wait}) {
    SCOPED_TRACE(static_cast<int>(first));
    NavMesh worked;
    std::string error;
    ASSERT_TRUE(worked.Bake(input, error)) << error;
    std::vector<int> workedIds;
    for (int i = 0; i < 120; ++i) workedIds.push_back(worked.AddObstacle(box(i, 0.0f)));
    EXPECT_TRUE(worked.StartUpdate());
    EXPECT_TRUE(worked.HasPendingChanges() || worked.WaitForUpdate(0.0));
    // Fewer pieces than a worker's worth are applied in place.
    for (std::size_t i = 0; i < workedIds.size(); i += 8) worked.RemoveObstacle(workedIds[i]);
    EXPECT_FALSE(worked.StartUpdate());
    EXPECT_FALSE(worked.HasPendingChanges());
    for (int i = 0; i < 40; ++i) worked.AddObstacle(box(i * 3, 4.5f));
    EXPECT_TRUE(worked.StartUpdate());
    NavPath path;
    if (first == First::Query) {
      ASSERT_TRUE(worked.CalculatePath({-55, 0, -55}, {55, 0, 55}, AllAreas, path));
    } else if (first == First::Change) {
      // Added and taken away before any update: it costs no tile, so the mesh stays comparable.
      worked.RemoveObstacle(worked.AddObstacle(NavBox{{0, 0.5f, 0}, {1, 0.5f, 1}, 0}));
      worked.Update();
    } else {
      while (!worked.WaitForUpdate(0.001)) {
      }
      EXPECT_FALSE(worked.HasPendingChanges());
    }
    ASSERT_TRUE(worked.CalculatePath({-55, 0, -55}, {55, 0, 55}, AllAreas, path));
    EXPECT_EQ(path.corners, inPlace.corners);
    EXPECT_EQ(worked.WalkableTriangles(), mesh_.WalkableTriangles());
    EXPECT_EQ(worked.ObstacleCount(), mesh_.ObstacleCount());
    EXPECT_EQ(worked.Revision(), mesh_.Revision());
  }
}

}  // namespace
}  // namespace thornveil::engine::nav
