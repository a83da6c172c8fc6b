/*
 * Checks the walking length reported between two points against a path the agent itself
 * calculates. The fixture bakes a square floor with one wall on it and puts an agent to the left
 * of that wall. One test then makes the path bend round the wall, and the other takes the agent or
 * its mesh away and expects the plain distance.
 */
#include "game/foundation/Nav_Path_Length.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/nav/NavMeshSurface.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using engine::nav::NavMeshAgent;

class NavPathLengthTest : public testing::EngineTest {
 protected:
  NavPathLengthTest() {
    auto* surface = engine_->CreateObject("Nav")->AddComponent<engine::nav::NavMeshSurface>();
    engine::nav::NavBakeInput input;
    input.walkable.push_back({{{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}}, {}});
    // A wall 8 long across the straight line.
    input.fixedObstacles.push_back({{0, 0.5f, 0.3f}, {1, 0.5f, 4}, 0});
    input.mapRadius = 32;
    std::string error;
    EXPECT_TRUE(surface->Bake(input, error)) << error;
    GameObject* unit = engine_->CreateObject("Worker");
    unit->transform().SetPosition({-6, 0, 0.3f});
    agent_ = unit->AddComponent<NavMeshAgent>();
  }
  using GameObject = engine::GameObject;
  NavMeshAgent* agent_ = nullptr;
};

TEST_F(NavPathLengthTest, WalkingLengthFollowsTheCornersRoundABox) {
  const glm::vec3 target{6, 0, 0.3f};
  engine::nav::NavPath path;
  ASSERT_TRUE(agent_->CalculatePath(target, path));
  // A straight path has two corners, so a third proves that the wall bends it.
  ASSERT_GE(path.corners.size(), 3u);
  float along = 0;
  for (size_t i = 1; i < path.corners.size(); ++i) along += glm::distance(path.corners[i - 1], path.corners[i]);
  // From a first point beside the agent: the leg to the agent's own start, then the corners.
  const glm::vec3 first{-6, 0, 1.3f};
  float length = Nav_Path_Length::CalculatePathLength(target, first, agent_);
  EXPECT_NEAR(length, glm::distance(first, path.corners.front()) + along, 1e-3f);
  // A lower bound worked out from the wall alone: its ends lie 4 to either side of z 0.3, so each
  // half covers 6 across and 4 along, and twice the root of 52 is about 14.42, well above the
  // straight 12.
  EXPECT_GT(length, 2.0f * std::sqrt(36.0f + 16.0f) - 0.2f);
}

TEST_F(NavPathLengthTest, OffTheMeshOrWithoutAnAgentItIsTheStraightDistance) {
  const glm::vec3 target{6, 0, 0.3f}, first{-6, 0, 0.3f};
  EXPECT_FLOAT_EQ(Nav_Path_Length::CalculatePathLength(target, first, nullptr), 12.0f);
  agent_->SetEnabled(false);
  EXPECT_FLOAT_EQ(Nav_Path_Length::CalculatePathLength(target, first, agent_), 12.0f);
  agent_->SetEnabled(true);
  // The floor ends at x 20, so a warp to x 40 is refused.
  ASSERT_FALSE(agent_->Warp({40, 0, 0}));
  EXPECT_FLOAT_EQ(Nav_Path_Length::CalculatePathLength(target, first, agent_), 12.0f);
}

}  // namespace
}  // namespace thornveil
