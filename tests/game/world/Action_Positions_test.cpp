/*
 * Exercises the pools of points where workers stand, from filling to lending and giving back. A
 * pool fills on its first frame or through Initialize: from its markers where it has them, and for
 * a resource object without markers from five points around it. Taking a point moves it from the
 * unused list to the used one, and Return or ResetPooling moves it back, so a point is in one list
 * at a time. The remaining tests cover loose points near a pool, spot sets made by name, and
 * points drawn on a NavMesh, which must be baked before they are generated.
 */
#include "game/world/Action_Positions.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Random.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/nav/NavMeshSurface.hpp"
#include "game/world/King_Idle_Positions.hpp"
#include "game/world/King_Wandering_Worker_Positions.hpp"
#include "game/world/Object_Resources_Action_Position.hpp"
#include "game/world/Wandering_Worker_Instant_Spawn_Point.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class ActionPositionsTest : public testing::EngineTest {};

// Points that have gone through a transform carry rounding errors, so they are compared by
// distance and not for equality.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::distance(a, b) < 1e-4f; }

TEST_F(ActionPositionsTest, GeneratedStandPointsLieOnTheGroundAroundTheObject) {
  auto* node = GameObject::Create("Rock");
  // Away from the origin and turned a quarter, so points that ignored the object's position or
  // rotation would not match.
  node->transform().SetPosition({10, 0, -4});
  node->transform().SetEulerAngles({0, 90, 0});
  auto* pool = node->AddComponent<Object_Resources_Action_Position>();
  StepFrames(1);
  ASSERT_EQ(pool->UnusedPositions().size(), 5u);
  // A shallow arc in the object's own space, 0.8 apart and deepest in the middle. The order
  // counts, since each is compared with the pool's point of the same index.
  const glm::vec3 local[] = {{-1.6f, 0, -0.1f}, {-0.8f, 0, -0.3f}, {0, 0, -0.5f}, {0.8f, 0, -0.3f}, {1.6f, 0, -0.1f}};
  for (int n = 0; n < 5; ++n) {
    glm::vec3 p = pool->Positions()[static_cast<std::size_t>(n)];
    EXPECT_TRUE(Near(p, node->transform().TransformPoint(local[n]))) << n;
    EXPECT_FLOAT_EQ(p.y, 0.0f) << n;
  }
}

TEST_F(ActionPositionsTest, TakenPointsComeBackOnceAndTheEmptyPoolGivesNone) {
  auto* pool = GameObject::Create("Tree")->AddComponent<Object_Resources_Action_Position>();
  StepFrames(1);
  std::vector<glm::vec3> taken;
  // Takes exactly as many points as the pool holds, so that the next request meets an empty pool.
  for (int i = 0; i < 5; ++i) {
    auto p = pool->GetUnusedPosition();
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(std::count(taken.begin(), taken.end(), *p), 0) << "a point was handed out twice";
    taken.push_back(*p);
  }
  EXPECT_FALSE(pool->GetUnusedPosition().has_value());
  EXPECT_TRUE(pool->IsAnyPositionUsing());
  // A request for a particular point answers the zero vector when that point is not free.
  EXPECT_EQ(pool->GetTransformByVector3(taken[0]), glm::vec3(0.0f)) << "a taken point is not free to take";

  // Only the first of these three calls changes anything: the second finds the point already free
  // and the third is a stranger to the pool, which leaves 1 unused and 4 used.
  pool->Return(taken[1]);
  pool->Return(taken[1]);
  pool->Return({99, 0, 99});  // never taken
  EXPECT_EQ(pool->UnusedPositions().size(), 1u);
  EXPECT_EQ(pool->UsedPositions().size(), 4u);

  pool->ResetPooling();
  EXPECT_EQ(pool->UnusedPositions().size(), 5u);
  EXPECT_TRUE(pool->UsedPositions().empty());
  EXPECT_FALSE(pool->IsAnyPositionUsing());

  // Asks with a tiny error in z and gets the stored point back exactly. Unlike a plain read, this
  // also takes the point, as the used list shows.
  glm::vec3 exact = pool->GetTransformByVector3(taken[2] + glm::vec3(0, 0, 1e-6f));
  EXPECT_EQ(exact, taken[2]);
  EXPECT_EQ(pool->UsedPositions(), std::vector<glm::vec3>{taken[2]});
}

