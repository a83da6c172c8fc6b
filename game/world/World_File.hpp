#pragma once
// The authored map of one world (assets/worlds/worldN.json): zones with their markers,
// hand-placed nodes and sites, dungeons, the throne, the idle area and other spot sets, the
// walkable ground with its fixed obstacles, and the ground sprites. Every world scene is built
// from one. The same record, without markers, is the layout a designer writes for the map
// generator (worldN.layout.json). Positions are world units on the ground plane (y 0).
// thornveil:record
#include <array>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/json/Json.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

struct World_File {
  static constexpr int FORMAT_VERSION = 1;

  // A resource marker: becomes a tree, bush, rock or marble node when its zone spawns.
  struct Marker {
    CurrencyType currency = CurrencyType::Wood;  // Wood, Food, Stone or Marble
    int level = 1;                               // 1 .. 5
    std::string row;                             // uid of its Object_Resources_Data row
    bool cannotAttack = false;
    glm::vec3 position{0.0f};
    template <class V>
    void Fields(V& v) {
      v.Named("currency", currency)
          .Field("level", level)
          .Field("row", row)
          .Field("cannotAttack", cannotAttack)
          .Field("position", position);
    }
  };

  struct Zone {
    std::string name;             // "zone_" + index
    std::vector<Marker> markers;  // in child order
    template <class V>
    void Fields(V& v) {
      v.Field("name", name).Field("markers", markers);
    }
  };

  // How a hand-placed node or a site meets the fog. A hole size of 0 keeps its kind's own.
  struct FogFlags {
    float holeSize = 0.0f;       // across, in world units, once the object is shown
    bool targetedOnly = false;   // walking workers leave it hidden; only a feature targeting it shows it
    bool forceHide = false;      // stays hidden until it is revived
    bool oneTimeReveal = false;  // once shown, later shows and hides do nothing until revived
    template <class V>
    void Fields(V& v) {
      v.Field("holeSize", holeSize)
          .Field("targetedOnly", targetedOnly)
          .Field("forceHide", forceHide)
          .Field("oneTimeReveal", oneTimeReveal);
    }
  };

  // A node placed by hand (not from a marker): present from the first frame, in no zone.
  struct Node {
    worker_group::Classes workerClass = worker_group::Classes::Woodcutter;
    std::string row;
    glm::vec3 position{0.0f};
    std::string oldUid;  // version-1 uid, empty for most nodes
    bool cannotAttack = false;
    int spritePack = -1;                   // -1: the row's pack
    std::vector<glm::vec3> workPositions;  // hand-placed stand points; empty: generated
    FogFlags fog;
    template <class V>
    void Fields(V& v) {
      v.Named("class", workerClass)
          .Field("row", row)
          .Field("position", position)
          .Field("oldUid", oldUid)
          .Field("cannotAttack", cannotAttack)
          .Field("spritePack", spritePack)
          .Field("workPositions", workPositions)
          .Field("fog", fog);
    }
  };

  // A farm plot of a farm site: a Farmer node linked to its site, worked as one plot group.
  struct Plot {
    std::string row;
    glm::vec3 position{0.0f};
    template <class V>
    void Fields(V& v) {
      v.Field("row", row).Field("position", position);
    }
  };

