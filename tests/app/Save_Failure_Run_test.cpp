// A headless run whose saves cannot be written: the game is started with a file-size limit below
// a save's size (a full disk as far as its writes are concerned, and one that holds for root too,
// whom folder permissions do not stop). Its quit save fails, so it says why and ends with status 3,
// and the save it loaded is still there, whole.
#include <signal.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/foundation/Save_Loader.hpp"
#include "tests/support/Game_Run.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;

const fs::path VILLAGE = fs::path(TEST_SOURCE_ROOT) / "tests" / "app" / "fixtures" / "saves" / "world0_midgame";
// Room for the summary and the log, not for a save of the mid-game village (about 300 kB).
constexpr rlim_t FILE_LIMIT = 150 * 1024;

// The limit and an ignored SIGXFSZ (so a write past it fails with EFBIG rather than killing the
// program) pass to the child; the test's own process gets its settings back at once.
class FileSizeLimit {
 public:
  FileSizeLimit() {
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    // Only the soft limit: a lowered hard limit could not be raised again without root.
    const rlimit lower{previous_.rlim_max < FILE_LIMIT ? previous_.rlim_max : FILE_LIMIT, previous_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &lower);
    previousSignal_ = ::signal(SIGXFSZ, SIG_IGN);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    ::signal(SIGXFSZ, previousSignal_);
  }

 private:
  rlimit previous_{};
  void (*previousSignal_)(int) = SIG_DFL;
};

TEST(SaveFailureRun, AQuitSaveThatCannotBeWrittenEndsTheRunWithStatusThreeAndKeepsTheLoadedSave) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  testing::TempFolder scratch, home;
  const fs::path data = home.Path() / "village";
  fs::copy(VILLAGE, data, fs::copy_options::recursive);
  const int loadedOrder = Save_Loader::Load(data).save.requestOrder;

  testing::GameRun run;
  {
    FileSizeLimit limit;
    run = testing::RunGame(testing::HeadlessArgs(40, 1, data, {"--auto-order"}), scratch.Path());
  }
  ASSERT_TRUE(run.started);
  EXPECT_EQ(run.exitCode, 3) << run.err;
  EXPECT_NE(run.err.find("the game could not be saved"), std::string::npos) << run.err;
  ASSERT_TRUE(run.summary.is_object()) << run.out;

  EXPECT_TRUE(Save_Loader::LeftoverFiles(data, true, true).empty()) << "a failed write left a file behind";
  const Save_Loader::Result after = Save_Loader::Load(data);
  EXPECT_TRUE(Save_Loader::LastLoadFoundACopy());
  EXPECT_EQ(after.save.requestOrder, loadedOrder) << "the loaded save is read back as it was";

  // Without the limit the same run saves and ends normally.
  const testing::GameRun free = testing::RunGame(testing::HeadlessArgs(5, 1, data), scratch.Path());
  EXPECT_EQ(free.exitCode, 0) << free.err;
}

}  // namespace
}  // namespace thornveil
