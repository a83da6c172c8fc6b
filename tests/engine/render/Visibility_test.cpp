#include "engine/render/Visibility.hpp"

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

using testing::EngineTest;

class Watcher : public Component, public VisibilityListener {
 public:
  std::vector<std::string> seen;
  void OnBecameVisible() override { seen.push_back("visible"); }
  void OnBecameInvisible() override { seen.push_back("invisible"); }
};

class VisibilityTest : public EngineTest {
 protected:
  VisibilityTest() {
    Visibility::Attach(*engine_);
    GameObject* o = engine_->CreateObject("Main Camera");
    o->SetTag("MainCamera");
    o->transform().SetPosition({0, 30, 0});
    cam_ = o->AddComponent<Camera>();
    cam_->orthographicSize = 10;
    cam_->SetPixelSize(1000, 2000);  // sees x -5..5, z -10..10
  }
  ~VisibilityTest() override { Visibility::Detach(*engine_); }
  SpriteRenderer* Sprite(const char* key, glm::vec3 at, int order = 0) {
    GameObject* o = engine_->CreateObject(key);
    o->transform().SetPosition(at);
    auto* r = o->AddComponent<SpriteRenderer>(key);
    r->sortingOrder = order;
    return r;
  }
  Camera* cam_;
};

TEST_F(VisibilityTest, BecameVisibleAndInvisibleFollowViewLayerAndActivity) {
  SpriteRenderer* r = Sprite("tree", {20, 0, 0});
  auto* w = r->gameObject().AddComponent<Watcher>();
  int raised = 0;
  auto sub = r->onBecameVisible.Subscribe([&] { ++raised; });
  StepFrames(2);
  EXPECT_FALSE(r->IsVisible());
  EXPECT_TRUE(w->seen.empty());  // starting unseen raises nothing
  r->transform().SetPosition({5.4f, 0, 0});  // its half-width still reaches the edge
  StepFrames(2);
  EXPECT_TRUE(r->IsVisible());
  EXPECT_EQ(raised, 1);
  constexpr int HIDDEN_LAYER = 11;
  cam_->cullingMask &= ~Layers::Mask(HIDDEN_LAYER);
  r->gameObject().SetLayer(HIDDEN_LAYER);
  StepFrames(1);
  cam_->cullingMask = Layers::EVERYTHING;
  StepFrames(1);
  r->SetEnabled(false);
  StepFrames(1);
  EXPECT_EQ(w->seen, (std::vector<std::string>{"visible", "invisible", "visible", "invisible"}));
}

TEST_F(VisibilityTest, PanningTheCameraChangesVisibilityWithoutAWindow) {
  SpriteRenderer* r = Sprite("rock", {0, 0, 0});
  StepFrames(1);
  EXPECT_TRUE(r->IsVisible());
  cam_->transform().SetPosition({0, 30, 30});
  StepFrames(1);
  EXPECT_FALSE(r->IsVisible());
}

TEST_F(VisibilityTest, DrawListSortsByOrderThenDepthAndPlacesInPixels) {
  SpriteRenderer* top = Sprite("bubble", {0, 0, 0}, 5);
  SpriteRenderer* low = Sprite("ground", {0, -1, 0}, 0);
  SpriteRenderer* high = Sprite("king", {1, 2, 0}, 0);
  SpriteRenderer* north = Sprite("tree_north", {0, 2, 3}, 0);
  Sprite("far_away", {50, 0, 0});
  high->transform().SetLocalScale({-2, 1, 3});
  high->color = {1, 0.5f, 0.5f, 0.8f};
  auto list = DrawList::Build(*engine_, *cam_);
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].renderer, low);    // same order: farther from the camera first
  EXPECT_EQ(list[1].renderer, north);  // same depth: higher up the screen first
  EXPECT_EQ(list[2].renderer, high);
  EXPECT_EQ(list[3].renderer, top);    // higher order over everything
  EXPECT_NEAR(list[2].center.x, 600.0f, 1e-3f);
  EXPECT_NEAR(list[2].center.y, 1000.0f, 1e-3f);
  EXPECT_NEAR(list[2].size.x, 200.0f, 1e-3f);
  EXPECT_NEAR(list[2].size.y, 300.0f, 1e-3f);
  EXPECT_TRUE(list[2].flipX);
  EXPECT_FLOAT_EQ(list[2].color.w, 0.8f);
}

}  // namespace
}  // namespace thornveil::engine
