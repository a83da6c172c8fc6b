/*
 * Builds worlds through World_Scene_Builder and checks what then stands in the scene: fog tiles,
 * fog objects, backdrop and portal. The fixture loads a database and a five-zone world into
 * world_. Tests that call Build pass in that copy, changed where they need it, while those that
 * call BuildFromFile let the builder read a file by itself. After a build, a test steps frames or
 * raises the start events, then reveals things by calling trigger handlers directly or through the
 * physics pass. The fog-laid-out flag, the file override and the current save are static, so they
 * are shared beyond a single fixture object.
 */
#include "game/scenes/World_Scene_Builder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/nav/NavMesh.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "game/data/DataTemplates.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/KingFarAway.hpp"
#include "game/scenes/Site_Templates.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "game/world/Fog_Of_War_Revealer.hpp"
#include "game/world/Fog_Of_War_Temporary_Revealer_Pooling.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Templates.hpp"
#include "game/world/Portal.hpp"
#include "game/world/Portal_Entrance.hpp"
#include "game/world/Portal_Tap.hpp"
#include "game/world/RenderTextureToTexture2D.hpp"
#include "game/world/World_Controller.hpp"
#include "game/world/World_File_Check.hpp"
#include "game/world/World_File_Loader.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;

const fs::path FIVE_ZONES = fs::path(TEST_SOURCE_ROOT) / "tests/game/world/fixtures/five_zones.json";
// The world fixture comes from the source tree, but the database is read from a data directory in
// the parent of TEST_BIN_DIR, so it has to be there before these tests run.
const fs::path DATA = fs::path(TEST_BIN_DIR).parent_path() / "data";

// GoogleTest makes a new fixture object for each test, so a test may overwrite fog, nodes or sites
// in world_ without touching what the next one loads.
class WorldFogTest : public testing::EngineTest {
 protected:
  WorldFogTest() {
    DataTemplates::RegisterPlaceholders();
    Object_Resources_Templates::RegisterTemplates();
    std::string error;
    db_ = Game_Database::LoadFromFile(DATA / "Game_Database.json", error);
    // Fatal assertions return from the function and can't be used in a constructor, so a failed
    // load is reported here with the loader's message and the test body still runs.
    EXPECT_TRUE(db_) << error;
    EXPECT_TRUE(World_File_Loader::Load(FIVE_ZONES, db_.get(), world_, error)) << error;
  }
  ~WorldFogTest() override {
    // The game reads the save through a static that was handed a bare pointer into save_. This
    // body runs before the members are destroyed, so the static is cleared while the save still
    // exists. Tests that didn't call UseWorld0Save leave the static alone.
    if (save_) SaveStatic::SetSave(nullptr);
  }
  // A started holder and a world-0 save of the test's own that the game reads.
  Save& UseWorld0Save() {
    engine::GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    // The holder gets its frame to start before the save is made and handed to the game.
    StepFrames(1);
    save_ = std::make_unique<Save>();
    save_->InitializeWorldData(0, 0);
    SaveStatic::SetSave(save_.get());
    return *save_;
  }
  // Members are destroyed in reverse order, so the database, declared first, outlives the world
  // that was loaded against it.
  std::unique_ptr<Game_Database> db_;
  World_File world_;
  std::unique_ptr<Save> save_;
};

// Every object of the scene, parents before children, with its components: what a build made.
void Describe(const engine::GameObject& o, std::string& out) {
  // One line per object: an active "Node" with three components gives "Node+3", an inactive one
  // "Node-3". Positions and field values are left out, so scenes that differ only in those
  // describe alike.
  out += o.Name() + (o.ActiveSelf() ? "+" : "-") + std::to_string(o.Components().size()) + "\n";
  for (const engine::GameObject* c : o.Children()) Describe(*c, out);
}
std::string DescribeScene(const engine::Engine& engine) {
  std::string out;
  // The text follows the order of roots and children, so two scenes match only if their objects
  // also come in the same order.
  for (const engine::GameObject* o : engine.Roots()) Describe(*o, out);
  return out;
}

