/*
 * Drives Map_Generator directly on small in-memory tables and checks counts, lattices, ring
 * limits, gaps and uids, then covers the marker sorter and the old uid setter. The main path is
 * Use, which installs the rows and the world pointer, then Generate, which makes the zone folders
 * and their markers, then RandomizeResourcesPosition, which moves those markers onto lattice
 * points. Placement draws from the engine's shared random state, so the tests that depend on
 * positions set the seed just before generating. Failures surface through gen.failed and the
 * captured log, so both are examined.
 */
#include "game/world/Map_Generator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <tuple>

#include <glm/geometric.hpp>

#include "engine/core/Random.hpp"
#include "engine/log/Log.hpp"
#include "game/world/MapObjectSorter.hpp"
#include "game/world/OldUIDSetter.hpp"

namespace thornveil {
namespace {

using Row = Map_Generator_Data::Map::Data;

// A zone row: radius in zone units, node count, level ranges per kind and the four ratios.
Row ZoneRow(float radius, float nodes, std::array<int, 2> tree, std::array<int, 2> fruit, std::array<int, 2> stone,
            std::array<int, 2> marble, std::array<int, 4> ratio) {
  // Each pair is minimum then maximum level, and the ratios come in the order tree, fruit, stone,
  // marble; swapping two of them still compiles and silently changes the counts.
  Row r;
  r.radius = radius;
  r.numberOfNodes = nodes;
  r.minResourceLvTree = tree[0];
  r.maxResourceLvTree = tree[1];
  r.minResourceLvFruit = fruit[0];
  r.maxResourceLvFruit = fruit[1];
  r.minResourceLvStone = stone[0];
  r.maxResourceLvStone = stone[1];
  r.minResourceLvMarble = marble[0];
  r.maxResourceLvMarble = marble[1];
  r.treeRatio = ratio[0];
  r.fruitsRatio = ratio[1];
  r.stoneRatio = ratio[2];
  r.marbleRatio = ratio[3];
  return r;
}

// The usual three-zone table: rings of 18, 36 and 54 with every kind.
std::vector<Row> ThreeZones() {
  // The first row gives marble the range 0 to 0, which yields no marble there although its ratio
  // is 1.
  return {ZoneRow(1.0f, 12, {1, 2}, {1, 1}, {1, 1}, {0, 0}, {5, 3, 3, 1}),
          ZoneRow(2.0f, 24, {1, 3}, {1, 2}, {1, 2}, {1, 1}, {5, 3, 3, 1}),
          ZoneRow(3.0f, 40, {2, 4}, {1, 5}, {1, 3}, {1, 2}, {4, 3, 2, 1})};
}

class GeneratorTest : public ::testing::Test {
 protected:
  // Must run after gen is replaced and before any generator call, since it sets the world pointer,
  // the table and the row naming that a new generator lacks. It also sets mapNumber to 0, the
  // index into maps, which is separate from the number 1 stored in the map itself.
  void Use(std::vector<Row> rows) {
    Map_Generator_Data::Map map;
    map.mapNumber = 1;
    map.datas = std::move(rows);
    gen.world = &world;
    gen._mapGeneratorData.maps = {map};
    gen.mapNumber = 0;
    // One entry per row is made here so that CalculateZoneData and CalculateGrid can be called on
    // their own, without Generate.
    gen.zoneDatas.assign(map.datas.size(), {});
    // Replaces the lookup of real rows with a name built from kind and level, for example kind 1
    // at level 3 gives BUSH_3.
    gen.markerRow = [](int kind, int level) {
      const char* names[] = {"TREE_", "BUSH_", "ROCK_", "MARBLE_"};
      return names[kind] + std::to_string(level);
    };
  }
  World_File world;
  Map_Generator gen;
  engine::ScopedLogCapture log;
};

TEST_F(GeneratorTest, CountsEachLevelFromTheNodesTheRangeAndTheRatios) {
  // The ratios add up to 10, so one share of the 40 nodes is 4. The markers come to 16 trees, 8
  // bushes and 12 rocks, 36 in all: the marble share falls on level 0 and is dropped.
  Use({ZoneRow(1.0f, 40, {1, 2}, {3, 3}, {2, 2}, {0, 0}, {4, 2, 3, 1})});
  ASSERT_TRUE(gen.CalculateZoneData());
  const auto& z = gen.zoneDatas[0];
  struct Case {
    int kind;
    std::array<int, 5> perLevel;
  } cases[] = {
      {0, {8, 8, 0, 0, 0}},   // 40 / 2 levels / 10 x 4
      {1, {0, 0, 8, 0, 0}},   // one level: 40 / 10 x 2
      {2, {0, 12, 0, 0, 0}},  // 40 / 10 x 3
      {3, {0, 0, 0, 0, 0}},   // level 0 is no level a marker has
  };
  for (const auto& c : cases)
    for (int level = 1; level <= 5; ++level)
      EXPECT_EQ(z.Count(c.kind, level), c.perLevel[level - 1]) << "kind " << c.kind << " level " << level;
  // The named fields and Count must agree, as they are two ways to read the same numbers.
  EXPECT_EQ(z.TreeLv1, 8);
  EXPECT_EQ(z.TreeLv2, 8);
  EXPECT_EQ(z.TreeLv3 + z.TreeLv4 + z.TreeLv5, 0);
}

TEST_F(GeneratorTest, LatticeOfRadiusOneAndAHalfStepsXByTheGapAndZByItsRounding) {
  Use({ZoneRow(1.5f, 1, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 0, 0, 0})});
  // A radius of 1.5 zone units times 18 gives 27.
  EXPECT_EQ(gen.OuterRadius(0), 27);
  ASSERT_TRUE(gen.CalculateGrid(0));
  const auto& g = gen.zoneDatas[0].GridsSpacing1;
  // z runs -27, -25, ..., 27 (28 values) for each x of -27, -25.4, ... up to 25.8 (34 values).
  ASSERT_EQ(g.size(), 28u * 34u);
  EXPECT_EQ(g[0], glm::vec3(-27.0f, 0.0f, -27.0f));
  EXPECT_EQ(g[1], glm::vec3(-27.0f, 0.0f, -25.0f));
  EXPECT_EQ(g[27], glm::vec3(-27.0f, 0.0f, 27.0f));
  EXPECT_NEAR(g[28].x, -25.4f, 1e-4f);
  EXPECT_EQ(g[28].z, -27.0f);
  EXPECT_NEAR(g.back().x, 25.8f, 1e-3f);
  for (const auto& p : g) EXPECT_EQ(p.y, 0.0f);
  // Grid 3 (gap 3.2) steps z by 3.
  const auto& g3 = gen.zoneDatas[0].GridsSpacing3;
  // Neighbours in the list differ in z, so this reads the rounded step and not the raw gap of 3.2.
  EXPECT_EQ(g3[1].z - g3[0].z, 3.0f);
}

TEST_F(GeneratorTest, RingsStartAtTheMarginThenAtThePreviousRadiusPlusIt) {
  Use(ThreeZones());
  EXPECT_FLOAT_EQ(gen.InnerRadius(0), 1.8f);
  // Zone 0 reaches 18, so zone 1 begins at 19.8; the margin leaves an empty band between
  // neighbouring rings.
  EXPECT_FLOAT_EQ(gen.InnerRadius(1), 18.0f + 1.8f);
  EXPECT_FLOAT_EQ(gen.InnerRadius(2), 36.0f + 1.8f);
  EXPECT_EQ(gen.OuterRadius(2), 54);
}

// Everything a generated zone promises: markers on the ground inside their ring, clear of the
// special locations, with the gaps of the four passes kept, every uid its own, and each bush,
// rock and tree on an even point of its lattice while the thinned lattice sufficed.
TEST_F(GeneratorTest, GeneratedZonesKeepRingsGapsAndUidsForManySeeds) {
  for (std::uint32_t seed : {1u, 2u, 3u, 17u, 4242u}) {
    // World and generator are both reset for each seed. Markers left in a zone would make Generate
    // skip it, and counters such as gapWarnings would carry over.
    world = {};
    world.specialLocations = {{0, 0, 4}, {6, 0, -6}, {12, 0, 8}, {-25, 0, 10}, {30, 0, 30}};
    Map_Generator fresh;
    gen = fresh;
    // Has to follow the assignment above, which overwrote the world pointer, the table and the row
    // naming.
    Use(ThreeZones());
    gen.handPlacedUids = {"RES_Woodcutter_12_0_-3"};
    engine::Random::InitState(seed);
    gen.Generate();
    gen.RandomizeResourcesPosition();
    ASSERT_FALSE(gen.failed) << "seed " << seed;
    // No warning means that no zone fell back to its full lattice, which the check for even
    // positions at the end of the loop relies on.
    ASSERT_EQ(gen.gapWarnings, 0) << "seed " << seed;
    ASSERT_EQ(world.zones.size(), 3u);

    // Starting with the hand-placed uids makes a marker that takes one of them count as a
    // duplicate.
    std::set<std::string> uids(gen.handPlacedUids.begin(), gen.handPlacedUids.end());
    for (int zone = 0; zone < 3; ++zone) {
      const auto& markers = world.zones[static_cast<std::size_t>(zone)].markers;
      ASSERT_FALSE(markers.empty());
      float inner = gen.InnerRadius(zone), outer = static_cast<float>(gen.OuterRadius(zone));
      std::vector<glm::vec3> large, small;
      for (const auto& m : markers) {
        // Trees from level 3 up are the large group; smaller trees, rocks and marble are the small
        // one. Bushes join neither, because they are only measured against the others.
        if (m.currency == CurrencyType::Wood && m.level >= 3)
          large.push_back(m.position);
        else if (m.currency != CurrencyType::Food)
          small.push_back(m.position);
      }
      // Each obstacle counts twice, at its own position and at a point 3 further along z. With an
      // obstacle at the origin and a gap of 2.4, a point at z = 4 is 4 away from the obstacle but
      // only 1 from the shifted point, so it is refused.
      auto clear = [](const glm::vec3& p, const std::vector<glm::vec3>& others, float gap) {
        for (const auto& o : others) {
          if (glm::length(p - o) < gap) return false;
          if (glm::length(p - (o + glm::vec3(0, 0, 3))) < gap) return false;
        }
        return true;
      };
      for (const auto& m : markers) {
        const auto& p = m.position;
        EXPECT_EQ(p.y, 0.0f);
        float d = std::sqrt(p.x * p.x + p.z * p.z);
        // Both ends of the ring are inclusive, and the distance is taken from the world's origin.
        EXPECT_GE(d, inner) << Map_Generator::MarkerUID(m);
        EXPECT_LE(d, outer) << Map_Generator::MarkerUID(m);
        for (const auto& s : world.specialLocations) EXPECT_GE(glm::length(p - s), gen.specialLocationMinGap);
        bool isLarge = m.currency == CurrencyType::Wood && m.level >= 3;
        if (m.currency == CurrencyType::Wood && !isLarge) {
          // Small trees are held only against the large ones here.
          EXPECT_TRUE(clear(p, large, gen.treeLv1AndLv2VsOtherMinGap));
        }
        if (m.currency == CurrencyType::Stone || m.currency == CurrencyType::Marble) {
          EXPECT_TRUE(clear(p, large, gen.stoneAndCopperVsOtherMinGap));
        }
        if (m.currency == CurrencyType::Food) {
          // Bushes of level 4 and 5 need the wider gap, and they must keep it from both groups.
          float gap = m.level >= 4 ? gen.bushLargeVsOtherMinGap : gen.bushVsOtherMinGap;
          EXPECT_TRUE(clear(p, small, gap) && clear(p, large, gap)) << Map_Generator::MarkerUID(m);
        }
        EXPECT_TRUE(uids.insert(Map_Generator::MarkerUID(m)).second) << Map_Generator::MarkerUID(m);
        // The thinned lattices hold the points at even positions of the full one.
        int k = m.currency == CurrencyType::Food ? 1 : isLarge ? 3 : 2;
        const auto& grid = gen.zoneDatas[static_cast<std::size_t>(zone)].Grid(k);
        // Exact equality works because markers are expected to hold a lattice point unchanged; any
        // offset added during placement would make this search fail.
        auto at = std::find(grid.begin(), grid.end(), p);
        ASSERT_NE(at, grid.end());
        EXPECT_EQ((at - grid.begin()) % 2, 0);
      }
    }
    EXPECT_GT(gen.gapTests, 0);
  }
}

TEST_F(GeneratorTest, AZoneWithMoreBushesThanItsThinnedLatticeUsesTheFullOneAndSaysSo) {
  // Zone 2's ring (16.2 to 18) holds fewer than 40 even points of grid 1.
  Use({ZoneRow(0.5f, 4, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {0, 1, 0, 0}),
       ZoneRow(0.8f, 4, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {0, 1, 0, 0}),
       ZoneRow(1.0f, 40, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {0, 1, 0, 0})});
  // The ratio gives everything to fruit, so zone 2 asks for all 40 of its nodes as bushes, while
  // the other two zones ask for 4 each and stay on the thinned lattice.
  engine::Random::InitState(5);
  gen.Generate();
  gen.RandomizeResourcesPosition();
  EXPECT_TRUE(log->Contains(
      "Zone: 2 >> Use full size grid spacing 1 instead, Be aware! This going to be bad object alignment."));
  EXPECT_FALSE(log->Contains("Zone: 0 >> Use full size"));
  // Falling back to the full lattice counts as one warning and not as a failure; all 40 bushes are
  // still placed.
  EXPECT_EQ(gen.gapWarnings, 1);
  EXPECT_FALSE(gen.failed);
  EXPECT_EQ(world.zones[2].markers.size(), 40u);
}

TEST_F(GeneratorTest, GenerateLeavesAFolderThatHoldsMarkersAsItWas) {
  Use(ThreeZones());
  // The folder for the middle zone exists before the run and holds a marker, so Generate must find
  // it by name and not by its index.
  world.zones.push_back({"zone_1", {}});
  World_File::Marker kept;
  kept.row = "TREE_2";
  kept.level = 2;
  kept.position = {20, 0, 5};
  world.zones[0].markers.push_back(kept);
  gen.Generate();
  EXPECT_TRUE(log->Contains("Please remove all resources in zone 1 before generate"));
  // The existing folder stays at index 0 and the two missing ones are appended, giving the order
  // zone_1, zone_0, zone_2. The indices below follow this order and not the zone numbers.
  ASSERT_EQ(world.zones.size(), 3u);
  ASSERT_EQ(world.zones[0].name, "zone_1");
  ASSERT_EQ(world.zones[0].markers.size(), 1u);
  EXPECT_EQ(world.zones[0].markers[0].position, kept.position);
  EXPECT_FALSE(world.zones[0].markers[0].cannotAttack);
  // The other folders are made and filled; only the last zone's markers cannot be attacked.
  EXPECT_EQ(world.zones[1].name, "zone_0");
  EXPECT_EQ(world.zones[2].name, "zone_2");
  EXPECT_TRUE(log->Contains("Zone: 0, Resources Amount: " + std::to_string(world.zones[1].markers.size())));
  for (const auto& m : world.zones[1].markers) EXPECT_FALSE(m.cannotAttack);
  ASSERT_FALSE(world.zones[2].markers.empty());
  for (const auto& m : world.zones[2].markers) EXPECT_TRUE(m.cannotAttack);
}

TEST_F(GeneratorTest, PopulatedMarkersCarryTheRowOfTheirKindAndLevel) {
  // Four equal ratios over 10 nodes give a tree share of 2.5, or 1.25 for each of its two levels,
  // which is still enough for a marker at both.
  Use({ZoneRow(1.0f, 10, {1, 2}, {3, 3}, {4, 4}, {5, 5}, {1, 1, 1, 1})});
  gen.Generate();
  std::set<std::string> rows;
  for (const auto& m : world.zones[0].markers) {
    const char* prefix = m.currency == CurrencyType::Wood    ? "TREE_"
                         : m.currency == CurrencyType::Food  ? "BUSH_"
                         : m.currency == CurrencyType::Stone ? "ROCK_"
                                                             : "MARBLE_";
    EXPECT_EQ(m.row, prefix + std::to_string(m.level));
    rows.insert(m.row);
  }
  // The set ignores how many markers each row has and proves only that every expected row occurs
  // and no other does.
  EXPECT_EQ(rows, (std::set<std::string>{"TREE_1", "TREE_2", "BUSH_3", "ROCK_4", "MARBLE_5"}));
}

TEST_F(GeneratorTest, ResetVariablesGivesTheTunedSettings) {
  gen.ResetVariables();
  float got[] = {gen.gridGapLv1,
                 gen.gridGapLv2,
                 gen.gridGapLv3,
                 gen.previousZoneAdditionalRadius,
                 gen.bushVsOtherMinGap,
                 gen.bushLargeVsOtherMinGap,
                 gen.stoneAndCopperVsOtherMinGap,
                 gen.treeLv1AndLv2VsOtherMinGap,
                 gen.specialLocationMinGap};
  // The values follow the order of the list above, since the two arrays are matched by index
  // alone; a setting added to one needs its partner at the same place in the other.
  float want[] = {1.6f, 2.6f, 3.4f, 1.8f, 2.4f, 2.8f, 3.2f, 4.2f, 5.0f};
  for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(got[i], want[i]) << i;
}

// Settings and rows that would never end or count nonsense are refused, naming what is wrong.
TEST_F(GeneratorTest, RefusesGapsAndRowsWithNoMeaningfulResult) {
  // Each case changes one thing in an otherwise valid setup, either a generator setting or a table
  // row, so the logged line can only come from that change.
  struct Case {
    const char* name;
    std::function<void(Map_Generator&, std::vector<Row>&)> change;
    const char* line;
  } cases[] = {
      {"gap 0", [](Map_Generator& g, std::vector<Row>&) { g.gridGapLv2 = 0.0f; }, "gridGapLv2 is 0"},
      {"negative gap", [](Map_Generator& g, std::vector<Row>&) { g.gridGapLv1 = -1.0f; }, "gridGapLv1 is -1"},
      {"gap rounding to 0", [](Map_Generator& g, std::vector<Row>&) { g.gridGapLv3 = 0.4f; },
       "gridGapLv3 is 0.4: its y step rounds to 0"},
      {"half rounding to even 0", [](Map_Generator& g, std::vector<Row>&) { g.gridGapLv1 = 0.5f; },
       "gridGapLv1 is 0.5: its y step rounds to 0"},
      {"max below min", [](Map_Generator&, std::vector<Row>& r) { r[1].maxResourceLvStone = 0; },
       "World 0 (map 1), zone row 1 (sector 0): maxResourceLvStone 0 is below minResourceLvStone 1"},
      {"no ratio",
       [](Map_Generator&, std::vector<Row>& r) {
         r[2] = ZoneRow(3, 40, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {0, 0, 0, 0});
       },
       "World 0 (map 1), zone row 2 (sector 0): the ratios of \"Tree : Fruits : Stone : Copper\" add up to 0"},
      {"map outside maps", [](Map_Generator& g, std::vector<Row>&) { g.mapNumber = 3; },
       "mapNumber 3 is outside maps (1 maps)"},
  };
  for (const auto& c : cases) {
    world = {};
    gen = Map_Generator();
    auto rows = ThreeZones();
    c.change(gen, rows);
    // Use sets mapNumber back to 0, so the value chosen by the case is saved here and restored
    // after the call.
    int mapNumber = gen.mapNumber;
    Use(rows);
    gen.mapNumber = mapNumber;
    log->Clear();
    gen.Generate();
    gen.RandomizeResourcesPosition();
    EXPECT_TRUE(gen.failed) << c.name;
    EXPECT_TRUE(log->Contains(c.line)) << c.name;
    // Generate may or may not have made markers before the refusal; any that exist must still be
    // at the origin, which shows that placement did not run.
    for (const auto& z : world.zones)
      for (const auto& m : z.markers) EXPECT_EQ(m.position, glm::vec3(0.0f)) << c.name << ": nothing was placed";
  }
}

// Points that truncate alike (-0.8 and 0.8 on the full 1.6 lattice of a ring of 4) and the uids
// of nodes placed by hand are taken like a gap: no two markers and no marker and node share a uid.
// A search that still ends on a taken uid fails the run, naming it, instead of writing it.
TEST_F(GeneratorTest, NoMarkerTakesAUidAlreadyTaken) {
  int placedAll = 0;
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    world = {};
    gen = Map_Generator();
    // Eight bushes: more than the 7 even points of the ring, so the full lattice with its
    // straddling pairs is used.
    Use({ZoneRow(4.01f / 18.0f, 8, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {0, 1, 0, 0})});
    ASSERT_EQ(gen.OuterRadius(0), 4);
    // Without the margin the ring starts at the centre, so the points on both sides of zero that
    // truncate to the same uid are within reach.
    gen.previousZoneAdditionalRadius = 0.0f;
    gen.handPlacedUids = {"RES_Harvester_2_0_0"};
    log->Clear();
    engine::Random::InitState(seed);
    gen.Generate();
    gen.RandomizeResourcesPosition();
    std::set<std::string> uids(gen.handPlacedUids.begin(), gen.handPlacedUids.end());
    bool unique = true;
    // The insert stands on the left of && so that it runs for every marker, even after a duplicate
    // has been found.
    for (const auto& m : world.zones[0].markers) unique = uids.insert(Map_Generator::MarkerUID(m)).second && unique;
    // Both outcomes are accepted for a seed, but a failed run must name the duplicate and a
    // successful one must have none.
    if (gen.failed) {
      EXPECT_TRUE(log->Contains("Duplicate uid")) << "seed " << seed;
    } else {
      EXPECT_TRUE(unique) << "seed " << seed;
      ++placedAll;
    }
  }
  // At least 25 of the 30 seeds have to succeed; without this floor, a generator that failed every
  // time would pass.
  EXPECT_GE(placedAll, 25);
}

