/*
 * Turns a world file into a live scene: it loads the record, bakes or takes over the walkable
 * mesh, lays out ground, backdrop, spots and fog under a map object, and then fills an inactive
 * controller object with zones, nodes, sites and dungeons. The controller is switched on last, so
 * what wakes with it finds the rest in place. A preparation can do the loading and baking ahead in
 * slices; it leaves its result in a shared slot, which the next build takes if file and database
 * match and drops otherwise. A file that cannot be loaded still gives a controller, but no map.
 */
#include "game/scenes/World_Scene_Builder.hpp"
#include "game/shop/Rewarded_Request_Controller.hpp"

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/log/Log.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/nav/NavMeshObstacle.hpp"
#include "engine/nav/NavMeshSurface.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Layers.hpp"
#include "engine/render/SpriteMask.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextureCamera.hpp"
#include "game/buildings/BuildOrderController.hpp"
#include "game/buildings/Need_More_Land.hpp"
#include "game/buildings/Resource_Priority.hpp"
#include "game/buildings/StatueController.hpp"
#include "game/buildings/UpgradeController.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Layers.hpp"
#include "game/data/SettingConst.hpp"
#include "game/king/KingFarAway.hpp"
#include "game/museum/Dungeon.hpp"
#include "game/museum/DungeonTakedown.hpp"
#include "game/presentation/input/Tap_Parent_Object.hpp"
#include "game/scenes/Site_Templates.hpp"
#include "game/units/Idle_Position.hpp"
#include "game/units/WorkerGroupHadDrop.hpp"
#include "game/world/Action_Positions.hpp"
#include "game/world/CalculateDistance.hpp"
#include "game/world/ColliderType.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "game/world/Fog_Of_War_Revealer.hpp"
#include "game/world/Idle_Position_Color_Changer.hpp"
#include "game/world/Map_Marker.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Action_Position.hpp"
#include "game/world/Object_Resources_Sprite_Changer.hpp"
#include "game/world/Object_Resources_Templates.hpp"
#include "game/world/RenderTextureToTexture2D.hpp"
#include "game/world/StumpController.hpp"
#include "game/world/World_Controller.hpp"
#include "game/world/World_File_Loader.hpp"
#include "game/world/Zone.hpp"