// The loading screen's slices read the world file and bake its walkable mesh before the build,
// creating nothing; the build that takes them makes the very scene and mesh of a plain build.
TEST_F(WorldFogTest, APreparedBuildMakesTheSameSceneAndMeshAsAPlainOne) {
  // BuildFromFile(0, ...) and Prepare(0, ...) take a world index, not a path; the override makes
  // both use the small fixture world for it.
  World_Scene_Builder::worldFileOverride = FIVE_ZONES.string();
  engine_->RegisterScene(7, "Empty", [](engine::Engine&) {});
  World_Scene_Builder::Built plain = World_Scene_Builder::BuildFromFile(0, db_.get());
  ASSERT_TRUE(plain.mapLoaded);
  ASSERT_NE(engine::nav::NavMesh::Active(), nullptr);
  const std::string plainScene = DescribeScene(*engine_);
  // Copied out now, because the active mesh is gone once the empty scene opens and there would be
  // nothing left to compare with.
  const std::vector<glm::vec3> plainMesh = engine::nav::NavMesh::Active()->WalkableTriangles();
  ASSERT_FALSE(plainMesh.empty());

  // Opening a scene that builds nothing clears away the plain build. Without this the second
  // description would hold both builds, and the check that preparing leaves no active mesh would
  // see the old one.
  engine_->OpenFirstScene(7);
  const std::size_t objects = engine_->ObjectCount();
  std::function<bool()> slice = World_Scene_Builder::Prepare(0, db_.get());
  // Starts at 1 to count the last call, the one that returns true and so skips the increment.
  // Calls returning false, false, true give 3, the least the check below accepts: the work has to
  // be spread over several slices.
  int slices = 1;
  while (!slice()) ++slices;
  EXPECT_GT(slices, 2);
  EXPECT_EQ(engine_->ObjectCount(), objects) << "a preparation creates nothing";
  EXPECT_EQ(engine::nav::NavMesh::Active(), nullptr);
  World_Scene_Builder::Built prepared = World_Scene_Builder::BuildFromFile(0, db_.get());
  ASSERT_TRUE(prepared.mapLoaded);
  EXPECT_EQ(DescribeScene(*engine_), plainScene);
  ASSERT_NE(engine::nav::NavMesh::Active(), nullptr);
  EXPECT_EQ(engine::nav::NavMesh::Active()->WalkableTriangles(), plainMesh);
  // The plain build's objects no longer exist, so only the number of its tiles and its throne
  // position are read from it.
  EXPECT_EQ(prepared.fogTiles.size(), plain.fogTiles.size());
  EXPECT_EQ(prepared.thronePosition, plain.thronePosition);
}

// A preparation for another file than the build reads is not taken: the build reads its own.
TEST_F(WorldFogTest, APreparationOfAnotherFileIsLeftAside) {
  World_Scene_Builder::worldFileOverride = FIVE_ZONES.string();
  std::function<bool()> slice = World_Scene_Builder::Prepare(0, db_.get());
  // Runs the preparation to its end, so a finished result for the fixture file is waiting when the
  // build asks for a different one.
  while (!slice()) {
  }
  const fs::path other = fs::path(TEST_SOURCE_ROOT) / "assets/worlds/world1.json";
  World_Scene_Builder::Built built = World_Scene_Builder::BuildFromFile(other.string(), db_.get());
  ASSERT_TRUE(built.mapLoaded);
  World_File world1;
  std::string error;
  // The expected values come from loading the same file directly. Had the build taken the waiting
  // preparation, its throne and zones would be the fixture's instead.
  ASSERT_TRUE(World_File_Loader::Load(other, db_.get(), world1, error)) << error;
  EXPECT_EQ(built.thronePosition, world1.throne.position);
  EXPECT_EQ(built.zones.size(), world1.zones.size());
}

