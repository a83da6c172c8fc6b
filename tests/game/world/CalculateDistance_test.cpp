/*
 * Checks how random points are picked on the map: in a ring round the centre, for new visitors,
 * for a boss, and around a given spot. Tests that need ground bake a navigation mesh through Map,
 * which also creates the component under test; the pure range check runs without an engine. Random
 * is seeded before the draws, so each run repeats the same points. Where no point can be reached,
 * the ring and boss searches must give an empty result, while the search around a spot must give
 * back the spot itself.
 */
#include "game/world/CalculateDistance.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/nav/NavMeshSurface.hpp"
#include "engine/physics/Collider.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/world/ColliderType.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// Corners of an axis-aligned square on the ground round c. half is half the side, so Square(125)
// covers -125..125 and holds the whole circle of radius 112.
std::vector<glm::vec3> Square(float half, glm::vec3 c = glm::vec3(0.0f)) {
  return {c + glm::vec3(-half, 0, -half), c + glm::vec3(half, 0, -half), c + glm::vec3(half, 0, half),
          c + glm::vec3(-half, 0, half)};
}

// Distance from the map centre on the ground plane; height is left out.
float Ground(const glm::vec3& p) { return glm::length(glm::vec2(p.x, p.z)); }

class CalculateDistanceTest : public testing::EngineTest {
 protected:
  // Bakes the walkable ground and puts the map's distance component with its agent at the
  // default error position, where every path query starts.
  void Map(std::vector<nav::NavPolygon> walkable, std::vector<nav::NavBox> obstacles = {}, float mapRadius = 130) {
    auto* surface = GameObject::Create("NavMesh")->AddComponent<nav::NavMeshSurface>();
    nav::NavBakeInput input;
    input.walkable = std::move(walkable);
    input.fixedObstacles = std::move(obstacles);
    input.mapRadius = mapRadius;
    std::string error;
    // A fatal assertion in a helper leaves only the helper, so after a failed bake calculate_
    // stays null while the calling test goes on.
    ASSERT_TRUE(surface->Bake(input, error)) << error;
    auto* o = GameObject::Create("CalculateDistance");
    o->transform().SetPosition(SettingConst::DefaultErrorPosition());
    calculate_ = CalculateDistance::AddTo(*o);
    StepFrames(1);
  }
  void OpenMap() { Map({nav::NavPolygon{Square(125), {}}}); }

  bool CompleteFromErrorPosition(const glm::vec3& p) {
    nav::NavPath path;
    // A path can be found and still stop short of the target, so the status has to be Complete as
    // well.
    return nav::NavMesh::Active()->CalculatePath(SettingConst::DefaultErrorPosition(), p, nav::WalkableArea, path) &&
           path.status == nav::PathStatus::Complete;
  }

  // A building collider on the "Detect" layer that the boss placement sees.
  void Building(ColliderType::Type type, glm::vec3 center, float radius) {
    // Both components matter: the collider on the detect layer makes the building findable, and
    // the ColliderType tells the placement whether it blocks.
    auto* o = GameObject::Create("Building");
    o->SetLayer(SettingConst::LAYER_DETECT);
    o->transform().SetPosition(center);
    o->AddComponent<SphereCollider>(radius);
    o->AddComponent<ColliderType>(type);
  }

  CalculateDistance* calculate_ = nullptr;
};

TEST_F(CalculateDistanceTest, RingPointsLieBetweenTheClampedRadii) {
  OpenMap();
  struct Row {
    float minimum, maximum;
    int retry;
    float nearest, farthest;
  };
  // The last two numbers bound the expected distance. Widening and capping do not follow one
  // another: 113 is widened to 112 + 3 = 115 and left beyond the cap, while 200 is cut to 112 and
  // not widened again.
  const Row rows[] = {
      {5, 8, 3, 12, 15},        // inner raised to 12, outer 12 + the least width
      {112, 113, 0, 112, 115},  // 113 is inside the least width: the outer radius passes the cap
      {112, 200, 0, 112, 112},  // capped to no width: the point lies on the inner circle
      {20, 30, 3, 20, 30},     {12, 500, 3, 12, 112},
  };
  for (const auto& r : rows) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
      Random::InitState(seed);
      auto p = CalculateDistance::GetRandomPosition(r.minimum, r.maximum, r.retry);
      std::string where =
          std::to_string(r.minimum) + ".." + std::to_string(r.maximum) + " seed " + std::to_string(seed);
      // Even with no retries a point is required, since on open ground each ring lies wholly on
      // the mesh.
      ASSERT_TRUE(p.has_value()) << where;
      EXPECT_FLOAT_EQ(p->y, 0.0f) << where;
      EXPECT_GE(Ground(*p), r.nearest - 1e-3f) << where;
      EXPECT_LE(Ground(*p), r.farthest + 1e-3f) << where;
    }
  }
}

