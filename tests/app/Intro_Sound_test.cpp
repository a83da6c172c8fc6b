// A first run, headless: once the terms are accepted the intro is heard, effects and not only
// the music, through the recording back-end.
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

nlohmann::json RunHeadless(const std::vector<std::string>& args, const std::filesystem::path& scratch) {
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

TEST(IntroSoundTest, AcceptingTheTermsOnAFreshFolderRecordsEffectsDuringTheIntro) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  testing::TempFolder scratch, data;
  const auto script = scratch.Path() / "accept.txt";
  engine::Storage::Write(script, "6 click Load_Scene_Controller/TermOfUsePanel/Window/ConfirmButton\n");
  auto run = RunHeadless(
      {"--headless", "--seconds", "20", "--data-dir", (data.Path() / "fresh").string(), "--script", script.string()},
      scratch.Path());
  ASSERT_TRUE(run.is_object());
  ASSERT_EQ(run["sceneName"], "World1Cutscene");
  ASSERT_EQ(run["intro"]["isUsing"], true) << "still inside the intro";
  const auto& audio = run["audio"];
  ASSERT_TRUE(audio.is_object());
  EXPECT_EQ(audio["music"], 1) << "the village music, started once";
  EXPECT_GE(audio["effects"].get<int>(), 1);
  for (auto& clip : audio["effectClips"]) EXPECT_EQ(clip.get<std::string>().rfind("sfx_", 0), 0u) << clip;
}

}  // namespace
}  // namespace thornveil