TEST_F(WorldFogTest, TheGridLaysOneSleepingTilePerCellCoveringItAndKeyedByItsPlace) {
  // Origin, cell size, then the two cell counts: 14 times 14 gives the 196 tiles. The origin is
  // the centre of the first tile, not its corner, so that tile spans -112 to -96 on both axes.
  world_.fog = {{-104.0f, 0.0f, -104.0f}, 16.0f, 14, 14};
  World_Scene_Builder::Built built = World_Scene_Builder::Build(world_, db_.get());
  ASSERT_EQ(built.fogTiles.size(), 196u);
  EXPECT_TRUE(Fog_Of_War_Object_SetActive::isFogLaidOut);
  EXPECT_EQ(built.fogTiles[0]->UID(), "FOW_-104_0_-104");
  // Tiles are stored row by row, the column along x and the row along z. Column 2 lies at -104 + 2
  // * 16 = -72 and row 1 at -104 + 16 = -88.
  EXPECT_EQ(built.fogTiles[14 + 2]->UID(), "FOW_-72_0_-88");  // row 1, column 2
  for (RenderTextureToTexture2D* tile : built.fogTiles) {
    EXPECT_FALSE(tile->IsUpdatable());
    EXPECT_FALSE(tile->objCamera->ActiveSelf());
  }
  StepFrames(1);
  RenderTextureToTexture2D* tile = built.fogTiles[100];
  engine::GameObject* worker = engine::GameObject::Create("Worker");
  worker->SetTag("Worker");
  // Calls the handler directly, with no physics pass. The Worker tag is set beforehand, and the
  // mask texture is there as soon as the call returns.
  tile->OnTriggerEnter(*worker->AddComponent<engine::SphereCollider>(0.3f));
  ASSERT_TRUE(tile->lastTex2D);
  // The sprite has to be exactly one cell wide and deep, or neighbouring tiles would overlap or
  // leave gaps between them.
  const glm::vec2 shown = tile->spriteRenderer->WorldSize();
  EXPECT_FLOAT_EQ(shown.x, 16.0f);
  EXPECT_FLOAT_EQ(shown.y, 16.0f);
}

TEST_F(WorldFogTest, TheThronesClearingIsUncoveredAtWorldStartAndNothingFarAway) {
  world_.fog = {{-104.0f, 0.0f, -104.0f}, 16.0f, 14, 14};
  world_.throne.position = {0.0f, 0.0f, 0.0f};
  world_.throne.radius = 1.5f;
  World_Scene_Builder::Built built = World_Scene_Builder::Build(world_, db_.get());
  StepFrames(1);
  // Raised by hand after one frame, so the tiles have started by the time the event reaches them.
  Scene_Events::onWorldInit.Raise();
  // Tile (6, 6) covers x and z from -16 to 0, four mask pixels to a unit; the throne is its corner.
  auto pixel = [](RenderTextureToTexture2D* tile, float x, float z) {
    // The tile's position is its centre, so adding half a cell (8) measures from its low edge. For
    // the corner tile, centred on -8, x = -1 gives (-1 + 8 + 8) * 4 = pixel 60, and x = -15 gives
    // pixel 4. A value of 255 is uncovered, 0 still fogged.
    const glm::vec3 c = tile->transform().Position();
    return tile->lastTex2D->GetPixel(static_cast<int>((x - c.x + 8.0f) * 4.0f),
                                     static_cast<int>((z - c.z + 8.0f) * 4.0f));
  };
  RenderTextureToTexture2D* corner = built.fogTiles[6 * 14 + 6];
  ASSERT_TRUE(corner->lastTex2D);
  EXPECT_EQ(pixel(corner, -1.0f, -1.0f), 255);
  // This spot is about 3.6 units from the throne, so the clearing reaches well past the throne
  // radius of 1.5.
  EXPECT_EQ(pixel(corner, -3.0f, -2.0f), 255);
  EXPECT_EQ(pixel(corner, -15.0f, -15.0f), 0);
  // Tile (7, 7) is centred on 8 and covers 0 to 16, so it meets the corner tile at the throne. The
  // clearing has to be drawn into each tile it touches, not just one.
  RenderTextureToTexture2D* opposite = built.fogTiles[7 * 14 + 7];
  ASSERT_TRUE(opposite->lastTex2D);
  EXPECT_EQ(pixel(opposite, 1.0f, 1.0f), 255);
  RenderTextureToTexture2D* far = built.fogTiles[0];
  // Even a tile far from the throne has a mask after the world starts; it is simply all zero.
  ASSERT_TRUE(far->lastTex2D);
  const std::vector<std::uint8_t> pixels = far->lastTex2D->GetPixels();
  EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](std::uint8_t p) { return p == 0; }));
}

// Records the name of each object whose collider enters, in order and with repeats, so a test can
// tell both who was met and how many times.
class HeardTriggers : public engine::Component, public engine::TriggerListener {
 public:
  std::vector<std::string> heard;
  void OnTriggerEnter(engine::Collider& other) override { heard.push_back(other.gameObject().Name()); }
};