TEST_F(CalculateDistanceTest, AnUnreachableRingGivesNone) {
  // The farthest ground is a corner at 20 * 1.414 = 28.3, so a ring from 40 or 112 has nothing to
  // stand on, while 12..14 lies wholly inside.
  Map({nav::NavPolygon{Square(20), {}}});
  Random::InitState(3);
  EXPECT_FALSE(CalculateDistance::GetRandomPosition(40, 60, 5).has_value());
  EXPECT_FALSE(CalculateDistance::GetRandomPosition(112, 200, 0).has_value());
  EXPECT_TRUE(CalculateDistance::GetRandomPosition(12, 14, 5).has_value());
}

TEST_F(CalculateDistanceTest, NewWorldVisitorsAppearOnReachableGroundJustBeyondTheSpawnRing) {
  auto* holder = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
  // Waits for the holder's own loading to end, for at most 200 frames, so that it cannot replace
  // the save set below.
  for (int i = 0; i < 200 && Scriptable_Object_Holder::isSaveLoading; ++i) StepFrames(1);
  Save save;
  save.InitializeWorldData(0, 0);
  holder->SetSave(std::move(save));
  // Open ground with a walled-in plot and a pond across the spawn ring.
  Map({nav::NavPolygon{Square(40), {Square(2, {-13, 0, 0})}}}, {nav::NavBox{{0, 0, 14}, {3, 1, 3}, 0}});
  // A farthest distance of 10 goes with points expected 12 to 15 from the centre. The plot cut out
  // of the ground spans x -15..-11 and z -2..2, so it lies across that ring.
  ASSERT_FLOAT_EQ(holder->FarestDistance(), 10.0f);
  Random::InitState(20260101);
  int found = 0;
  for (int i = 0; i < 1000; ++i) {
    auto p = CalculateDistance::GetBasicRandomPosition();
    // A draw may give up without a point, but rarely: at least 991 of the 1000 must succeed.
    if (!p) continue;
    ++found;
    ASSERT_GE(Ground(*p), 12.0f - 1e-3f) << i;
    ASSERT_LE(Ground(*p), 15.0f + 1e-3f) << i;
    ASSERT_TRUE(CompleteFromErrorPosition(*p)) << "draw " << i << " at " << p->x << ", " << p->z;
  }
  EXPECT_GT(found, 990);
}

TEST_F(CalculateDistanceTest, ABossIsKeptOffHousesButMayLandOnDecorations) {
  OpenMap();
  // Seeding before each call makes a draw depend on the seed and the buildings alone, so results
  // can be compared seed by seed as buildings are added.
  auto draw = [](std::uint32_t seed) {
    Random::InitState(seed);
    return CalculateDistance::Instance->GetRandomPositionForBoss(36, 6, 20);
  };
  std::vector<glm::vec3> free;
  for (std::uint32_t seed = 1; seed <= 30; ++seed) free.push_back(*draw(seed));

  Building(ColliderType::Type::Decoration, {30, 0, 0}, 20);
  // Exact equality shows that the decoration neither rejects a point nor uses up an extra random
  // number.
  for (std::uint32_t seed = 1; seed <= 30; ++seed) EXPECT_EQ(*draw(seed), free[seed - 1]) << seed;

  Building(ColliderType::Type::House, {-30, 0, 0}, 20);
  int moved = 0;
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    auto p = draw(seed);
    ASSERT_TRUE(p.has_value());
    // The boss's own 6 is added to the house's radius of 20, so its centre must stay 26 away.
    EXPECT_GT(glm::distance(*p, glm::vec3(-30, 0, 0)), 20.0f + 6.0f - 1e-3f) << seed;
    if (*p != free[seed - 1]) ++moved;
  }
  EXPECT_GT(moved, 0) << "no free draw fell on the house: the case shows nothing";
}

