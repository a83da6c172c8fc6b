// A long headless run ended by a signal quits through the normal path: the save is written and
// the summary printed, so the next start loads the game the player had.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Storage.hpp"
#include "game/foundation/Save_Loader.hpp"
#include "tests/support/Game_Run.hpp"
#include "tests/support/Test_Engine.hpp"

// Spawns the game as a child process whose pid the test holds while it runs, waits for the save
// its scripted pause writes, sends the signal and reaps the child. The exit status, the summary in
// the captured output and the save folder are then checked in turn. The save time parsed before
// the signal is the baseline that the final save must pass. The child gets this process's
// environment, and with it the dummy SDL drivers set in the test.
extern char** environ;

namespace thornveil {
namespace {

namespace fs = std::filesystem;

// Blocks until the file exists (or the time-out passes): watched, not polled.
bool WaitForFile(const fs::path& folder, const fs::path& file, int timeoutMs) {
  int fd = ::inotify_init1(IN_CLOEXEC);
  if (fd < 0) return false;
  ::inotify_add_watch(fd, folder.c_str(), IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE);
  // Checked after the watch is added: a file that was already there raises no event, and one
  // created between an earlier check and the watch would be missed.
  bool found = fs::exists(file);
  while (!found) {
    // The time-out starts afresh with each poll, so it bounds the gap between events in the
    // folder, not the whole wait.
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0) break;
    char buf[4096];
    // Takes the queued events off so that the next poll blocks again; their content is ignored,
    // since the file's existence decides.
    if (::read(fd, buf, sizeof buf) <= 0) break;
    found = fs::exists(file);
  }
  ::close(fd);
  return found;
}

class SignalQuit : public ::testing::TestWithParam<int> {};

TEST_P(SignalQuit, ALongHeadlessRunQuitsThroughTheNormalPath) {
  testing::TempFolder scratch, data;
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const fs::path folder = data.Path() / "game";
  // The folder must exist before the game starts, because WaitForFile puts its watch on it.
  ASSERT_TRUE(engine::Storage::EnsureFolder(folder));
  const fs::path script = scratch.Path() / "accept.txt", out = scratch.Path() / "out.txt";
  // Minimising the app saves: that first save shows the game is in play, and the signal's own
  // save must come after it.
  ASSERT_TRUE(engine::Storage::Write(script,
                                     "3 click Load_Scene_Controller/TermOfUsePanel/Window/ConfirmButton\n"
                                     "30 pause 1\n"));

  std::vector<std::string> args = {std::string(TEST_BIN_DIR) + "/thornveil",
                                   "--headless",
                                   "--seconds",
                                   "100000",
                                   "--data-dir",
                                   folder.string(),
                                   "--script",
                                   script.string()};
  std::vector<char*> argv;
  // These pointers lead into the strings of args, which must stay unchanged until the spawn; the
  // list ends with a null.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  ASSERT_EQ(posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);

  // The + 1 skips the constant's first character: with a leading slash, the path's / operator
  // would discard folder. The wait is 300000 ms, five minutes.
  bool inPlay = WaitForFile(folder, folder / (Save::MAIN_SAVE_SLOT_PATH_A + 1), 300000);
  std::optional<Save> first;
  if (inPlay)
    if (auto bytes = engine::Storage::Read(folder / (Save::MAIN_SAVE_SLOT_PATH_A + 1)))
      first = Save::CreateFromJSON(*bytes, true);
  ::kill(pid, GetParam());
  int status = 0;
  // The child is signalled and reaped before inPlay is asserted, so a failed wait leaves no game
  // running.
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(inPlay) << "the game never saved on its pause";
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);

  const std::string text = engine::Storage::Read(out).value_or("");
  const auto summary = testing::SummaryLine(text);
  ASSERT_TRUE(summary.is_object()) << text;
  // Less than the 100000 seconds asked for means the signal ended the run, not its time limit.
  EXPECT_LT(summary["gameSeconds"].get<double>(), 100000.0);

  auto loaded = Save_Loader::Load(folder);
  EXPECT_FALSE(loaded.source.empty()) << "no readable save was left";
  EXPECT_TRUE(loaded.setAside.empty());
  EXPECT_TRUE(loaded.save.isInitialize);
  if (first) {
    auto before = first->save_Time_Inventory.GetSaveDateTime(),
         after = loaded.save.save_Time_Inventory.GetSaveDateTime();
    ASSERT_TRUE(before && after);
    // Strictly later: finding only the pause's save again would give equal times and fail.
    EXPECT_GT(*after, *before) << "the signal's quit saved again";
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalQuit, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) { return std::string(info.param == SIGTERM ? "Term" : "Interrupt"); });

}  // namespace
}  // namespace thornveil