// Through the frame's own trigger pass: a tile wakes for a worker's revealer and for a temporary
// one, while the triggers resting beneath it (nodes, markers) never meet the tile at all.
TEST_F(WorldFogTest, TilesMeetOnlyRevealersInTheTriggerPass) {
  // These tiles are woken by the frame step's trigger pass and not by a direct call, so physics is
  // attached for this test and detached again at its end.
  engine::Physics::Attach(*engine_);
  world_.fog = {{-104.0f, 0.0f, -104.0f}, 16.0f, 14, 14};
  World_Scene_Builder::Built built = World_Scene_Builder::Build(world_, db_.get());
  RenderTextureToTexture2D* first = built.fogTiles[3 * 14 + 3];
  // Same row, seven columns on: the tiles are centred on x = -56 and x = 56, so each revealer
  // below can wake only its own tile.
  RenderTextureToTexture2D* second = built.fogTiles[3 * 14 + 10];
  engine::GameObject* node = engine::GameObject::Create("Node");
  node->transform().SetPosition(first->transform().Position());
  node->AddComponent<engine::SphereCollider>(1.0f)->SetTrigger(true);
  auto* nodeHeard = node->AddComponent<HeardTriggers>();
  // The node's trigger rests in the first tile's centre during these frames, and the tile has to
  // sleep through it.
  StepFrames(2);
  ASSERT_FALSE(first->IsUpdatable());
  ASSERT_FALSE(second->IsUpdatable());

  engine::GameObject* worker = engine::GameObject::Create("Worker");
  Fog_Of_War_Revealer::Attach(*worker, Fog_Of_War_Revealer::WORKER_HOLE_SIZE,
                              Fog_Of_War_Revealer::WORKER_HOLE_SIZE * 0.5f)
      ->IsRevealable(true);
  worker->transform().SetPosition(first->transform().Position() + glm::vec3(2.0f, 0.0f, 0.0f));
  engine::GameObject* actor = engine::GameObject::Create("Actor");
  Fog_Of_War_Temporary_Revealer_Pooling::BuildRevealer(*actor);
  actor->transform().SetPosition(second->transform().Position());
  StepFrames(3);
  EXPECT_TRUE(first->IsUpdatable());
  EXPECT_TRUE(first->IsEnableNow());
  EXPECT_TRUE(second->IsUpdatable());
  EXPECT_TRUE(second->IsEnableNow());
  // The node hears the worker's revealer beside it, never the tile around it.
  EXPECT_EQ(nodeHeard->heard, std::vector<std::string>{"FogHole"});
  engine::Physics::Detach(*engine_);
}

// A hand-placed node's and a site's fog flags from the world file: a targeted-only node stays
// hidden when a worker walks into it and shows when a feature targets it; a force-hidden site
// shows for nothing; a one-time reveal stays shown; a hole size replaces the kind's own.
TEST_F(WorldFogTest, FogFlagsOfTheWorldFileReachTheObjects) {
  world_.fog = {{-104.0f, 0.0f, -104.0f}, 16.0f, 14, 14};
  ASSERT_GE(world_.nodes.size(), 2u);
  ASSERT_GE(world_.sites.size(), 2u);
  // The fields are the hole size, targeted-only, force-hidden and one-time reveal, in that order.
  // A size of 0 keeps the hole of the object's own kind, as the last checks show.
  world_.nodes[0].fog = {7.0f, true, false, false};
  world_.nodes[1].fog = {0.0f, false, false, true};
  world_.sites[0].fog = {0.0f, false, true, false};
  World_Scene_Builder::Build(world_, db_.get());
  StepFrames(2);
  auto find = [&](const glm::vec3& at) -> Fog_Of_War_Object_SetActive* {
    // Looks an object up by where the file placed it, inactive ones included, since nothing is
    // revealed yet. The small tolerance absorbs float rounding.
    for (auto* f : engine_->FindObjectsOfType<Fog_Of_War_Object_SetActive>(true))
      if (glm::length(f->transform().Position() - at) < 1e-3f) return f;
    return nullptr;
  };
  Fog_Of_War_Object_SetActive* targeted = find(world_.nodes[0].position);
  Fog_Of_War_Object_SetActive* once = find(world_.nodes[1].position);
  Fog_Of_War_Object_SetActive* hidden = find(world_.sites[0].position);
  ASSERT_TRUE(targeted && once && hidden);
  for (auto* f : {targeted, once, hidden}) ASSERT_FALSE(f->IsActived());

  engine::GameObject* worker = engine::GameObject::Create("Worker");
  worker->SetTag("Worker");
  auto* feet = worker->AddComponent<engine::SphereCollider>(0.3f);
  // All three get the same worker's touch, so any difference in the outcome comes from their flags
  // alone.
  for (auto* f : {targeted, once, hidden}) f->OnTriggerEnter(*feet);
  EXPECT_FALSE(targeted->IsActived()) << "a walking worker leaves a targeted-only node hidden";
  EXPECT_TRUE(once->IsActived());
  EXPECT_FALSE(hidden->IsActived()) << "a force-hidden site stays hidden";
  // Asks for the object to be hidden again, which a one-time reveal has to ignore.
  once->SetRendererActive(false, false);
  EXPECT_TRUE(once->IsActived()) << "a one-time reveal keeps it shown";
  targeted->SetRendererActive(true, true);
  EXPECT_TRUE(targeted->IsActived());
  hidden->SetRendererActive(true, true);
  EXPECT_FALSE(hidden->IsActived());

  const glm::vec2 hole = targeted->fog_Of_War_Revealer->spriteRenderer->Size();
  EXPECT_FLOAT_EQ(hole.x, 7.0f);
  EXPECT_FLOAT_EQ(hole.y, 7.0f);
  const glm::vec2 kindHole = once->fog_Of_War_Revealer->spriteRenderer->Size();
  EXPECT_GT(kindHole.x, 0.0f);
  EXPECT_NE(kindHole.x, 7.0f);
}

