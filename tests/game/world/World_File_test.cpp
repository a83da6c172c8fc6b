#include "game/world/World_File.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "game/data/Game_Database.hpp"
#include "game/world/Map_Generator_Data.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;

const fs::path WORLDS = fs::path(TEST_SOURCE_ROOT) / "assets" / "worlds";
const fs::path FIVE_ZONES = fs::path(TEST_FIXTURES_DIR) / "five_zones.json";
const fs::path DATA = fs::path(TEST_BIN_DIR).parent_path() / "data";

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

World_File Read(const fs::path& file) {
  World_File world;
  auto result = engine::json::FromJson(ReadAll(file), world);
  EXPECT_TRUE(result) << file << ": " << result.ToString();
  return world;
}

// The save key of a node: its class, a mark for farm and statue rows, then its position
// truncated toward zero.
std::string Uid(const std::string& cls, const Object_Resources_Data* row, glm::vec3 p) {
  using T = Object_Resources_Data::BuildingsType;
  auto t = [](float f) { return std::to_string(static_cast<int>(std::trunc(f))); };
  std::string mark = !row ? "" : row->buildingsType == T::Farm ? "_B" : row->buildingsType == T::Statue ? "_S" : "";
  return "RES_" + cls + mark + "_" + t(p.x) + "_" + t(p.y) + "_" + t(p.z);
}

float Ground(glm::vec3 p) { return std::hypot(p.x, p.z); }

class WorldFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    db = Game_Database::LoadFromFile(DATA / "Game_Database.json", error);
    ASSERT_TRUE(db) << error;
    auto r = engine::json::FromJson(ReadAll(DATA / "Map_Generator_Data.json"), maps);
    ASSERT_TRUE(r) << r.ToString();
  }
  // The outer radius of each zone: the shipped worlds take theirs from the world's zone table,
  // the five-zone test world has rings of 18.
  float Outer(const fs::path& file, int world, std::size_t zone) const {
    if (file == FIVE_ZONES || static_cast<std::size_t>(world) >= maps.maps.size() ||
        zone >= maps.maps[world].datas.size())
      return 18.0f * static_cast<float>(zone + 1);
    return maps.maps[world].datas[zone].radius * 18.0f;
  }
  // Whether the zone's table row grows this kind at all (the five-zone world grows every kind).
  bool Grows(const fs::path& file, int world, std::size_t zone, CurrencyType kind) const {
    if (file == FIVE_ZONES || static_cast<std::size_t>(world) >= maps.maps.size() ||
        zone >= maps.maps[world].datas.size())
      return true;
    auto& row = maps.maps[world].datas[zone];
    switch (kind) {
      case CurrencyType::Wood:
        return row.treeRatio > 0;
      case CurrencyType::Food:
        return row.fruitsRatio > 0;
      case CurrencyType::Stone:
        return row.stoneRatio > 0;
      default:
        return row.marbleRatio > 0;
    }
  }
  Map_Generator_Data maps;
  std::unique_ptr<Game_Database> db;
};

