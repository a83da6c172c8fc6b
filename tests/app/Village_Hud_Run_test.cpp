// Headless runs of the village the game builds: the backup schedule, the HUD counters, the
// back key with the exit panel, the first tutorial pointer and the throne's off-screen arrow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/Storage.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/Save_Loader.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "tests/support/Game_Run.hpp"
#include "tests/support/Run_Process.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

// The tests start the real headless game as a child process on a save folder, feed it a script of
// timed inputs and check the JSON summary that comes back. State passes from one run to the next
// only through that folder, so the order of runs on it matters: NewVillage plays through the
// intro, EditSave may then change the save while no game is running, and later runs start from the
// result. A number at the start of a script line is the game second at which the input is given.
constexpr double FRAME = 1.0 / 60.0;
// The Any pointer's hint type.
constexpr int HINT_ANY = 28;

// GoogleTest builds a new fixture for each test, so no saves are shared between tests. Saves live
// under data_, while scripts and process output go to scratch_, out of the game's data folder.
class VillageHudRun : public ::testing::Test {
 protected:
  // The child processes inherit these variables, and SDL's dummy drivers let them run with no
  // display or sound device.
  VillageHudRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  // Writing a name again replaces the earlier script, which is fine because Run returns only after
  // its game has ended.
  std::filesystem::path Script(const std::string& name, const std::string& text) {
    auto path = scratch_.Path() / name;
    engine::Storage::Write(path, text);
    return path;
  }
  // An empty script path means no script is passed. Callers check that the result is an object
  // before they read from it.
  nlohmann::json Run(const std::filesystem::path& folder, double seconds, const std::filesystem::path& script = {}) {
    std::vector<std::string> args{"--headless", "--seconds", std::to_string(seconds), "--data-dir", folder.string()};
    if (!script.empty()) args.insert(args.end(), {"--script", script.string()});
    return testing::RunGameSummary(args, scratch_.Path());
  }
  // A first run: the terms accepted, the intro skipped at 15 s; the next start is the village.
  std::filesystem::path NewVillage(const char* name) {
    // The skip at 15 s of a 20 s run leaves the village about five seconds to start and be saved.
    auto folder = data_.Path() / name;
    auto first = Run(folder, 20,
                     Script("first.txt",
                            "6 click Load_Scene_Controller/TermOfUsePanel/Window/ConfirmButton\n"
                            "15 click CutsceneCanvas/SkipButton\n"));
    // This must be EXPECT, since GoogleTest's ASSERT macros cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(first.is_object());
    EXPECT_EQ(first["intro"]["watched"], true);
    return folder;
  }
  // Changes the village's save through the game's own load and write.
  template <class Edit>
  void EditSave(const std::filesystem::path& folder, Edit edit) {
    // SaveNow is given no folder, so this process's storage has to point at the village first. A
    // failed ASSERT leaves only EditSave; the calling test goes on.
    ASSERT_TRUE(engine::Storage::SetDataFolder(folder));
    Save_Loader::Result loaded = Save_Loader::Load(folder);
    // With no source there was no save to load, and stopping here keeps a default one from being
    // edited and written.
    ASSERT_FALSE(loaded.source.empty());
    edit(loaded.save);
    std::int64_t before = 0;
    ASSERT_TRUE(loaded.save.SaveNow(before, false, nullptr));
    // The write happens on another thread, so wait for it before the next game process reads the
    // folder.
    Save_Writer::Instance().WaitForIdle();
  }
  // Replaces the whole tutorial list with one finished entry. It is static so that it can be
  // handed to EditSave as the edit.
  static void FinishTutorial(Save& save) {
    save.tutorial_Inventory.datas = {{1, -1, true}};
    save.isShowUpperPanelFirstTime = 1;
  }

  testing::TempFolder scratch_, data_;
};

// "2026/12/27 20:49:10.300" as seconds since the epoch.
double Stamp(const std::string& text) {
  // Seconds are read as a double and added after timegm, which counts whole seconds only: "10.300"
  // leaves tm_sec at 0 and adds 10.3 at the end.
  std::tm tm{};
  double seconds = 0;
  if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%lf", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour, &tm.tm_min,
                  &seconds) != 6)
    return NAN;
  // The tm struct counts years from 1900 and months from 0, so 2026/12 becomes 126 and 11. timegm
  // then reads the fields as UTC.
  tm.tm_year -= 1900;
  tm.tm_mon -= 1;
  return static_cast<double>(timegm(&tm)) + seconds;
}

// The check for an empty list matters because the loop would otherwise pass without comparing
// anything.
void ExpectCountersShowStorage(const nlohmann::json& hud) {
  ASSERT_TRUE(hud["counters"].is_object());
  ASSERT_FALSE(hud["counters"].empty());
  for (auto& [currency, shown] : hud["counters"].items()) {
    double stored = hud["storage"][currency].get<double>();
    // A currency never owned shows "??" while its store is empty.
    if (shown == "??")
      EXPECT_EQ(stored, 0) << currency;
    else
      EXPECT_EQ(shown.get<std::string>(), std::to_string(static_cast<long long>(std::lround(stored)))) << currency;
  }
}