// A worker reaching the museum uncovers the fog objects within its reach, and nothing farther.
TEST_F(WorldFogTest, TheMuseumUncoversItsSurroundings) {
  world_.fog = {{-104.0f, 0.0f, -104.0f}, 16.0f, 14, 14};
  World_File::Site museum;
  museum.kind = "museum";
  museum.position = {14.0f, 0.0f, -3.0f};
  world_.sites.push_back(museum);
  World_Scene_Builder::Build(world_, db_.get());
  StepFrames(2);
  std::vector<Fog_Of_War_Object_SetActive*> near, far;
  Fog_Of_War_Object_SetActive* atMuseum = nullptr;
  for (auto* f : engine_->FindObjectsOfType<Fog_Of_War_Object_SetActive>(true)) {
    const float d = glm::length(f->transform().Position() - museum.position);
    // The museum's own fog object is set apart from its neighbours. Objects within one unit of the
    // radius go in neither list, so the test doesn't depend on how the exact edge is treated.
    if (d < 1e-3f)
      atMuseum = f;
    else if (d < World_Scene_Builder::MUSEUM_REVEAL_RADIUS - 1.0f)
      near.push_back(f);
    else if (d > World_Scene_Builder::MUSEUM_REVEAL_RADIUS + 1.0f)
      far.push_back(f);
  }
  ASSERT_TRUE(atMuseum);
  ASSERT_GE(near.size(), 3u) << "the two hand-placed trees and the house";
  // An empty list would let the loop over the far objects pass without checking anything.
  ASSERT_FALSE(far.empty());
  for (auto* f : near) ASSERT_FALSE(f->IsActived());

  engine::GameObject* worker = engine::GameObject::Create("Worker");
  worker->SetTag("Worker");
  // Only the museum's object is touched, so whatever else appears was uncovered by the museum and
  // not by the worker.
  atMuseum->OnTriggerEnter(*worker->AddComponent<engine::SphereCollider>(0.3f));
  for (auto* f : near) EXPECT_TRUE(f->IsActived()) << f->gameObject().Name();
  for (auto* f : far) EXPECT_FALSE(f->IsActived()) << f->gameObject().Name();
}

TEST_F(WorldFogTest, AWorldWithoutFogLaysNoTileAndHidesNothing) {
  // Set to the opposite value first, so the false expected below has to be written by the build.
  // The fixture world brings no fog grid, which is why the other tests that need one set it
  // themselves.
  Fog_Of_War_Object_SetActive::isFogLaidOut = true;
  World_Scene_Builder::Built built = World_Scene_Builder::Build(world_, db_.get());
  EXPECT_TRUE(built.fogTiles.empty());
  EXPECT_FALSE(Fog_Of_War_Object_SetActive::isFogLaidOut);
}

