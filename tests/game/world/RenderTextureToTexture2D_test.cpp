/*
 * Checks how a fog tile gathers uncovered land into a mask, keeps it, saves it and answers
 * questions about the ground. A test builds a tile whose camera draws hole sprites into a 64 x 64
 * picture, causes a read-back through a worker, the world's start, a reveal or a debug reset, and
 * then looks at the texels of lastTex2D. Read-backs add to the mask and a reset clears it. Tiles
 * reach their saved masks through the static save pointer, which the fixture sets before any tile
 * exists.
 */
#include "game/world/RenderTextureToTexture2D.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/physics/Collider.hpp"
#include "engine/render/TextureCamera.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/world/Fog_Of_War_Inventory.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using engine::GameObject;

// The hole sprites and the tile camera's culling mask must agree on this layer, or a hole would
// not be drawn and the mask would stay at 0.
constexpr int HOLE_LAYER = 9;

// A tile over x -2..2, z -2..2 (one pixel is 1/16 unit) whose camera draws HOLE_LAYER.
class FogTileTest : public testing::EngineTest {
 protected:
  FogTileTest() {
    // World data comes first, so that a tile reaching for its record through the static pointer
    // finds one.
    save_.InitializeWorldData(save_.currentWorld, 0);
    SaveStatic::SetSave(&save_);
  }
  // save_ is destroyed before the base class and its engine_, so the pointer to it has to be
  // cleared first.
  ~FogTileTest() override { SaveStatic::SetSave(nullptr); }

  RenderTextureToTexture2D* Tile(glm::vec3 at = {0, 0, 0}) {
    GameObject* o = engine_->CreateObject("Fog");
    o->transform().SetPosition(at);
    GameObject* cam = engine_->CreateObject("TileCamera", o);
    auto* camera = cam->AddComponent<engine::TextureCamera>();
    // Half the height of the view: 2 covers 4 units, and 64 pixels over 4 units give the 16 per
    // unit that Mask() counts with.
    camera->orthographicSize = 2.0f;
    camera->cullingMask = engine::Layers::Mask(HOLE_LAYER);
    // One texture shared by both sides: the camera draws into it and the tile reads it back.
    auto texture = std::make_shared<engine::RenderTexture>(64, 64);
    camera->SetTargetTexture(texture);
    auto* shown = o->AddComponent<engine::SpriteRenderer>();
    auto* mask = o->AddComponent<engine::SpriteMask>();
    auto* tile = o->AddComponent<RenderTextureToTexture2D>();
    tile->spriteRenderer = shown;
    tile->spriteMask = mask;
    tile->renderTexture = texture;
    tile->objCamera = cam;
    // Puts the tile to sleep, so read-backs come from what a test does and not from the setup.
    tile->SetActiveThisFog(false);
    return tile;
  }
  // One unit square, so a hole at (1, 1) leaves the other points the tests look at, such as (-1,
  // -1), covered.
  engine::SpriteRenderer* Hole(glm::vec3 at) {
    GameObject* o = engine_->CreateObject("Hole");
    o->SetLayer(HOLE_LAYER);
    o->transform().SetPosition(at);
    return o->AddComponent<engine::SpriteRenderer>("hole", glm::vec2{1.0f, 1.0f});
  }
  // The tests hand the returned collider to OnTriggerEnter and OnTriggerExit themselves, so
  // entering does not depend on where the worker stands.
  engine::Collider* Worker(const char* name = "Worker") {
    GameObject* o = engine_->CreateObject(name);
    o->SetTag("Worker");
    return o->AddComponent<engine::SphereCollider>(0.3f);
  }
  // Turns a ground point into a texel for a tile at the origin: (1, 1) gives 48, 48 and (-1, -1)
  // gives 16, 16. Points must lie from -2 to just under 2, since 2 would give 64, one past the
  // last texel. Returns -1 when there is no mask yet, which differs from both covered (0) and
  // uncovered (255).
  static int Mask(RenderTextureToTexture2D* tile, float x, float z) {
    if (!tile->lastTex2D) return -1;
    return tile->lastTex2D->GetPixel(static_cast<int>((x + 2.0f) * 16.0f), static_cast<int>((z + 2.0f) * 16.0f));
  }
  // The index -1 has to lead to the current world here, the one world the constructor initialised;
  // the result is not checked for null.
  Fog_Of_War_Inventory& Record() { return save_.GetWorldData(-1)->fog_Of_War_Inventory; }