TEST_F(VillageHudRun, BackupsFollowTheirScheduleAndTheLastStaysInSlotBWhileTheCountersShowTheStore) {
  auto folder = NewVillage("backups");
  EditSave(folder, [](Save& save) {
    Inventory& inventory = save.GetWorldData(-1)->inventory;
    inventory.StorageStore(120, CurrencyType::Wood);
    inventory.StorageStore(35, CurrencyType::Stone);
  });
  auto run = Run(folder, 900);
  ASSERT_TRUE(run.is_object());
  ASSERT_EQ(run["sceneName"], "World1");
  // The gaps are 30, 30, 60, 90, 120, 150, 180 and 210 s. Another step of 30 would put a ninth
  // write at 1110 s, beyond this 900 s run.
  const double expected[] = {30, 60, 120, 210, 330, 480, 660, 870};
  auto writes = run["backups"]["writes"];
  // The count is asserted first so that the loop below never indexes past the end.
  ASSERT_EQ(writes.size(), std::size(expected)) << writes;
  for (std::size_t i = 0; i < std::size(expected); ++i)
    EXPECT_NEAR(writes[i].get<double>(), expected[i], FRAME + 1e-6) << i;

  // Eight writes take turns between the pair's members, so the eighth is the one left.
  EXPECT_FALSE(std::filesystem::exists(folder / "qen_bk"));
  ASSERT_TRUE(std::filesystem::exists(folder / "qen_bk_path_b"));
  // With exceptions off, text that does not parse gives a discarded value, which fails the next
  // check instead of throwing.
  auto backup = nlohmann::json::parse(engine::Storage::Read(folder / "qen_bk_path_b").value_or(""), nullptr, false);
  ASSERT_TRUE(backup.is_object());
  const auto& times = backup["save_Time_Inventory"];
  // Both stamps come from the same backup, so their difference does not depend on when the test
  // runs. It has to match the last scheduled write, at 870 s of play.
  double afterEntry = Stamp(times["dtOnSave"]) - Stamp(times["dtOnEnterGame"]);
  EXPECT_NEAR(afterEntry, 870, 1.0);
  auto validate = testing::RunProcess(
      {std::string(TEST_BIN_DIR) + "/thornveil-save", "validate", (folder / "qen_bk_path_b").string()},
      scratch_.Path());
  EXPECT_EQ(validate.exitCode, 0) << validate.err;

  ExpectCountersShowStorage(run["hud"]);
  EXPECT_EQ(run["hud"]["counters"]["Wood"], "120");
  EXPECT_EQ(run["hud"]["counters"]["Stone"], "35");
}

TEST_F(VillageHudRun, EscapeOffersTheExitPanelOnceTheTutorialIsDoneAndItsExitButtonSavesAndLeaves) {
  auto folder = NewVillage("escape");
  // The same key press at the same second is repeated after FinishTutorial, so the tutorial is
  // what makes the difference.
  auto early = Run(folder, 4, Script("one.txt", "3 key Escape\n"));
  ASSERT_TRUE(early.is_object());
  EXPECT_EQ(early["hud"]["exitPanelShown"], false) << "the tutorial is not done yet";

  EditSave(folder, FinishTutorial);
  auto opened = Run(folder, 4, Script("one.txt", "3 key Escape\n"));
  ASSERT_TRUE(opened.is_object());
  EXPECT_EQ(opened["hud"]["exitPanelShown"], true);
  auto closed = Run(folder, 5, Script("two.txt", "3 key Escape\n4 key Escape\n"));
  ASSERT_TRUE(closed.is_object());
  EXPECT_EQ(closed["hud"]["exitPanelShown"], false);
  EXPECT_EQ(closed["sceneName"], "World1");

  // Taken before the run so the save's stamp can be compared with it. The three presses below
  // open, close and reopen the panel, so it is up when the button is clicked at 6 s.
  const double startedAt = static_cast<double>(std::time(nullptr));
  // Headless frames run far faster than the save thread writes, so the run gets room to wait.
  auto left = Run(folder, 300,
                  Script("exit.txt",
                         "3 key Escape\n4 key Escape\n5 key Escape\n"
                         "6 click HudCanvas/panel_exit_game/Window/ExitButton\n"));
  ASSERT_TRUE(left.is_object());
  EXPECT_EQ(left["sceneName"], "Exit");
  EXPECT_LT(left["gameSeconds"].get<double>(), 300.0) << "the exit scene quits by itself";
  // Written on the way out: a main slot holds a save stamped during this run.
  double newest = 0;
  // Either slot may hold the latest save, so both are read and one that is missing or unreadable
  // is skipped.
  for (const char* name : {"qen", "qen_path_b"}) {
    auto doc = nlohmann::json::parse(engine::Storage::Read(folder / name).value_or(""), nullptr, false);
    // An unreadable stamp is NAN, and with newest as the first argument std::max then keeps
    // newest.
    if (doc.is_object()) newest = std::max(newest, Stamp(doc["save_Time_Inventory"]["dtOnSave"]));
  }
  EXPECT_GE(newest, startedAt - 1.0);
  auto next = Run(folder, 4, Script("one.txt", "3 key Escape\n"));
  ASSERT_TRUE(next.is_object());
  EXPECT_EQ(next["hud"]["exitPanelShown"], true);
}