TEST_F(GeneratorTest, APassOutOfPointsNamesItsMarkersAndFails) {
  // A ring of 4 holds far fewer bushes than 60.
  Use({ZoneRow(4.01f / 18.0f, 60, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {0, 1, 0, 0})});
  // Marker numbers start at 0, so the line naming marker 59 is about the last of the 60 bushes.
  engine::Random::InitState(3);
  gen.Generate();
  gen.RandomizeResourcesPosition();
  EXPECT_TRUE(gen.failed);
  EXPECT_TRUE(log->Contains("Error not have enought grid Lv.1"));
  EXPECT_TRUE(log->Contains("Zone: 0 >> marker 59 (Food level 1, BUSH_1) found no point"));
}

TEST_F(GeneratorTest, SetUidFailsOnMarkersThatShareAUid) {
  Use(ThreeZones());
  World_File::Marker a;
  // The two positions differ but share the whole numbers 20 and 3 once the fractions are cut off,
  // and that is all the uid keeps of them.
  a.position = {20.2f, 0, 3.9f};
  World_File::Marker b = a;
  b.position = {20.9f, 0, 3.1f};
  world.zones.push_back({"zone_1", {a, b}});
  EXPECT_FALSE(gen.SetUIDToMapMarker());
  EXPECT_TRUE(gen.failed);
  EXPECT_TRUE(log->Contains("Duplicate uid RES_Woodcutter_20_0_3: zone_1 marker 1 and zone_1 marker 0"));
  // The closing line is logged even after a duplicate, so its presence alone does not mean
  // success; the return value does.
  EXPECT_TRUE(log->Contains("Set UID to all map marker"));
}

