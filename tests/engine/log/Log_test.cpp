/*
 * Checks how log results are worded, which level they get, how the minimum level filters, and what
 * reaches a file compared with the capture in memory. Messages go through the static Log to its
 * sinks; the tests read them back from the fixture's capture or from the file. The minimum level
 * is shared by the whole process, so the fixture puts it back after each test.
 */
#include "engine/log/Log.hpp"

#include <memory>
#include <string>

#include "engine/storage/Storage.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

class LogTest : public testing::EngineTest {
 protected:
  ~LogTest() override { Log::SetMinLevel(saved_); }
  // Read while the fixture is constructed, before a test body can change the level; the destructor
  // restores it even when an assertion ended the test early.
  LogLevel saved_ = Log::MinLevel();
};

TEST_F(LogTest, ResultHasTheOneLineForm) {
  EXPECT_EQ(Log::FormatResult("Save", "Load", Outcome::Pass, "Loaded the village.", "slot 1"),
            "Save >> Load: PASS. Loaded the village. Detail: 'slot 1'");
  EXPECT_EQ(Log::FormatResult("Save", "Load", Outcome::Fail, "No file."), "Save >> Load: FAIL. No file.");
  // An empty message adds nothing after the outcome, and without a detail the Detail part is left
  // out.
  EXPECT_EQ(Log::FormatResult("Ads", "Show", Outcome::Skip, ""), "Ads >> Show: SKIP.");
}

TEST_F(LogTest, FailResultsAreErrorsAndTheOthersInfo) {
  Log::Result("A", "B", Outcome::Fail, "bad");
  Log::Result("A", "B", Outcome::Pass, "good");
  Log::Result("A", "B", Outcome::Skip, "skipped");
  auto entries = log_->Entries();
  // Ends the test here on a wrong count, before the entries are indexed.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].level, LogLevel::Error);
  EXPECT_EQ(entries[1].level, LogLevel::Info);
  EXPECT_EQ(entries[2].level, LogLevel::Info);
}

TEST_F(LogTest, MinimumLevelFiltersEverySink) {
  Log::SetMinLevel(LogLevel::Warning);
  Log::Info("quiet");
  Log::Debug("quieter");
  Log::Warning("loud");
  Log::Error("louder");
  // This covers the debug line too: Contains matches part of a message, and "quieter" holds
  // "quiet".
  EXPECT_FALSE(log_->Contains("quiet"));
  EXPECT_TRUE(log_->Contains("loud"));
  EXPECT_TRUE(log_->Contains("louder"));
}

TEST_F(LogTest, StripRemovesOnlyTheGamesRichTextTags) {
  struct Case {
    const char* in;
    const char* out;
  };
  // A known opening tag goes even without its closing one, while unknown tags and lone angle
  // brackets stay.
  for (auto c : {Case{"<color=#ff0000>red</color> and <b>bold</b>", "red and bold"},
                 Case{"<i>tilt</i><size=20>big</size>", "tiltbig"}, Case{"<color=red>unclosed", "unclosed"},
                 Case{"a < b > c", "a < b > c"}, Case{"<unknown>kept</unknown>", "<unknown>kept</unknown>"},
                 Case{"trailing <", "trailing <"}, Case{"", ""}}) {
    EXPECT_EQ(Log::StripRichText(c.in), c.out) << c.in;
  }
}

TEST_F(LogTest, FileSinkWritesLevelledLinesWithoutRichText) {
  auto path = data_.Path() / "thornveil.log";
  {
    auto sink = std::make_shared<FileLogSink>(path);
    Log::AddSink(sink);
    Log::Warning("<color=yellow>Gold</color> is low");
    Log::Result("Save", "Write", Outcome::Pass, "<b>Saved</b>.", "slot 2");
    // The sink is taken out of the log and released at the end of the block, before the file is
    // read.
    Log::RemoveSink(sink);
  }
  EXPECT_EQ(Storage::Read(path), "[WARN] Gold is low\n[INFO] Save >> Write: PASS. Saved. Detail: 'slot 2'\n");
  EXPECT_TRUE(log_->Contains("<color=yellow>Gold</color>")) << "the capture keeps the text as logged";
}

TEST_F(LogTest, FileSinkAppendsToAnExistingLog) {
  auto path = data_.Path() / "thornveil.log";
  ASSERT_TRUE(Storage::Write(path, "[INFO] earlier\n"));
  {
    FileLogSink sink(path);
    sink.Write(LogEntry{LogLevel::Error, "later"});
  }
  EXPECT_EQ(Storage::Read(path), "[INFO] earlier\n[ERROR] later\n");
}

TEST_F(LogTest, CaptureCountsAndClears) {
  Log::Info("tick");
  Log::Info("tick tock");
  // Count matches part of a message as well, so "tick tock" is the second hit.
  EXPECT_EQ(log_->Count("tick"), 2u);
  log_->Clear();
  EXPECT_FALSE(log_->Contains("tick"));
}

}  // namespace
}  // namespace thornveil::engine