TEST_F(CalculateDistanceTest, AWideBossSearchGivesUpAfterABoundedNumberOfPathQueries) {
  // Only a narrow lane out of the centre reaches the boss ring, and a house stands on it: each
  // ring takes many draws to find the lane and every point found is blocked.
  std::vector<glm::vec3> keyhole = {{-6, 0, -6},   {6, 0, -6},   {6, 0, -1.5f}, {40, 0, -1.5f},
                                    {40, 0, 1.5f}, {6, 0, 1.5f}, {6, 0, 6},     {-6, 0, 6}};
  Map({nav::NavPolygon{keyhole, {}}});
  // Lane points 36 or more from the centre lie about 6 to 10 from this house, well inside the 12 +
  // 6 = 18 it keeps clear.
  Building(ColliderType::Type::House, {30, 0, 0}, 12);
  Random::InitState(11);
  long long before = nav::NavMesh::Active()->PathQueryCount();
  auto p = calculate_->GetRandomPositionForBoss(36, 6, 3000);
  // The counter belongs to the mesh and keeps running, so the cost of the search is the difference
  // between two readings.
  long long queries = nav::NavMesh::Active()->PathQueryCount() - before;
  EXPECT_FALSE(p.has_value());
  EXPECT_LE(queries, CalculateDistance::MAX_BOSS_PATH_QUERIES);
  // The lower bound guards against a search that ends early for another reason and so would meet
  // the limit without testing it.
  EXPECT_GT(queries, 1000) << "the search should have used its budget";
}

TEST_F(CalculateDistanceTest, PointsAroundASpotArePushedAwayFromTheCentre) {
  OpenMap();
  const glm::vec3 spot{30, 0, 10};
  const float radius = 3;
  Random::InitState(5);
  for (int i = 0; i < 100; ++i) {
    glm::vec3 withMesh = calculate_->GetRandomPositionFromSpot(spot, radius);
    glm::vec3 without = CalculateDistance::GetRandomPositionFromSpotWithoutNavMesh(spot, radius);
    for (const glm::vec3& p : {withMesh, without}) {
      EXPECT_FLOAT_EQ(p.y, 0.0f);
      // A point may lie up to 6 from the spot but hardly nearer the centre: the spot is sqrt(30 *
      // 30 + 10 * 10) = 31.6 out, so the least distance allowed is 28.6.
      EXPECT_LE(glm::distance(p, spot), 2 * radius + 1e-3f);
      EXPECT_GE(Ground(p), Ground(spot) - radius - 1e-3f);
    }
    // Only the mesh version is checked here, because it answers with the spot itself when it finds
    // no path.
    EXPECT_NE(withMesh, spot);
  }
}

TEST_F(CalculateDistanceTest, AComponentMadeBeforeTheBakeStillFindsPointsAroundASpot) {
  auto* o = GameObject::Create("CalculateDistance");
  o->transform().SetPosition(SettingConst::DefaultErrorPosition());
  // This component starts while there is no mesh yet. Map adds a second one later, but the query
  // below goes to this one, which must pick up the new mesh by itself.
  auto* early = CalculateDistance::AddTo(*o);
  StepFrames(1);
  Map({nav::NavPolygon{Square(60), {}}});
  Random::InitState(9);
  const glm::vec3 spot{30, 0, 0};
  EXPECT_NE(early->GetRandomPositionFromSpot(spot, 3), spot);
}

TEST_F(CalculateDistanceTest, ASpotWithNoPathOutStaysWhereItIs) {
  Map({nav::NavPolygon{Square(8), {}}});
  // The agent stands on the mesh but the spot and everything round it lie far off it.
  const glm::vec3 spot{90, 0, 0};
  // The ground ends at x 8 while points around the spot stay within 4 of x 90, so no try can
  // succeed and the spot comes back unchanged.
  EXPECT_EQ(calculate_->GetRandomPositionFromSpot(spot, 2), spot);
}

TEST(CalculateDistance, TheMapEndsAt112FromTheCentre) {
  struct Row {
    glm::vec3 p;
    bool out;
  };
  // Exactly 112 is still inside. Height counts too: 111.9 out and 5 up gives a length of about
  // 112.01, which is beyond the edge although the ground distance is not.
  const Row rows[] = {
      {{112, 0, 0}, false}, {{112, 0, 1}, true}, {{0, 0, 0}, false}, {{-80, 0, 80}, true}, {{0, 5, 111.9f}, true},
  };
  for (const auto& r : rows)
    EXPECT_EQ(CalculateDistance::IsOutOfRange(r.p), r.out) << r.p.x << " " << r.p.y << " " << r.p.z;
}

}  // namespace
}  // namespace thornveil