TEST_F(ActionPositionsTest, InactiveMarkersOfferNoPointButCanStillBeRead) {
  auto* egg = GameObject::Create("Egg");
  std::vector<glm::vec3> at = {{1, 0, 1}, {2, 0, 2}, {3, 0, 3}};
  auto* pool = Action_Positions::AddWithPoints<Action_Positions>(*egg, at);
  // Switched off before the first frame, so the pool is filled from the other two markers only.
  pool->actionPositions[2]->SetActive(false);
  StepFrames(1);
  EXPECT_EQ(pool->UnusedPositions(), (std::vector<glm::vec3>{at[0], at[1]}));
  // Reading by index goes to the marker itself, not to the free points, so a switched-off marker
  // still answers and nothing is taken.
  auto third = pool->GetPositionByIndex(2);
  ASSERT_TRUE(third.has_value());
  EXPECT_TRUE(Near(*third, at[2]));
  // Outside the array: one of the markers at random.
  auto any = pool->GetPositionByIndex(7);
  ASSERT_TRUE(any.has_value());
  EXPECT_TRUE(std::any_of(at.begin(), at.end(), [&](const glm::vec3& p) { return Near(p, *any); }));
  // The markers stand in for the generated points even when none is active.
  pool->actionPositions[0]->SetActive(false);
  pool->actionPositions[1]->SetActive(false);
  // The lists were filled on the first frame, so the pool has to be initialized again to take in
  // the markers' new states.
  pool->Initialize();
  EXPECT_TRUE(pool->UnusedPositions().empty());
  EXPECT_FALSE(pool->GetUnusedPosition().has_value());
}

TEST_F(ActionPositionsTest, ALoosePointLiesWithinReachOfAStandPoint) {
  Random::InitState(7);
  // The two points are about 28 units apart, and the pool may pick either as its centre, which is
  // why each result is measured against the nearer one.
  auto* pool = Action_Positions::AddWithPoints<Action_Positions>(*GameObject::Create("Spot"), {{20, 0, 5}, {-8, 0, 3}});
  StepFrames(1);
  for (int i = 0; i < 200; ++i) {
    glm::vec3 p = pool->GetRandomPosition();
    float nearest = std::min(glm::distance(p, glm::vec3(20, 0, 5)), glm::distance(p, glm::vec3(-8, 0, 3)));
    EXPECT_LE(nearest, Action_Positions::MAX_DISTANCE_TO_RANDOM + 1e-4f);
    EXPECT_FLOAT_EQ(p.y, 0.0f);
  }
  // An object with no points at all answers its own position.
  auto* bare = GameObject::Create("Bare");
  bare->transform().SetPosition({4, 0, 4});
  auto* empty = bare->AddComponent<Action_Positions>();
  EXPECT_EQ(empty->GetRandomPosition(), glm::vec3(4, 0, 4));
}

