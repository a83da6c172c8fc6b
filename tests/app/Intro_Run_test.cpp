// A first run, headless: the terms are accepted and the intro cut-scene plays to its end.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/Storage.hpp"
#include "tests/support/Test_Engine.hpp"

extern char** environ;

namespace thornveil {
namespace {

nlohmann::json RunSummary(const std::vector<std::string>& args, const std::filesystem::path& scratch) {
  const std::string exe = std::string(TEST_BIN_DIR) + "/thornveil";
  std::vector<char*> argv{const_cast<char*>(exe.c_str())};
  for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const auto outPath = scratch / "stdout.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return {};
  int status = 0;
  ::waitpid(pid, &status, 0);
  std::string out = engine::Storage::Read(outPath).value_or("");
  while (!out.empty() && out.back() == '\n') out.pop_back();
  auto nl = out.rfind('\n');
  return nlohmann::json::parse(nl == std::string::npos ? out : out.substr(nl + 1), nullptr, false);
}

class IntroRunTest : public ::testing::Test {
 protected:
  IntroRunTest() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    script_ = scratch_.Path() / "accept.txt";
    engine::Storage::Write(script_, "6 click Load_Scene_Controller/TermOfUsePanel/Window/ConfirmButton\n");
  }
  nlohmann::json Run(const char* seconds, const char* folder) {
    return RunSummary({"--headless", "--seconds", seconds, "--data-dir", (data_.Path() / folder).string(), "--script",
                       script_.string()},
                      scratch_.Path());
  }
  testing::TempFolder scratch_, data_;
  std::filesystem::path script_;
};

TEST_F(IntroRunTest, AcceptingTheTermsPlaysTheIntroToItsEndAndStartsTheTutorial) {
  auto middle = Run("40", "middle");
  ASSERT_TRUE(middle.is_object());
  EXPECT_EQ(middle["sceneName"], "World1Cutscene");
  EXPECT_EQ(middle["intro"]["isUsing"], true);
  EXPECT_GT(middle["intro"]["cut"].get<int>(), 0);

  auto end = Run("200", "end");
  ASSERT_TRUE(end.is_object());
  EXPECT_EQ(end["intro"]["isUsing"], false);
  EXPECT_EQ(end["intro"]["watched"], true);
  EXPECT_EQ(end["intro"]["tutorialProgress"], 1);
}

// Quitting saves: the next start is the village, with the intro watched and the tutorial resumed.
TEST_F(IntroRunTest, TheRunAfterTheIntroStartsInTheVillageWithTheTutorialResumed) {
  ASSERT_TRUE(Run("200", "again").is_object());
  auto next = RunSummary({"--headless", "--seconds", "10", "--data-dir", (data_.Path() / "again").string()},
                         scratch_.Path());
  ASSERT_TRUE(next.is_object());
  EXPECT_EQ(next["sceneName"], "World1");
  EXPECT_EQ(next["intro"]["isUsing"], false);
  EXPECT_EQ(next["intro"]["watched"], true);
  EXPECT_EQ(next["intro"]["tutorialProgress"], 1);
}

}  // namespace
}  // namespace thornveil