  // The healing queue of a house or the hotspring, laid out by the map generator from the
  // site's footprint: the spot before the door, the ring of waiting spots (its origin, its
  // spread and the points it makes), the bed markers for the largest bed count and the
  // countdown bubble over the roof.
  struct HouseQueue {
    // The ring's 24 waiting spots in its own space, before the spread: mirrored left-right pairs
    // that climb from the door side round to the back. The house's queue lays its spots out from
    // the same table.
    static constexpr int SPOT_COUNT = 24;
    static constexpr std::array<float, SPOT_COUNT> RING_X = {-1.0f,  1.0f,  -1.75f, 1.75f, -2.3f, 2.3f, -2.7f,  2.7f,
                                                             -2.95f, 2.95f, -2.8f,  2.8f,  -2.6f, 2.6f, -2.35f, 2.35f,
                                                             -2.05f, 2.05f, -1.5f,  1.5f,  -1.0f, 1.0f, -0.5f,  0.5f};
    static constexpr std::array<float, SPOT_COUNT> RING_Y = {-0.8f, -0.8f, -0.65f, -0.65f, -0.35f, -0.35f, 0.0f,  0.0f,
                                                             0.6f,  0.6f,  1.25f,  1.25f,  1.75f,  1.75f,  2.25f, 2.25f,
                                                             2.75f, 2.75f, 3.25f,  3.25f,  3.65f,  3.65f,  3.9f,  3.9f};
    // Spot i spread by m; the ground is the x-z plane, so the table's second axis runs along z.
    static glm::vec3 RingPoint(int i, float m) {
      return {RING_X[static_cast<std::size_t>(i)] * m, 0.0f, RING_Y[static_cast<std::size_t>(i)] * m};
    }

    glm::vec3 door{0.0f};
    glm::vec3 ring{0.0f};
    float offsetMultiplier = 1.0f;
    std::vector<glm::vec3> spots;
    std::vector<glm::vec3> beds;
    glm::vec3 timer{0.0f};
    bool IsLaidOut() const { return !spots.empty(); }
    template <class V>
    void Fields(V& v) {
      v.Field("door", door)
          .Field("ring", ring)
          .Field("offsetMultiplier", offsetMultiplier)
          .Field("spots", spots)
          .Field("beds", beds)
          .Field("timer", timer);
    }
  };

  // Building sites and other places on the map. kind is one of: "house", "farm",
  // "decoration", "statue", "explorer", "portal", "hotspring", "museum", "hiringBoard".
  // Sites of the first six kinds (and the hotspring) are nodes with a data row; the museum and
  // the hiring boards are places the later features stand on.
  // A statue site's class and its sprite keys per class (buff off, on, running out); the
  // generator gives the world's statues the classes in turn.
  struct StatueLook {
    int id = 0;  // the statue's number within the world
    worker_group::Classes workerClass = worker_group::Classes::Miner;
    std::vector<std::string> miner, woodcutter, harvester, builder, farmer, hunter;
    bool IsLaidOut() const { return !miner.empty(); }
    template <class V>
    void Fields(V& v) {
      v.Field("id", id)
          .Named("class", workerClass)
          .Field("miner", miner)
          .Field("woodcutter", woodcutter)
          .Field("harvester", harvester)
          .Field("builder", builder)
          .Field("farmer", farmer)
          .Field("hunter", hunter);
    }
  };

  // What a bonus decoration makes and how it looks while it does: a sprite key per stage (first
  // just collected, last ready), a fire from the second stage on, and the currency of its
  // decoration_list row. Empty for every other site.
  struct BonusLook {
    std::vector<std::string> stages;
    bool hasFire = false;
    CurrencyType currency = CurrencyType::None;
    bool IsLaidOut() const { return !stages.empty(); }
    template <class V>
    void Fields(V& v) {
      v.Field("stages", stages).Field("hasFire", hasFire).Named("currency", currency);
    }
  };

  // A portal site's way out: the database's portal row (by index) naming the world it leads to,
  // and its looks while locked and once open. Empty for every other site.
  struct PortalLook {
    int portalData = -1;
    std::string locked;  // sprite keys
    std::string open;
    bool IsLaidOut() const { return portalData >= 0; }
    template <class V>
    void Fields(V& v) {
      v.Field("portalData", portalData).Field("locked", locked).Field("open", open);
    }
  };

