// The three authored world layouts (assets/worlds/worldN.layout.json), read as the map
// generator reads them: what the build order needs, what the markers must keep clear of, the
// intro's stage on world 0, and a look of their own for each world.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/json/Json.hpp"
#include "engine/storage/Storage.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/ImportTool.hpp"
#include "game/world/Map_Generator_Data.hpp"
#include "game/world/World_File.hpp"
#include "tests/support/Run_Process.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;

const fs::path ASSETS = fs::path(TEST_SOURCE_ROOT) / "assets";
constexpr int WORLDS = 3;
constexpr float ZONE_UNIT = 18.0f;

World_File Layout(int world) {
  World_File layout;
  auto path = ASSETS / "worlds" / ("world" + std::to_string(world) + ".layout.json");
  auto text = engine::Storage::Read(path);
  EXPECT_TRUE(text) << path;
  if (!text) return layout;
  auto r = engine::json::FromJson(*text, layout);
  EXPECT_TRUE(r) << path << ": " << r.ToString();
  return layout;
}

float Flat(glm::vec3 a, glm::vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
float FromCentre(glm::vec3 p) { return std::hypot(p.x, p.z); }

class WorldLayoutsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    db = Game_Database::LoadFromFile(fs::path(TEST_BIN_DIR) / ".." / "data" / ImportTool::DATABASE_FILE, error);
    ASSERT_TRUE(db) << error;
    auto maps = engine::Storage::Read(fs::path(TEST_BIN_DIR) / ".." / "data" / ImportTool::MAP_FILE);
    ASSERT_TRUE(maps);
    auto r = engine::json::FromJson(*maps, zones);
    ASSERT_TRUE(r) << r.ToString();
    ASSERT_EQ(zones.maps.size(), static_cast<std::size_t>(WORLDS));
  }
  // Outer radius of each zone of a world, in world units.
  std::vector<float> Rings(int world) const {
    std::vector<float> out;
    for (auto& z : zones.maps[world].datas) out.push_back(z.radius * ZONE_UNIT);
    return out;
  }
  std::unique_ptr<Game_Database> db;
  Map_Generator_Data zones;
};

TEST_F(WorldLayoutsTest, EachIsAWorldRecordWithoutZonesAroundAThroneAtTheOrigin) {
  std::set<long long> seeds;
  for (int w = 0; w < WORLDS; ++w) {
    auto layout = Layout(w);
    EXPECT_EQ(layout.version, World_File::FORMAT_VERSION) << w;
    EXPECT_EQ(layout.world, w);
    EXPECT_TRUE(layout.zones.empty()) << w;
    EXPECT_EQ(layout.throne.position, glm::vec3(0.0f)) << w;
    EXPECT_GT(layout.throne.radius, 0.0f) << w;
    ASSERT_EQ(layout.walkable.size(), 1u) << "one connected ground in world " << w;
    float reach = 0.0f;
    for (auto& p : layout.walkable[0].outer) reach = std::max(reach, FromCentre(p));
    EXPECT_NEAR(reach, 112.0f, 0.01f) << w;
    EXPECT_FALSE(layout.walkable[0].holes.empty()) << "scenery in world " << w;
    seeds.insert(layout.seed);
  }
  EXPECT_EQ(seeds.size(), static_cast<std::size_t>(WORLDS)) << "each world has a seed of its own";
}

