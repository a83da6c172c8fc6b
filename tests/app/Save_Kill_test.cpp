// Kills a real headless game at random moments while it saves every frame, then checks that
// the next start loads a save no older than the last write the killed run saw complete.

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/storage/Storage.hpp"
#include "game/foundation/Save_Loader.hpp"
#include "tests/support/Live_Process.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

constexpr int KILLS = 210;

class GameProcess : public testing::LiveProcess {
 public:
  explicit GameProcess(const std::filesystem::path& data)
      : LiveProcess({std::string(TEST_BIN_DIR) + "/thornveil", "--headless", "--seconds", "100000", "--seed", "1",
                     "--data-dir", data.string(), "--save-loop"},
                    1) {}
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
