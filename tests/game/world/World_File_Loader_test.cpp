/*
 * Drives World_File_Loader through its file reader, its text reader, its validator and its uid
 * helpers. Most tests start from the five-zone fixture: one checks that it reads as written,
 * another damages one fresh copy per case and expects the validator to give the JSON path of the
 * damage. The reading tests also check that a failed load leaves the caller's record as it was.
 * The last test loads the three shipped worlds against the real game database, so a change to a
 * world file, the database or a limit can fail here.
 */
#include "game/world/World_File_Loader.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/storage/Storage.hpp"
#include "game/data/Game_Database.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

const std::filesystem::path FIVE_ZONES = std::filesystem::path(TEST_FIXTURES_DIR) / "five_zones.json";

// parent_path() drops only the last path component, so "/out/bin" gives "/out/data", while a
// trailing slash, "/out/bin/", would give "/out/bin/data".
const std::filesystem::path DATA = std::filesystem::path(TEST_BIN_DIR).parent_path() / "data";

// ASSERT_ macros need a function returning void, so a failed load is recorded with EXPECT_ and a
// null pointer goes back; each caller stops on it with ASSERT_TRUE(db).
std::unique_ptr<Game_Database> Database() {
  std::string error;
  auto db = Game_Database::LoadFromFile(DATA / "Game_Database.json", error);
  EXPECT_TRUE(db) << error;
  return db;
}

// Loads with a null database, so the fixture can be read on its own; the fault cases pass the real
// database to Validate afterwards.
World_File ReadFixture() {
  World_File w;
  std::string error;
  EXPECT_TRUE(World_File_Loader::Load(FIVE_ZONES, nullptr, w, error)) << error;
  return w;
}

TEST(WorldFileLoader, TheTestWorldReadsWithItsZonesAndMarkersInOrder) {
  auto db = Database();
  ASSERT_TRUE(db);
  World_File w;
  std::string error;
  ASSERT_TRUE(World_File_Loader::Load(FIVE_ZONES, db.get(), w, error)) << error;
  // Has to be an ASSERT, since the lines below index into zones.
  ASSERT_EQ(w.zones.size(), 5u);
  EXPECT_EQ(w.zones[0].name, "zone_0");
  EXPECT_EQ(w.zones[0].markers[0].row, "TREE_1");
  EXPECT_EQ(w.dungeons.size(), 1u);
  EXPECT_EQ(World_File_Loader::FindRow(*db, "DECORATION_TOTEM")->buildingsType,
            Object_Resources_Data::BuildingsType::Decoration);
}

// One way to damage a good world: edit breaks the record in memory, path is the exact JSON path
// expected, and says is a fragment the message must contain.
struct Broken {
  const char* name;
  std::function<void(World_File&)> edit;
  const char* path;
  const char* says;
};