// Every shipped world places its backdrop from its file; it starts at the floor scale and grows
// as soon as land is revealed for good farther out.
TEST_F(WorldFogTest, EachWorldsBackdropStandsFromItsFileAndGrowsWithTheFarthestReveal) {
  Save& save = UseWorld0Save();
  for (int w = 0; w < 3; ++w) {
    // All three rounds use one save. Without this reset, the 400 reached in one round would carry
    // over and the next backdrop would not start at its minimum scale.
    save.GetWorldData(-1)->farestDistance = Save::Data::NEW_WORLD_FAREST_DISTANCE;
    const fs::path file = fs::path(TEST_SOURCE_ROOT) / "assets/worlds" / ("world" + std::to_string(w) + ".json");
    World_Scene_Builder::Built built = World_Scene_Builder::BuildFromFile(file.string(), db_.get());
    ASSERT_TRUE(built.mapLoaded) << w;
    engine::GameObject* backdrop = built.map->FindChild("FarAway");
    ASSERT_NE(backdrop, nullptr) << w;
    ASSERT_NE(backdrop->GetComponent<KingFarAway>(), nullptr) << w;
    ASSERT_NE(backdrop->GetComponent<engine::SpriteRenderer>(), nullptr) << w;
    EXPECT_EQ(backdrop->GetComponent<engine::SpriteRenderer>()->spriteKey, "ground/far_away") << w;
    EXPECT_GT(glm::length(backdrop->transform().Position()), 112.0f) << w;
    World_Controller::onZoneSpawnDone().Raise();
    EXPECT_EQ(backdrop->transform().LocalScale(), glm::vec3(KingFarAway::MINIMUM_SCALE)) << w;

    // A spot revealed for good 400 away: factor 80 over the file's scale of 10. Each world's
    // spots stand apart, as the save keeps the reveals of the worlds before.
    const glm::vec3 away[] = {{0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, -1.0f}, {1.0f, 0.0f, 0.0f}};
    engine::GameObject* spot = engine::GameObject::Create("Spot");
    // Each direction is a unit vector along one axis, so the distance is exactly 400 and can be
    // compared without a tolerance.
    spot->transform().SetPosition(away[w] * 400.0f);
    spot->AddComponent<Fog_Of_War_Revealer>()->PermanentReveal();
    EXPECT_EQ(save.GetWorldData(-1)->farestDistance, 400.0f) << w;
    // No frame is stepped after the reveal: the save and the backdrop's scale both change within
    // the PermanentReveal call.
    EXPECT_EQ(backdrop->transform().LocalScale(), glm::vec3(800.0f)) << w;
    // Nearer land changes nothing: the farthest distance only grows.
    engine::GameObject* near = engine::GameObject::Create("Near");
    near->transform().SetPosition(away[w] * 50.0f);
    near->AddComponent<Fog_Of_War_Revealer>()->PermanentReveal();
    EXPECT_EQ(backdrop->transform().LocalScale(), glm::vec3(800.0f)) << w;

    // The controller's object is destroyed separately from the map, and the spots are the test's
    // own. The frame step lets the round finish clearing up before the next world is built.
    engine::Destroy(built.map);
    engine::Destroy(&built.controller->gameObject());
    engine::Destroy(spot);
    engine::Destroy(near);
    StepFrames(1);
  }
}