  Save save_;
};

// Truncation differs from floor for negatives: -0.5 gives 0 and -1.2 gives -1. Saved masks are
// looked up by this text, so a changed rule could leave existing masks unfound.
TEST(FogTileKey, TruncatesEachCoordinateTowardZero) {
  struct Case {
    glm::vec3 at;
    const char* key;
  };
  const Case cases[] = {{{-0.5f, 0.0f, 3.9f}, "FOW_0_0_3"},
                        {{-1.2f, 0.0f, -7.0f}, "FOW_-1_0_-7"},
                        {{12.9f, 0.0f, -36.4f}, "FOW_12_0_-36"}};
  for (const Case& c : cases) EXPECT_EQ(RenderTextureToTexture2D::KeyOf(c.at), c.key);
}

TEST_F(FogTileTest, UncoveredLandStaysAfterTheRevealerLeavesAndAfterSaveAndLoad) {
  RenderTextureToTexture2D* tile = Tile();
  engine::SpriteRenderer* hole = Hole({1.0f, 0.0f, 1.0f});
  StepFrames(1);
  // The first worker to enter causes a read-back at once, so the mask can be checked without
  // stepping a frame.
  tile->OnTriggerEnter(*Worker());
  ASSERT_EQ(Mask(tile, 1.0f, 1.0f), 255);
  hole->transform().SetPosition({-1.0f, 0.0f, -1.0f});
  // Read-backs come once per second of game time, so 1.1 seconds include one with the hole at its
  // new place.
  StepSeconds(1.1);
  EXPECT_EQ(Mask(tile, 1.0f, 1.0f), 255);
  EXPECT_EQ(Mask(tile, -1.0f, -1.0f), 255);
  EXPECT_EQ(Mask(tile, 1.0f, -1.0f), 0);

  tile->SaveTexture2D();
  const std::vector<std::uint8_t> pixels = tile->lastTex2D->GetPixels();
  // Copying the save takes the place of writing and loading a file.
  Save reloaded = save_;
  // Tile and hole both go, so what the next tile shows can come from the saved record alone.
  engine::Destroy(&tile->gameObject());
  engine::Destroy(&hole->gameObject());
  StepFrames(1);
  SaveStatic::SetSave(&reloaded);
  RenderTextureToTexture2D* again = Tile();
  StepFrames(1);
  // The tile takes its starting mask at this event, either from the record or from a first
  // picture.
  Scene_Events::onWorldInit.Raise();
  ASSERT_TRUE(again->lastTex2D);
  EXPECT_EQ(again->lastTex2D->GetPixels(), pixels);
  // reloaded is a local about to be destroyed, so the static pointer goes back to the fixture's
  // save.
  SaveStatic::SetSave(&save_);
}

// A place revealed for good after the tiles took their starting masks (a site shown at the world's
// start after its tile, the hotspring's reveal) shows at once in the tiles it touches, though no
// worker walks in to wake them; a tile out of its reach keeps its mask.
TEST_F(FogTileTest, APlaceRevealedWhileItsTileSleepsShowsAtOnce) {
  RenderTextureToTexture2D* tile = Tile();
  // Covers x 6 to 10, well away from the half unit revealed around (1, 1) below.
  RenderTextureToTexture2D* far = Tile({8.0f, 0.0f, 0.0f});
  StepFrames(1);
  Scene_Events::onWorldInit.Raise();
  ASSERT_EQ(Mask(tile, 1.0f, 1.0f), 0);
  // Placed after the starting masks were taken, so neither tile has read it yet.
  Hole({1.0f, 0.0f, 1.0f});
  StepSeconds(2.0);
  ASSERT_EQ(Mask(tile, 1.0f, 1.0f), 0) << "a sleeping tile reads nothing back by itself";
  const std::vector<std::uint8_t> farBefore = far->lastTex2D->GetPixels();
  RenderTextureToTexture2D::UncoverAround({1.0f, 0.0f, 1.0f}, 0.5f);
  EXPECT_EQ(Mask(tile, 1.0f, 1.0f), 255);
  EXPECT_EQ(Mask(tile, -1.0f, -1.0f), 0);
  EXPECT_EQ(far->lastTex2D->GetPixels(), farBefore);
  EXPECT_FALSE(tile->IsUpdatable()) << "the tile sleeps on";
}

