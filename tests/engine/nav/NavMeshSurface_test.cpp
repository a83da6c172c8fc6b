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

}  // namespace
}  // namespace thornveil::engine::nav
