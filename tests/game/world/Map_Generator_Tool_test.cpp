/*
 * Runs the map tool end to end, from argument parsing to the bytes of the world file, against a
 * small fixture layout. Each test works in its own scratch folder: Generate builds an argument
 * list, Run parses and executes it, and Read fetches the result for comparison. Exit codes carry
 * the verdict, 0 for success and 1 for a failed run, while the captured log shows the reason. A
 * recurring rule is that a failed run must not change the world file.
 */
#include "game/world/Map_Generator_Tool.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log/Log.hpp"
#include "engine/storage/Storage.hpp"
#include "game/world/World_File.hpp"
#include "tests/support/Test_Home.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;
const fs::path FIXTURES = fs::path(TEST_FIXTURES_DIR) / "mapgen";

class MapToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's own name goes into the path, so tests do not share files; the folder is emptied
    // first so that leftovers of an earlier run cannot satisfy a check.
    folder = testing::ScratchHome() /
             ("mapgen_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  // Runs the tool as the command line would; the exit code.
  int Run(std::vector<std::string> args) {
    std::vector<std::string> all = {"--data", FIXTURES.string()};
    all.insert(all.end(), args.begin(), args.end());
    std::string error;
    auto options = Map_Generator_Tool::ParseArguments(all, error);
    EXPECT_TRUE(options) << error;
    // 2 differs from both codes the tests expect of a run, so a list that does not parse is never
    // mistaken for a failed run.
    if (!options) return 2;
    return Map_Generator_Tool::Run(*options);
  }
  // Builds arguments only and runs nothing. Extra options go before the commands, and the commands
  // are listed as generate, randomize, check, since positions must exist before they can be
  // checked.
  std::vector<std::string> Generate(const fs::path& out, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--layout", (FIXTURES / "small.layout.json").string(), "--world", out.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    for (const char* c : {"generate", "randomize", "check"}) args.push_back(c);
    return args;
  }
  // A missing file reads as a marker text rather than an empty string, which makes a failed
  // comparison easy to recognise.
  std::string Read(const fs::path& p) { return engine::Storage::Read(p).value_or("<missing>"); }
  fs::path folder;
  engine::ScopedLogCapture log;
};

TEST_F(MapToolTest, TheSameSeedGivesTheSameBytesAndAnotherSeedOthers) {
  ASSERT_EQ(Run(Generate(folder / "a.json", {"--strict"})), 0);
  ASSERT_EQ(Run(Generate(folder / "b.json", {"--strict"})), 0);
  ASSERT_EQ(Run(Generate(folder / "c.json", {"--strict", "--seed", "8"})), 0);
  std::string a = Read(folder / "a.json");
  EXPECT_EQ(a, Read(folder / "b.json"));
  EXPECT_NE(a, Read(folder / "c.json"));
  // The file is the layout's world with its zones, and records the seed it was made with.
  World_File w, c;
  ASSERT_TRUE(engine::json::FromJson(a, w));
  ASSERT_TRUE(engine::json::FromJson(Read(folder / "c.json"), c));
  // No --seed was passed for this file, yet the seed in use is recorded; that record is what makes
  // the regeneration below possible.
  EXPECT_EQ(w.seed, 7);
  EXPECT_EQ(c.seed, 8);
  ASSERT_EQ(w.zones.size(), 3u);
  EXPECT_EQ(w.sites.size(), 4u);
  EXPECT_EQ(w.nodes.size(), 1u);
  EXPECT_GT(Map_Generator_Tool::LastGapTests(), 0);
  // Regenerating from the file's own seed gives it again.
  ASSERT_EQ(Run(Generate(folder / "again.json", {"--strict", "--seed", std::to_string(w.seed)})), 0);
  EXPECT_EQ(Read(folder / "again.json"), a);
}

// A run that fails in any way leaves the world file as it was, byte for byte.
TEST_F(MapToolTest, AFailedRunLeavesTheWorldFileAsItWas) {
  // A good world is written first, so every failing case has existing content that it could
  // damage.
  const fs::path world = folder / "world0.json";
  ASSERT_EQ(Run(Generate(world)), 0);
  const std::string before = Read(world);
  // A layout is read like a world file: a fault names the file and the JSON path.
  std::string text = Read(FIXTURES / "small.layout.json");
  auto house = text.find("\"house\"");
  ASSERT_NE(house, std::string::npos);
  const fs::path broken = folder / "broken.layout.json";
  // The 7 characters replaced are the word and its two quotes. It is the first such kind in the
  // text, which is why the expected path is $.sites[0].kind.
  ASSERT_TRUE(engine::Storage::Write(broken, text.replace(house, 7, "\"castle\"")));
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* line;
  } cases[] = {
      {"a gap that never advances", Generate(world, {"--seed", "9", "--set", "gridGapLv2=0.4"}),
       "gridGapLv2 is 0.4: its y step rounds to 0"},
      {"a pass out of points", Generate(world, {"--seed", "9", "--map", "2"}), "found no point"},
      {"a zone table outside maps", Generate(world, {"--seed", "9", "--map", "5"}), "mapNumber 5 is outside maps"},
      {"a failed check", Generate(world, {"--seed", "9", "--map", "1"}), "ring: zone_0 marker"},
      {"spent gap searches under --strict",
       Generate(world, {"--seed", "9", "--strict", "--set", "specialLocationMinGap=40"}),
       "(Special Locations) Please lower min gap for variable: specialLocationMinGap"},
      {"a folder holding markers under --strict",
       {"--world", world.string(), "--strict", "generate"},
       "Please remove all resources in zone 0 before generate"},
      {"a layout holding zones",
       {"--layout", world.string(), "--world", world.string(), "generate"},
       "a layout holds no zones"},
      {"a broken layout", {"--layout", broken.string(), "--world", world.string(), "generate", "randomize"},
       "broken.layout.json: $.sites[0].kind: unknown site kind \"castle\""},
  };
  for (const auto& c : cases) {
    // Clearing the log per case stops a line from an earlier case from satisfying this one.
    log->Clear();
    EXPECT_EQ(Run(c.args), 1) << c.name;
    EXPECT_TRUE(log->Contains(c.line)) << c.name;
    EXPECT_EQ(Read(world), before) << c.name;
  }
  // Without --strict those error lines are warnings to the designer: the run goes through.
  EXPECT_EQ(Run({"--world", world.string(), "generate"}), 0);
  // Generate skips a zone that already holds markers, so even this successful run leaves the same
  // bytes.
  EXPECT_EQ(Read(world), before);
  // The same wide gap that fails under --strict passes here; it goes to another file so that the
  // world above stays comparable.
  EXPECT_EQ(Run(Generate(folder / "spread.json", {"--set", "specialLocationMinGap=40"})), 0);
}