TEST_F(FogTileTest, OnlyTheFirstWorkerWakesATileTheCameraAlwaysDoes) {
  RenderTextureToTexture2D* tile = Tile();
  StepFrames(1);
  engine::Collider* first = Worker("First");
  engine::Collider* second = Worker("Second");
  tile->OnTriggerEnter(*first);
  EXPECT_TRUE(tile->IsUpdatable());
  tile->OnTriggerEnter(*second);
  tile->OnTriggerExit(*second);  // never counted: changes nothing
  EXPECT_TRUE(tile->IsUpdatable());
  tile->OnTriggerExit(*first);
  EXPECT_FALSE(tile->IsUpdatable());
  EXPECT_FALSE(tile->objCamera->ActiveSelf());
  // The tile has already had its first worker, so a later one entering does not wake it again.
  tile->OnTriggerEnter(*second);
  EXPECT_FALSE(tile->IsUpdatable());
  tile->OnBecameVisible();
  EXPECT_TRUE(tile->IsUpdatable());
  EXPECT_TRUE(tile->objCamera->ActiveSelf());
  tile->OnBecameInvisible();
  EXPECT_FALSE(tile->IsUpdatable());
}

TEST_F(FogTileTest, ReadBacksFollowGameSpeedAndNeedAWorkerFirst) {
  RenderTextureToTexture2D* tile = Tile();
  StepFrames(1);
  tile->OnBecameVisible();  // seen, but no worker walked in yet
  StepSeconds(3);
  EXPECT_EQ(tile->ReadBackCount(), 0);
  tile->OnTriggerEnter(*Worker());
  ASSERT_EQ(tile->ReadBackCount(), 1);
  Debugger::SetGameSpeed(2.0f);
  StepSeconds(3.01);
  // 3.01 seconds at double speed are 6.02 game seconds, which makes 6 read-backs at one per game
  // second, on top of the one made when the worker entered. The extra 0.01 keeps the sixth from
  // falling on the very edge.
  EXPECT_EQ(tile->ReadBackCount(), 1 + 6);
}

TEST_F(FogTileTest, SavingBeforeAnyReadBackAddsNoEntry) {
  RenderTextureToTexture2D* tile = Tile({4.0f, 0.0f, 4.0f});
  StepFrames(1);
  tile->SaveTexture2D();
  EXPECT_EQ(Record().fowSaveDatas.Count(), 0u);
  // This gives the tile its starting mask, so the same save call now has something to store, under
  // the key made from (4, 0, 4).
  Scene_Events::onWorldInit.Raise();
  tile->SaveTexture2D();
  ASSERT_NE(Record().GetFoWSaveData("FOW_4_0_4"), nullptr);
}

