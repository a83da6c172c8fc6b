// Kills a real headless game at random moments while it saves every frame, then checks that
// the next start loads a save no older than the last write the killed run saw complete.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/storage/Storage.hpp"
#include "game/foundation/Save_Loader.hpp"
#include "tests/support/Test_Engine.hpp"

extern char** environ;

namespace thornveil {
namespace {

constexpr int KILLS = 210;

class GameProcess {
 public:
  explicit GameProcess(const std::filesystem::path& data) {
    exe_ = std::string(TEST_BIN_DIR) + "/thornveil";
    args_ = {exe_, "--headless", "--seconds", "100000", "--seed", "1", "--data-dir", data.string(), "--save-loop"};
    int fds[2];
    if (::pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (auto& a : args_) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, exe_.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    out_ = ::fdopen(fds[0], "r");
  }
  ~GameProcess() {
    Kill();
    if (out_) std::fclose(out_);
  }
  bool Started() const { return pid_ > 0 && out_; }
  // The next line of output, or false at its end.
  bool Line(std::string& line) {
    char buf[256];
    if (!std::fgets(buf, sizeof buf, out_)) return false;
    line = buf;
    return true;
  }
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
  }

 private:
  std::string exe_;
  std::vector<std::string> args_;
  pid_t pid_ = -1;
  FILE* out_ = nullptr;
};

bool Number(const std::string& line, const char* prefix, int& out) {
  return std::sscanf(line.c_str(), prefix, &out) == 1;
}

TEST(SaveKill, EveryStartAfterAKillLoadsTheLastCompletedWriteOrNewer) {
  testing::TempFolder data;
  std::mt19937 rng(20261227);
  int lastSaved = 0;  // loginCount of the newest write a run reported on disk
  int kills = 0;
  for (int run = 0; run <= KILLS; ++run) {
    GameProcess game(data.Path());
    ASSERT_TRUE(game.Started());
    std::string line;
    int loaded = -1;
    ASSERT_TRUE(game.Line(line)) << "run " << run;
    ASSERT_TRUE(Number(line, "save-loop loaded %d", loaded)) << line;
    ASSERT_GE(loaded, lastSaved) << "run " << run << " started from an older save";
    lastSaved = loaded;
    if (run == KILLS) break;
    // Kill after a random number of completed writes (none: right after the load).
    int wait = static_cast<int>(rng() % 7);
    for (int seen = 0; seen < wait && game.Line(line);) {
      int n = 0;
      if (Number(line, "save-loop saved %d", n)) {
        lastSaved = std::max(lastSaved, n);
        ++seen;
      }
    }
    game.Kill();
    ++kills;
    // Lines printed before the kill report writes that had reached the disk.
    while (game.Line(line)) {
      int n = 0;
      if (Number(line, "save-loop saved %d", n)) lastSaved = std::max(lastSaved, n);
    }
  }
  EXPECT_GE(kills, 200);
  EXPECT_GT(lastSaved, 0);
  EXPECT_TRUE(Save_Loader::LeftoverFiles(data.Path(), true, false).empty()) << "a write left an unreadable file";
}

}  // namespace
}  // namespace thornveil
