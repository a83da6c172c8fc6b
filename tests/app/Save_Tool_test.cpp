// The support tool for saved game files.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/Storage.hpp"
#include "tests/support/Test_Engine.hpp"

extern char** environ;

namespace thornveil {
namespace {

struct ToolRun {
  int exitCode = -1;
  std::string out, err;
};

ToolRun RunTool(const std::vector<std::string>& args, const std::filesystem::path& scratch) {
  std::string exe = std::string(TEST_BIN_DIR) + "/thornveil-save";
  std::vector<std::string> all = {exe};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  auto outPath = scratch / "out.txt", errPath = scratch / "err.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ToolRun r;
  pid_t pid = 0;
  if (posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  r.out = engine::Storage::Read(outPath).value_or("");
  r.err = engine::Storage::Read(errPath).value_or("");
  return r;
}

TEST(SaveTool, ValidateNamesTheMemberAndTheProblem) {
  testing::TempFolder scratch;
  std::string full = std::string(TEST_SOURCE_ROOT) + "/tests/game/foundation/fixtures/full_save.json";
  auto good = RunTool({"validate", full}, scratch.Path());
  EXPECT_EQ(good.exitCode, 0) << good.err;

  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"{\"datas\":[{\"inventory\":{\"wood_Inventory\":{\"storageAmount\":\"lots\"}}}]}",
       "$.datas[0].inventory.wood_Inventory.storageAmount: expected a number"},
      {"{\"gem\":", "not valid JSON"},
      {"{\"currentWorld\":3000000000}", "$.currentWorld: number out of range"},
  };
  for (auto& c : cases) {
    auto file = scratch.Path() / "save.json";
    ASSERT_TRUE(engine::Storage::Write(file, c.text));
    auto r = RunTool({"validate", file.string()}, scratch.Path());
    EXPECT_EQ(r.exitCode, 1) << c.text;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  auto missing = RunTool({"validate", (scratch.Path() / "none").string()}, scratch.Path());
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(RunTool({"frobnicate"}, scratch.Path()).exitCode, 2);
}

TEST(SaveTool, DumpIndentsTheDocumentInItsOrder) {
  testing::TempFolder scratch;
  auto file = scratch.Path() / "save.json";
  ASSERT_TRUE(engine::Storage::Write(file, "{\"isInitialize\":true,\"gem\":5,\"extra\":[1]}"));
  auto r = RunTool({"dump", file.string()}, scratch.Path());
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "{\n  \"isInitialize\": true,\n  \"gem\": 5,\n  \"extra\": [\n    1\n  ]\n}\n");
}

}  // namespace
}  // namespace thornveil