TEST_F(FogTileTest, ABadSavedMaskIsDiscardedWithALogLineAndReplacedAtTheNextSave) {
  std::vector<std::uint8_t> good = [] {
    engine::Texture2D t(64, 64);
    t.SetPixels(std::vector<std::uint8_t>(64 * 64, 255));
    return t.EncodeToPNG();
  }();
  std::vector<std::uint8_t> hugeHeader = {0x89, 'P', 'N', 'G',  '\r', '\n', 0x1a, '\n', 0,    0, 0, 13, 'I', 'H', 'D',
                                          'R',  0,   1,   0x86, 0xa0, 0,    1,    0x86, 0xa0, 8, 4, 0,  0,   0};
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  // The 32 x 32 entry is a complete image that decodes, so the tile must check the size as well as
  // the decoding. The truncated one keeps the first 40 bytes of an image that would have been
  // accepted.
  const Case cases[] = {
      {"32 x 32",
       [] {
         engine::Texture2D t(32, 32);
         t.SetPixels(std::vector<std::uint8_t>(32 * 32, 255));
         return t.EncodeToPNG();
       }()},
      {"truncated", std::vector<std::uint8_t>(good.begin(), good.begin() + 40)},
      {"100000 x 100000", hugeHeader},
      {"not a PNG", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const Case& c : cases) {
    Record().UpdateFoWSaveData("FOW_0_0_0", c.bytes);
    // Cleared for each case, as a line logged by an earlier one would satisfy the check below.
    log_->Clear();
    RenderTextureToTexture2D* tile = Tile();
    StepFrames(1);
    Scene_Events::onWorldInit.Raise();
    EXPECT_TRUE(log_->Contains("FOW_0_0_0: saved mask discarded")) << c.name;
    EXPECT_EQ(Mask(tile, 0.0f, 0.0f), 0) << c.name;  // afresh: the first read-back, no holes
    tile->SaveTexture2D();
    engine::Texture2D back(64, 64);
    // Loading succeeds only if the bad bytes under this key were replaced by a whole image.
    EXPECT_TRUE(back.LoadImage(Record().GetFoWSaveData("FOW_0_0_0")->texture2D)) << c.name;
    engine::Destroy(&tile->gameObject());
    StepFrames(1);
  }
}

TEST_F(FogTileTest, TheDebugResetClearsTheMaskAndWakesTheTile) {
  RenderTextureToTexture2D* tile = Tile();
  engine::SpriteRenderer* hole = Hole({1.0f, 0.0f, 1.0f});
  StepFrames(1);
  tile->OnTriggerEnter(*Worker());
  ASSERT_EQ(Mask(tile, 1.0f, 1.0f), 255);
  // With the hole gone and the worker out, the 255 at (1, 1) is held by the mask alone and the
  // tile is asleep, so the reset has to do both the clearing and the waking.
  engine::Destroy(&hole->gameObject());
  tile->OnTriggerExit(*engine_->Find("Worker")->GetComponent<engine::Collider>());
  StepFrames(1);
  Debugger::onResetFog().Raise();
  EXPECT_EQ(Mask(tile, 1.0f, 1.0f), 0);
  EXPECT_TRUE(tile->IsUpdatable());
  // The sprite mask has to use the very texture that was cleared, or the reset would not show.
  EXPECT_EQ(tile->spriteMask->sprite->texture, tile->lastTex2D);
}

// Holes come, go, move, fade and grow over the tile, its edges and past them, between read-backs
// (a debug reset among them, and reveals while it sleeps): after each, the mask is what the plain
// merge of every picture read so far makes of it, texel for texel. The first picture is the
// starting mask as drawn; each later one sets 255 wherever it is not 0; the reset clears.
TEST_F(FogTileTest, EachReadBackMergesAsThePlainMergeOfEveryPictureRead) {
  // Off the origin, so the view runs from x -1.5 to 2.5 and z -2.25 to 1.75; the two x values are
  // the edges used in the switch below.
  RenderTextureToTexture2D* tile = Tile({0.5f, 0.0f, -0.25f});
  // A fixed seed, so a failing step number can be reached again by running the test again.
  std::mt19937 random(1231u);
  const auto uniform = [&random](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
  std::vector<engine::SpriteRenderer*> holes;
  // Braces evaluate from left to right, so x is drawn before z. The ranges reach past the tile,
  // which leaves some holes partly or wholly outside.
  for (int i = 0; i < 12; ++i) holes.push_back(Hole({uniform(-4, 5), 0.0f, uniform(-4.5f, 4)}));
  StepFrames(1);
  Scene_Events::onWorldInit.Raise();
  ASSERT_TRUE(tile->lastTex2D);
  // A reference and not a copy, so it shows whatever the camera has drawn last.
  const engine::RenderTexture& picture = *tile->renderTexture;
  std::vector<std::uint8_t> expected = picture.Pixels();
  ASSERT_EQ(tile->lastTex2D->GetPixels(), expected);
  for (int step = 0; step < 300; ++step) {
    SCOPED_TRACE(step);
    engine::SpriteRenderer* h = holes[random() % holes.size()];
    switch (random() % 6) {
      case 0:
        h->transform().SetPosition({uniform(-4, 5), 0.0f, uniform(-4.5f, 4)});
        break;
      case 1:  // on an edge of the tile's view
        h->transform().SetPosition({random() % 2 ? -1.5f : 2.5f, 0.0f, uniform(-3, 2)});
        break;
      case 2:
        h->SetSize({uniform(0.0f, 3.0f), uniform(0.0f, 3.0f)});
        break;
      case 3:
        // Goes below 0 and above 1, so out-of-range opacity is covered too.
        h->color.w = uniform(-0.2f, 1.2f);
        break;
      case 4:
        h->SetEnabled(!h->Enabled());
        break;
      default:
        break;
    }
    // Of the ten values, 0 resets, 1 to 3 read back directly, and 4 to 9 go through a reveal.
    const unsigned how = random() % 10;
    if (how == 0) {
      tile->ReadBackAndMerge(true);
      std::fill(expected.begin(), expected.end(), std::uint8_t{0});
    } else {
      if (how < 4) {
        tile->ReadBackAndMerge(false);
      } else {
        // A reveal near or far from the sleeping tile: it reads back only within reach.
        const int before = tile->ReadBackCount();
        RenderTextureToTexture2D::UncoverAround({uniform(-6, 7), 0.0f, uniform(-6, 6)}, 0.5f);
        // An unchanged count means the reveal was out of reach. The mask must then be untouched,
        // and the picture must not be merged into the expected one, since the tile did not read
        // it.
        if (tile->ReadBackCount() == before) {
          ASSERT_EQ(tile->lastTex2D->GetPixels(), expected);
          continue;
        }
      }
      for (std::size_t i = 0; i < expected.size(); ++i)
        if (picture.Pixels()[i] > 0) expected[i] = 255;
    }
    ASSERT_EQ(tile->lastTex2D->GetPixels(), expected);
  }
}

// A tile moved, or under a parent moved, is asked about where it lies now.
TEST_F(FogTileTest, AMovedTileIsUncoveredWhereItLiesNow) {
  RenderTextureToTexture2D* tile = Tile();
  GameObject* parent = engine_->CreateObject("Map");
  tile->gameObject().SetParent(parent, true);
  StepFrames(1);
  Scene_Events::onWorldInit.Raise();
  ASSERT_FALSE(RenderTextureToTexture2D::IsGroundUncovered({1.0f, 0.0f, 1.0f}));
  // The tile now covers x 8 to 12, so (1, 1) lies outside it and must count as covered.
  tile->transform().SetPosition({10.0f, 0.0f, 0.0f});
  Hole({11.0f, 0.0f, 1.0f});
  RenderTextureToTexture2D::UncoverAround({11.0f, 0.0f, 1.0f}, 0.5f);
  EXPECT_TRUE(RenderTextureToTexture2D::IsGroundUncovered({11.0f, 0.0f, 1.0f}));
  EXPECT_FALSE(RenderTextureToTexture2D::IsGroundUncovered({1.0f, 0.0f, 1.0f}));
  // Only the parent moves. The tile ends at (10, 0, 20) and covers z 18 to 22, so its old ground
  // at (11, 1) is no longer answered for.
  parent->transform().SetPosition({0.0f, 0.0f, 20.0f});
  Hole({11.0f, 0.0f, 19.0f});
  RenderTextureToTexture2D::UncoverAround({11.0f, 0.0f, 19.0f}, 0.5f);
  EXPECT_TRUE(RenderTextureToTexture2D::IsGroundUncovered({11.0f, 0.0f, 19.0f}));
  EXPECT_FALSE(RenderTextureToTexture2D::IsGroundUncovered({11.0f, 0.0f, 1.0f}));
}

// The tile reads its mask through the camera on its camera object as it is now: removed, none;
// replaced by one of a wider view, the mask spreads over that view.
TEST_F(FogTileTest, TheMaskIsReadThroughTheCameraTheTileHasNow) {
  RenderTextureToTexture2D* tile = Tile();
  Hole({1.0f, 0.0f, 1.0f});
  StepFrames(1);
  Scene_Events::onWorldInit.Raise();
  ASSERT_TRUE(RenderTextureToTexture2D::IsGroundUncovered({1.0f, 0.0f, 1.0f}));
  // The mask itself is left alone; without a camera there is no view to place it on the ground, so
  // the same point stops counting as uncovered.
  engine::Destroy(tile->objCamera->GetComponent<engine::TextureCamera>());
  StepFrames(1);
  EXPECT_FALSE(RenderTextureToTexture2D::IsGroundUncovered({1.0f, 0.0f, 1.0f}));
  auto* wider = tile->objCamera->AddComponent<engine::TextureCamera>();
  // 64 texels now span 8 units, 8 per unit. The texel uncovered at (1, 1), number 48 on both axes,
  // moves to 48 / 8 - 4 = 2, which is why (2, 2) is uncovered with no new read-back.
  wider->orthographicSize = 4.0f;
  EXPECT_TRUE(RenderTextureToTexture2D::IsGroundUncovered({2.0f, 0.0f, 2.0f}));
  EXPECT_FALSE(RenderTextureToTexture2D::IsGroundUncovered({1.0f, 0.0f, 1.0f}));
}

}  // namespace
}  // namespace thornveil