// Every house, farm, decoration and statue row of a world's build order finds its site, and
// none is left over; the near ones come first in each kind; the later features stand outside
// the three zones a new world starts with.
TEST_F(WorldLayoutsTest, TheBuildOrderMeetsASiteForEveryRowNearOnesFirst) {
  for (int w = 0; w < WORLDS; ++w) {
    auto layout = Layout(w);
    auto rings = Rings(w);
    ASSERT_GE(rings.size(), 4u);
    std::map<std::string, int> offered, sites;
    for (auto& row : db->new_Building_Order[w].datas) {
      if (row.isDecoration)
        ++offered["decoration"];
      else if (row.isHouse)
        ++offered["house"];
      else if (row.isFarm)
        ++offered["farm"];
      else if (row.isStatue)
        ++offered["statue"];
    }
    std::map<std::string, float> nearest;
    int freeGems = 0;
    std::vector<const World_File::Site*> freeBuildings;
    for (auto& s : layout.sites) {
      if (s.freeBuilding) freeBuildings.push_back(&s);
      ++sites[s.kind];
      float d = FromCentre(s.position);
      if (!nearest.count(s.kind) || d < nearest[s.kind]) nearest[s.kind] = d;
      freeGems += s.freeGem;
      if (s.freeGem) {
        EXPECT_EQ(s.kind, "decoration") << w;
      }
      if (s.kind == "farm") {
        EXPECT_FALSE(s.plots.empty()) << "farm site without plots in world " << w;
      }
      if (s.kind == "museum" || s.kind == "portal") {
        EXPECT_GT(d, rings[2]) << s.kind << " of world " << w << " stands in a starting zone";
      }
    }
    for (auto& [kind, count] : offered) {
      EXPECT_EQ(sites[kind], count) << kind << " sites of world " << w;
      EXPECT_LT(nearest[kind], rings[1]) << "the first " << kind << " of world " << w << " is far out";
    }
    for (const char* kind : {"explorer", "portal", "museum", "hotspring"})
      EXPECT_EQ(sites[kind], 1) << kind << " " << w;
    EXPECT_EQ(sites["hiringBoard"], 2) << w;
    EXPECT_EQ(freeGems, 1) << w;
    // World 0 gives its first house, the nearest, standing built; the later worlds give nothing.
    if (w == 0) {
      ASSERT_EQ(freeBuildings.size(), 1u);
      EXPECT_EQ(freeBuildings[0]->kind, "house");
      EXPECT_EQ(FromCentre(freeBuildings[0]->position), nearest["house"]);
      EXPECT_EQ(freeBuildings[0]->cleanRange, 0.0f) << "no nodes to clear on a house that stands built";
    } else {
      EXPECT_TRUE(freeBuildings.empty()) << w;
    }
    ASSERT_GE(layout.dungeons.size(), 2u) << w;
    for (std::size_t i = 0; i < layout.dungeons.size(); ++i) {
      EXPECT_EQ(layout.dungeons[i].id, static_cast<int>(i) + 1) << w;
      EXPECT_GT(FromCentre(layout.dungeons[i].position), rings[2]) << "dungeon " << i + 1 << " of world " << w;
    }
  }
}

// The generator keeps markers clear of the special locations only: every place a unit stands
// or a building rises must be one (or lie beside one), and hand-placed nodes stand inside the
// clean range of a house site, so clearing them comes before building it.
TEST_F(WorldLayoutsTest, MarkersKeepClearOfEverySiteSpotAndHandPlacedNode) {
  for (int w = 0; w < WORLDS; ++w) {
    auto layout = Layout(w);
    auto listed = [&](glm::vec3 p, const std::string& what) {
      float best = 1e9f;
      for (auto& s : layout.specialLocations) best = std::min(best, Flat(s, p));
      EXPECT_LE(best, 1.0f) << what << " of world " << w << " at " << p.x << ", " << p.z;
    };
    for (auto& s : layout.sites) {
      listed(s.position, s.kind);
      for (auto& p : s.plots) listed(p.position, "plot");
      for (auto& p : s.workPositions) listed(p, s.kind + " work position");
    }
    for (auto& d : layout.dungeons) listed(d.position, "dungeon");
    for (auto& set : layout.idleArea.centers)
      for (auto& p : set) listed(p, "idle spot");
    for (auto& p : layout.idleArea.queue) listed(p, "queue spot");
    for (auto& set : layout.spotSets)
      for (auto& p : set.positions) listed(p, set.name + " spot");
    std::set<std::string> names;
    for (auto& set : layout.spotSets) names.insert(set.name);
    EXPECT_TRUE(names.count("wandering") && names.count("instantSpawn")) << w;
    EXPECT_FALSE(layout.idleArea.centers.empty()) << w;
    EXPECT_FALSE(layout.idleArea.queue.empty()) << w;

    ASSERT_FALSE(layout.nodes.empty()) << w;
    const World_File::Site* nearestCleaned = nullptr;
    for (auto& n : layout.nodes) {
      listed(n.position, "hand-placed node");
      bool onHouse = false;
      for (auto& s : layout.sites)
        onHouse = onHouse || (s.kind == "house" && Flat(s.position, n.position) <= s.cleanRange);
      EXPECT_TRUE(onHouse) << "a hand-placed node of world " << w << " stands on no house's cleaned ground";
    }
    std::vector<const World_File::Site*> houses;
    for (auto& s : layout.sites)
      if (s.kind == "house") houses.push_back(&s);
    std::sort(houses.begin(), houses.end(),
              [](auto* a, auto* b) { return FromCentre(a->position) < FromCentre(b->position); });
    for (std::size_t i = 0; i < houses.size() && !nearestCleaned; ++i)
      if (houses[i]->cleanRange > 0.0f) nearestCleaned = houses[i];
    ASSERT_TRUE(nearestCleaned) << w;
    EXPECT_LE(nearestCleaned, houses[std::min<std::size_t>(1, houses.size() - 1)])
        << "one of the first two houses of world " << w << " needs clearing first";
  }
}

