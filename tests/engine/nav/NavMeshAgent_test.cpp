/*
 * Checks that an agent is a place on the mesh from which paths are asked, separate from the object
 * that carries it. It takes its first place from the object when added, and afterwards changes it
 * by Warp. Being on the mesh also depends on the agent being enabled and on a mesh being there.
 */
#include "engine/nav/NavMeshAgent.hpp"

#include <gtest/gtest.h>

#include "engine/nav/NavMeshObstacle.hpp"
#include "tests/engine/nav/NavTestWorld.hpp"

namespace thornveil::engine::nav {
namespace {

using NavMeshAgentTest = NavWorldTest;

TEST_F(NavMeshAgentTest, StandsWhereItWasWarpedAndNeverMovesItsUnit) {
  GameObject* unit = engine_->CreateObject("Worker");
  // Set before the agent is added, since the agent starts from where the object stands then.
  unit->transform().SetPosition({-4, 0, 1});
  auto* agent = unit->AddComponent<NavMeshAgent>();
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_EQ(agent->Position(), glm::vec3(-4, 0, 1));
  // The unit walks by itself; the agent stays where it was placed until warped.
  unit->transform().SetPosition({6, 0, 1});
  NavPath path;
  ASSERT_TRUE(agent->CalculatePath({0, 0, 1}, path));
  EXPECT_EQ(path.status, PathStatus::Complete);
  EXPECT_EQ(path.corners.front(), glm::vec3(-4, 0, 1));
  ASSERT_TRUE(agent->Warp({6, 0, 1}));
  ASSERT_TRUE(agent->CalculatePath({0, 0, 1}, path));
  EXPECT_EQ(path.corners.front(), glm::vec3(6, 0, 1));
  StepFrames(3);
  EXPECT_EQ(unit->transform().Position(), glm::vec3(6, 0, 1));
}

TEST_F(NavMeshAgentTest, OffTheMeshWhenWarpedAwayDisabledOrWithoutAMesh) {
  GameObject* unit = engine_->CreateObject("Worker");
  auto* agent = unit->AddComponent<NavMeshAgent>();
  NavPath path;
  EXPECT_FALSE(agent->Warp({30, 0, 0}));
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->CalculatePath({0, 0, 0}, path));
  EXPECT_EQ(path.status, PathStatus::Invalid);
  // Just off the edge it is put on the nearest point.
  ASSERT_TRUE(agent->Warp({20.5f, 0, 0}));
  // The usable ground ends short of the outline at 20, so the nearest point lies below it.
  EXPECT_LT(agent->Position().x, 20.0f);
  agent->SetEnabled(false);
  EXPECT_FALSE(agent->isOnNavMesh());
  agent->SetEnabled(true);
  EXPECT_TRUE(agent->isOnNavMesh());
  engine_->Destroy(&surface_->gameObject());
  // Destroy takes effect with the frame; only then is the mesh gone.
  StepFrames(1);
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->CalculatePath({0, 0, 0}, path));
}

}  // namespace
}  // namespace thornveil::engine::nav
