#pragma once
// A baked field with one surface object, for the component tests.
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/nav/NavMeshSurface.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine::nav {

class NavWorldTest : public testing::EngineTest {
 protected:
  NavWorldTest() {
    surface_ = engine_->CreateObject("Nav")->AddComponent<NavMeshSurface>();
    NavBakeInput input;
    input.walkable.push_back(NavPolygon{{{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}}, {}});
    input.mapRadius = 32;
    std::string error;
    EXPECT_TRUE(surface_->Bake(input, error)) << error;
  }

  NavMeshSurface* surface_ = nullptr;
};

}  // namespace thornveil::engine::nav
