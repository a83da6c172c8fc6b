/*
 * Counts the walkable triangles an offscreen window reports after presenting the scene. The
 * fixture puts a camera 20 units above the origin; the tests bake a square field there, call
 * Present, then read the count.
 */
#include "engine/sdl/Window.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/nav/NavMeshObstacle.hpp"
#include "engine/nav/NavMeshSurface.hpp"
#include "engine/render/Camera.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

class WindowTest : public testing::EngineTest {
 protected:
  WindowTest() {
    GameObject* cam = engine_->CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 20, 0});
    camera_ = cam->AddComponent<Camera>();
  }
  std::unique_ptr<Window> Open(bool drawWalkable) {
    WindowOptions options;
    options.width = 270;
    options.height = 480;
    options.drawWalkable = drawWalkable;
    std::string error;
    auto window = Window::OpenOffscreen(options, error);
    // A non-fatal check, because a fatal one cannot be used in a function that returns a value.
    // The caller must test the pointer before using it.
    EXPECT_NE(window, nullptr) << error;
    return window;
  }
  void BakeField() {
    auto* nav = engine_->CreateObject("Nav")->AddComponent<nav::NavMeshSurface>();
    nav::NavBakeInput input;
    // A 20 by 20 square around the origin. Its corners lie about 14.1 units out, within the radius
    // of 16.
    input.walkable.push_back({{{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}}, {}});
    input.mapRadius = 16;
    std::string error;
    EXPECT_TRUE(nav->Bake(input, error)) << error;
  }
  Camera* camera_ = nullptr;
};

TEST_F(WindowTest, DrawsTheWalkableAreaItSeesAndFollowsItsCuts) {
  auto window = Open(true);
  ASSERT_NE(window, nullptr);
  window->Present(*engine_);
  EXPECT_EQ(window->WalkableTrianglesDrawn(), 0);  // no mesh yet
  BakeField();
  window->Present(*engine_);
  const int open = window->WalkableTrianglesDrawn();
  EXPECT_GT(open, 0);
  // A box cut in the middle splits the ground into more triangles.
  engine_->CreateObject("Rock")->AddComponent<nav::NavMeshObstacle>(glm::vec3(0), glm::vec3(2, 1, 2));
  StepFrames(1);
  window->Present(*engine_);
  EXPECT_GT(window->WalkableTrianglesDrawn(), open);
  // Looking elsewhere, none of it is drawn.
  camera_->transform().SetPosition({200, 20, 200});
  // The field reaches only 10 units from the origin along x and z, far from a camera at x 200, z
  // 200.
  window->Present(*engine_);
  EXPECT_EQ(window->WalkableTrianglesDrawn(), 0);
}

TEST_F(WindowTest, TheWalkableAreaIsDrawnOnlyWhenAskedAndByDefaultOnlyInADebugBuild) {
  // Baked first, so the zero below comes from the option and not from a missing mesh.
  BakeField();
  auto window = Open(false);
  ASSERT_NE(window, nullptr);
  window->Present(*engine_);
  EXPECT_EQ(window->WalkableTrianglesDrawn(), 0);
#ifdef NDEBUG
  EXPECT_FALSE(WindowOptions{}.drawWalkable);
#else
  EXPECT_TRUE(WindowOptions{}.drawWalkable);
#endif
}

}  // namespace
}  // namespace thornveil::engine