// What the world loader refuses and a player would notice: a marker outside its zone's ring
// spawns with the wrong zone, a row that does not exist makes no node, and two nodes with one
// uid share a saved row.
TEST_F(WorldFileTest, EveryWorldReadsWithItsZonesRingsRowsAndDistinctUids) {
  struct Case {
    fs::path file;
    int world;
  };
  const Case cases[] = {
      {WORLDS / "world0.json", 0}, {WORLDS / "world1.json", 1}, {WORLDS / "world2.json", 2}, {FIVE_ZONES, 0}};
  const std::map<CurrencyType, std::pair<std::string, const std::vector<Object_Resources_Data>*>> kinds = {
      {CurrencyType::Wood, {"Woodcutter", &db->treeDatas}},
      {CurrencyType::Food, {"Harvester", &db->bushDatas}},
      {CurrencyType::Stone, {"Miner", &db->rockDatas}},
      {CurrencyType::Marble, {"Miner", &db->marbleDatas}}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.file.string());
    World_File w = Read(c.file);
    EXPECT_EQ(w.version, World_File::FORMAT_VERSION);
    EXPECT_EQ(w.world, c.world);
    EXPECT_EQ(w.throne.position, glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(w.throne.radius, 1.5f);
    ASSERT_GE(w.zones.size(), 5u);
    ASSERT_EQ(w.walkable.size(), 1u);
    EXPECT_GE(w.walkable[0].outer.size(), 3u);
    EXPECT_FALSE(w.walkable[0].holes.empty());
    EXPECT_FALSE(w.idleArea.centers.empty());
    EXPECT_FALSE(w.idleArea.queue.empty());

    std::map<std::string, std::string> uids;
    auto claim = [&](const std::string& uid, const std::string& what) {
      auto [at, fresh] = uids.emplace(uid, what);
      EXPECT_TRUE(fresh) << uid << " of " << what << " is already " << at->second;
    };
    for (std::size_t n = 0; n < w.zones.size(); ++n) {
      auto& zone = w.zones[n];
      EXPECT_EQ(zone.name, "zone_" + std::to_string(n));
      EXPECT_FALSE(zone.markers.empty()) << zone.name;
      std::map<CurrencyType, int> seen;
      for (auto& m : zone.markers) {
        auto where = zone.name + " marker at " + std::to_string(m.position.x) + ", " + std::to_string(m.position.z);
        EXPECT_EQ(m.position.y, 0.0f) << where;
        EXPECT_GE(Ground(m.position), n == 0 ? 0.0f : Outer(c.file, c.world, n - 1)) << where;
        EXPECT_LE(Ground(m.position), std::min(Outer(c.file, c.world, n), 112.0f)) << where;
        auto kind = kinds.find(m.currency);
        ASSERT_NE(kind, kinds.end()) << where;
        ++seen[m.currency];
        auto* row = db->GetObjectResourcesData(m.row);
        ASSERT_NE(row, nullptr) << where << ": " << m.row;
        EXPECT_GE(row, kind->second.second->data()) << where << ": " << m.row << " is not of its kind";
        EXPECT_LT(row, kind->second.second->data() + kind->second.second->size()) << where << ": " << m.row;
        EXPECT_EQ(row->level, m.level) << where;
        claim(Uid(kind->second.first, row, m.position), where);
      }
      for (auto kind : {CurrencyType::Wood, CurrencyType::Food, CurrencyType::Stone, CurrencyType::Marble})
        EXPECT_EQ(seen.count(kind) > 0, Grows(c.file, c.world, n, kind))
            << zone.name << " holds every kind its zone row grows, and no other: " << static_cast<int>(kind);
    }
    for (auto& node : w.nodes) {
      auto* row = db->GetObjectResourcesData(node.row);
      EXPECT_NE(row, nullptr) << node.row;
      claim(Uid(std::string(engine::json::EnumToName(node.workerClass)), row, node.position), "node " + node.row);
    }
    for (auto& site : w.sites) {
      // The museum and the hiring boards are places later features stand on, with no row.
      bool place = site.kind == "museum" || site.kind == "hiringBoard";
      auto* row = db->GetObjectResourcesData(site.row);
      EXPECT_EQ(row != nullptr, !place) << site.kind << " " << site.row;
      EXPECT_LE(Ground(site.position), 112.0f) << site.row;
      if (!row) continue;
      ASSERT_TRUE(row->resources_State_Data) << site.row;
      auto cls = engine::json::EnumToName(row->resources_State_Data->worker_Group_Type);
      claim(Uid(std::string(cls), row, site.position), site.kind + " " + site.row);
      for (auto& plot : site.plots) {
        auto* plotRow = db->GetObjectResourcesData(plot.row);
        EXPECT_NE(plotRow, nullptr) << plot.row;
        claim(Uid("Farmer", plotRow, plot.position), "plot of " + site.row);
      }
    }
    for (std::size_t i = 0; i < w.dungeons.size(); ++i) EXPECT_EQ(w.dungeons[i].id, static_cast<int>(i) + 1);
    // A ground sprite names "<atlas>/<sprite>", a picture under the asset folder's sprites.
    ASSERT_FALSE(w.groundSprites.empty());
    for (auto& g : w.groundSprites)
      EXPECT_TRUE(fs::exists(fs::path(TEST_SOURCE_ROOT) / "assets" / "sprites" / (g.sprite + ".png"))) << g.sprite;
  }
}

// The shipped worlds carry one site of each kind the start-up builds; world 0 also stages the
// intro, whose actors walk between the throne, the forest at (8, 6) and the purple box at (-8, 8).
TEST_F(WorldFileTest, TheShippedWorldsHoldEverySiteKindAndWorldZeroKeepsTheIntroStageOpen) {
  for (int n = 0; n < 3; ++n) {
    auto file = WORLDS / ("world" + std::to_string(n) + ".json");
    SCOPED_TRACE(file.string());
    World_File w = Read(file);
    std::map<std::string, int> kinds;
    for (auto& s : w.sites) ++kinds[s.kind];
    for (const char* kind : {"house", "farm", "decoration", "statue", "explorer", "portal", "hotspring"})
      EXPECT_GE(kinds[kind], 1) << kind;
    EXPECT_GE(kinds["house"], 2);
    EXPECT_FALSE(w.dungeons.empty());
    for (auto& s : w.sites) {
      if (s.kind == "portal") {
        EXPECT_GE(Ground(s.position), 18.0f * 3) << "the portal stands in an outer zone";
      }
    }
    if (n != 0) continue;
    auto onStage = [](glm::vec3 p) { return std::abs(p.x) <= 11.0f && p.z >= -7.0f && p.z <= 11.0f; };
    for (auto& zone : w.zones)
      for (auto& m : zone.markers) EXPECT_FALSE(onStage(m.position)) << m.position.x << ", " << m.position.z;
    for (auto& node : w.nodes) EXPECT_FALSE(onStage(node.position));
    for (auto& s : w.sites) EXPECT_FALSE(onStage(s.position)) << s.row;
    for (auto& o : w.obstacles) EXPECT_FALSE(onStage(o.center));
  }
}

// The scene tests count on this world: the first free-gem decoration costs 1 and the second does
// not, and clearing a house's ground fells the two trees inside its clean range.
TEST_F(WorldFileTest, TheFiveZoneWorldHoldsWhatTheSceneTestsCountOn) {
  World_File w = Read(FIVE_ZONES);
  EXPECT_EQ(w.zones.size(), 5u);
  int freeGems = 0;
  const World_File::Site* house = nullptr;
  for (auto& s : w.sites) {
    if (s.kind == "decoration" && s.freeGem) ++freeGems;
    if (s.kind == "house" && !house) house = &s;
  }
  EXPECT_EQ(freeGems, 2);
  ASSERT_NE(house, nullptr);
  EXPECT_GT(house->cleanRange, 0.0f);
  int onGround = 0;
  for (auto& node : w.nodes) {
    auto d = node.position - house->position;
    if (std::hypot(d.x, d.z) <= house->cleanRange && node.workerClass == worker_group::Classes::Woodcutter) ++onGround;
  }
  EXPECT_EQ(onGround, 2);
}

}  // namespace
}  // namespace thornveil