  struct Site {
    std::string kind;
    std::string row;  // Object_Resources_Data uid; empty for museum and hiringBoard
    glm::vec3 position{0.0f};
    glm::vec3 size{3.0f, 2.0f, 3.0f};  // footprint of its collider and obstacle
    float cleanRange = 0.0f;           // > 0: a clean detector of that radius (nodes to clear first)
    bool notStoreStump = false;        // the detector's isNotStoreStump
    bool freeGem = false;              // carries the free-gem totem (decorations)
    bool upgrade = false;              // carries a Building_Upgrade (houses, farms)
    bool freeBuilding = false;         // stands built from the start (a Free_Building; building kinds only)
    std::string oldUid;
    std::vector<Plot> plots;  // farm sites only
    std::vector<glm::vec3> workPositions;
    FogFlags fog;       // sites with a node only
    HouseQueue queue;   // houses and the hotspring only
    StatueLook statue;  // statues only
    BonusLook bonus;    // bonus decorations only
    PortalLook portal;  // portals only
    template <class V>
    void Fields(V& v) {
      v.Field("kind", kind)
          .Field("row", row)
          .Field("position", position)
          .Field("size", size)
          .Field("cleanRange", cleanRange)
          .Field("notStoreStump", notStoreStump)
          .Field("freeGem", freeGem)
          .Field("upgrade", upgrade)
          .Field("freeBuilding", freeBuilding)
          .Field("oldUid", oldUid)
          .Field("plots", plots)
          .Field("workPositions", workPositions)
          .Field("fog", fog)
          .Field("queue", queue)
          .Field("statue", statue)
          .Field("bonus", bonus)
          .Field("portal", portal);
    }
  };

  struct Dungeon {
    int id = 1;  // dungeon n is element n - 1
    glm::vec3 position{0.0f};
    glm::vec3 size{3.0f, 2.0f, 3.0f};
    template <class V>
    void Fields(V& v) {
      v.Field("id", id).Field("position", position).Field("size", size);
    }
  };

  struct Throne {
    glm::vec3 position{0.0f};
    float radius = 1.5f;  // a fixed box obstacle of side 2 x radius
    template <class V>
    void Fields(V& v) {
      v.Field("position", position).Field("radius", radius);
    }
  };

  // A walkable polygon on y = 0 (outer ring counter-clockwise seen from +y), less its holes.
  struct Ground {
    std::vector<glm::vec3> outer;
    std::vector<std::vector<glm::vec3>> holes;
    template <class V>
    void Fields(V& v) {
      v.Field("outer", outer).Field("holes", holes);
    }
  };

  // A fixed box obstacle of the scenery (rocks, water edges).
  struct Obstacle {
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    float yaw = 0.0f;  // degrees about +y
    template <class V>
    void Fields(V& v) {
      v.Field("center", center).Field("size", size).Field("yaw", yaw);
    }
  };

  // colorType: "workerGroup", "baseMapGround", "wanderer", "specialWorker", "king",
  // "building", "portal", "museum", "subMapGround".
  struct GroundSprite {
    std::string sprite;  // asset key
    glm::vec3 position{0.0f};
    glm::vec3 size{1.0f};
    std::string colorType = "baseMapGround";
    template <class V>
    void Fields(V& v) {
      v.Field("sprite", sprite).Field("position", position).Field("size", size).Field("colorType", colorType);
    }
  };

  struct IdleArea {
    std::vector<std::vector<glm::vec3>> centers;  // the centre spot sets
    std::vector<glm::vec3> queue;                 // the queue at the King, front first
    template <class V>
    void Fields(V& v) {
      v.Field("centers", centers).Field("queue", queue);
    }
  };

  struct SpotSet {
    std::string name;  // "wandering", "instantSpawn", ...
    std::vector<glm::vec3> positions;
    template <class V>
    void Fields(V& v) {
      v.Field("name", name).Field("positions", positions);
    }
  };