// The intro plays on world 0's map: its stage points and the places its actors walk stay free
// of sites and scenery, and markers keep clear of them.
TEST_F(WorldLayoutsTest, TheIntroStageOfWorldZeroStaysOpen) {
  auto text = engine::Storage::Read(ASSETS / "cutscenes" / "intro.json");
  ASSERT_TRUE(text);
  auto intro = nlohmann::json::parse(*text);
  std::vector<glm::vec3> stage;
  auto point = [&](const nlohmann::json& p) {
    stage.push_back({p.value("x", 0.0f), p.value("y", 0.0f), p.value("z", 0.0f)});
  };
  for (auto& a : intro["actors"]) point(a["position"]);
  for (auto& p : intro["points"]) point(p["position"]);
  for (auto& data : intro["cutsceneDatas"])
    for (auto& cut : data["cuts"])
      for (auto& actor : cut["actors"])
        if (actor.contains("acting") && actor["acting"].contains("moveTargets"))
          for (auto& t : actor["acting"]["moveTargets"]) point(t);
  ASSERT_GE(stage.size(), 8u);

  auto layout = Layout(0);
  for (auto& p : stage) {
    if (p == glm::vec3(0.0f)) continue;  // the throne itself
    for (auto& s : layout.sites)
      EXPECT_GT(Flat(s.position, p), std::max(s.size.x, s.size.z) / 2 + 1.5f)
          << s.kind << " on the intro's stage at " << p.x << ", " << p.z;
    for (auto& o : layout.obstacles)
      EXPECT_GT(Flat(o.center, p), std::max(o.size.x, o.size.z) * 0.71f + 1.0f) << "scenery at " << p.x << ", " << p.z;
    for (auto& hole : layout.walkable[0].holes)
      for (auto& q : hole) EXPECT_GT(Flat(q, p), 3.0f) << "a hole at " << p.x << ", " << p.z;
    if (FromCentre(p) > 20.0f) continue;  // the king's cloud, out in the sky
    float best = 1e9f;
    for (auto& s : layout.specialLocations) best = std::min(best, Flat(s, p));
    EXPECT_LE(best, 0.01f) << "markers may grow on the intro's stage at " << p.x << ", " << p.z;
  }
}

// Three layouts and three looks: the sites stand elsewhere in each world, the ground colours
// the database gives each world differ, and every ground sprite a layout names exists.
TEST_F(WorldLayoutsTest, TheWorldsDifferInLayoutAndLook) {
  std::vector<std::vector<glm::vec3>> sites(WORLDS);
  for (int w = 0; w < WORLDS; ++w) {
    auto layout = Layout(w);
    for (auto& s : layout.sites) sites[w].push_back(s.position);
    for (auto& g : layout.groundSprites) {
      EXPECT_TRUE(fs::exists(ASSETS / "sprites" / (g.sprite + ".png"))) << g.sprite << " in world " << w;
      static const std::set<std::string> types = {"workerGroup", "baseMapGround", "wanderer", "specialWorker", "king",
                                                  "building",    "portal",        "museum",   "subMapGround"};
      EXPECT_TRUE(types.count(g.colorType)) << g.colorType;
    }
  }
  for (int a = 0; a < WORLDS; ++a)
    for (int b = a + 1; b < WORLDS; ++b) {
      int same = 0;
      for (auto& p : sites[a])
        for (auto& q : sites[b]) same += Flat(p, q) < 2.0f;
      EXPECT_LT(same, 3) << "worlds " << a << " and " << b << " share their sites";
    }
  const std::pair<const char*, const std::vector<engine::Color>*> colours[] = {
      {"baseMapGroundColors", &db->baseMapGroundColors},
      {"subMapGroundColors", &db->subMapGroundColors},
      {"kingGroundColors", &db->kingGroundColors}};
  for (auto& [name, list] : colours) {
    ASSERT_EQ(list->size(), static_cast<std::size_t>(WORLDS)) << name;
    for (int a = 0; a < WORLDS; ++a)
      for (int b = a + 1; b < WORLDS; ++b)
        EXPECT_FALSE((*list)[a].r == (*list)[b].r && (*list)[a].g == (*list)[b].g && (*list)[a].b == (*list)[b].b)
            << name << ": worlds " << a << " and " << b << " look alike";
  }
}