// Each shipped world builds one portal, to the next world and from the last back to the first:
// its row, an explorer's node saved under its own uid, the node's fog object, the locked look
// shown, and both bubbles waiting hidden under the route the tap router sends to the portal.
TEST_F(WorldFogTest, EachWorldBuildsOnePortalToTheNextWorldOnItsOwnNode) {
  UseWorld0Save();
  for (int w = 0; w < 3; ++w) {
    const fs::path file = fs::path(TEST_SOURCE_ROOT) / "assets/worlds" / ("world" + std::to_string(w) + ".json");
    World_Scene_Builder::Built built = World_Scene_Builder::BuildFromFile(file.string(), db_.get());
    ASSERT_TRUE(built.mapLoaded) << w;
    // The nodes take their rows, and with them their names, as the world starts.
    bool started = false;
    // The subscription is declared after the flag it sets, so it is destroyed first and can't
    // write to a flag that is gone.
    engine::Subscription start = World_Controller::onZoneSpawnDone().Subscribe([&] { started = true; });
    // Starting takes a varying number of frames, so the loop stops at the event. The limit of 600
    // turns a world that doesn't start into a failure instead of an endless loop.
    for (int frame = 0; frame < 600 && !started; ++frame) StepFrames(1);
    ASSERT_TRUE(started) << w;
    const std::vector<Portal*> portals = engine_->FindObjectsOfType<Portal>(true);
    // The search covers the whole engine, inactive objects included, so a portal left over from
    // the previous round would be counted here too.
    ASSERT_EQ(portals.size(), 1u) << w;
    const Portal& portal = *portals[0];
    ASSERT_NE(portal.PortalData(), nullptr) << w;
    // Compares pointers: the portal must hold the database's own row. The remainder wraps the last
    // world round, giving targets 1, 2 and 0 for worlds 0, 1 and 2.
    EXPECT_EQ(portal.PortalData(), db_->GetPortalDataByIndex((w + 1) % 3)) << w;
    EXPECT_EQ(portal.PortalData()->worldIndex, (w + 1) % 3) << w;

    Object_Resources* node = portal.ObjectResources();
    ASSERT_NE(node, nullptr) << w;
    EXPECT_EQ(node->worker_Group_Type, worker_group::Classes::Explorer) << w;
    ASSERT_NE(node->ObjectResourceData(), nullptr) << w;
    EXPECT_EQ(node->ObjectResourceData()->uid, "RES_PORTAL") << w;
    const glm::vec3 at = node->transform().Position();
    // The node's uid is worked out again from its class, row and position, so the one it is saved
    // under must follow the same rule as the file check.
    EXPECT_EQ(node->UID(),
              World_File_Check::NodeUID(worker_group::Classes::Explorer, node->ObjectResourceData(), at, ""))
        << w;
    EXPECT_EQ(node->gameObject().Name(), node->UID()) << w;
    EXPECT_EQ(portal.fog_Of_War_Object_SetActive.Get(), node->fog_Of_War_Object_SetActive.Get()) << w;
    EXPECT_NE(portal.fog_Of_War_Object_SetActive.Get(), nullptr) << w;

    ASSERT_NE(portal.objLocked.Get(), nullptr) << w;
    ASSERT_NE(portal.objUnlocked.Get(), nullptr) << w;
    EXPECT_TRUE(portal.objLocked->ActiveSelf()) << w;
    EXPECT_FALSE(portal.objUnlocked->ActiveSelf()) << w;
    // The sprites are numbered from 1 by the world the portal stands in, not the one it leads to:
    // world 2 shows "_world_3" although its portal goes to world 0.
    const std::string world = "_world_" + std::to_string(w + 1);
    EXPECT_EQ(portal.objLocked->GetComponent<engine::SpriteRenderer>()->spriteKey, "portal_locked" + world) << w;
    EXPECT_EQ(portal.objUnlocked->GetComponent<engine::SpriteRenderer>()->spriteKey, "portal_open" + world) << w;
    // Two separate objects are needed; if both fields pointed to one bubble, the loop below would
    // check it twice and still pass.
    EXPECT_NE(portal.objTakedown.Get(), portal.objPortal.Get()) << w;
    for (const engine::GameObject* bubble : {portal.objTakedown.Get(), portal.objPortal.Get()}) {
      ASSERT_NE(bubble, nullptr) << w;
      EXPECT_EQ(bubble->Tag(), "PortalEntrance") << w;
      EXPECT_FALSE(bubble->ActiveSelf()) << w;
      // Each bubble needs its own collider and a link back to this portal, so that a tap on it can
      // be traced to the portal it belongs to.
      EXPECT_NE(bubble->GetComponent<engine::Collider>(), nullptr) << w;
      EXPECT_EQ(bubble->Parent(), &portal.gameObject()) << w;
      ASSERT_NE(bubble->GetComponent<Portal_Tap>(), nullptr) << w;
      EXPECT_EQ(bubble->GetComponent<Portal_Tap>()->portal.Get(), &portal) << w;
    }
    ASSERT_NE(portal.gameObject().GetComponent<Portal_Entrance>(), nullptr) << w;
    EXPECT_EQ(portal.gameObject().GetComponent<Portal_Entrance>()->portal.Get(), &portal) << w;

    engine::Destroy(built.map);
    engine::Destroy(&built.controller->gameObject());
    // Lets the destroyed map and controller go before the next round counts portals and expects
    // exactly one.
    StepFrames(1);
  }
}

}  // namespace
}  // namespace thornveil