TEST(WorldFileLoader, AFaultNamesTheMemberThatCausedIt) {
  // Each edit should cause one fault only, because Validate hands back a single path and a second
  // fault could be reported in its place.
  const Broken cases[] = {
      {"unknown row", [](World_File& w) { w.zones[2].markers[1].row = "ROCK_9"; }, "$.zones[2].markers[1].row",
       "ROCK_9"},
      {"row of another kind", [](World_File& w) { w.zones[0].markers[0].row = "ROCK_1"; }, "$.zones[0].markers[0].row",
       "Wood"},
      {"bad currency", [](World_File& w) { w.zones[1].markers[2].currency = CurrencyType::Gem; },
       "$.zones[1].markers[2].currency", "Gem"},
      {"level 0", [](World_File& w) { w.zones[3].markers[0].level = 0; }, "$.zones[3].markers[0].level", "1..5"},
      {"level 6", [](World_File& w) { w.zones[3].markers[0].level = 6; }, "$.zones[3].markers[0].level", "1..5"},
      {"two markers, one uid",
       [](World_File& w) {
         // A uid is built from worker class, kind mark and truncated position, so currency, row
         // and position are all copied to make the two collide. The later marker is the one
         // blamed, and the message points back to the earlier one.
         w.zones[4].markers[1].currency = w.zones[1].markers[1].currency;
         w.zones[4].markers[1].row = w.zones[1].markers[1].row;
         w.zones[4].markers[1].position = w.zones[1].markers[1].position;
       },
       "$.zones[4].markers[1]", "$.zones[1].markers[1]"},
      {"a node on a marker's uid",
       [](World_File& w) {
         // Nodes and markers share one set of uids. Marker 0 of zone 0 is a tree, so a Woodcutter
         // node at its position gets the same key.
         w.nodes[0].workerClass = worker_group::Classes::Woodcutter;
         w.nodes[0].position = w.zones[0].markers[0].position;
       },
       "$.nodes[0]", "$.zones[0].markers[0]"},
      {"unknown site kind", [](World_File& w) { w.sites[0].kind = "castle"; }, "$.sites[0].kind", "castle"},
      {"a free portal", [](World_File& w) { w.sites[7].freeBuilding = true; }, "$.sites[7].freeBuilding",
       "only a house"},
      {"a portal through a row the database lacks", [](World_File& w) { w.sites[7].portal.portalData = 99; },
       "$.sites[7].portal.portalData", "no portal row 99"},
      {"a polygon of two points", [](World_File& w) { w.walkable[0].outer.resize(2); }, "$.walkable[0].outer",
       "3 points"},
      {"a hole of one point", [](World_File& w) { w.walkable[0].holes = {{glm::vec3(1.0f)}}; },
       "$.walkable[0].holes[0]", "3 points"},
      {"dungeons out of order", [](World_File& w) { w.dungeons[0].id = 2; }, "$.dungeons[0].id", "id order"},
      {"a site row nobody wrote", [](World_File& w) { w.sites[1].row = "DECORATION_NONE"; }, "$.sites[1].row",
       "DECORATION_NONE"},
      {"a plot on another plot",
       [](World_File& w) {
         // Edits every site with two or more plots; the expected path shows that the first one
         // reported is site 3.
         for (auto& site : w.sites)
           if (site.plots.size() > 1) site.plots[1].position = site.plots[0].position;
       },
       "$.sites[3].plots[1]", "$.sites[3].plots[0]"},
      {"a newer format", [](World_File& w) { w.version = 2; }, "$.version", "version 2"},
      {"a node past any map", [](World_File& w) { w.nodes[0].position.x = -1.0889e19f; }, "$.nodes[0].position",
       "finite point"},
      {"a site nowhere", [](World_File& w) { w.sites[1].position.z = std::nanf(""); }, "$.sites[1].position",
       "finite point"},
      {"a world before the first", [](World_File& w) { w.world = -1; }, "$.world", "outside 0..2"},
      {"a world past the last", [](World_File& w) { w.world = 3; }, "$.world", "outside 0..2"},
      {"two billion beasts in a ring",
       [](World_File& w) {
         // Sizes the list to its full count first, so that ring 1 exists and only its amount is
         // out of range.
         w.beastSpawn.rings.resize(World_File::BEAST_RING_COUNT);
         w.beastSpawn.rings[1].initialAmount = 2000000000;
       },
       "$.beastSpawn.rings[1].initialAmount", "outside 0..50"},
      {"a fog grid of a million tiles",
       [](World_File& w) {
         // 1000 by 1000 makes the million tiles; the tile size is kept valid so that the grid's
         // dimensions are what gets refused.
         w.fog.rows = w.fog.columns = 1000;
         w.fog.tileSize = 16.0f;
       },
       "$.fog", "1 to 64"},
      {"a fog grid of tiles of no size",
       [](World_File& w) {
         // Here the grid of 14 by 14 is within 1 to 64, leaving the zero tile size as the fault.
         w.fog.rows = w.fog.columns = 14;
         w.fog.tileSize = 0.0f;
       },
       "$.fog.tileSize", "at least 1"},
      {"a backdrop of no size",
       [](World_File& w) {
         w.farAway = {"ground/far_away", {0.0f, 0.0f, 150.0f}, 0.0f};
       },
       "$.farAway.scale", "above 0"},
      {"a backdrop grown past any map",
       [](World_File& w) {
         w.farAway = {"ground/far_away", {0.0f, 0.0f, 150.0f}, 1e9f};
       },
       "$.farAway.scale", "at most 1000"},
      {"a backdrop nowhere",
       [](World_File& w) {
         w.farAway = {"ground/far_away", {std::nanf(""), 0.0f, 150.0f}, 1.0f};
       },
       "$.farAway.position", "finite"},
  };
  auto db = Database();
  ASSERT_TRUE(db);
  for (const auto& c : cases) {
    // A fresh copy for each case keeps one edit from leaking into the next.
    World_File w = ReadFixture();
    c.edit(w);
    std::string path, message;
    EXPECT_FALSE(World_File_Loader::Validate(w, db.get(), path, message)) << c.name;
    // The path must match exactly, while the message is only searched for its fragment, so its
    // wording can change around that.
    EXPECT_EQ(path, c.path) << c.name;
    EXPECT_NE(message.find(c.says), std::string::npos) << c.name << ": " << message;
  }
}