  // The fog-of-war grid: tile (row r, column c) stands at origin + (c, 0, r) x tileSize and
  // covers tileSize on a side. A tile's saved mask is keyed by its position, so a grid must not
  // move once players have explored it. No rows: the world has no fog.
  struct Fog {
    glm::vec3 origin{0.0f};
    float tileSize = 0.0f;
    int rows = 0;
    int columns = 0;
    bool IsLaidOut() const { return rows > 0 && columns > 0; }
    glm::vec3 TileCenter(int row, int column) const {
      return origin + glm::vec3(static_cast<float>(column) * tileSize, 0.0f, static_cast<float>(row) * tileSize);
    }
    template <class V>
    void Fields(V& v) {
      v.Field("origin", origin).Field("tileSize", tileSize).Field("rows", rows).Field("columns", columns);
    }
  };
  // The largest grid side a file may ask for: the world's disc needs far fewer.
  static constexpr int MAX_FOG_SIDE = 64;

  // Where the wild beasts live: five rings around the map centre, ring 1 by the village, each
  // with how many of every listed kind the world's start places in it; the object they are
  // parented to, and the beasts whose bodies load before any spawn (every beast a hunting
  // request may name).
  struct BeastRing {
    float minRange = 0.0f;  // inner radius from the map centre
    float maxRange = 0.0f;  // outer radius
    int initialAmount = 0;
    template <class V>
    void Fields(V& v) {
      v.Field("minRange", minRange).Field("maxRange", maxRange).Field("initialAmount", initialAmount);
    }
  };
  struct BeastSpawn {
    std::vector<BeastRing> rings;  // ring 1 first; empty: the file has no beasts section
    std::string parent = "Beasts";
    std::vector<std::string> beasts;  // Beast_Data uids
    template <class V>
    void Fields(V& v) {
      v.Field("rings", rings).Field("parent", parent).Field("beasts", beasts);
    }
  };
  // The far-away backdrop behind the throne's land: a picture at a spot, grown with the farthest
  // land explored. No sprite: the world has none.
  struct FarAway {
    std::string sprite;  // asset key
    glm::vec3 position{0.0f};
    float scale = 1.0f;  // its scale before any land is explored
    template <class V>
    void Fields(V& v) {
      v.Field("sprite", sprite).Field("position", position).Field("scale", scale);
    }
  };
  // The largest starting scale a file may give the backdrop: grown from more, it would cover the map.
  static constexpr float MAX_FAR_AWAY_SCALE = 1000.0f;
  static constexpr int BEAST_RING_COUNT = 5;
  // The most beasts a ring's start may place of each kind: every one is a body in the scene.
  static constexpr int MAX_RING_AMOUNT = 50;
  // Worlds 0, 1 and 2.
  static constexpr int WORLD_COUNT = 3;
  // Ring 1's inner edge stays within this of the centre, so the first beasts live by the village.
  static constexpr float BEAST_RING1_MAX_INNER = 24.0f;

  int version = FORMAT_VERSION;
  int world = 0;
  long long seed = 0;  // the generator's seed, recorded for regeneration
  Throne throne;
  std::vector<Ground> walkable;
  std::vector<Obstacle> obstacles;
  std::vector<GroundSprite> groundSprites;
  IdleArea idleArea;
  std::vector<SpotSet> spotSets;
  std::vector<glm::vec3> specialLocations;  // spots markers keep clear of (generator input)
  std::vector<Node> nodes;
  std::vector<Site> sites;
  std::vector<Dungeon> dungeons;  // in id order
  std::vector<Zone> zones;        // in order; empty in a layout
  Fog fog;
  BeastSpawn beastSpawn;
  FarAway farAway;

  template <class V>
  void Fields(V& v) {
    v.Field("version", version)
        .Field("world", world)
        .Field("seed", seed)
        .Field("throne", throne)
        .Field("walkable", walkable)
        .Field("obstacles", obstacles)
        .Field("groundSprites", groundSprites)
        .Field("idleArea", idleArea)
        .Field("spotSets", spotSets)
        .Field("specialLocations", specialLocations)
        .Field("nodes", nodes)
        .Field("sites", sites)
        .Field("dungeons", dungeons)
        .Field("zones", zones)
        .Field("fog", fog)
        .Field("beastSpawn", beastSpawn)
        .Field("farAway", farAway);
  }
};

}  // namespace thornveil