// An unsupported uid version is only logged in a normal run, which exits 0, but becomes exit code
// 1 under --strict. Neither run may alter the file; only the later run without --uid-version
// stamps the nodes.
TEST_F(MapToolTest, OldUidOfAnotherVersionStampsNothing) {
  const fs::path world = folder / "world0.json";
  ASSERT_EQ(Run(Generate(world)), 0);
  const std::string before = Read(world);
  EXPECT_EQ(Run({"--world", world.string(), "--uid-version", "2", "old-uid"}), 0);
  EXPECT_TRUE(log->Contains("Version:2 is not support currently."));
  EXPECT_EQ(Read(world), before);
  EXPECT_EQ(Run({"--world", world.string(), "--strict", "--uid-version", "2", "old-uid"}), 1);

  EXPECT_EQ(Run({"--world", world.string(), "old-uid", "check"}), 0);
  World_File w;
  ASSERT_TRUE(engine::json::FromJson(Read(world), w));
  EXPECT_EQ(w.nodes[0].oldUid, "RES_Woodcutter_12_-3_0");
}

TEST_F(MapToolTest, ResetVariablesThenSortGiveAnotherValidWorld) {
  const fs::path world = folder / "world0.json";
  ASSERT_EQ(Run({"--layout", (FIXTURES / "small.layout.json").string(), "--world", world.string(), "reset-variables",
                 "generate", "randomize", "sort", "check"}),
            0);
  World_File w;
  ASSERT_TRUE(engine::json::FromJson(Read(world), w));
  for (const auto& z : w.zones)
    for (std::size_t i = 1; i < z.markers.size(); ++i) {
      // Squared distance from the origin on the ground plane orders the same way as the distance
      // itself. Equal neighbours are allowed, hence the less-or-equal check.
      auto d = [](const glm::vec3& p) { return p.x * p.x + p.z * p.z; };
      EXPECT_LE(d(z.markers[i - 1].position), d(z.markers[i].position)) << z.name << " " << i;
    }
  // The tuned settings keep markers 5 from the special locations.
  for (const auto& z : w.zones)
    for (const auto& m : z.markers)
      for (const auto& s : w.specialLocations) {
        glm::vec3 d = m.position - s;
        // 25 is the square of the minimum gap of 5; the small allowance absorbs float rounding
        // after the positions went through the file.
        EXPECT_GE(d.x * d.x + d.y * d.y + d.z * d.z, 25.0f - 1e-3f);
      }
}

TEST_F(MapToolTest, CheckTakesWorldFilesAndNamesEachFault) {
  const fs::path good = folder / "world0.json";
  ASSERT_EQ(Run(Generate(good)), 0);
  std::string text = Read(good);
  // The same world claiming to be world 1, whose packs have three looks.
  auto at = text.find("\"world\": 0");
  ASSERT_NE(at, std::string::npos);
  // Only the world number changes, so any fault reported for this copy comes from checking the
  // same markers against world 1's packs.
  text.replace(at, 10, "\"world\": 1");
  const fs::path bad = folder / "world1.json";
  ASSERT_TRUE(engine::Storage::Write(bad, text));
  EXPECT_EQ(Run({"check", good.string()}), 0);
  EXPECT_TRUE(log->Contains(good.string() + ": check passed"));
  // One faulty file among several is enough for exit code 1, and the log line starts with the path
  // of the file at fault.
  EXPECT_EQ(Run({"check", good.string(), bad.string()}), 1);
  EXPECT_TRUE(log->Contains(bad.string() + ": looks: zone_0 marker 0"));
}

// Parsing refuses a list by returning no options and filling the error string. The cases cover
// missing required parts, bad values, and a file name given to a command other than check.
TEST(MapToolArguments, RefusesWhatCannotRun) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--data", "d", "--layout", "l"}, "no command given"},
      {{"--layout", "l", "--world", "w", "generate"}, "--data DIR is required"},
      {{"--data", "d", "--layout", "l", "generate"}, "--world FILE is required"},
      {{"--data", "d", "--world", "w", "--seed", "-1", "generate"}, "--seed takes a whole number"},
      {{"--data", "d", "--world", "w", "--set", "gridGapLv9=1", "generate"}, "--set takes NAME=VALUE"},
      {{"--data", "d", "--world", "w", "generate", "extra.json"}, "only named for check"},
      {{"--data", "d", "--bogus", "check"}, "unknown argument '--bogus'"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Map_Generator_Tool::ParseArguments(c.args, error));
    // Only a fragment is matched, so the wording around it may change without breaking the test.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  EXPECT_NE(Map_Generator_Tool::Usage().find("generate"), std::string::npos);
}

}  // namespace
}  // namespace thornveil
