#include "engine/nav/NavMesh.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace thornveil::engine::nav {
namespace {

// A square field of side 2 * half, centred on the origin.
NavPolygon Square(float half) {
  return NavPolygon{{{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}}, {}};
}

NavBakeInput Field(float half = 20.0f) {
  NavBakeInput input;
  input.walkable.push_back(Square(half));
  input.mapRadius = 32;
  return input;
}

class NavMeshTest : public ::testing::Test {
 protected:
  void BakeOrFail(const NavBakeInput& input) {
    std::string error;
    ASSERT_TRUE(mesh_.Bake(input, error)) << error;
  }
  NavMesh mesh_;
};

float WalkLength(const NavPath& path) {
  float sum = 0;
  for (size_t i = 1; i < path.corners.size(); ++i) sum += glm::length(path.corners[i] - path.corners[i - 1]);
  return sum;
}

TEST_F(NavMeshTest, OpenGroundGivesAStraightCompletePath) {
  BakeOrFail(Field());
  NavPath path;
  ASSERT_TRUE(mesh_.CalculatePath({-10, 0, 0}, {10, 0, 0}, AllAreas, path));
  EXPECT_EQ(path.status, PathStatus::Complete);
  ASSERT_EQ(path.corners.size(), 2u);
  EXPECT_NEAR(WalkLength(path), 20.0f, 0.05f);
}

TEST_F(NavMeshTest, PathGoesRoundAFixedBox) {
  NavBakeInput input = Field();
  input.fixedObstacles.push_back(NavBox{{0, 0.5f, 0}, {1, 0.5f, 4}, 0});
  BakeOrFail(input);
  NavPath path;
  ASSERT_TRUE(mesh_.CalculatePath({-6, 0, 0}, {6, 0, 0}, AllAreas, path));
  EXPECT_EQ(path.status, PathStatus::Complete);
  EXPECT_GE(path.corners.size(), 4u);
  for (const auto& c : path.corners) EXPECT_FALSE(std::abs(c.x) < 1.0f && std::abs(c.z) < 4.0f);
  // Round the end of a box 8 long: at least the two legs to its corner.
  EXPECT_GT(WalkLength(path), 2.0f * std::sqrt(36.0f + 16.0f) - 0.5f);
}

TEST_F(NavMeshTest, RunTimeObstacleSwitchesInTheSameFrame) {
  BakeOrFail(Field());
  int id = mesh_.AddObstacle(NavBox{{0, 0.5f, 0}, {1, 0.5f, 4}, 0});
  ASSERT_NE(id, 0);
  NavPath path;
  ASSERT_TRUE(mesh_.CalculatePath({-6, 0, 0}, {6, 0, 0}, AllAreas, path));
  EXPECT_GT(path.corners.size(), 2u);
  mesh_.RemoveObstacle(id);
  ASSERT_TRUE(mesh_.CalculatePath({-6, 0, 0}, {6, 0, 0}, AllAreas, path));
  EXPECT_EQ(path.status, PathStatus::Complete);
  EXPECT_EQ(path.corners.size(), 2u);
}

TEST_F(NavMeshTest, TargetInsideABoxIsNotComplete) {
  NavBakeInput input = Field();
  input.fixedObstacles.push_back(NavBox{{0, 0.5f, 0}, {1, 0.5f, 1}, 0});
  BakeOrFail(input);
  NavPath path;
  ASSERT_TRUE(mesh_.CalculatePath({-6, 0, 0}, {0, 0, 0}, AllAreas, path));
  EXPECT_EQ(path.status, PathStatus::Partial);
}

}  // namespace
}  // namespace thornveil::engine::nav
