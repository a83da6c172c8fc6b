#include "engine/nav/NavMeshSurface.hpp"

#include <gtest/gtest.h>

#include "tests/engine/nav/NavTestWorld.hpp"

namespace thornveil::engine::nav {
namespace {

using NavMeshSurfaceTest = NavWorldTest;

TEST_F(NavMeshSurfaceTest, ItsMeshIsActiveWhileItLives) {
  EXPECT_EQ(NavMesh::Active(), &surface_->Mesh());
  EXPECT_TRUE(surface_->Mesh().IsBaked());
  engine_->Destroy(&surface_->gameObject());
  StepFrames(1);
  EXPECT_EQ(NavMesh::Active(), nullptr);
}

TEST_F(NavMeshSurfaceTest, TheLatestSurfaceWinsAndAnOlderOneLeavesItAlone) {
  auto* second = engine_->CreateObject("Nav2")->AddComponent<NavMeshSurface>();
  EXPECT_EQ(NavMesh::Active(), &second->Mesh());
  engine_->Destroy(&surface_->gameObject());
  StepFrames(1);
  EXPECT_EQ(NavMesh::Active(), &second->Mesh());
}

// The frame's late update hands a large batch to the worker; with sliced loads the loading
// screen's calls wait for it before the next frame, and the mesh is then cut as in place.
TEST_F(NavMeshSurfaceTest, ALargeBatchIsOverBeforeTheNextFrame) {
  engine_->sceneLoadSliceSeconds = 1e-9;
  NavMesh& mesh = surface_->Mesh();
  for (int i = 0; i < 2 * NavMesh::WORKER_PIECES; ++i)
    mesh.AddObstacle(
        NavBox{{-18.0f + static_cast<float>(i % 8) * 5.0f, 0.5f, -18.0f + static_cast<float>(i / 8) * 4.5f},
               {0.8f, 0.5f, 0.8f},
               0.0f});
  StepFrames(1);
  for (int calls = 0; engine_->IsSceneLoadUnderWay() && calls < 1000000; ++calls) engine_->ContinueSceneLoad();
  EXPECT_FALSE(engine_->IsSceneLoadUnderWay());
  EXPECT_FALSE(mesh.HasPendingChanges());
  glm::vec3 hit;
  EXPECT_FALSE(mesh.SamplePosition({-18, 0, -18}, 0.1f, AllAreas, hit));
  EXPECT_TRUE(mesh.SamplePosition({-15.5f, 0, -18}, 0.1f, AllAreas, hit));
  engine_->sceneLoadSliceSeconds = 0.0;
}

}  // namespace
}  // namespace thornveil::engine::nav