// Every zone of a shipped world holds the markers its zone row asks for, kind by kind and level
// by level, and only the last zone's cannot be worked.
TEST_F(WorldLayoutsTest, EveryZoneHoldsTheMarkerCountsOfItsZoneRow) {
  for (int w = 0; w < WORLDS; ++w) {
    World_File world;
    auto text = engine::Storage::Read(ASSETS / "worlds" / ("world" + std::to_string(w) + ".json"));
    ASSERT_TRUE(text) << w;
    ASSERT_TRUE(engine::json::FromJson(*text, world)) << w;
    auto& rows = zones.maps[w].datas;
    ASSERT_EQ(world.zones.size(), rows.size()) << "world " << w << " has a zone per row";
    for (std::size_t z = 0; z < rows.size(); ++z) {
      auto& row = rows[z];
      const float sum = static_cast<float>(row.treeRatio + row.fruitsRatio + row.stoneRatio + row.marbleRatio);
      struct Kind {
        CurrencyType currency;
        int min, max, ratio;
      };
      const Kind kinds[] = {{CurrencyType::Wood, row.minResourceLvTree, row.maxResourceLvTree, row.treeRatio},
                            {CurrencyType::Food, row.minResourceLvFruit, row.maxResourceLvFruit, row.fruitsRatio},
                            {CurrencyType::Stone, row.minResourceLvStone, row.maxResourceLvStone, row.stoneRatio},
                            {CurrencyType::Marble, row.minResourceLvMarble, row.maxResourceLvMarble, row.marbleRatio}};
      std::map<std::pair<CurrencyType, int>, int> want, have;
      for (auto& k : kinds) {
        int perLevel = static_cast<int>(
            std::ceil(row.numberOfNodes / static_cast<float>(k.max - k.min + 1) / sum * static_cast<float>(k.ratio)));
        for (int level = std::max(1, k.min); level <= std::min(5, k.max); ++level)
          if (perLevel > 0) want[{k.currency, level}] = perLevel;
      }
      bool last = z + 1 == rows.size();
      for (auto& m : world.zones[z].markers) {
        ++have[{m.currency, m.level}];
        EXPECT_EQ(m.cannotAttack, last) << "world " << w << " zone " << z;
      }
      EXPECT_EQ(have, want) << "world " << w << " zone " << z;
    }
  }
}

// The committed worlds are what the tool makes of their layouts and recorded seeds, and pass its
// check. A difference means a layout, a zone table or the generator changed without the worlds
// being regenerated (assets/worlds/README.md says when that is safe).
TEST_F(WorldLayoutsTest, EachCommittedWorldIsItsLayoutRegeneratedAndPassesTheCheck) {
  fs::path tool = fs::path(TEST_BIN_DIR) / "thornveil-mapgen";
  if (!fs::exists(tool)) GTEST_SKIP() << "thornveil-mapgen is not built";
  testing::TempFolder scratch;
  const auto data = (fs::path(TEST_BIN_DIR) / ".." / "data").string();
  for (int w = 0; w < WORLDS; ++w) {
    auto name = "world" + std::to_string(w);
    auto committed = ASSETS / "worlds" / (name + ".json");
    auto again = scratch.Path() / (name + ".json");
    auto r = testing::RunProcess(
        {tool.string(), "--data", data, "--layout", (ASSETS / "worlds" / (name + ".layout.json")).string(), "--world",
         again.string(), "--strict", "generate", "randomize", "check"},
        scratch.Path(), true);
    ASSERT_TRUE(r.started);
    EXPECT_EQ(r.exitCode, 0) << name << ":\n" << r.out;
    auto made = engine::Storage::Read(again), kept = engine::Storage::Read(committed);
    ASSERT_TRUE(made && kept) << name;
    EXPECT_TRUE(*made == *kept) << name << " differs from its regeneration";
    EXPECT_EQ(Layout(w).seed,
              [&] {
                World_File world;
                EXPECT_TRUE(engine::json::FromJson(*kept, world));
                return world.seed;
              }())
        << name << " records its layout's seed";

    auto check = testing::RunProcess({tool.string(), "--data", data, "--world", committed.string(), "check"},
                                     scratch.Path(), true);
    EXPECT_EQ(check.exitCode, 0) << name << ":\n" << check.out;
  }
}

}  // namespace
}  // namespace thornveil
