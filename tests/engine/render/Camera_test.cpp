/*
 * Checks an orthographic camera looking straight down the y axis, the choice of the main camera,
 * and the layer names and bits that a culling mask is built from. The fixture's helper places a
 * tagged camera in the engine, and the tests compare its answers with numbers worked out by hand.
 * No frame is stepped, so a changed property must show in the very next query.
 */
#include "engine/render/Camera.hpp"

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/render/Layers.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

using testing::EngineTest;

class CameraTest : public EngineTest {
 protected:
  Camera* MakeCamera(glm::vec3 at, float size, int w, int h) {
    GameObject* o = engine_->CreateObject("Main Camera");
    o->SetTag("MainCamera");
    o->transform().SetPosition(at);
    auto* c = o->AddComponent<Camera>();
    c->orthographicSize = size;
    c->SetPixelSize(w, h);
    return c;
  }
};

// Size 10 is half the visible height and the aspect is 1000 / 2000 = 0.5, so half the width is 5.
// Around (10, 5) the view spans x 5 to 15 and z -5 to 15.
TEST_F(CameraTest, ScreenAndWorldMapBothWaysLookingDown) {
  Camera* cam = MakeCamera({10, 40, 5}, 10, 1000, 2000);
  EXPECT_FLOAT_EQ(cam->Aspect(), 0.5f);
  EXPECT_FLOAT_EQ(cam->HalfWidth(), 5.0f);
  struct Case {
    glm::vec3 world;
    glm::vec3 screen;
  } cases[] = {
      {{10, 0, 5}, {500, 1000, 40}},   // centre
      {{15, 0, 15}, {1000, 0, 40}},    // top-right corner
      {{5, 0, -5}, {0, 2000, 40}},     // bottom-left corner
      {{12.5f, 50, 5}, {750, 1000, -10}},  // above the camera: behind it
  };
  for (auto& c : cases) {
    // Screen y runs downwards, so z 15 lands at 0. Screen z is the depth below the camera, which
    // lets the way back restore the height: 40 - (-10) gives y 50 in the last case.
    glm::vec3 s = cam->WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
    EXPECT_NEAR(s.z, c.screen.z, 1e-3f);
    glm::vec3 back = cam->ScreenToWorldPoint(s);
    EXPECT_NEAR(back.x, c.world.x, 1e-3f);
    EXPECT_NEAR(back.y, c.world.y, 1e-3f);
    EXPECT_NEAR(back.z, c.world.z, 1e-3f);
  }
  Ray r = cam->ScreenPointToRay({0, 0});
  EXPECT_NEAR(r.origin.x, 5, 1e-4f);
  EXPECT_NEAR(r.origin.z, 15, 1e-4f);
  EXPECT_EQ(r.direction, glm::vec3(0, -1, 0));
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraAndSkipsInactiveOnes) {
  // The untagged camera is created first, so creation order alone cannot explain why the tagged
  // one wins.
  GameObject* other = engine_->CreateObject("Other");
  other->AddComponent<Camera>();
  Camera* main = MakeCamera({0, 10, 0}, 5, 100, 100);
  EXPECT_EQ(Camera::Main(), main);
  main->gameObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), other->GetComponent<Camera>());
}

TEST_F(CameraTest, LayersAreNamedAndMasksFollowNames) {
  constexpr int BUBBLE = 10, UNIT = 11;
  ASSERT_TRUE(
      Layers::Register({{8, "Trees"}, {9, "Detect"}, {BUBBLE, "WorldBubble"}, {UNIT, "WorldUnit"}, {13, "King"}}));
  EXPECT_EQ(Layers::NameToLayer("Default"), 0);
  EXPECT_EQ(Layers::NameToLayer("WorldBubble"), 10);
  EXPECT_EQ(Layers::NameToLayer("WorldUnit"), 11);
  EXPECT_EQ(Layers::NameToLayer("NoSuchLayer"), -1);
  EXPECT_EQ(Layers::LayerToName(13), "King");
  // An unknown name adds no bit: layers 10 and 11 give 1024 + 2048.
  EXPECT_EQ(Layers::GetMask({"WorldBubble", "WorldUnit", "NoSuchLayer"}), 1024u + 2048u);
  EXPECT_EQ(Layers::GetMask({"Trees", "Detect", "King"}), 8960u);
  Camera* cam = MakeCamera({0, 10, 0}, 5, 100, 100);
  cam->cullingMask &= ~Layers::Mask(UNIT);
  EXPECT_FALSE(cam->DrawsLayer(UNIT));
  EXPECT_TRUE(cam->DrawsLayer(BUBBLE));
}

}  // namespace
}  // namespace thornveil::engine