TEST(MapObjectSorterTest, ChildrenEndNearestFirstAndTiesKeepTheirOrder) {
  World_File world;
  World_File::Marker m;
  std::vector<World_File::Marker> markers;
  // The squared distances are 100, 9, 9, 2 and 9. The three ties lie in different directions, so
  // only a sort that keeps the input order gives a, b, c.
  for (auto [x, z, row] : std::vector<std::tuple<float, float, const char*>>{
           {10, 0, "far"}, {0, 3, "tie-a"}, {-3, 0, "tie-b"}, {1, 1, "near"}, {0, -3, "tie-c"}}) {
    m.position = {x, 0, z};
    m.row = row;
    markers.push_back(m);
  }
  world.zones.push_back({"zone_0", markers});
  MapObjectSorter::Sort(world);
  std::vector<std::string> order;
  for (const auto& s : world.zones[0].markers) order.push_back(s.row);
  EXPECT_EQ(order, (std::vector<std::string>{"near", "tie-a", "tie-b", "tie-c", "far"}));
}

// Every house and the hotspring gets its queue from its footprint, placed by the site: the door
// before the front edge, the ring from that edge spread with the larger side, one bed marker for
// each bed of the largest count; other sites get none, and a stale one is cleared.
TEST_F(GeneratorTest, GenerateLaysOutTheQueueOfEveryHouseAndTheHotspringOnly) {
  // The spread is the larger ground side divided by 3: 4.5 by 3 gives 1.5, and 4 by 4 gives 4 / 3.
  // The farm and the museum expect no beds, which the loop below uses as the sign for no queue at
  // all.
  Use(ThreeZones());
  struct Case {
    const char* kind;
    glm::vec3 position, size;
    float spread;
    std::size_t beds;
  } cases[] = {
      {"house", {12.0f, 0.0f, 8.0f}, {3.0f, 2.0f, 3.0f}, 1.0f, 7},
      {"house", {-20.0f, 0.0f, 4.0f}, {4.5f, 2.0f, 3.0f}, 1.5f, 7},
      {"hotspring", {30.0f, 0.0f, -10.0f}, {4.0f, 1.0f, 4.0f}, 4.0f / 3.0f, 6},
      {"farm", {-25.0f, 0.0f, 10.0f}, {3.0f, 2.0f, 3.0f}, 0.0f, 0},
      {"museum", {40.0f, 0.0f, -30.0f}, {3.0f, 2.0f, 3.0f}, 0.0f, 0},
  };
  for (const auto& c : cases) {
    World_File::Site s;
    s.kind = c.kind;
    s.position = c.position;
    s.size = c.size;
    s.queue.spots = {glm::vec3(1.0f)};  // stale: generate replaces it
    world.sites.push_back(s);
  }
  gen.Generate();
  ASSERT_EQ(world.sites.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    const auto& q = world.sites[i].queue;
    SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(i));
    if (c.beds == 0) {
      EXPECT_TRUE(q.spots.empty());
      EXPECT_TRUE(q.beds.empty());
      continue;
    }
    // The front is the edge with the smaller z. For the first house that is 8 - 1.5 = 6.5, which
    // puts the door at 5.9.
    const float front = c.position.z - c.size.z * 0.5f;
    EXPECT_FLOAT_EQ(q.door.x, c.position.x);
    EXPECT_FLOAT_EQ(q.door.z, front - 0.6f);
    EXPECT_FLOAT_EQ(q.ring.z, front);
    EXPECT_FLOAT_EQ(q.offsetMultiplier, c.spread);
    ASSERT_EQ(q.spots.size(), 24u);
    // The first pair stands before the door, the last behind the house.
    EXPECT_NEAR(q.spots[0].x, c.position.x - 1.0f * c.spread, 1e-4f);
    EXPECT_NEAR(q.spots[0].z, front - 0.8f * c.spread, 1e-4f);
    EXPECT_NEAR(q.spots[23].x, c.position.x + 0.5f * c.spread, 1e-4f);
    EXPECT_NEAR(q.spots[23].z, front + 3.9f * c.spread, 1e-4f);
    for (const auto& spot : q.spots) {
      EXPECT_FLOAT_EQ(spot.y, 0.0f);
      // No waiting spot falls on the building's own footprint.
      const bool inside =
          std::abs(spot.x - c.position.x) < c.size.x * 0.5f && std::abs(spot.z - c.position.z) < c.size.z * 0.5f;
      EXPECT_FALSE(inside) << spot.x << ", " << spot.z;
    }
    EXPECT_EQ(q.beds.size(), c.beds);
    // The timer hangs 1 above the building's height at its back edge, so y 3 and z 9.5 for the
    // first house.
    EXPECT_FLOAT_EQ(q.timer.y, c.size.y + 1.0f);
    EXPECT_FLOAT_EQ(q.timer.z, c.position.z + c.size.z * 0.5f);
  }
}

