#include "engine/render/TextureCamera.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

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

// Between renders the drawn sprites change by each route a kept list could miss; the picture
// follows at once, and after the frame that carries out a destruction.
TEST_F(TextureCameraTest, EachRenderSeesTheSpritesOfItsLayersAsTheyAreNow) {
  struct Case {
    const char* name;
    int layer;  // the sprite's layer before the change
    std::function<void(SpriteRenderer&)> change;
    bool drawnAfter;
  };
  const std::vector<Case> cases = {
      {"moved to a drawn layer", 3, [](SpriteRenderer& s) { s.gameObject().SetLayer(8); }, true},
      {"moved off the drawn layers", 8, [](SpriteRenderer& s) { s.gameObject().SetLayer(3); }, false},
      {"its object switched off", 8, [](SpriteRenderer& s) { s.gameObject().SetActive(false); }, false},
      {"its parent switched off", 8,
       [this](SpriteRenderer& s) {
         GameObject* parent = engine_->CreateObject("Parent");
         s.gameObject().SetParent(parent, true);
         parent->SetActive(false);
       },
       false},
      {"its object destroyed", 8, [](SpriteRenderer& s) { Destroy(&s.gameObject()); }, false},
      {"the renderer removed", 8, [](SpriteRenderer& s) { Destroy(&s); }, false},
      {"the mask widened", 3, [this](SpriteRenderer&) { camera_->cullingMask |= Layers::Mask(3); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    camera_->cullingMask = Layers::Mask(8);
    SpriteRenderer* hole = Hole({1.0f, 0.0f, 1.0f}, 1.0f, c.layer);
    const Handle<GameObject> o(&hole->gameObject());
    ASSERT_EQ(At(1.0f, 1.0f), c.layer == 8 ? 255 : 0);
    c.change(*hole);
    engine_->Step(0.016);
    EXPECT_EQ(At(1.0f, 1.0f), c.drawnAfter ? 255 : 0);
    // An empty view again for the next case.
    if (o) Destroy(o.Get());
    engine_->Step(0.016);
    ASSERT_EQ(At(1.0f, 1.0f), 0);
  }
}

// A sprite created after a render is drawn by the next one, also on a layer no object changed to.
TEST_F(TextureCameraTest, ASpriteAddedAfterARenderIsDrawnByTheNext) {
  camera_->cullingMask = Layers::Mask(0) | Layers::Mask(8);
  Hole({1.0f, 0.0f, 1.0f}, 1.0f);
  ASSERT_EQ(At(-1.0f, -1.0f), 0);
  Hole({-1.0f, 0.0f, -1.0f}, 1.0f, 0);
  EXPECT_EQ(At(-1.0f, -1.0f), 255);
  EXPECT_EQ(At(1.0f, 1.0f), 255);
}

}  // namespace
}  // namespace thornveil::engine
