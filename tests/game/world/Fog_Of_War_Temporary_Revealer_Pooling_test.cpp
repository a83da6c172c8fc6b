/*
 * Runs the pooled revealers against a real fog tile: a walker gets a revealer, its holes are drawn
 * by the tile's camera, and the result is read back as mask pixels. The fixture builds the pool
 * and one tile, then puts the tile to sleep. A revealer entering the tile's trigger must wake it,
 * and the tile must sleep again once the walker has left, keeping what was uncovered. The second
 * test follows a revealer out of the pool, back and out again.
 */
#include "game/world/Fog_Of_War_Temporary_Revealer_Pooling.hpp"

#include <gtest/gtest.h>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/TextureCamera.hpp"
#include "game/data/Game_Layers.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/world/Fog_Of_War_Temporary_Revealer_Container.hpp"
#include "game/world/Fog_Of_War_Temporary_Revealer_Ultilities.hpp"
#include "game/world/RenderTextureToTexture2D.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using engine::GameObject;

// One sleeping tile over x and z -4..4 (eight mask pixels to a unit) with the trigger and
// camera the world builder gives a tile, and a pool of the game's revealers.
class PooledRevealerTest : public testing::EngineTest {
 protected:
  PooledRevealerTest() {
    // Physics and the template library outlive a single test, so both are put back in the
    // destructor.
    engine::Physics::Attach(*engine_);
    engine::TemplateLibrary::Reset();
    save_.InitializeWorldData(save_.currentWorld, 0);
    SaveStatic::SetSave(&save_);
    Fog_Of_War_Temporary_Revealer_Pooling::Build(nullptr);
    // The tile stays inactive until its camera, texture and renderers are set, so it does not
    // start half wired.
    GameObject* o = engine_->CreateObject("Fog", nullptr, false);
    GameObject* cam = engine_->CreateObject("TileCamera", o, false);
    auto* camera = cam->AddComponent<engine::TextureCamera>();
    camera->orthographicSize = 4.0f;
    camera->cullingMask = engine::Layers::Mask(Game_Layers::FOG_HOLE);
    // The camera's size of 4 covers 8 units, so 64 pixels give 8 to a unit.
    auto texture = std::make_shared<engine::RenderTexture>(64, 64);
    camera->SetTargetTexture(texture);
    o->AddComponent<engine::BoxCollider>(glm::vec3(8.0f, 2.0f, 8.0f))->SetTrigger(true);
    tile_ = o->AddComponent<RenderTextureToTexture2D>();
    tile_->spriteRenderer = o->AddComponent<engine::SpriteRenderer>();
    tile_->spriteMask = o->AddComponent<engine::SpriteMask>();
    tile_->renderTexture = texture;
    tile_->objCamera = cam;
    o->SetActive(true);
    tile_->SetActiveThisFog(false);
  }
  ~PooledRevealerTest() override {
    SaveStatic::SetSave(nullptr);
    engine::Physics::Detach(*engine_);
    engine::TemplateLibrary::Reset();
  }
  // Reads the mask at a ground point: x 0 falls on pixel 32 and z 1 on pixel 40. -1 means that the
  // tile has no mask yet, which cannot be mistaken for the covered value 0.
  int Mask(float x, float z) const {
    if (!tile_->lastTex2D) return -1;
    return tile_->lastTex2D->GetPixel(static_cast<int>((x + 4.0f) * 8.0f), static_cast<int>((z + 4.0f) * 8.0f));
  }

  Save save_;
  RenderTextureToTexture2D* tile_ = nullptr;
};

TEST_F(PooledRevealerTest, ANewWorkersRevealerWakesTheTileItWalksIntoAndLeavesATrail) {
  GameObject* walker = engine_->CreateObject("Walker");
  // The walker starts 16 units outside the tile's edge at -4, far beyond the reach of a trigger
  // one unit across.
  walker->transform().SetPosition({-20.0f, 0.0f, 0.0f});
  // Scale 20: holes and trigger one unit across.
  Fog_Of_War_Temporary_Revealer_Ultilities::TurnOn(walker, true, 20.0f, false);
  StepSeconds(1.5);
  EXPECT_FALSE(tile_->IsUpdatable()) << "still outside the tile";

  for (float x = -3.0f; x <= 3.01f; x += 1.0f) {
    walker->transform().SetPosition({x, 0.0f, 1.0f});
    StepSeconds(1.05);
  }
  EXPECT_TRUE(tile_->IsUpdatable());
  for (float x : {-1.0f, 0.0f, 1.0f, 2.0f, 3.0f}) EXPECT_EQ(Mask(x, 1.0f), 255) << "trail at x " << x;
  // This point is 3 units from the walked line at z 1, so holes one unit across cannot touch it.
  EXPECT_EQ(Mask(0.0f, -2.0f), 0) << "off the path";

  walker->transform().SetPosition({20.0f, 0.0f, 0.0f});
  StepSeconds(2.0);
  EXPECT_FALSE(tile_->IsUpdatable()) << "the walker left";
  // The mask is read from the tile's last texture, which has to survive the tile going back to
  // sleep.
  EXPECT_EQ(Mask(2.0f, 1.0f), 255) << "the trail stays";
}

TEST_F(PooledRevealerTest, TheRevealersHolesAreOnTheFogHoleLayerAndGoBackToThePool) {
  GameObject* walker = engine_->CreateObject("Walker");
  Fog_Of_War_Temporary_Revealer_Ultilities::TurnOn(walker, true, 100.0f, false);
  auto* container = walker->GetComponent<Fog_Of_War_Temporary_Revealer_Container>();
  ASSERT_NE(container, nullptr);
  // The pointer is kept to compare identities later; it stays usable because returning to the pool
  // does not destroy the object.
  GameObject* revealer = container->TemporaryFogRevealer.Get();
  ASSERT_NE(revealer, nullptr);
  auto holes = revealer->GetComponentsInChildren<engine::SpriteRenderer>(true);
  ASSERT_EQ(holes.size(), static_cast<std::size_t>(Fog_Of_War_Temporary_Revealer_Pooling::HOLE_COUNT));
  for (engine::SpriteRenderer* hole : holes) {
    EXPECT_EQ(hole->gameObject().Layer(), Game_Layers::FOG_HOLE);
    glm::vec2 mn, mx;
    StepFrames(1);
    hole->GroundBounds(mn, mx);
    // Width follows the scale: 20 gives one unit in the test above, so 100 gives 5.
    EXPECT_NEAR(mx.x - mn.x, 5.0f, 1e-4f) << "a worker's hole at scale 100";
  }
  container->ReturnToPool();
  GameObject* other = engine_->CreateObject("Other");
  Fog_Of_War_Temporary_Revealer_Ultilities::TurnOn(other, true, 100.0f, false);
  EXPECT_EQ(other->GetComponent<Fog_Of_War_Temporary_Revealer_Container>()->TemporaryFogRevealer.Get(), revealer)
      << "the returned revealer is handed out again";
}

}  // namespace
}  // namespace thornveil