TEST(WorldFileLoader, AFileThatDoesNotReadNamesTheFileAndPathAndLeavesTheRecord) {
  testing::TempFolder folder;
  auto file = folder.Path() / "world0.json";
  std::string text = *engine::Storage::Read(FIVE_ZONES);
  // A level written as text: the reader's own fault with its path.
  auto at = text.find("\"level\": 1");
  ASSERT_NE(at, std::string::npos);
  // The 10 is the length of the matched text, quotes, colon and space included. Only the first
  // match is replaced, which the path expected below places in zone 0, marker 0.
  text.replace(at, 10, "\"level\": \"one\"");
  engine::Storage::Write(file, text);
  World_File w;
  // A marker value: if it is still 42 after the failed load, the record was not overwritten.
  w.seed = 42;
  std::string error;
  EXPECT_FALSE(World_File_Loader::Load(file, nullptr, w, error));
  // rfind with position 0 can match only at the start, so this tests that the error begins with
  // the file name and then the path.
  EXPECT_EQ(error.rfind(file.string() + ": $.zones[0].markers[0].level", 0), 0u) << error;
  EXPECT_EQ(w.seed, 42);
  EXPECT_FALSE(World_File_Loader::Load(folder.Path() / "missing.json", nullptr, w, error));
  EXPECT_NE(error.find("missing.json"), std::string::npos);
}

// The text reader Load hands the file's text (and the world file fuzzer feeds) reads what Load
// reads, and names the origin it is given in a fault.
TEST(WorldFileLoader, TheTextReaderReadsWhatTheFileReaderReadsAndNamesItsOrigin) {
  auto text = engine::Storage::Read(FIVE_ZONES);
  ASSERT_TRUE(text);
  World_File fromText;
  std::string error;
  ASSERT_TRUE(World_File_Loader::LoadText(*text, "five", nullptr, fromText, error)) << error;
  // Comparing the JSON of both records covers every member that ToJson writes, without listing
  // them here.
  EXPECT_EQ(engine::json::ToJson(fromText), engine::json::ToJson(ReadFixture()));
  // The failed read below goes into a record that is already filled, so a reader that cleared or
  // partly wrote it would differ from this copy.
  World_File kept = fromText;
  EXPECT_FALSE(World_File_Loader::LoadText("{\"version\": 1, \"world\": 7}", "origin", nullptr, fromText, error));
  EXPECT_EQ(error.rfind("origin: $.", 0), 0u) << error;
  EXPECT_EQ(engine::json::ToJson(fromText), engine::json::ToJson(kept)) << "a fault leaves the record";
}

TEST(WorldFileLoader, UidsTruncateTowardZeroAndMarkTheirKind) {
  using T = Object_Resources_Data::BuildingsType;
  using C = worker_group::Classes;
  // Truncation differs from rounding down for negatives: -3.7 gives -3, not -4, and -0.9 gives 0
  // with no minus sign. Farm and Statue types add _B and _S after the class, while Stone and Wood
  // add nothing. These strings are save keys, so changing the format would orphan saved rows.
  struct Case {
    C classes;
    T type;
    glm::vec3 position;
    const char* uid;
  } cases[] = {
      {C::Miner, T::Stone, {-3.7f, 0.0f, 12.2f}, "RES_Miner_-3_0_12"},
      {C::Woodcutter, T::Wood, {-0.9f, 0.0f, 3.99f}, "RES_Woodcutter_0_0_3"},
      {C::Farmer, T::Farm, {5.5f, 0.0f, -1.0f}, "RES_Farmer_B_5_0_-1"},
      {C::Builder, T::Statue, {2.0f, 0.0f, 2.0f}, "RES_Builder_S_2_0_2"},
  };
  for (const auto& c : cases) EXPECT_EQ(World_File_Loader::NodeUID(c.classes, c.type, c.position), c.uid);
  // Stone markers belong to the Miner as well, so stone and marble on the same truncated position
  // would claim one uid.
  EXPECT_EQ(World_File_Loader::ClassesOf(CurrencyType::Marble), C::Miner);
  EXPECT_EQ(World_File_Loader::ClassesOf(CurrencyType::Food), C::Harvester);
  EXPECT_EQ(World_File_Loader::ClassesOf(CurrencyType::Gem), C::Builder);
}

}  // namespace
}  // namespace thornveil

namespace thornveil {
namespace {

TEST(WorldFileLoader, TheShippedWorldsPassTheChecks) {
  auto db = Database();
  ASSERT_TRUE(db);
  for (int world = 0; world < 3; ++world) {
    World_File w;
    std::string error;
    auto file =
        std::filesystem::path(TEST_SOURCE_ROOT) / "assets" / "worlds" / ("world" + std::to_string(world) + ".json");
    // EXPECT rather than ASSERT, so one bad world does not hide faults in the others.
    EXPECT_TRUE(World_File_Loader::Load(file, db.get(), w, error)) << error;
    // Ties the number in the file name to the world member inside, which a copied file could get
    // wrong while still passing the range check.
    EXPECT_EQ(w.world, world);
  }
}

}  // namespace
}  // namespace thornveil
