/*
 * Checks the validator of world files by building one good world and breaking it one rule at a
 * time. The fixture loads a small database and layout, fills the layout with generated markers,
 * and keeps the result as the world that has to pass. Each test changes a copy of that world, or
 * the database behind it, runs the check and looks for the expected rule and object in the fault
 * lines. The later tests cover house queues, merchant stand points, build order rows and the uids
 * of hand-placed objects.
 */
#include "game/world/World_File_Check.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/core/Random.hpp"
#include "engine/log/Log.hpp"
#include "engine/storage/Storage.hpp"
#include "game/data/Game_Database.hpp"
#include "game/world/Map_Generator.hpp"
#include "game/world/World_File_Loader.hpp"

namespace thornveil {
namespace {

const std::filesystem::path FIXTURES = std::filesystem::path(TEST_FIXTURES_DIR) / "mapgen";

// The small fixture world: its layout generated with seed 7 on the fixture data.
class WorldCheckTest : public ::testing::Test {
 protected:
  // The order matters: the layout is loaded against the database, and the generator then fills
  // that same layout. A failed assertion here ends the set-up and the test body is not run, so
  // tests can use db and good without checking them again.
  void SetUp() override {
    std::string error;
    db = Game_Database::LoadFromFile(FIXTURES / "Game_Database.json", error);
    ASSERT_TRUE(db) << error;
    auto text = engine::Storage::Read(FIXTURES / "Map_Generator_Data.json");
    ASSERT_TRUE(text);
    ASSERT_TRUE(engine::json::FromJson(*text, maps));
    ASSERT_TRUE(World_File_Loader::Load(FIXTURES / "small.layout.json", db.get(), good, error)) << error;
    Map_Generator gen;
    // The generator works on good through this pointer, so the markers it makes are in the
    // fixture's world once this local generator is gone.
    gen.world = &good;
    gen._mapGeneratorData = maps;
    gen.zoneDatas.resize(maps.maps[0].datas.size());
    // Collected while the layout holds its hand-placed objects and handed over before Generate
    // runs.
    gen.handPlacedUids = World_File_Check::HandPlacedUids(good, *db);
    // Builds the row name from the kind's index and the level: kind 0 at level 1 gives "TREE_1".
    // The kind has to be 0 to 3, the range of the name array.
    gen.markerRow = [](int kind, int level) {
      const char* names[] = {"TREE_", "BUSH_", "ROCK_", "MARBLE_"};
      return names[kind] + std::to_string(level);
    };
    engine::ScopedLogCapture quiet;
    // Seeded right before generating, so each test gets the same markers. The cases below name
    // markers by index, such as "zone_1 marker 3", and rely on where they lie, so another seed or
    // an extra random draw in between can break them.
    engine::Random::InitState(7);
    gen.Generate();
    gen.RandomizeResourcesPosition();
    ASSERT_FALSE(gen.failed);
  }
  // Picks the generator map that belongs to the world's own number, since a case may change
  // w.world. A negative number or one past the list gives a null map instead of an out-of-range
  // read.
  std::vector<World_File_Check::Fault> Check(const World_File& w) {
    const Map_Generator_Data::Map* map = w.world >= 0 && static_cast<std::size_t>(w.world) < maps.maps.size()
                                             ? &maps.maps[static_cast<std::size_t>(w.world)]
                                             : nullptr;
    return World_File_Check::Check(w, *db, map);
  }
  std::unique_ptr<Game_Database> db;
  Map_Generator_Data maps;
  // The world every case starts from. Tests copy it before changing anything.
  World_File good;
};

// Returns a reference into w.sites, so edits reach the world itself; adding or erasing sites can
// leave it dangling.
World_File::Site& PortalOf(World_File& w) {
  for (auto& s : w.sites)
    if (s.kind == "portal") return s;
  // ADD_FAILURE is used because a fatal assertion cannot return from a function that has a result.
  // The test is marked failed and goes on with the first site, which needs a list that is not
  // empty.
  ADD_FAILURE() << "the world has no portal";
  return w.sites.front();
}

// Each fault ends with a newline and no faults give an empty string. The build order test compares
// this whole text, so the format matters beyond failure messages.
std::string Lines(const std::vector<World_File_Check::Fault>& faults) {
  std::string s;
  for (const auto& f : faults) s += f.Line() + "\n";
  return s;
}

TEST_F(WorldCheckTest, AGeneratedWorldPasses) {
  auto faults = Check(good);
  EXPECT_TRUE(faults.empty()) << Lines(faults);
}

TEST_F(WorldCheckTest, AFogGridOverTheWholeDiscPasses) {
  World_File w = good;
  // Tiles 16 apart from -104 put the last of 14 at -104 + 13 * 16 = 104, so the grid lies evenly
  // around the centre.
  w.fog = {{-104.0f, 0.0f, -104.0f}, 16.0f, 14, 14};
  auto faults = Check(w);
  EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// Each broken world fails on its rule, naming the object at fault.
TEST_F(WorldCheckTest, EachBrokenRuleNamesTheRuleAndTheObject) {
  // The rule has to match exactly, the object only in part. Markers, nodes, sites, queue spots and
  // build order rows are counted from 0 in the fault lines, but beast rings from 1: breaking
  // rings[4] is reported as "beast ring 5". The good world has five rings, and its first house 24
  // waiting spots and seven beds, so one pop_back gives the counts 4, 23 and 6.
  struct Case {
    const char* name;
    std::function<void(World_File&)> breakIt;
    const char* rule;
    const char* object;  // a fragment of the fault's line naming the object
  } cases[] = {
      {"a marker copied onto another's uid", [](World_File& w) { w.zones[2].markers.push_back(w.zones[1].markers[3]); },
       "duplicate uid", "zone_1 marker 3"},
      {"a node on a marker's uid",
       [](World_File& w) {
         // A uid is made from the worker class and the truncated position. Food is worked by
         // harvesters, so a Harvester node on a Food marker's spot gets the same uid although the
         // two are different kinds of object.
         World_File::Node n;
         n.workerClass = worker_group::Classes::Harvester;
         n.row = "BUSH_1";
         for (const auto& m : w.zones[0].markers)
           if (m.currency == CurrencyType::Food) n.position = m.position;
         w.nodes.push_back(n);
       },
       "duplicate uid", "node 1 (BUSH_1)"},
      {"a marker inside the ring before its own",
       [](World_File& w) {
         w.zones[2].markers[0].position = {20.0f, 0.0f, 0.0f};
       },
       "ring", "zone_2 marker 0"},
      {"a marker beyond the map's edge",
       [](World_File& w) {
         // This is sqrt(100² + 60²), about 116.6 from the centre, although neither coordinate
         // alone goes past 100.
         w.zones[2].markers[1].position = {100.0f, 0.0f, 60.0f};
       },
       "ring", "zone_2 marker 1"},
      {"a marker off the ground", [](World_File& w) { w.zones[1].markers[2].position.y = 1.0f; }, "ring",
       "zone_1 marker 2"},
      {"a marker whose row is missing", [](World_File& w) { w.zones[0].markers[4].row = "TREE_9"; }, "data row",
       "zone_0 marker 4"},
      {"a node whose row is missing", [](World_File& w) { w.nodes[0].row = "TREE_0"; }, "data row", "node 0"},
      {"a site whose row is missing", [](World_File& w) { w.sites[0].row = "SITE_HOUSE_9"; }, "data row",
       "site 0 (house SITE_HOUSE_9)"},
      {"a node in a pack that does not exist", [](World_File& w) { w.nodes[0].spritePack = 4; }, "looks", "node 0"},
      {"world 1's packs have no stump look", [](World_File& w) { w.world = 1; }, "looks", "zone_0 marker 0"},
      {"a site off the walkable ground",
       [](World_File& w) {
         w.sites[2].position = {80.0f, 0.0f, 0.0f};
       },
       "walkable", "site 2 (museum)"},
      {"a spot in a hole of the ground",
       [](World_File& w) {
         // A hole 4 by 4 units wide, from x 4 to 8 and z -8 to -4, cut around the first wandering
         // spot.
         w.walkable[0].holes.push_back({{4, 0, -8}, {8, 0, -8}, {8, 0, -4}, {4, 0, -4}});
       },
       "walkable", "spot set \"wandering\" spot 0"},
      {"a work position under a node", [](World_File& w) { w.sites[0].workPositions.push_back(w.nodes[0].position); },
       "walkable",
       "site 0 (house SITE_HOUSE_1) work position 0: (12.4, 0, -3.5) is off the walkable ground (under node 0 "
       "(TREE_1))"},
      {"an idle spot walled off from the throne",
       [](World_File& w) {
         // The spot itself stays on free ground; only the way to it is closed. The four walls
         // overlap at the corners and leave an inner square from -42.5 to -37.5 on both axes, so a
         // check of the point alone would not find the fault.
         w.idleArea.queue.push_back({-40, 0, -40});
         for (auto c :
              {glm::vec3(-40, 0, -43), glm::vec3(-40, 0, -37), glm::vec3(-43, 0, -40), glm::vec3(-37, 0, -40)}) {
           World_File::Obstacle o;
           o.center = c;
           // The walls at x -40 run along x and the other two along z. Each is 8 long, enough to
           // cross its neighbours and leave no gap.
           o.size = c.x == -40 ? glm::vec3(8, 2, 1) : glm::vec3(1, 2, 8);
           w.obstacles.push_back(o);
         }
       },
       "walkable", "idle queue spot 0"},
      {"a later zone's marker inside a site's clearing range",
       [](World_File& w) { w.zones[1].markers[5].position = w.sites[0].position + glm::vec3(1.0f, 0.0f, 1.0f); },
       "clean range", "zone_1 marker 5"},
      {"a farm row whose site is gone", [](World_File& w) { w.sites.erase(w.sites.begin() + 1); }, "build order",
       "row 1: finds no farm site: world 0 has 0"},
      {"a second and third house where the build order offers one",
       [](World_File& w) {
         for (float x : {30.0f, 31.0f}) {
           World_File::Site s = w.sites[0];
           s.position = {x * 1.5f, 0.0f, -3.0f};
           // With no clearing range the copies cannot raise clean range faults over markers near
           // their new places.
           s.cleanRange = 0.0f;
           w.sites.push_back(s);
         }
       },
       "build order", "site 4 (house SITE_HOUSE_1)"},
      {"a fog grid a row short of the disc",
       [](World_File& w) {
         // 13 tiles of 16 span 208 instead of 224, which leaves a strip one tile wide uncovered.
         w.fog = {{-104.0f, 0.0f, -104.0f}, 16.0f, 13, 14};
       },
       "fog", "the fog grid"},
      // Tiles at x -0.5 and 0.5 both truncate to 0.
      {"two fog tiles on one key",
       [](World_File& w) {
         // Counting in steps of 1 from -32.5, index 32 lies at -0.5 and index 33 at 0.5. The
         // second one to take the key is the one named.
         w.fog = {{-32.5f, 0.0f, -32.5f}, 1.0f, 2, 64};
       },
       "fog", "fog tile 0,33"},
      {"a site's fog hole below nothing", [](World_File& w) { w.sites[0].fog.holeSize = -2.0f; }, "fog", "site 0 ("},
      {"no beasts section", [](World_File& w) { w.beastSpawn = {}; }, "beast spawn", "has 0 beast rings, not 5"},
      {"four beast rings", [](World_File& w) { w.beastSpawn.rings.pop_back(); }, "beast spawn", "has 4 beast rings"},
      {"a ring past the map's edge", [](World_File& w) { w.beastSpawn.rings[4].maxRange = 112.5f; }, "beast spawn",
       "beast ring 5: 72.00 .. 112.50 leaves"},
      {"a ring's inner edge on its outer", [](World_File& w) { w.beastSpawn.rings[2].minRange = 52.0f; }, "beast spawn",
       "beast ring 3: inner radius 52.00 is not below"},
      {"ring 1 far from the village",
       [](World_File& w) {
         // The radii are in order and the amount of 3 is within 0..50, so the distance of the
         // ring's start is what is wrong here.
         w.beastSpawn.rings[0] = {30.0f, 40.0f, 3};
       },
       "beast spawn", "beast ring 1: starts 30.00"},
      {"a ring amount below nothing", [](World_File& w) { w.beastSpawn.rings[1].initialAmount = -1; }, "beast spawn",
       "beast ring 2: initial amount -1"},
      {"a ring of two billion beasts", [](World_File& w) { w.beastSpawn.rings[3].initialAmount = 2000000000; },
       "beast spawn", "beast ring 4: initial amount 2000000000 is outside 0..50"},
      {"a hunted beast whose body is not loaded first", [](World_File& w) { w.beastSpawn.beasts.clear(); },
       "beast spawn", "beast BEAST_001: a hunting request of level 1"},
      {"a listed beast without a record", [](World_File& w) { w.beastSpawn.beasts.push_back("BEAST_404"); },
       "beast spawn", "beast BEAST_404: has no beast record"},
      {"a house without its queue", [](World_File& w) { w.sites[0].queue = {}; }, "house queue",
       "site 0 (house SITE_HOUSE_1): has no queue"},
      {"a waiting spot moved off its ring", [](World_File& w) { w.sites[0].queue.spots[5].x += 0.5f; }, "house queue",
       "site 0 (house SITE_HOUSE_1) queue spot 5"},
      {"a ring of 23 spots", [](World_File& w) { w.sites[0].queue.spots.pop_back(); }, "house queue",
       "has 23 waiting spots, not 24"},
      {"a door moved from its front edge", [](World_File& w) { w.sites[0].queue.door.z += 1.0f; }, "house queue",
       "its door or ring"},
      {"a house with beds for six", [](World_File& w) { w.sites[0].queue.beds.pop_back(); }, "house queue",
       "has 6 bed markers, not 7"},
      {"a queue on the museum", [](World_File& w) { w.sites[2].queue = w.sites[0].queue; }, "house queue",
       "site 2 (museum): carries a queue"},
      {"a waiting spot under a rock of the scenery",
       [](World_File& w) {
         World_File::Obstacle o;
         // Only the centre is set, so the obstacle's default size has to be enough to cover the
         // spot.
         o.center = w.sites[0].queue.spots[3];
         w.obstacles.push_back(o);
       },
       "walkable", "site 0 (house SITE_HOUSE_1) queue spot 3"},
      {"a door in a hole of the ground",
       [](World_File& w) {
         const glm::vec3 d = w.sites[0].queue.door;
         // A square hole of side 1 with the door at its middle.
         w.walkable[0].holes.push_back({d + glm::vec3(-0.5f, 0, -0.5f), d + glm::vec3(0.5f, 0, -0.5f),
                                        d + glm::vec3(0.5f, 0, 0.5f), d + glm::vec3(-0.5f, 0, 0.5f)});
       },
       "walkable", "site 0 (house SITE_HOUSE_1) queue door"},
      {"no far-away backdrop", [](World_File& w) { w.farAway = {}; }, "far away", "world 0: has no far-away"},
      {"no portal", [](World_File& w) { std::erase_if(w.sites, [](auto& s) { return s.kind == "portal"; }); }, "portal",
       "world 0: has 0 portals"},
      {"a second portal",
       [](World_File& w) {
         // A copy is needed: changing the position through the returned reference would move the
         // first portal instead of making a second.
         World_File::Site second = PortalOf(w);
         second.position = {30.0f, 0.0f, 30.0f};
         w.sites.push_back(second);
       },
       "portal", "world 0: has 2 portals"},
      {"a portal back to its own world", [](World_File& w) { PortalOf(w).portal.portalData = 0; }, "portal",
       "(portal RES_PORTAL): leads back to its own world 0"},
      {"a portal to a world without a map", [](World_File& w) { PortalOf(w).portal.portalData = 2; }, "portal",
       "leads to world 3, which has no map"},
      {"a portal through a row the database lacks", [](World_File& w) { PortalOf(w).portal.portalData = 7; }, "portal",
       "portal row 7 is not among the 3"},
      {"a portal through no row", [](World_File& w) { PortalOf(w).portal.portalData = -1; }, "portal",
       "names no portal row"},
      {"a portal on a woodcutter's row", [](World_File& w) { PortalOf(w).row = "SITE_PORTAL"; }, "portal",
       "worked by Woodcutter"},
      {"a portal without its open look", [](World_File& w) { PortalOf(w).portal.open.clear(); }, "portal",
       "needs a locked and an open look"},
      {"a house leading to another world", [](World_File& w) { w.sites[0].portal.portalData = 1; }, "portal",
       "site 0 (house SITE_HOUSE_1): leads to another world but is no portal"},
      {"a backdrop inside the map",
       [](World_File& w) {
         // sqrt(60² + 90²) = 108.17, the distance the fault line has to report.
         w.farAway.position = {60.0f, 0.0f, 90.0f};
       },
       "far away", "stands 108.17 from the centre"},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case keeps one break from leaking into the next.
    World_File broken = good;
    c.breakIt(broken);
    auto faults = Check(broken);
    bool found = false;
    // Rule and object have to match in the same fault. Further faults are allowed, since one break
    // can upset several rules.
    for (const auto& f : faults) found = found || (f.rule == c.rule && f.Line().find(c.object) != std::string::npos);
    EXPECT_TRUE(found) << c.name << "; the faults were:\n" << Lines(faults);
  }
}

// The nodes on a house's cleared ground are gone before anyone queues there; a node past the
// clearing still stands on the spot.
TEST_F(WorldCheckTest, ANodeOnAHousesClearedGroundLeavesItsQueueFree) {
  // Puts a copy of the first node on queue spot 0 and returns only the lines about queue spots, so
  // other faults caused by the extra node or the changed range do not count.
  auto queueFaults = [&](float cleanRange) {
    World_File w = good;
    World_File::Node tree = w.nodes[0];
    tree.position = w.sites[0].queue.spots[0];
    w.nodes.push_back(tree);
    w.sites[0].cleanRange = cleanRange;
    std::string lines;
    for (const auto& f : Check(w))
      if (f.Line().find("queue spot") != std::string::npos) lines += f.Line() + "\n";
    return lines;
  };
  // The same tree is ignored when a range of 3 clears it away, and reported when nothing is
  // cleared.
  EXPECT_EQ(queueFaults(3.0f), "");
  EXPECT_NE(queueFaults(0.0f).find("queue spot 0: "), std::string::npos);
}

// The merchant of a gem totem stands 3 to its right or left and 3 in front: a rock on either point
// is a fault naming that side, and only that side.
TEST_F(WorldCheckTest, BothMerchantStandPointsOfATotemAreOnTheGround) {
  // Front is towards negative z and right towards positive x, so the stand points are (-3, 0, 7)
  // on the right and (-9, 0, 7) on the left.
  const glm::vec3 totemAt{-6.0f, 0.0f, 10.0f};
  auto merchantFaults = [&](const std::vector<glm::vec3>& rocks) {
    World_File w = good;
    // The house is reused as a complete site, then stripped of what belongs to a house: a queue on
    // another kind is a fault of its own, and the work positions still lie at the old place.
    World_File::Site totem = w.sites[0];
    totem.kind = "decoration";
    totem.freeGem = true;
    totem.position = totemAt;
    totem.size = {2.0f, 1.5f, 2.0f};
    totem.cleanRange = 0.0f;
    totem.workPositions.clear();
    totem.queue = {};
    w.sites.push_back(totem);
    for (const glm::vec3& at : rocks) {
      World_File::Obstacle o;
      o.center = at;
      w.obstacles.push_back(o);
    }
    std::string lines;
    // The added totem may upset other rules, such as the build order, so only merchant lines are
    // kept.
    for (const auto& f : Check(w))
      if (f.Line().find("merchant") != std::string::npos) lines += f.Line() + "\n";
    return lines;
  };
  EXPECT_EQ(merchantFaults({}), "");
  const struct {
    glm::vec3 rock;
    const char* named;
    const char* notNamed;
  } cases[] = {{totemAt + glm::vec3(3.0f, 0.0f, -3.0f), "merchant stand point right", "left"},
               {totemAt + glm::vec3(-3.0f, 0.0f, -3.0f), "merchant stand point left", "right"}};
  for (const auto& c : cases) {
    const std::string lines = merchantFaults({c.rock});
    EXPECT_NE(lines.find(c.named), std::string::npos) << lines;
    // The points are 6 apart, so a rock on one side must leave the other free.
    EXPECT_EQ(lines.find(c.notNamed), std::string::npos) << lines;
    EXPECT_NE(lines.find("walkable: site "), std::string::npos) << lines;
  }
}

TEST_F(WorldCheckTest, ABuildOrderRowOfNoKindIsNamed) {
  // Changes the fixture's database in place. SetUp loads a new one for each test, so the change
  // does not reach the others.
  auto& row = db->new_Building_Order[0].datas[1];
  row.isFarm = false;
  // The farm site it took is then offered by no row either.
  EXPECT_EQ(Lines(Check(good)),
            "build order: row 1: the build order of world 0 names no building kind\n"
            "build order: site 1 (farm SITE_FARM_1): the build order of world 0 offers 0 farm sites and this is "
            "number 1 by distance\n");
}

}  // namespace

TEST_F(WorldCheckTest, TheExplorersCampIsKeyedByTheClassThatWorksIt) {
  // The camp's node is worked by explorers; a saved row or a duplicate check under any other
  // class would miss it.
  World_File w = good;
  World_File::Site camp;
  camp.kind = "explorer";
  // Coordinates are cut towards zero, not rounded down: 30.5 becomes 30 and -40.9 becomes -40, not
  // -41.
  camp.position = {30.5f, 0.0f, -40.9f};
  w.sites.push_back(camp);
  auto uids = World_File_Check::HandPlacedUids(w, *db);
  // Searched for rather than compared as a whole, because the layout's other hand-placed objects
  // are in the list too.
  EXPECT_NE(std::find(uids.begin(), uids.end(), "RES_Explorer_30_0_-40"), uids.end());
  EXPECT_EQ(World_File_Loader::SiteClass("house"), worker_group::Classes::Builder);
}

}  // namespace thornveil
