#include "engine/render/TextureCamera.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/render/Visibility.hpp"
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
  ~TextureCameraTest() override { Visibility::Detach(*engine_); }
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

// Sprites of other layers coming or going leave the drawn sprites' kept places as they are; any
// coming or going on a drawn layer between two renders shows in the second, also a sprite put
// where a destroyed one's memory was, and also for a second camera reading the first's places.
TEST_F(TextureCameraTest, KeptPlacesFollowTheDrawnSpritesThroughOtherSpritesComingAndGoing) {
  Visibility::Attach(*engine_);
  GameObject* o = engine_->CreateObject("SecondCamera");
  auto* second = o->AddComponent<TextureCamera>();
  second->orthographicSize = 2.0f;
  second->cullingMask = Layers::Mask(8);
  const auto secondTexture = std::make_shared<RenderTexture>(64, 64);
  second->SetTargetTexture(secondTexture);
  const auto secondAt = [&](float x, float z) {
    Texture2D t(64, 64);
    RenderTexture::active = secondTexture.get();
    t.ReadPixels({0, 0, 64, 64}, 0, 0);
    RenderTexture::active = nullptr;
    return t.GetPixel(static_cast<int>((x + 2.0f) * 16.0f), static_cast<int>((z + 2.0f) * 16.0f));
  };
  using Places = std::vector<glm::vec2>;
  struct Case {
    const char* name;
    // Between the renders, to the sprite at 1,1 of the drawn layer; answers the places drawn after.
    std::function<Places(SpriteRenderer& hole)> change;
  };
  const std::vector<Case> cases = {
      {"another layer's sprite added",
       [this](SpriteRenderer&) {
         Hole({-1.0f, 0.0f, -1.0f}, 1.0f, 3);
         return Places{{1.0f, 1.0f}};
       }},
      {"another layer's sprite removed",
       [this](SpriteRenderer&) {
         SpriteRenderer* other = Hole({-1.0f, 0.0f, -1.0f}, 1.0f, 3);
         (void)At(0.0f, 0.0f);
         Destroy(&other->gameObject());
         engine_->Step(0.016);
         return Places{{1.0f, 1.0f}};
       }},
      {"another layer's sprite added, then moved to the drawn layer",
       [this](SpriteRenderer&) {
         SpriteRenderer* other = Hole({-1.0f, 0.0f, -1.0f}, 1.0f, 3);
         (void)At(0.0f, 0.0f);
         other->gameObject().SetLayer(8);
         return Places{{1.0f, 1.0f}, {-1.0f, -1.0f}};
       }},
      {"the drawn sprite replaced in the same frame by a new one elsewhere",
       [this](SpriteRenderer& hole) {
         Destroy(&hole);
         Hole({-1.0f, 0.0f, -1.0f}, 1.0f);
         engine_->Step(0.016);
         return Places{{-1.0f, -1.0f}};
       }},
      {"a far sprite replaced by one in the view, maybe in its memory",
       [this](SpriteRenderer& hole) {
         Destroy(&hole.gameObject());
         SpriteRenderer* far = Hole({30.0f, 0.0f, 30.0f}, 1.0f);
         engine_->Step(0.016);
         (void)At(0.0f, 0.0f);
         Destroy(far);
         engine_->Step(0.016);
         Hole({-1.0f, 0.0f, -1.0f}, 1.0f);
         return Places{{-1.0f, -1.0f}};
       }},
      {"the drawn sprite removed, another layer's added in its place",
       [this](SpriteRenderer& hole) {
         Destroy(&hole);
         Hole({1.0f, 0.0f, 1.0f}, 1.0f, 3);
         engine_->Step(0.016);
         return Places{};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteRenderer* hole = Hole({1.0f, 0.0f, 1.0f}, 1.0f);
    ASSERT_EQ(At(1.0f, 1.0f), 255);
    ASSERT_EQ(secondAt(1.0f, 1.0f), 255);
    const Places drawn = c.change(*hole);
    for (const glm::vec2 p : {glm::vec2{1.0f, 1.0f}, glm::vec2{-1.0f, -1.0f}}) {
      const std::uint8_t expected = std::find(drawn.begin(), drawn.end(), p) != drawn.end() ? 255 : 0;
      EXPECT_EQ(At(p.x, p.y), expected) << p.x << "," << p.y;
      EXPECT_EQ(secondAt(p.x, p.y), expected) << "second camera " << p.x << "," << p.y;
    }
    // An empty view again for the next case.
    for (SpriteRenderer* s : engine_->FindObjectsOfType<SpriteRenderer>(true)) Destroy(&s->gameObject());
    engine_->Step(0.016);
    ASSERT_EQ(At(1.0f, 1.0f), 0);
    ASSERT_EQ(At(-1.0f, -1.0f), 0);
  }
}

// The camera keeps where each sprite in the visibility grid lies; every change that moves a
// sprite's ground rectangle in or out of the view between two renders shows in the second. The
// sprites start far from the view, or in it, so a kept place that missed the change would draw the
// wrong picture.
TEST_F(TextureCameraTest, AKeptPlaceFollowsEachChangeOfTheSpriteOrItsParents) {
  Visibility::Attach(*engine_);
  struct Case {
    const char* name;
    glm::vec3 at;  // the sprite's place before the change
    std::function<void(SpriteRenderer&)> change;
    bool drawnAfter;
  };
  const auto parentAt = [this](SpriteRenderer& s, glm::vec3 at) {
    GameObject* parent = engine_->CreateObject("Parent");
    parent->transform().SetPosition(at);
    s.gameObject().SetParent(parent, true);
    return parent;
  };
  const std::vector<Case> cases = {
      {"moved into the view",
       {30.0f, 0.0f, 30.0f},
       [](SpriteRenderer& s) {
         s.transform().SetPosition({1, 0, 1});
       },
       true},
      {"moved out of the view",
       {1.0f, 0.0f, 1.0f},
       [](SpriteRenderer& s) {
         s.transform().SetPosition({30, 0, 30});
       },
       false},
      {"its parent moved it into the view",
       {30.0f, 0.0f, 30.0f},
       [&](SpriteRenderer& s) {
         parentAt(s, {30, 0, 30})->transform().SetPosition({1, 0, 1});
       },
       true},
      {"put under a parent in the view",
       {30.0f, 0.0f, 30.0f},
       [this](SpriteRenderer& s) {
         GameObject* parent = engine_->CreateObject("Parent");
         parent->transform().SetPosition({1, 0, 1});
         s.transform().SetLocalPosition({0, 0, 0});
         s.gameObject().SetParent(parent, false);
       },
       true},
      {"scaled to reach the view",
       {10.0f, 0.0f, 1.0f},
       [](SpriteRenderer& s) {
         s.transform().SetLocalScale({20, 1, 20});
       },
       true},
      {"its parent scaled it to reach the view",
       {10.0f, 0.0f, 1.0f},
       [&](SpriteRenderer& s) {
         parentAt(s, {10, 0, 1})->transform().SetLocalScale({20, 1, 20});
       },
       true},
      {"resized to reach the view",
       {10.0f, 0.0f, 1.0f},
       [](SpriteRenderer& s) {
         s.SetSize({20, 20});
       },
       true},
      {"offset into the view",
       {30.0f, 0.0f, 30.0f},
       [](SpriteRenderer& s) {
         s.SetGroundOffset({-29, -29});
       },
       true},
      {"offset out of the view",
       {1.0f, 0.0f, 1.0f},
       [](SpriteRenderer& s) {
         s.SetGroundOffset({29, 29});
       },
       false},
      {"made clear", {1.0f, 0.0f, 1.0f}, [](SpriteRenderer& s) { s.color.w = 0.0f; }, false},
      {"disabled", {1.0f, 0.0f, 1.0f}, [](SpriteRenderer& s) { s.SetEnabled(false); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteRenderer* hole = Hole(c.at, 1.0f);
    const Handle<GameObject> o(&hole->gameObject());
    ASSERT_EQ(At(1.0f, 1.0f), glm::length(c.at - glm::vec3{1, 0, 1}) < 0.1f ? 255 : 0);
    c.change(*hole);
    EXPECT_EQ(At(1.0f, 1.0f), c.drawnAfter ? 255 : 0);
    // An empty view again for the next case.
    GameObject* root = o.Get();
    while (root->Parent()) root = root->Parent();
    Destroy(root);
    engine_->Step(0.016);
    ASSERT_EQ(At(1.0f, 1.0f), 0);
  }
}

// Without the visibility grid the sprites no longer tell of their moves: one moved into the view
// after the grid went is still drawn where it is now.
TEST_F(TextureCameraTest, ASpriteMovedAfterTheVisibilityGridWentIsDrawnWhereItIs) {
  Visibility::Attach(*engine_);
  SpriteRenderer* hole = Hole({30.0f, 0.0f, 30.0f}, 1.0f);
  ASSERT_EQ(At(1.0f, 1.0f), 0);
  Visibility::Detach(*engine_);
  hole->transform().SetPosition({1.0f, 0.0f, 1.0f});
  EXPECT_EQ(At(1.0f, 1.0f), 255);
}

// A sprite that comes back (enabled, its parent active again, its alpha raised) is drawn at once.
TEST_F(TextureCameraTest, ASpriteBackOnIsDrawnByTheNextRender) {
  GameObject* parent = engine_->CreateObject("Parent");
  SpriteRenderer* off = Hole({1.0f, 0.0f, 1.0f}, 1.0f);
  off->SetEnabled(false);
  SpriteRenderer* under = Hole({-1.0f, 0.0f, 1.0f}, 1.0f);
  under->gameObject().SetParent(parent, true);
  parent->SetActive(false);
  SpriteRenderer* clear = Hole({1.0f, 0.0f, -1.0f}, 1.0f);
  clear->color.w = 0.0f;
  ASSERT_EQ(At(1.0f, 1.0f), 0);
  ASSERT_EQ(At(-1.0f, 1.0f), 0);
  ASSERT_EQ(At(1.0f, -1.0f), 0);
  off->SetEnabled(true);
  parent->SetActive(true);
  clear->color.w = 0.5f;
  EXPECT_EQ(At(1.0f, 1.0f), 255);
  EXPECT_EQ(At(-1.0f, 1.0f), 255);
  EXPECT_EQ(At(1.0f, -1.0f), 128);
}

// The plain walk over every sprite of the drawn layers, as the picture must come out.
std::vector<std::uint8_t> PlainWalk(const Engine& engine, const TextureCamera& camera, int w, int h) {
  std::vector<std::uint8_t> alpha(static_cast<std::size_t>(w * h), 0);
  const float size = camera.orthographicSize;
  const glm::vec3 p = camera.transform().Position();
  const float left = p.x - size, bottom = p.z - size;
  const float pxW = 2.0f * size / static_cast<float>(w), pxH = 2.0f * size / static_cast<float>(h);
  for (SpriteRenderer* s : engine.FindObjectsOfType<SpriteRenderer>(true)) {
    const GameObject& o = s->gameObject();
    if ((camera.cullingMask & Layers::Mask(o.Layer())) == 0) continue;
    if (!s->Enabled() || o.IsDestroyPending() || !o.ActiveInHierarchy()) continue;
    glm::vec2 mn, mx;
    s->GroundBounds(mn, mx);
    if (mx.x <= left || mn.x >= p.x + size || mx.y <= bottom || mn.y >= p.z + size) continue;
    const float cx = (mn.x + mx.x) * 0.5f, cz = (mn.y + mx.y) * 0.5f;
    const float rx = (mx.x - mn.x) * 0.5f, rz = (mx.y - mn.y) * 0.5f;
    if (rx <= 0.0f || rz <= 0.0f) continue;
    const auto value = static_cast<std::uint8_t>(std::lround(std::clamp(s->color.w, 0.0f, 1.0f) * 255.0f));
    const int x0 = static_cast<int>(std::floor((mn.x - left) / pxW));
    const int x1 = static_cast<int>(std::floor((mx.x - left) / pxW));
    const int y0 = static_cast<int>(std::floor((mn.y - bottom) / pxH));
    const int y1 = static_cast<int>(std::floor((mx.y - bottom) / pxH));
    for (int y = std::max(0, y0); y <= std::min(h - 1, y1); ++y)
      for (int x = std::max(0, x0); x <= std::min(w - 1, x1); ++x) {
        const float dz = (bottom + (static_cast<float>(y) + 0.5f) * pxH - cz) / rz;
        const float dx = (left + (static_cast<float>(x) + 0.5f) * pxW - cx) / rx;
        std::uint8_t& texel = alpha[static_cast<std::size_t>(y * w + x)];
        if (dx * dx + dz * dz <= 1.0f) texel = std::max(texel, value);
      }
  }
  return alpha;
}

// Random changes of every kind the kept places must follow, several tile cameras over a field of
// sprites a few times their view, the sprites outside a visibility grid, then in one (its pass
// running between some renders), then out again as it goes, and in a new one: each render comes
// out as the plain walk over every sprite draws it, texel for texel.
TEST_F(TextureCameraTest, RendersMatchThePlainWalkOverRandomChanges) {
  CreateMainCamera(10.0f);
  std::vector<TextureCamera*> cameras = {camera_};
  std::vector<std::shared_ptr<RenderTexture>> textures = {texture_};
  for (int i = 0; i < 3; ++i) {
    GameObject* o = engine_->CreateObject("TileCamera");
    o->transform().SetPosition({-6.0f + 5.0f * static_cast<float>(i), 0.0f, 3.0f - 2.5f * static_cast<float>(i)});
    auto* camera = o->AddComponent<TextureCamera>();
    camera->orthographicSize = 2.5f + static_cast<float>(i);
    camera->cullingMask = Layers::Mask(8);
    textures.push_back(std::make_shared<RenderTexture>(32, 32));
    camera->SetTargetTexture(textures.back());
    cameras.push_back(camera);
  }
  std::mt19937 random(20261231u);
  const auto uniform = [&random](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
  std::vector<Handle<SpriteRenderer>> sprites;
  std::vector<Handle<GameObject>> parents;
  for (int i = 0; i < 4; ++i) {
    GameObject* parent = engine_->CreateObject("Parent");
    parent->transform().SetPosition({uniform(-10, 10), 0.0f, uniform(-10, 10)});
    parents.emplace_back(parent);
  }
  const auto add = [&] {
    SpriteRenderer* s =
        Hole({uniform(-12, 12), 0.0f, uniform(-12, 12)}, uniform(0.2f, 3.0f), random() % 5 == 0 ? 3 : 8);
    if (random() % 3 == 0)
      if (GameObject* parent = parents[random() % parents.size()].Get()) s->gameObject().SetParent(parent, true);
    sprites.emplace_back(s);
  };
  for (int i = 0; i < 60; ++i) add();
  for (int step = 0; step < 400; ++step) {
    SCOPED_TRACE(step);
    if (step == 100 || step == 320) Visibility::Attach(*engine_);
    if (step == 250) Visibility::Detach(*engine_);
    const int changes = 1 + static_cast<int>(random() % 3);
    for (int k = 0; k < changes; ++k) {
      SpriteRenderer* s = sprites[random() % sprites.size()].Get();
      GameObject* parent = parents[random() % parents.size()].Get();
      const unsigned kind = random() % 14;
      if (kind == 13) {
        add();
        continue;
      }
      if (!s) continue;
      switch (kind) {
        case 0:
          s->transform().SetPosition({uniform(-12, 12), 0.0f, uniform(-12, 12)});
          break;
        case 1:
          s->transform().SetLocalScale({uniform(0.1f, 4.0f), 1.0f, uniform(0.1f, 4.0f)});
          break;
        case 2:
          s->SetSize({uniform(0.0f, 3.0f), uniform(0.0f, 3.0f)});
          break;
        case 3:
          s->SetGroundOffset({uniform(-3, 3), uniform(-3, 3)});
          break;
        case 4:
          s->color.w = uniform(-0.2f, 1.2f);
          break;
        case 5:
          s->SetEnabled(!s->Enabled());
          break;
        case 6:
          s->gameObject().SetActive(!s->gameObject().ActiveSelf());
          break;
        case 7:
          s->gameObject().SetLayer(s->gameObject().Layer() == 8 ? 3 : 8);
          break;
        case 8:
          if (parent) parent->transform().SetPosition({uniform(-10, 10), 0.0f, uniform(-10, 10)});
          break;
        case 9:
          if (parent) parent->transform().SetLocalScale({uniform(0.5f, 2.0f), 1.0f, uniform(0.5f, 2.0f)});
          break;
        case 10:
          if (parent) parent->SetActive(!parent->ActiveSelf());
          break;
        case 11:
          s->gameObject().SetParent(random() % 2 ? parent : nullptr, random() % 2 == 0);
          break;
        case 12:
          if (random() % 2)
            Destroy(s);
          else
            Destroy(&s->gameObject());
          break;
        default:
          break;
      }
    }
    if (random() % 4 == 0) engine_->Step(0.016);
    for (std::size_t c = 0; c < cameras.size(); ++c) {
      SCOPED_TRACE(c);
      textures[c]->Refresh();
      const std::vector<std::uint8_t> expected =
          PlainWalk(*engine_, *cameras[c], textures[c]->width(), textures[c]->height());
      // Read without a writable view, which would widen the drawn rectangle to the whole picture.
      const RenderTexture& texture = *textures[c];
      ASSERT_TRUE(texture.Pixels() == expected);
      // Every raised texel lies inside the drawn rectangle, which lies inside the picture.
      const RectInt drawn = texture.DrawnRect();
      ASSERT_GE(drawn.x, 0);
      ASSERT_GE(drawn.y, 0);
      ASSERT_LE(drawn.x + drawn.width, texture.width());
      ASSERT_LE(drawn.y + drawn.height, texture.height());
      for (int y = 0; y < texture.height(); ++y)
        for (int x = 0; x < texture.width(); ++x) {
          const bool inside = x >= drawn.x && x < drawn.x + drawn.width && y >= drawn.y && y < drawn.y + drawn.height;
          ASSERT_TRUE(inside || expected[static_cast<std::size_t>(y * texture.width() + x)] == 0) << x << "," << y;
        }
    }
  }
}

}  // namespace
}  // namespace thornveil::engine