namespace thornveil {

using namespace engine;

namespace {

// Markers stand for a node about a unit across; the detectors only need their centre.
constexpr float MARKER_RADIUS = 0.5f;
// Ground sprites count upward from here and the backdrop sits one below, at -101. The sprite at
// index 100 would reach order 0, so a long ground list climbs into the orders of other sprites.
constexpr int GROUND_SORTING_ORDER = -100;
constexpr const char* DUNGEON_TAG = "Dungeon";

// Pass false for active when components are still to be added or filled in, and switch the object
// on afterwards, so they wake with their fields set.
GameObject* Place(const std::string& name, GameObject* parent, const glm::vec3& position, bool active = true) {
  GameObject* o = GameObject::Create(name, parent, active);
  o->transform().SetPosition(position);
  return o;
}

// Makes an object something the detectors can find without it blocking anything: the collider
// becomes a trigger on the detection layer.
void Detectable(GameObject* o, Collider* collider) {
  o->SetLayer(SettingConst::LAYER_DETECT);
  collider->SetTrigger(true);
}

// Both the prepared bake and the bake during a build take their input from here, so the two give
// the same ground for the same file. Obstacles are stored with full sizes but handed on as half
// extents, so a 4 by 2 by 6 box becomes 2 by 1 by 3.
nav::NavBakeInput NavInput(const World_File& w) {
  nav::NavBakeInput input;
  for (const auto& g : w.walkable) input.walkable.push_back({g.outer, g.holes});
  for (const auto& o : w.obstacles) input.fixedObstacles.push_back({o.center, o.size * 0.5f, o.yaw});
  // The throne stands for good; workers hand in around it.
  const float r = w.throne.radius;
  // The throne becomes a box one unit high standing on its position: the centre is raised by 0.5
  // and the half height is 0.5. With a radius of 2 it covers 4 by 4 units of ground.
  input.fixedObstacles.push_back({w.throne.position + glm::vec3(0, 0.5f, 0), glm::vec3(r, 0.5f, r), 0.0f});
  return input;
}

// baked: the mesh a preparation baked from the same file, or null to bake it here.
void BakeNav(const World_File& w, GameObject* map, std::unique_ptr<nav::NavMesh> baked, const std::string& bakeError) {
  auto* surface = GameObject::Create("NavMeshSurface", map)->AddComponent<nav::NavMeshSurface>();
  // Starts with the error of an earlier bake, so a prepared mesh that failed is logged with its
  // own reason.
  std::string error = bakeError;
  bool ok = true;
  if (baked) {
    // Must be read before the next line moves the mesh into the surface. A failed bake is only
    // logged, and the rest of the map is still built.
    ok = baked->IsBaked();
    surface->UseBaked(std::move(baked));
  } else {
    ok = surface->Bake(NavInput(w), error);
  }
  if (!ok) Log::Error("world " + std::to_string(w.world) + ": walkable ground: " + error);
}

void BuildGround(const World_File& w, GameObject* map) {
  GameObject* ground = GameObject::Create("Ground", map);
  for (std::size_t i = 0; i < w.groundSprites.size(); ++i) {
    const auto& g = w.groundSprites[i];
    // Created inactive so that the colour type is set before the tint component wakes. The order
    // in the file is also the draw order, later sprites lying over earlier ones.
    GameObject* o = Place(g.sprite, ground, g.position, false);
    o->AddComponent<SpriteRenderer>(g.sprite, glm::vec2(g.size.x, g.size.z))->sortingOrder =
        GROUND_SORTING_ORDER + static_cast<int>(i);
    auto* tint = o->AddComponent<Idle_Position_Color_Changer>();
    // A name that is not recognised gives a warning, and the sprite is kept.
    if (!Idle_Position_Color_Changer::TypeFromName(g.colorType, tint->idlePositionType))
      Log::Warning("world " + std::to_string(w.world) + ": ground sprite " + g.sprite + " has no colour type " +
                   g.colorType);
    o->SetActive(true);
  }
}

// The backdrop on the horizon: placed at its starting scale, which the far-away scaler keeps as
// its original and grows with the farthest land explored.
void BuildFarAway(const World_File& w, GameObject* map) {
  // A world without a backdrop picture gets no far-away object at all.
  if (w.farAway.sprite.empty()) return;
  GameObject* o = Place("FarAway", map, w.farAway.position, false);
  o->transform().SetLocalScale(glm::vec3(w.farAway.scale));
  o->AddComponent<SpriteRenderer>(w.farAway.sprite, World_Scene_Builder::FAR_AWAY_SIZE)->sortingOrder =
      GROUND_SORTING_ORDER - 1;
  o->AddComponent<KingFarAway>();
  o->SetActive(true);
}

// The fog grid: each tile a trigger for the workers walking in, a camera drawing the fog holes
// over it into its render texture, and the sprite and mask showing what it uncovered.
void BuildFog(const World_File& w, GameObject* map, std::vector<RenderTextureToTexture2D*>& tiles) {
  // Set before the early return because the flag is static: a world without fog has to clear what
  // a world with fog left behind.
  Fog_Of_War_Object_SetActive::isFogLaidOut = w.fog.IsLaidOut();
  if (!w.fog.IsLaidOut()) return;
  GameObject* fog = GameObject::Create("Fog", map);
  // A tile listens only for revealers: left to meet every layer, the grid's large boxes would
  // measure each node, marker and site beneath them every frame.
  for (int layer = 0; layer < Layers::COUNT; ++layer)
    Physics::IgnoreLayerCollision(Game_Layers::FOG_TILE, layer, layer != Game_Layers::FOG_HOLE);
  // Revealers crowd together where workers gather and never listen to one another.
  Physics::IgnoreLayerCollision(Game_Layers::FOG_HOLE, Game_Layers::FOG_HOLE);
  // The throne's clearing is explored from the start: the tiles' first read-back draws it, and
  // once the zones stand, the trees, bushes and rocks inside it show, so a new village opens on
  // the first zone's nearest work rather than on a bare lawn.
  const float clearingSize = World_Scene_Builder::THRONE_CLEARING_SCALE * 2.0f * w.throne.radius;
  // With a throne radius of 2 the clearing size is 12 * 2 * 2 = 48, a full width. The reveal below
  // takes half of it, 24, which is the twelve radii the constant speaks of.
  GameObject* clearing = Place("ThroneClearing", fog, w.throne.position, true);
  Fog_Of_War_Revealer::AddHole(*clearing, clearingSize);
  GameObject* spread = Place("ClearingReveal", clearing, w.throne.position, false);
  // The height scale carries the reach of the reveal, not a visible size, as it does for the
  // museum.
  spread->transform().SetLocalScale({1.0f, clearingSize * 0.5f, 1.0f});
  auto* reveal = spread->AddComponent<Fog_Of_War_Object_SetActive>();
  reveal->isSpecialBonusReveal = true;
  spread->SetActive(true);
  // Static so that the subscription outlives this function. Building another world with fog
  // replaces it, and the captured handle, not a raw pointer, lets the callback do nothing once
  // this map's reveal object is gone.
  static Subscription clearingShown;
  clearingShown = World_Controller::onZoneSpawnDone().Subscribe([reveal = Handle<Fog_Of_War_Object_SetActive>(reveal)] {
    if (Fog_Of_War_Object_SetActive* r = reveal.Get()) r->RevealIfNeed();
  });
  // A sprite shows 100 texture pixels per unit, so this is the tile's width before scaling. With a
  // 512 pixel texture it is 5.12, and a tile size of 20 then needs a scale of about 3.9.
  const float side = static_cast<float>(RenderTextureToTexture2D::RENDER_TEXTURE_SIZE) / 100.0f;  // at scale 1
  const float scale = w.fog.tileSize / side;
  for (int r = 0; r < w.fog.rows; ++r)
    for (int c = 0; c < w.fog.columns; ++c) {
      GameObject* o = Place("FOW " + std::to_string(r) + " " + std::to_string(c), fog, w.fog.TileCenter(r, c), false);
      o->transform().SetLocalScale({scale, 1.0f, scale});
      o->SetLayer(Game_Layers::FOG_TILE);
      GameObject* cam = GameObject::Create("Camera", o, false);
      auto* camera = cam->AddComponent<TextureCamera>();
      // The orthographic size is half the view's height, so half a tile makes the square picture
      // cover exactly one tile in world units.
      camera->orthographicSize = w.fog.tileSize * 0.5f;
      camera->cullingMask = Layers::Mask(Game_Layers::FOG_HOLE);
      auto texture = std::make_shared<RenderTexture>(RenderTextureToTexture2D::RENDER_TEXTURE_SIZE,
                                                     RenderTextureToTexture2D::RENDER_TEXTURE_SIZE);
      // The camera gets its share of the texture first, because the pointer is moved into the tile
      // further down. Both then use the same texture.
      camera->SetTargetTexture(texture);
      // Sized in unscaled units, since the object's scale stretches the box to the tile size.
      // Using the tile size here would apply the scale twice.
      auto* trigger = o->AddComponent<BoxCollider>(glm::vec3(side, 2.0f, side));
      trigger->SetTrigger(true);
      auto* shown = o->AddComponent<SpriteRenderer>();
      shown->sortingOrder = World_Scene_Builder::FOG_SORTING_ORDER;
      auto* tile = o->AddComponent<RenderTextureToTexture2D>();
      tile->spriteRenderer = shown;
      tile->spriteMask = o->AddComponent<SpriteMask>();
      tile->renderTexture = std::move(texture);
      tile->objCamera = cam;
      o->SetActive(true);
      // Called after the tile has been switched on, once its renderer, mask, texture and camera
      // are all assigned.
      tile->SetActiveThisFog(false);
      // Rows are the outer loop, so the tile at row r and column c has index r * columns + c. With
      // 4 columns, row 2 and column 1 is entry 9.
      tiles.push_back(tile);
    }
}

// The idle area and the other spot sets as stand-point pools, each spot a child marker.
void BuildSpots(const World_File& w, GameObject* map) {
  GameObject* idle = GameObject::Create("IdleArea", map);
  for (std::size_t c = 0; c < w.idleArea.centers.size(); ++c)
    Action_Positions::AddSpotSet(*GameObject::Create("Center_" + std::to_string(c), idle), "idle",
                                 w.idleArea.centers[c]);
  Action_Positions::AddWithPoints<Action_Positions>(*GameObject::Create("Queue", idle), w.idleArea.queue);
  // Comes after the centre and queue children have been added, because it is given the finished
  // idle object.
  Idle_Position::Build(*idle);
  for (const auto& set : w.spotSets)
    Action_Positions::AddSpotSet(*GameObject::Create("SpotSet_" + set.name, map), set.name, set.positions);
  GameObject* special = GameObject::Create("SpecialLocations", map);
  for (std::size_t s = 0; s < w.specialLocations.size(); ++s)
    Place("Spot_" + std::to_string(s), special, w.specialLocations[s]);
}

void BuildZones(const World_File& w, const Game_Database* db, GameObject* controllerObject,
                World_Scene_Builder::Built& built) {
  for (std::size_t z = 0; z < w.zones.size(); ++z) {
    const auto& zone = w.zones[z];
    // A zone without a name is called by its index from 0, so the first one becomes "zone_0".
    GameObject* zoneObject =
        GameObject::Create(zone.name.empty() ? "zone_" + std::to_string(z) : zone.name, controllerObject);
    zoneObject->AddComponent<Zone>();
    for (const auto& m : zone.markers) {
      // Inactive until all its fields and its collider are set, so the marker does not wake half
      // filled.
      GameObject* o = Place("Marker", zoneObject, m.position, false);
      auto* marker = o->AddComponent<Map_Marker>();
      marker->currency_Type = m.currency;
      // Levels in the file count from 1 and the enum from 0, so level 1 becomes value 0. A level
      // below 1 has no matching value.
      marker->size = static_cast<Map_Marker::Level>(m.level - 1);
      marker->isCannotBeAttack = m.cannotAttack;
      marker->gameDatabase = db;
      // Without a database the marker still stands, but with no data row.
      marker->objectResourcesDatas = db ? World_File_Loader::FindRow(*db, m.row) : nullptr;
      Detectable(o, o->AddComponent<SphereCollider>(MARKER_RADIUS));
      o->SetActive(true);
    }
    built.zones.push_back(zoneObject);
  }
}

// The template a hand-placed node of this row grows from: its kind's, as for markers.
const AssetReference* NodeTemplateOf(const Game_Database& db, const std::string& row) {
  // A plain search by uid through one list. The lists are tried in a fixed order and the first
  // that holds the row decides the template; a row in none of them gives null, which the caller
  // logs as an error.
  auto in = [&row](const std::vector<Object_Resources_Data>& rows) {
    for (auto& r : rows)
      if (r.uid == row) return true;
    return false;
  };
  if (in(db.treeDatas)) return &db.treeTemplate;
  if (in(db.bushDatas)) return &db.bushTemplate;
  if (in(db.rockDatas)) return &db.rockTemplate;
  if (in(db.marbleDatas)) return &db.copperTemplate;
  return nullptr;
}

// Gives null when there is no template, when it cannot be instantiated, or when the result has no
// resource component. The node comes back inactive, so the caller can finish it before it wakes.
Object_Resources* NewNode(const AssetReference* shape, GameObject* parent, const glm::vec3& position) {
  if (!shape) return nullptr;
  Template t{shape->runtimeKey, nullptr};
  GameObject* o = TemplateLibrary::Instantiate(&t, parent, false);
  if (!o) return nullptr;
  o->transform().SetPosition(position);
  return o->GetComponent<Object_Resources>();
}

}  // namespace

// Holds the result of a preparation until a build takes it. File and database identify what it was
// made for, and the mesh is moved out when the build uses it, so one preparation serves one build.
struct World_Scene_Builder::Prepared {
  std::string file;
  const Game_Database* database = nullptr;
  World_File world;
  std::unique_ptr<nav::NavMesh> mesh;
  // Kept with the mesh so that a bake which failed early is reported by the build, not by the
  // preparation.
  std::string bakeError;
  bool done = false;
};

void World_Scene_Builder::UseFogFlags(Object_Resources& node, const World_File::FogFlags& flags) {
  Fog_Of_War_Object_SetActive* fog = node.fog_Of_War_Object_SetActive.Get();
  // A node without a fog object has nothing to set, so its flags are passed over without a
  // message.
  if (!fog) return;
  fog->isTurnRevealFoWOnlyWhenTargeted = flags.targetedOnly;
  fog->isForceHide = flags.forceHide;
  fog->isOneTimeReveal = flags.oneTimeReveal;
  // A hole size of 0 or less keeps the size the template came with. A larger one is used for both
  // sides, so 6 gives a 6 by 6 hole.
  if (flags.holeSize > 0.0f)
    if (Fog_Of_War_Revealer* revealer = fog->fog_Of_War_Revealer.Get())
      if (SpriteRenderer* hole = revealer->spriteRenderer.Get()) hole->SetSize(glm::vec2(flags.holeSize));
}

namespace {

// Nodes placed by hand stand from the first frame and spawn with the world's resources.
void BuildNodes(const World_File& w, const Game_Database* db, GameObject* parent) {
  // The template of a node is found through the database, so without one no node is placed.
  if (!db) return;
  for (const auto& n : w.nodes) {
    Object_Resources* node = NewNode(NodeTemplateOf(*db, n.row), parent, n.position);
    if (!node) {
      Log::Error("world " + std::to_string(w.world) + ": no node template for row " + n.row);
      // One unknown row costs only its own node; the rest of the list is still built.
      continue;
    }
    node->worker_Group_Type = n.workerClass;
    node->old_uid_v1 = n.oldUid;
    node->IsCannotBeAttack(n.cannotAttack);
    const Object_Resources_Data* row = World_File_Loader::FindRow(*db, n.row);
    node->ObjectResourceData(row);
    // A negative sprite pack in the file means no choice of its own, so the pack of the data row
    // is used. A pack of 0 counts as a real choice.
    if (node->sprite_Changer)
      node->sprite_Changer->UseSpritePack(n.spritePack >= 0 ? n.spritePack : row->spritePack, -1);
    if (!n.workPositions.empty() && node->object_Resources_Action_Position)
      node->object_Resources_Action_Position->AddStandPoints(n.workPositions);
    World_Scene_Builder::UseFogFlags(*node, n.fog);
    // Last, because the data row, sprite pack, stand points and fog flags above have to be in
    // place when the node's components wake.
    node->gameObject().SetActive(true);
  }
}

void BuildSites(const World_File& w, const Game_Database* db, GameObject* parent) {
  // Without a database no site is built, not even the museum and hiring board, which do not use it
  // themselves.
  if (!db) return;
  for (const auto& s : w.sites) {
    // These two kinds are put together here; the others go to Site_Templates. The continue at the
    // end of the branch keeps them from being built twice.
    if (s.kind == "museum" || s.kind == "hiringBoard") {
      // Places the later features stand on.
      GameObject* o = Place(s.kind == "museum" ? "Museum" : "HiringBoard", parent, s.position);
      Detectable(o, o->AddComponent<BoxCollider>(s.size));
      if (s.kind == "museum") {
        // The first worker to reach the museum uncovers its surroundings for good; the spread's
        // reach is the object's height scale.
        o->transform().SetLocalScale({1.0f, World_Scene_Builder::MUSEUM_REVEAL_RADIUS, 1.0f});
        auto* fog = o->AddComponent<Fog_Of_War_Object_SetActive>();
        fog->isSpecialBonusReveal = true;
        fog->isOneTimeReveal = true;
      }
      // The kind string from the file is turned into the collider type here, so a new kind in this
      // branch also needs a case in ColliderTypeOf.
      o->AddComponent<ColliderType>(World_Scene_Builder::ColliderTypeOf(s.kind));
      o->AddComponent<nav::NavMeshObstacle>(glm::vec3(0.0f, s.size.y * 0.5f, 0.0f), s.size);
      continue;
    }
    Site_Templates::BuildSite(*parent, s, *db);
  }
}

void BuildDungeons(const World_File& w, GameObject* controllerObject, World_Controller* controller) {
  for (const auto& d : w.dungeons) {
    GameObject* o = Place("Dungeon_" + std::to_string(d.id), controllerObject, d.position);
    // Although Place makes this object active, its parent controller is still inactive, so the
    // fields below are filled before the dungeon wakes.
    auto* dungeon = o->AddComponent<Dungeon>();
    dungeon->uid = World_Scene_Builder::DungeonUID(w.world, d.id);
    dungeon->_id = d.id;
    dungeon->_dungeonTakedown = o->AddComponent<DungeonTakedown>();
    Detectable(o, o->AddComponent<BoxCollider>(d.size));
    o->AddComponent<ColliderType>(ColliderType::Type::Dungeon);
    // Its taps reach the request panel through the router's "Dungeon" route, which asks the
    // dungeon whether it takes one (a dungeon without floors takes none).
    o->SetTag(DUNGEON_TAG);
    o->AddComponent<Tap_Parent_Object>(o);
    // The obstacle's centre is lifted by half its height, so its base lies at the dungeon's
    // position: a height of 4 puts the centre at 2.
    o->AddComponent<nav::NavMeshObstacle>(glm::vec3(0.0f, d.size.y * 0.5f, 0.0f), d.size);
    // The controller keeps its own list of dungeons, so one that is placed but not added here
    // would be unknown to it.
    controller->_dungeons.emplace_back(dungeon);
  }
}

}  // namespace

// World 1 and dungeon 3 give "DUNGEON_1_3". The text ends up in saved records, so another format
// would no longer match existing ones.
std::string World_Scene_Builder::DungeonUID(int world, int id) {
  return "DUNGEON_" + std::to_string(world) + "_" + std::to_string(id);
}

// Names are compared exactly, including upper and lower case, so "hiringboard" gives None.
// Dungeons do not pass through here; their type is set directly.
ColliderType::Type World_Scene_Builder::ColliderTypeOf(const std::string& kind) {
  using T = ColliderType::Type;
  if (kind == "house") return T::House;
  if (kind == "farm") return T::Farm;
  if (kind == "decoration") return T::Decoration;
  if (kind == "statue") return T::Statue;
  if (kind == "museum") return T::Museum;
  if (kind == "hotspring") return T::Hotspring;
  if (kind == "portal") return T::Portal;
  if (kind == "hiringBoard") return T::HiringBoard;
  return T::None;
}

// Two scene indices lead to each of the worlds 1 and 2. An index not listed falls back to world 0,
// so a new scene for another world needs a case here.
int World_Scene_Builder::WorldOfScene(int sceneIndex) {
  switch (sceneIndex) {
    case 5:
    case 10:
      return 1;
    case 6:
    case 11:
      return 2;
    default:
      return 0;
  }
}

std::string World_Scene_Builder::FileOf(int world) {
  // The override replaces the path whatever the world number is.
  if (!worldFileOverride.Get().empty()) return worldFileOverride.Get();
  return World_File_Loader::PathFor(world).string();
}

World_Scene_Builder::Built World_Scene_Builder::BuildFromFile(int world, const Game_Database* database) {
  return BuildFromFile(FileOf(world), database);
}

// Tiles of the walkable mesh baked per slice: a few milliseconds.
constexpr int PREPARED_TILES_PER_SLICE = 4;

// The file path is settled when this is called, not when the slices run. If the override changes
// before the build, the paths differ and the build does its own work. An earlier preparation is
// dropped at once, even if the new one never finishes.
std::function<bool()> World_Scene_Builder::Prepare(int world, const Game_Database* database) {
  auto prepared = std::make_shared<Prepared>();
  prepared->file = FileOf(world);
  prepared->database = database;
  prepared_ = nullptr;
  // A file that does not read or check is left to the build, which logs why.
  return [prepared, read = false]() mutable {
    // The first call reads the whole file and starts the bake, so it can take longer than the
    // later ones. Those bake four tiles each: a mesh of 10 tiles needs at least three more calls.
    if (!read) {
      read = true;
      std::string error;
      // Returns true although nothing is ready, so the caller stops asking. The shared slot stays
      // empty, and the build then loads the file itself.
      if (!World_File_Loader::Load(prepared->file, prepared->database, prepared->world, error)) return true;
      prepared->mesh = std::make_unique<nav::NavMesh>();
      // A bake that cannot start still counts as done and is handed over with its error. The build
      // then logs the fault and does not try the same bake again.
      if (!prepared->mesh->BeginBake(NavInput(prepared->world), prepared->bakeError)) {
        prepared->done = true;
        prepared_ = prepared;
        return true;
      }
      return false;
    }
    // The caller must stop once true has been returned: by then a build may have moved the mesh
    // away, and this line would use an empty pointer.
    if (!prepared->mesh->ContinueBake(PREPARED_TILES_PER_SLICE, prepared->bakeError)) return false;
    prepared->done = true;
    // Shared only now, so a build that comes while slices are still running finds nothing here and
    // bakes for itself.
    prepared_ = prepared;
    return true;
  };
}

World_Scene_Builder::Built World_Scene_Builder::BuildFromFile(const std::string& file, const Game_Database* database) {
  // The local shared pointer keeps the record alive after the slot is cleared, which matters
  // because Build works on a reference to the world inside it. The database is compared by
  // address, since the record was checked against that one.
  if (std::shared_ptr<Prepared> prepared = prepared_.Get();
      prepared && prepared->done && prepared->file == file && prepared->database == database) {
    prepared_ = nullptr;
    return Build(prepared->world, database, prepared.get());
  }
  // Reached when the slot was empty or held another file or database; such a result is dropped so
  // it does not stay in memory.
  prepared_ = nullptr;
  World_File w;
  std::string error;
  if (World_File_Loader::Load(file, database, w, error)) return Build(w, database);
  Log::Error("world map not loaded: " + error);
  Built built;
  // Resets the stored throne position, so a scene that asks for it does not get the one from the
  // map before.
  lastThrone_ = glm::vec3(0.0f);
  GameObject* o = GameObject::Create("World_Controller", nullptr, false);
  // An empty controller is still created and woken, so code that looks for one finds it. The map
  // pointer stays null and mapLoaded false, which callers have to check.
  built.controller = o->AddComponent<World_Controller>();
  o->SetActive(true);
  return built;
}

World_Scene_Builder::Built World_Scene_Builder::Build(const World_File& w, const Game_Database* database) {
  return Build(w, database, nullptr);
}

World_Scene_Builder::Built World_Scene_Builder::Build(const World_File& w, const Game_Database* database,
                                                      Prepared* prepared) {
  Built built;
  // Stored first, so the position can be asked for by anything that runs while the map is being
  // built.
  lastThrone_ = w.throne.position;
  built.thronePosition = w.throne.position;
  built.beastSpawn = w.beastSpawn;
  built.map = GameObject::Create("Map");
  if (prepared)
    BakeNav(w, built.map, std::move(prepared->mesh), prepared->bakeError);
  else
    BakeNav(w, built.map, nullptr, {});
  // Random reachable map points (spawns, walks, idle spots) are drawn on this mesh.
  CalculateDistance::AddTo(*built.map);
  BuildGround(w, built.map);
  BuildFarAway(w, built.map);
  BuildSpots(w, built.map);
  // Done before the controller exists, so the clearing is already listening when the controller
  // wakes and its zones report that they have spawned.
  BuildFog(w, built.map, built.fogTiles);
  // Inactive while filled: the controller wakes with its zones, sites and dungeons in place.
  GameObject* controllerObject = GameObject::Create("World_Controller", nullptr, false);
  built.controller = controllerObject->AddComponent<World_Controller>();
  // These helpers share the controller's object, so they wake together with it and can be found on
  // it.
  controllerObject->AddComponent<StumpController>();
  controllerObject->AddComponent<BuildOrderController>();
  controllerObject->AddComponent<Resource_Priority>();
  controllerObject->AddComponent<UpgradeController>();
  controllerObject->AddComponent<Need_More_Land>();
  // Groups whose members leave piles on the ground register here, so an idle member can take one over.
  controllerObject->AddComponent<WorkerGroupHadDrop>();
  controllerObject->AddComponent<Rewarded_Request_Controller>();
  controllerObject->AddComponent<StatueController>();
  BuildZones(w, database, controllerObject, built);
  // Zones are handed over in the order of the file, the same order as in built.zones.
  for (GameObject* z : built.zones) built.controller->sectionPrefabs.emplace_back(z);
  BuildNodes(w, database, controllerObject);
  BuildSites(w, database, controllerObject);
  BuildDungeons(w, controllerObject, built.controller);
  // Both fetches come after the zones, nodes, sites and dungeons have been added and before the
  // controller wakes, so they can take in everything placed under it. Content added below this
  // point would come too late for them.
  built.controller->FetchBuildOrder();
  built.controller->FetchMaxResource();
  controllerObject->SetActive(true);
  // Tells that a world record was built. A failed bake does not clear it, since BakeNav only logs
  // that.
  built.mapLoaded = true;
  return built;
}

}  // namespace thornveil