TEST_F(VillageHudRun, TheFirstPointerShowsFiveOneSecondTicksAfterTheIntroEnds) {
  auto folder = data_.Path() / "pointer";
  auto run = Run(folder, 25,
                 Script("skip.txt",
                        "6 click Load_Scene_Controller/TermOfUsePanel/Window/ConfirmButton\n"
                        "15 click CutsceneCanvas/SkipButton\n"));
  ASSERT_TRUE(run.is_object());
  EXPECT_EQ(run["intro"]["isUsing"], false);
  // Points into run's own JSON, and stays null when no such hint was shown.
  const nlohmann::json* any = nullptr;
  for (auto& h : run["hud"]["hints"])
    if (h["type"] == HINT_ANY) any = &h;
  ASSERT_NE(any, nullptr) << run["hud"];
  // The skip ends the intro at 15 s; the ticks run on the clock's own second, so the fifth
  // comes more than four and at most five seconds later.
  double after = (*any)["shownAt"].get<double>() - 15.0;
  // If the clock's ticks fall at 15.4, 16.4 and so on, the fifth is at 19.4, or 4.4 s after the
  // skip. A tick landing exactly on the skip does not count, which gives the upper limit of 5 s.
  EXPECT_GT(after, 4.0);
  EXPECT_LE(after, 5.0 + FRAME);
}

TEST_F(VillageHudRun, TheHudIsCoveredWhileTheIntroPlaysAndBackAfterIt) {
  auto folder = data_.Path() / "cover";
  auto accept = Script("accept.txt", "6 click Load_Scene_Controller/TermOfUsePanel/Window/ConfirmButton\n");
  auto playing = Run(folder, 30, accept);
  ASSERT_TRUE(playing.is_object());
  // Asserted first, because a hidden HUD proves nothing unless the intro is still playing.
  ASSERT_EQ(playing["intro"]["isUsing"], true);
  EXPECT_EQ(playing["hud"]["canvasShown"], false);

  // A fresh folder makes the terms and the intro come up again, this time with the skip.
  auto after = Run(data_.Path() / "cover_after", 20,
                   Script("skip.txt",
                          "6 click Load_Scene_Controller/TermOfUsePanel/Window/ConfirmButton\n"
                          "15 click CutsceneCanvas/SkipButton\n"));
  ASSERT_TRUE(after.is_object());
  ASSERT_EQ(after["intro"]["isUsing"], false);
  EXPECT_EQ(after["hud"]["canvasShown"], true);
}

TEST_F(VillageHudRun, TheThroneOutOfViewGetsAnArrowAndATapOnItMakesTheCameraFollowTheThrone) {
  auto folder = NewVillage("arrow");
  // No tutorial pointer glides the camera meanwhile.
  EditSave(folder, FinishTutorial);
  auto inView = Run(folder, 3);
  ASSERT_TRUE(inView.is_object());
  EXPECT_TRUE(inView["hud"]["arrows"].empty());

  auto away = Run(folder, 5, Script("pan.txt", "3 pan 600 0\n"));
  ASSERT_TRUE(away.is_object());
  ASSERT_EQ(away["hud"]["arrows"].size(), 1u) << away["hud"];
  const auto& arrow = away["hud"]["arrows"][0];
  EXPECT_EQ(arrow["target"], "king_throne");
  // Panning alone gives the camera no target, so the target seen after the tap comes from the tap.
  EXPECT_TRUE(away["hud"]["cameraTarget"].is_null());

  char tap[96];
  // The arrow's place is taken from the run that ended at 5 s. This run pans the same way and taps
  // at 5 s, so the arrow should be where it was reported.
  std::snprintf(tap, sizeof tap, "3 pan 600 0\n5 tap %.0f %.0f\n", arrow["x"].get<double>(), arrow["y"].get<double>());
  // Ending at 9 s leaves four seconds after the tap for the camera to bring the throne back.
  auto followed = Run(folder, 9, Script("tap.txt", tap));
  ASSERT_TRUE(followed.is_object());
  EXPECT_EQ(followed["hud"]["cameraTarget"], "king_throne");
  EXPECT_TRUE(followed["hud"]["arrows"].empty()) << "the throne is back in view";
}

}  // namespace
}  // namespace thornveil
