/*
 * Runs Storage against real files in the test's own data folder and checks both results and what
 * is left on disk. Failures are produced by arming a FaultyFileOps and installing it with
 * ScopedFileOps, so a fault lasts as long as that scope. The tests of the default folder instead
 * change or read environment variables.
 */
#include "engine/storage/Storage.hpp"

#include <gtest/gtest-spi.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "engine/storage/FileOps.hpp"
#include "tests/support/Test_Engine.hpp"
#include "tests/support/Test_Home.hpp"

namespace thornveil::engine {
namespace {

namespace fs = std::filesystem;

class StorageTest : public testing::EngineTest {
 protected:
  fs::path File(const char* name) const { return data_.Path() / name; }
};

// Sets or clears an environment variable for a scope.
class ScopedEnv {
 public:
  // Keeps the name pointer without copying it, so the string must outlive this object; literals
  // do. The old value is copied before the change, since setenv may invalidate what getenv
  // returned. A null value clears the variable.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  // An empty old_ means the variable was not set before, so it is removed again, not left as an
  // empty string.
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(StorageTest, DefaultDataFolderFollowsXdgThenHome) {
  {
    ScopedEnv xdg("XDG_DATA_HOME", "/srv/xdg");
    EXPECT_EQ(Storage::DefaultDataFolder(), fs::path("/srv/xdg/thornveil"));
  }
  // The block above has already put the earlier value back, so the variable must be cleared here
  // for HOME to decide.
  ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  ScopedEnv home("HOME", "/home/player");
  EXPECT_EQ(Storage::DefaultDataFolder(), fs::path("/home/player/.local/share/thornveil"));
}

// The test runner keeps every test, and every game a test starts, out of the player's folder.
TEST(TestRunHome, TestsRunInAScratchHomeAndTheRealDataFolderIsRefused) {
  const fs::path scratch = testing::ScratchHome();
  ASSERT_FALSE(scratch.empty());
  for (const char* name : {"HOME", "XDG_DATA_HOME"}) {
    const char* value = std::getenv(name);
    ASSERT_TRUE(value) << name;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(std::string(value).rfind(scratch.string(), 0), 0u) << name << "=" << value;
  }
  EXPECT_EQ(Storage::DefaultDataFolder(), scratch / ".local/share/thornveil");

  // The real folder itself, when the environment named one: reaching it fails the test and
  // leaves it untouched.
  static fs::path real;
  real = testing::RealDataFolder();
  if (real.empty()) GTEST_SKIP() << "the environment named no data folder";
  static const fs::path probe = real / "thornveil-test-probe";
  // Passes only if the statement raises exactly one non-fatal failure whose text contains the
  // given words; that failure is then not counted against this test.
  EXPECT_NONFATAL_FAILURE(Storage::Write(probe, "x"), "in the real data folder");
  EXPECT_NONFATAL_FAILURE(Storage::Read(real / "prefs.json"), "in the real data folder");
  // Asks the filesystem directly, because going through Storage would raise the failure again.
  EXPECT_FALSE(fs::exists(probe));
}

TEST_F(StorageTest, DataFolderIsCreatedPrivate) {
  fs::path folder = data_.Path() / "nested" / "thornveil";
  ASSERT_TRUE(Storage::SetDataFolder(folder));
  EXPECT_EQ(Storage::DataFolder(), folder);
  struct stat st {};
  ASSERT_EQ(::stat(folder.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  // The mask drops the file type bits and leaves the permissions: 0700 gives access to the owner
  // alone.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(StorageTest, DataFolderThatIsAFileIsRefused) {
  ASSERT_TRUE(Storage::Write(File("occupied"), "not a folder"));
  auto r = Storage::SetDataFolder(File("occupied"));
  EXPECT_FALSE(r);
  EXPECT_FALSE(r.message.empty());
}

TEST_F(StorageTest, ReadWriteAppendDeleteExists) {
  fs::path f = File("notes.txt");
  EXPECT_FALSE(Storage::Exists(f));
  EXPECT_FALSE(Storage::Read(f).has_value());
  ASSERT_TRUE(Storage::Write(f, "one"));
  EXPECT_TRUE(Storage::Exists(f));
  // Comparing the optional with the text also covers a failed read, since an empty optional equals
  // no string.
  EXPECT_EQ(Storage::Read(f), "one");
  ASSERT_TRUE(Storage::Append(f, "+two"));
  EXPECT_EQ(Storage::Read(f), "one+two");
  ASSERT_TRUE(Storage::Write(f, "x"));
  EXPECT_EQ(Storage::Read(f), "x") << "write replaces the whole file";
  ASSERT_TRUE(Storage::Delete(f));
  EXPECT_FALSE(Storage::Exists(f));
  EXPECT_TRUE(Storage::Delete(f)) << "a missing file is not a failure";
  ASSERT_TRUE(Storage::Append(File("new.log"), "first"));
  EXPECT_EQ(Storage::Read(File("new.log")), "first");
}

TEST_F(StorageTest, ReadsLargeAndBinaryContent) {
  std::string big(300000, '\0');
  // The cast keeps the low byte, so index 37 gives 259, stored as 3. As 7 is odd, each 256 bytes
  // in a row hold every byte value, zeros and line ends included, which would expose a read that
  // stops at a zero.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
  ASSERT_TRUE(Storage::WriteDurable(File("big.bin"), big));
  EXPECT_EQ(Storage::Read(File("big.bin")), big);
}

TEST_F(StorageTest, DurableWriteReplacesTheFile) {
  fs::path f = File("save.json");
  ASSERT_TRUE(Storage::Write(f, "old"));
  ASSERT_TRUE(Storage::WriteDurable(f, "new content"));
  EXPECT_EQ(Storage::Read(f), "new content");
  // Compares the whole listing, so a leftover under any name fails.
  EXPECT_EQ(Storage::List(data_.Path()), std::vector<fs::path>{f}) << "no temporary file is left";
}

TEST_F(StorageTest, DurableWriteLeavesTheOldFileIntactUnderEveryFault) {
  struct Fault {
    const char* name;
    std::function<void(FaultyFileOps&)> arm;
  };
  const Fault faults[] = {
      {"fail after 0 bytes", [](FaultyFileOps& f) { f.failAfterBytes = 0; }},
      {"fail after 5 bytes", [](FaultyFileOps& f) { f.failAfterBytes = 5; }},
      {"rename fails", [](FaultyFileOps& f) { f.failRename = true; }},
      {"disk full", [](FaultyFileOps& f) { f.diskFull = true; }},
      {"fsync fails", [](FaultyFileOps& f) { f.failFsync = true; }},
      {"cannot open", [](FaultyFileOps& f) { f.failOpenForWrite = true; }},
  };
  fs::path f = File("save.json");
  const std::string old = R"({"gold":100,"day":12})";
  for (const auto& fault : faults) {
    SCOPED_TRACE(fault.name);
    ASSERT_TRUE(Storage::Write(f, old));
    // A new object for each case, so that faults do not add up from one to the next.
    auto ops = std::make_shared<FaultyFileOps>();
    fault.arm(*ops);
    IoResult r;
    {
      // Covers the durable write alone. The old content is written before it and the checks read
      // the folder after it, both without the fault.
      ScopedFileOps scope(ops);
      r = Storage::WriteDurable(f, R"({"gold":999999,"day":13,"padding":"................"})");
    }
    EXPECT_FALSE(r);
    EXPECT_NE(r.error, 0);
    EXPECT_FALSE(r.message.empty());
    EXPECT_EQ(Storage::Read(f), old);
    EXPECT_EQ(Storage::List(data_.Path()), std::vector<fs::path>{f}) << "the temporary file is removed";
  }
}

TEST_F(StorageTest, DiskFullReportsNoSpace) {
  auto ops = std::make_shared<FaultyFileOps>();
  ops->diskFull = true;
  ScopedFileOps scope(ops);
  auto r = Storage::Write(File("a.txt"), "data");
  EXPECT_FALSE(r);
  EXPECT_EQ(r.error, ENOSPC);
  EXPECT_FALSE(Storage::Append(File("a.txt"), "more"));
}

TEST_F(StorageTest, PartialWriteIsReportedAsAFailure) {
  auto ops = std::make_shared<FaultyFileOps>();
  // The text is 17 bytes long, so the fault strikes partway through. Only the result is checked
  // here, not what the file then holds.
  ops->failAfterBytes = 3;
  ScopedFileOps scope(ops);
  EXPECT_FALSE(Storage::Write(File("a.txt"), "longer than three"));
}

TEST_F(StorageTest, RealOpsReturnAfterTheScope) {
  {
    auto ops = std::make_shared<FaultyFileOps>();
    ops->diskFull = true;
    // Destroyed at the closing brace before ops is. Were the full disk still in force afterwards,
    // the write below would fail.
    ScopedFileOps scope(ops);
  }
  EXPECT_TRUE(Storage::WriteDurable(File("a.txt"), "fine"));
}

}  // namespace
}  // namespace thornveil::engine
