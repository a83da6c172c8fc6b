#include "engine/render/TextureCamera.hpp"

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture2D.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

using testing::EngineTest;

// A camera over x -2..2, z -2..2 drawing layer 8 into 64 x 64: one pixel is 1/16 unit.
class TextureCameraTest : public EngineTest {
 protected:
  TextureCameraTest() {
    GameObject* o = engine_->CreateObject("TileCamera");
    camera_ = o->AddComponent<TextureCamera>();
    camera_->orthographicSize = 2.0f;
    camera_->cullingMask = Layers::Mask(8);
    texture_ = std::make_shared<RenderTexture>(64, 64);
    camera_->SetTargetTexture(texture_);
  }
  SpriteRenderer* Hole(glm::vec3 at, float size, int layer = 8) {
    GameObject* o = engine_->CreateObject("Hole");
    o->SetLayer(layer);
    o->transform().SetPosition(at);
    return o->AddComponent<SpriteRenderer>("hole", glm::vec2{size, size});
  }
  std::uint8_t At(float x, float z) {
    Texture2D t(64, 64);
    RenderTexture::active = texture_.get();
    t.ReadPixels({0, 0, 64, 64}, 0, 0);
    RenderTexture::active = nullptr;
    return t.GetPixel(static_cast<int>((x + 2.0f) * 16.0f), static_cast<int>((z + 2.0f) * 16.0f));
  }
  TextureCamera* camera_ = nullptr;
  std::shared_ptr<RenderTexture> texture_;
};

TEST_F(TextureCameraTest, DrawsRoundSpotsOfItsLayersOnly) {
  Hole({1.0f, 0.0f, 1.0f}, 1.0f);
  Hole({-1.0f, 0.0f, -1.0f}, 1.0f, 3);
  EXPECT_EQ(At(1.0f, 1.0f), 255);
  EXPECT_EQ(At(1.4f, 1.0f), 255);
  EXPECT_EQ(At(1.45f, 1.45f), 0);  // the square's corner is outside the spot
  EXPECT_EQ(At(-1.0f, -1.0f), 0);  // another layer
  EXPECT_EQ(At(0.0f, 0.0f), 0);
}

TEST_F(TextureCameraTest, ASpotFollowsItsSpriteAndTheCameraOffKeepsTheLastPicture) {
  SpriteRenderer* hole = Hole({1.0f, 0.0f, 1.0f}, 1.0f);
  ASSERT_EQ(At(1.0f, 1.0f), 255);
  hole->transform().SetPosition({-1.0f, 0.0f, 1.0f});
  EXPECT_EQ(At(1.0f, 1.0f), 0);
  EXPECT_EQ(At(-1.0f, 1.0f), 255);
  camera_->gameObject().SetActive(false);
  hole->transform().SetPosition({1.0f, 0.0f, -1.0f});
  EXPECT_EQ(At(-1.0f, 1.0f), 255);
  EXPECT_EQ(At(1.0f, -1.0f), 0);
}

TEST_F(TextureCameraTest, DisabledSpritesAndSpotsPastTheEdgeAreClipped) {
  Hole({2.0f, 0.0f, 0.0f}, 1.0f);  // half outside
  Hole({-1.0f, 0.0f, 0.0f}, 1.0f)->SetEnabled(false);
  EXPECT_EQ(At(1.8f, 0.0f), 255);
  EXPECT_EQ(At(-1.0f, 0.0f), 0);
}

}  // namespace
}  // namespace thornveil::engine
