// Runs the built game binary the way end-to-end checks and players do.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/Script.hpp"
#include "engine/storage/Storage.hpp"
#include "tests/support/Game_Run.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

class RunnerTest : public ::testing::Test {
 protected:
  RunnerTest() {
    // Headless runs must not need a display, whatever the machine has.
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  testing::GameRun Run(std::vector<std::string> args) { return testing::RunGame(args, scratch_.Path()); }
  std::filesystem::path DataDir() const { return data_.Path() / "data"; }
  testing::TempFolder scratch_, data_;
};

TEST_F(RunnerTest, HeadlessRunOfSixtySecondsPrintsItsSummary) {
  auto r = Run({"--headless", "--seconds", "60", "--seed", "7", "--data-dir", DataDir().string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto summary = r.summary;
  ASSERT_TRUE(summary.is_object()) << r.out;
  ASSERT_TRUE(summary.contains("scene"));
  EXPECT_TRUE(summary["scene"].is_number_integer());
  EXPECT_GE(summary["scene"].get<int>(), 0);
  EXPECT_LE(summary["scene"].get<int>(), 13);
  EXPECT_EQ(summary["frames"], 3600);
  ASSERT_TRUE(summary["wallMs"].is_number());
  EXPECT_GE(summary["wallMs"].get<double>(), 0.0);

  struct stat st {};
  ASSERT_EQ(::stat(DataDir().c_str(), &st), 0) << "the data folder is created";
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(RunnerTest, ScriptedRunExitsCleanly) {
  auto script = scratch_.Path() / "inputs.txt";
  ASSERT_TRUE(engine::Storage::Write(script, "# inputs\n0.5 key Escape\n1 tap 540 960\n1.5 pause 30\n2 unfocus 5\n"));
  auto r = Run({"--headless", "--seconds", "3", "--data-dir", DataDir().string(), "--script", script.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto summary = r.summary;
  ASSERT_TRUE(summary.is_object()) << r.out;
  EXPECT_EQ(summary["frames"], 180);
}

// A display that cannot be reached: the game says so and runs its short headless session rather
// than an invisible window through some other video driver.
TEST_F(RunnerTest, AnUnreachableDisplayFallsBackToAHeadlessRunWithAMessage) {
  struct Case {
    const char* display;
    const char* wayland;
  } cases[] = {{":97", nullptr}, {nullptr, "thornveil-no-such-compositor"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.display ? c.display : c.wayland);
    ::unsetenv("SDL_VIDEODRIVER");
    ::setenv("LSAN_OPTIONS", "suppressions=" TEST_FIXTURES_DIR "/system_leaks.supp", 1);
    c.display ? ::setenv("DISPLAY", c.display, 1) : ::unsetenv("DISPLAY");
    c.wayland ? ::setenv("WAYLAND_DISPLAY", c.wayland, 1) : ::unsetenv("WAYLAND_DISPLAY");
    auto r = Run({"--seconds", "2", "--data-dir", DataDir().string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("no display available"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("headless"), std::string::npos) << r.err;
    auto summary = r.summary;
    ASSERT_TRUE(summary.is_object()) << r.out;
    EXPECT_EQ(summary["frames"], 120);
  }
}

TEST_F(RunnerTest, BadArgumentsExitNonZeroWithAMessage) {
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},
      {"--headless", "--seconds"},
      {"--headless", "--seconds", "abc"},
      {"--headless", "--seconds", "-1"},
      {"--headless", "--seed", "x"},
      {"--headless", "--camera-at", "12"},
      {"--headless", "--camera-at", "x,4"},
      {"--headless", "--camera-at", "3,nan"},
      {"--headless", "--camera-at", "3,5000"},
      {"--headless", "--camera-zoom", "0"},
      {"--headless", "--camera-zoom", "-4"},
      {"--headless", "--overview", "--camera-zoom", "20"},
      {"--headless", "--date", "2026-01-15"},
      {"--headless", "--date", "2026/13/01"},
      {"--headless", "--date", "2026/01/1"},
      {"--headless", "--date", "2026/01/15x"},
      {"--headless", "--date", "yesterday"},
      {"--headless", "--date", "2026/01/15 25:00"},
      {"--headless", "--date", "2026/01/15 12:60"},
      {"--headless", "--date", "2026/01/15x12:00"},
      {"--headless", "--date", "2026/01/15 1:00"},
      {"--headless", "--date", "2026/01/15 12:00:5x"},
      {"--headless", "--battle-outcome"},
      {"--headless", "--battle-outcome", "draw"},
      {"--headless", "--battle-outcome", "WIN"},
      {"--headless", "--network"},
      {"--headless", "--network", "UP"},
      {"--headless", "--network", "offline"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args.back());
    auto r = Run(args);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("thornveil: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("usage:"), std::string::npos);
  }
}

// --help is the runner's reference: every option the game matches (each as a == "--name") has a
// line of its own telling what it does and is named in the usage line, no line tells an option
// the parser does not take, the --script line names every step a script may give, and the
// README's table names every option. An option or a step added without its help fails here.
TEST_F(RunnerTest, HelpTellsEveryOptionTheParserTakesAndEveryScriptStep) {
  std::set<std::string> parsed;
  // Read by hand: std::regex trips GCC 12's uninitialised-use warning in the sanitizer build.
  const std::string opening = "a == \"--";
  for (const char* file : {"app/main.cpp", "app/RunnerOptions.cpp"}) {
    const auto source = engine::Storage::Read(std::filesystem::path(TEST_SOURCE_ROOT) / file);
    ASSERT_TRUE(source) << file;
    for (std::size_t at = source->find(opening); at != std::string::npos; at = source->find(opening, at + 1)) {
      const std::size_t name = at + opening.size() - 2;
      std::size_t end = name + 2;
      while (end < source->size() &&
             (std::islower(static_cast<unsigned char>((*source)[end])) || (*source)[end] == '-'))
        ++end;
      if (end < source->size() && (*source)[end] == '"' && end > name + 2)
        parsed.insert(source->substr(name, end - name));
    }
  }
  ASSERT_TRUE(parsed.count("--help") && parsed.count("--headless") && parsed.count("--save-loop"))
      << "the options were found";
  // The README's table of options follows the same list.
  const auto readme = engine::Storage::Read(std::filesystem::path(TEST_SOURCE_ROOT) / "README.md");
  ASSERT_TRUE(readme);
  for (const std::string& option : parsed)
    EXPECT_NE(readme->find("| `" + option), std::string::npos) << option << " in the README's options";

  for (const char* flag : {"--help", "-h"}) {
    SCOPED_TRACE(flag);
    auto r = Run({flag});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::string usage = r.out.substr(0, r.out.find('\n'));
    ASSERT_EQ(usage.rfind("usage: thornveil ", 0), 0u) << r.out;

    std::set<std::string> told;
    std::string scriptLine;
    std::istringstream lines(r.out.substr(usage.size()));
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("  --", 0) != 0) continue;
      const std::string option = line.substr(2, line.find(' ', 2) - 2);
      told.insert(option);
      // The option, its argument if any, then what it does.
      std::istringstream words(line);
      std::vector<std::string> said{std::istream_iterator<std::string>(words), {}};
      EXPECT_GE(said.size(), 3u) << line;
      if (option == "--script") scriptLine = line;
    }
    EXPECT_EQ(told, parsed);
    for (const std::string& option : parsed) {
      const bool named = usage.find("[" + option + " ") != std::string::npos ||
                         usage.find("[" + option + "]") != std::string::npos ||
                         usage.find("| " + option + " ") != std::string::npos;
      EXPECT_TRUE(named) << option << " in " << usage;
    }

    std::set<std::string> words;
    std::string word;
    for (char c : scriptLine + " ") {
      if (std::islower(static_cast<unsigned char>(c))) {
        word += c;
      } else if (!word.empty()) {
        words.insert(word);
        word.clear();
      }
    }
    for (const std::string& command : app::Script::Commands()) EXPECT_TRUE(words.count(command)) << command;
  }
}

// A day alone starts the run's clock at noon; a time of day after it starts it then, so the
// sessions of one day can follow each other.
TEST_F(RunnerTest, TheDateStartsTheClockAtNoonOrAtTheTimeOfDayGiven) {
  const std::pair<const char*, const char*> cases[] = {
      {"2026/03/04", "2026/03/04 12:00:02"},
      {"2026/03/04 07:15", "2026/03/04 07:15:02"},
      {"2026/03/04T07:15:30", "2026/03/04 07:15:32"},
  };
  for (const auto& [date, saved] : cases) {
    SCOPED_TRACE(date);
    const auto folder = data_.Path() / (std::string("dated") + std::to_string(std::strlen(date)));
    testing::CopyFixtureSave("world0_new", folder);
    auto r = Run({"--headless", "--seconds", "3", "--data-dir", folder.string(), "--date", date});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string stamp = testing::ReadSave(folder)["save_Time_Inventory"].value("dtOnSave", "");
    EXPECT_EQ(stamp.substr(0, 19), saved) << "saved at quit, three seconds in";
  }
}

TEST_F(RunnerTest, ABattleOutcomeOtherThanWinLoseOrPlayExitsTwo) {
  struct Case {
    const char* outcome;
    int exitCode;
  } cases[] = {{"draw", 2}, {"", 2}, {"1", 2}, {"Play", 2}, {"play", 0}, {"lose", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outcome);
    auto r = Run({"--headless", "--seconds", "1", "--seed", "1", "--data-dir", DataDir().string(), "--battle-outcome",
                  c.outcome});
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    if (c.exitCode != 0) {
      EXPECT_NE(r.err.find("--battle-outcome"), std::string::npos) << r.err;
    }
  }
}

TEST_F(RunnerTest, UnreadableOrMalformedScriptExitsNonZeroWithAMessage) {
  auto missing = scratch_.Path() / "missing.txt";
  auto r = Run({"--headless", "--seconds", "1", "--data-dir", DataDir().string(), "--script", missing.string()});
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.err.find("cannot read script"), std::string::npos) << r.err;

  auto bad = scratch_.Path() / "bad.txt";
  ASSERT_TRUE(engine::Storage::Write(bad, "0.5 key Escape\nsoon click Canvas\n"));
  r = Run({"--headless", "--seconds", "1", "--data-dir", DataDir().string(), "--script", bad.string()});
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
}

// The README's script is this fixture, word for word, and run as printed it accepts the terms and
// reaches the intro.
TEST_F(RunnerTest, TheReadmeExampleScriptAcceptsTheTermsAndReachesTheIntro) {
  const auto root = std::filesystem::path(TEST_SOURCE_ROOT);
  const auto fixture = root / "tests/app/fixtures/readme_example.script";
  auto script = engine::Storage::Read(fixture);
  auto readme = engine::Storage::Read(root / "README.md");
  ASSERT_TRUE(script && readme);
  EXPECT_NE(readme->find("```\n" + *script + "```\n"), std::string::npos) << "README shows the fixture as it is";
  EXPECT_NE(readme->find("--script tests/app/fixtures/readme_example.script"), std::string::npos);

  auto r = Run({"--headless", "--seconds", "60", "--data-dir", DataDir().string(), "--script", fixture.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err.find("nothing to click"), std::string::npos) << r.err;
  auto summary = r.summary;
  ASSERT_TRUE(summary.is_object()) << r.out;
  EXPECT_EQ(summary["markers"]["qen_term_of_use"], true);
  EXPECT_EQ(summary["sceneName"], "World1Cutscene");
  EXPECT_EQ(summary["intro"]["isUsing"], true);
}

// A first start lists the terms panel's button among the paths a script can click.
TEST_F(RunnerTest, TheSummaryListsTheClickablePathsOfTheScene) {
  auto r = Run({"--headless", "--seconds", "3", "--data-dir", DataDir().string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto summary = r.summary;
  ASSERT_TRUE(summary.is_object()) << r.out;
  ASSERT_TRUE(summary["clickable"].is_array()) << r.out;
  auto& list = summary["clickable"];
  EXPECT_NE(std::find(list.begin(), list.end(), "Load_Scene_Controller/TermOfUsePanel/Window/ConfirmButton"),
            list.end())
      << list.dump();
}

// A game whose design data cannot be read or checked stops before its first scene with one
// message naming the file, and writes nothing to the player's folder.
TEST_F(RunnerTest, UnusableDesignDataStopsTheGameBeforeItsFirstScene) {
  const auto built = std::filesystem::path(TEST_BIN_DIR) / ".." / "data";
  struct Case {
    const char* name;
    const char* brokenFile;  // null: the folder is empty
    const char* bytes;
    const char* named;
  } cases[] = {{"missing", nullptr, "", "Game_Database.json"},
               {"truncated", "Game_Database.json", "{\"resources_Datas\": [", "Game_Database.json"},
               {"wrong type", "Game_Settings.json", "{\"gameSettingData\": 5}", "Game_Settings.json"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto design = scratch_.Path() / "design";
    std::filesystem::remove_all(design);
    std::filesystem::create_directories(design);
    if (c.brokenFile) {
      for (auto& e : std::filesystem::directory_iterator(built))
        std::filesystem::copy(e.path(), design / e.path().filename());
      ASSERT_TRUE(engine::Storage::Write(design / c.brokenFile, c.bytes));
    }
    auto player = scratch_.Path() / "player";
    auto r = Run({"--headless", "--seconds", "5", "--data-dir", player.string(), "--design-data", design.string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("thornveil: the design data cannot be used"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_FALSE(std::filesystem::exists(player)) << "nothing is written";
  }
}

// Without its asset folder the game would show empty texts: it names the folder it looked for in
// one line, exits 1 and writes nothing; the build's own folder named the same way plays.
TEST_F(RunnerTest, AMissingAssetFolderStopsTheGameNamingTheFolder) {
  const auto missing = scratch_.Path() / "no_such_assets";
  auto r = Run({"--headless", "--seconds", "2", "--data-dir", DataDir().string(), "--asset-dir", missing.string()});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("thornveil: no asset folder at " + missing.string() + "\n"), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_TRUE(r.out.empty()) << r.out;
  EXPECT_FALSE(std::filesystem::exists(DataDir())) << "nothing is written";

  const auto shipped = std::filesystem::path(TEST_SOURCE_ROOT) / "assets";
  r = Run({"--headless", "--seconds", "2", "--data-dir", DataDir().string(), "--asset-dir", shipped.string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(r.summary.is_object()) << r.out;
}

// A log file that cannot be opened is said once on standard error, and the run goes on.
TEST_F(RunnerTest, AnUnopenableLogFileIsReportedOnce) {
  std::filesystem::create_directories(DataDir() / "thornveil.log");
  auto r = Run({"--headless", "--seconds", "2", "--data-dir", DataDir().string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  auto first = r.err.find("thornveil.log");
  ASSERT_NE(first, std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("thornveil.log", first + 1), std::string::npos) << r.err;
  EXPECT_TRUE(r.summary.is_object()) << r.out;
}

// Times and durations past the runner's own limit would wrap the clock; non-finite ones never run.
TEST_F(RunnerTest, ScriptTimesAndDurationsAreFiniteAndWithinTheLimit) {
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"1 pause 1e12\n", "at most 10000000 seconds"},
      {"1 unfocus 1e8\n", "at most 10000000 seconds"},
      {"1e8 key Escape\n", "at most 10000000 seconds"},
      {"nan click X\n", "expected a time"},
      {"inf click X\n", "expected a time"},
      {"1 pause inf\n", "expected a non-negative number"},
      {"1 tap nan 3\n", "expected a non-negative number"},
      // Numbers a float or a finger id cannot hold end the run as bad usage, never in a crash.
      {"0.5 tap 1e39 5\n", "at most 100000 pixels"},
      {"0.5 scroll 1e39\n", "at most 1000 steps"},
      {"0.5 pan 1e39 0\n", "at most 100000 pixels"},
      {"0.5 touch 99999999999 5 5 down\n", "a finger id is at most 9"},
  };
  auto file = scratch_.Path() / "bounds.txt";
  for (auto& c : cases) {
    SCOPED_TRACE(c.script);
    ASSERT_TRUE(engine::Storage::Write(file, c.script));
    auto r = Run({"--headless", "--seconds", "1", "--data-dir", DataDir().string(), "--script", file.string()});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("line 1: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  auto r = Run({"--headless", "--seconds", "1e8", "--data-dir", DataDir().string()});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("10000000"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace thornveil