TEST(OldUIDSetterTest, StampsVersionOneUidsAndRefusesOtherVersions) {
  World_File world;
  World_File::Node tree;
  tree.workerClass = worker_group::Classes::Woodcutter;
  tree.row = "TREE_1";
  // The negative fraction shows that coordinates are cut towards zero: -3.5 becomes -3, where
  // rounding down would give -4.
  tree.position = {12.4f, 0.0f, -3.5f};
  world.nodes.push_back(tree);
  World_File::Site farm;
  farm.kind = "farm";
  farm.row = "SITE_FARM_1";
  farm.position = {-25.7f, 1.2f, 10.0f};
  world.sites.push_back(farm);
  World_File::Site museum;
  museum.kind = "museum";
  world.sites.push_back(museum);

  engine::ScopedLogCapture log;
  OldUIDSetter setter;
  // Collects the entries to stamp and has to come before SetOldUID, which is not handed the world
  // and yet changes it.
  setter.FetchAllResource(world);
  EXPECT_EQ(setter.objResVersion1.size(), 2u);  // the museum is no node
  // A refused version must leave every entry blank, and the same setter must still accept version
  // 1 afterwards.
  EXPECT_FALSE(setter.SetOldUID(2));
  EXPECT_TRUE(log->Contains("Version:2 is not support currently."));
  EXPECT_TRUE(world.nodes[0].oldUid.empty());
  EXPECT_TRUE(world.sites[0].oldUid.empty());

  EXPECT_TRUE(setter.SetOldUID(1));
  // z is written before y in that form; farm sites carry "_B".
  EXPECT_EQ(world.nodes[0].oldUid, "RES_Woodcutter_12_-3_0");
  EXPECT_EQ(world.sites[0].oldUid, "RES_Builder_B_-25_10_1");
  EXPECT_TRUE(log->Contains("Set old UID version:1, old_uid_v1:RES_Woodcutter_12_-3_0"));
}

}  // namespace
}  // namespace thornveil