TEST_F(ActionPositionsTest, AuthoredSpotSetsBecomeTheirKindWithTheirPoints) {
  struct Row {
    const char* name;
    // A plain function pointer is enough here because the lambdas below capture nothing; each cast
    // gives null for a pool of another kind.
    bool (*isKind)(Action_Positions*);
  };
  const Row rows[] = {
      {"wandering", [](Action_Positions* p) { return dynamic_cast<King_Wandering_Worker_Positions*>(p) != nullptr; }},
      {"instantSpawn",
       [](Action_Positions* p) { return dynamic_cast<Wandering_Worker_Instant_Spawn_Point*>(p) != nullptr; }},
      {"idle", [](Action_Positions* p) { return dynamic_cast<King_Idle_Positions*>(p) != nullptr; }},
  };
  const std::vector<glm::vec3> at = {{-3, 0, 6}, {3, 0, 6}};
  for (const auto& row : rows) {
    // The name decides which class is added. Here the points are passed in, while the second set
    // finds them as children already in place; both ways must give the same pool.
    auto* set = Action_Positions::AddSpotSet(*GameObject::Create(row.name), row.name, at);
    // The same set built first as one child per spot.
    auto* built = GameObject::Create(std::string(row.name) + "_built");
    for (const auto& p : at) GameObject::Create("Spot", built)->transform().SetPosition(p);
    auto* over = Action_Positions::AddSpotSet(*built, row.name);
    for (auto* pool : {set, over}) {
      EXPECT_TRUE(row.isKind(pool)) << row.name;
      // Fills the pool at once, with no need to step a frame for each set.
      pool->Initialize();
      EXPECT_EQ(pool->UnusedPositions().size(), 2u) << row.name;
      EXPECT_TRUE(Near(*pool->GetPositionByIndex(1), at[1])) << row.name;
    }
  }
}

TEST_F(ActionPositionsTest, ATemporarySpotGetsFiveReachableGroundPointsApart) {
  auto* surface = GameObject::Create("NavMesh")->AddComponent<nav::NavMeshSurface>();
  nav::NavBakeInput input;
  // A flat square reaching 30 units each way, so the edge of the ground is far from the circle
  // around the spot at x = 20 and only the wall can get in the way.
  input.walkable.push_back({{{-30, 0, -30}, {30, 0, -30}, {30, 0, 30}, {-30, 0, 30}}, {}});
  // A wall beside the spot takes a quarter of its circle.
  input.fixedObstacles.push_back({{21.2f, 0, 0}, {0.6f, 1, 3}, 0});
  input.mapRadius = 32;
  std::string error;
  // Must succeed before the points are generated, since both the pool and the path check below
  // depend on the baked surface.
  ASSERT_TRUE(surface->Bake(input, error)) << error;

  auto* spot = GameObject::Create("TemporaryIdlePosition");
  spot->transform().SetPosition({20, 0, 0});
  auto* pool = spot->AddComponent<King_Idle_Positions>();
  StepFrames(1);
  // A point in the wall or too near an earlier one is drawn again up to three times; only a
  // point whose four draws all missed is kept as it is, so very few are.
  int missed = 0;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    Random::InitState(seed);
    // Draws five new points within 2 units of the spot, aiming to keep them at least 0.3 apart.
    // Each call replaces the previous set and leaves all the points unused.
    pool->GeneratePositions(2, 0.3f);
    const auto& points = pool->Positions();
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(pool->UnusedPositions(), points);
    for (std::size_t i = 0; i < points.size(); ++i) {
      const glm::vec3& p = points[i];
      EXPECT_FLOAT_EQ(p.y, 0.0f);
      EXPECT_LE(glm::distance(p, spot->transform().Position()), 2.0f + 1e-4f);
      nav::NavPath path;
      // A path may be found that stops short of its goal, so the status has to be Complete as
      // well.
      bool reachable =
          nav::NavMesh::Active()->CalculatePath(spot->transform().Position(), p, nav::WalkableArea, path) &&
          path.status == nav::PathStatus::Complete;
      // Compares only with the points drawn earlier, as the drawing does; for the first point the
      // range is empty and the test holds.
      bool apart = std::all_of(points.begin(), points.begin() + static_cast<long>(i),
                               [&](const glm::vec3& e) { return glm::distance(e, p) >= 0.3f; });
      if (!reachable || !apart) ++missed;
    }
  }
  // The wall spoils about a quarter of the draws, so four misses in a row come to 0.25^4, or about
  // 0.4 in 100 points. Points too close together add a few more, and the limit of 5 leaves room
  // for them.
  EXPECT_LE(missed, 5) << "of 100 points";
}

}  // namespace
}  // namespace thornveil
