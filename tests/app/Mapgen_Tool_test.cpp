// The map generator's command line: progress on standard output, error lines on standard error,
// and the exit code a build step or a designer's script acts on.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/Storage.hpp"
#include "tests/support/Run_Process.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

// Runs the thornveil-mapgen binary as a separate process and judges it by its exit code, its two
// output streams and the world file it leaves. The fixtures are the input data, while each world
// is written to a temporary folder of its own test. Two of the tests play several commands in turn
// on one world, so what an earlier command left there decides what a later one reports.
const std::string FIXTURES = std::string(TEST_SOURCE_ROOT) + "/tests/game/world/fixtures/mapgen";

testing::ProcessRun RunTool(const std::vector<std::string>& args, const std::filesystem::path& scratch) {
  std::vector<std::string> all{std::string(TEST_BIN_DIR) + "/thornveil-mapgen"};
  all.insert(all.end(), args.begin(), args.end());
  return testing::RunProcess(all, scratch);
}

TEST(MapgenTool, HelpDocumentsTheCommandsAndAWrongCallFails) {
  testing::TempFolder scratch;
  auto help = RunTool({"--help"}, scratch.Path());
  EXPECT_EQ(help.exitCode, 0);
  for (const char* word : {"generate", "randomize", "set-uid", "reset-variables", "sort", "old-uid", "check",
                           "--strict", "--seed", "--layout", "--world", "--data"})
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
  // The bad option stands before a valid command, and that command does not turn the call into a
  // success. The code is 2 here, where a refused generate in the next test gives 1.
  auto wrong = RunTool({"--data", FIXTURES, "--bogus", "check"}, scratch.Path());
  EXPECT_EQ(wrong.exitCode, 2);
  EXPECT_NE(wrong.err.find("unknown argument '--bogus'"), std::string::npos) << wrong.err;
}

TEST(MapgenTool, ProgressGoesToStandardOutputAndErrorLinesToStandardError) {
  testing::TempFolder scratch;
  auto world = (scratch.Path() / "world0.json").string();
  // The scratch folder is new, so no world file exists yet and this call names a layout; the later
  // call gives only the world.
  auto made = RunTool({"--data", FIXTURES, "--layout", FIXTURES + "/small.layout.json", "--world", world, "--strict",
                       "generate", "randomize", "check"},
                      scratch.Path());
  ASSERT_EQ(made.exitCode, 0) << made.err;
  EXPECT_NE(made.out.find("Zone: 0, Resources Amount: 12\n"), std::string::npos) << made.out;
  EXPECT_NE(made.out.find("RandomizeSpecificZone >> zone: 2\n"), std::string::npos);
  EXPECT_NE(made.out.find("Set UID to all map marker\n"), std::string::npos);
  EXPECT_EQ(made.err, "");
  const auto before = engine::Storage::Read(world);

  // Zone 0 still holds what the first call placed, so a second generate is refused with exit code
  // 1 and must leave the world's bytes as they were.
  auto again = RunTool({"--data", FIXTURES, "--world", world, "--strict", "generate"}, scratch.Path());
  EXPECT_EQ(again.exitCode, 1);
  EXPECT_NE(again.err.find("Please remove all resources in zone 0 before generate\n"), std::string::npos) << again.err;
  EXPECT_EQ(again.out.find("Please remove"), std::string::npos);
  EXPECT_EQ(engine::Storage::Read(world), before);
}

// "Wrote" is said only of a file the run really replaced: a command that changed nothing leaves the
// file (its bytes and the file itself) as it was and says so.
TEST(MapgenTool, TheWorldFileIsWrittenAndSaidSoOnlyWhenItChanges) {
  testing::TempFolder scratch;
  const auto world = scratch.Path() / "world0.json";
  auto made = RunTool({"--data", FIXTURES, "--layout", FIXTURES + "/small.layout.json", "--world", world.string(),
                       "generate", "randomize"},
                      scratch.Path());
  ASSERT_EQ(made.exitCode, 0) << made.err;
  EXPECT_NE(made.out.find("Wrote " + world.string() + "\n"), std::string::npos) << made.out;
  struct Case {
    std::vector<std::string> args;
    bool changes;
  };
  // In turn, on the one world.
  const Case cases[] = {
      {{"--uid-version", "2", "old-uid"}, false},  // an unknown version stamps nothing
      {{"old-uid"}, true},                         // the hand-placed nodes get their uids
      {{"old-uid"}, false},                        // ... once
      {{"old-uid", "check"}, false},
  };
  // The order of the cases matters: the second stamps the uids, and only because of that do the
  // third and fourth find nothing left to change.
  for (const Case& c : cases) {
    // Joins at most the first two arguments, so the first case is traced as "--uid-version 2" and
    // the last as "old-uid check".
    SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
    // Read afresh for each case, so a command is compared with the world its predecessor left and
    // not with the generated one.
    const auto before = engine::Storage::Read(world);
    struct stat was {};
    ASSERT_EQ(::stat(world.c_str(), &was), 0);
    std::vector<std::string> args{"--data", FIXTURES, "--world", world.string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto run = RunTool(args, scratch.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    struct stat now {};
    ASSERT_EQ(::stat(world.c_str(), &now), 0);
    // Both kinds of case exit with 0, so only the printed line and the file itself tell them
    // apart.
    if (c.changes) {
      EXPECT_NE(run.out.find("Wrote " + world.string() + "\n"), std::string::npos) << run.out;
      EXPECT_EQ(run.out.find("Nothing changed"), std::string::npos) << run.out;
      EXPECT_NE(engine::Storage::Read(world), before);
    } else {
      EXPECT_EQ(run.out.find("Wrote"), std::string::npos) << run.out;
      EXPECT_NE(run.out.find("Nothing changed in " + world.string() + "\n"), std::string::npos) << run.out;
      EXPECT_EQ(engine::Storage::Read(world), before);
      // Equal bytes alone would not show this: a file written anew and renamed over the old one
      // has the same content but another inode.
      EXPECT_EQ(now.st_ino, was.st_ino) << "the file is not replaced";
    }
  }
}

}  // namespace
}  // namespace thornveil
