// The playtest instrument at the village's roster: once a tap on the map has slid the HUD's lower
// bar in, the roster button is pressed, the roster shown and closed with its Okay, once a run, and
// the run summary's unitPanel keeps what it showed. While the bar stays out, or while the village
// has nobody to look at, the roster is never opened.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "tests/support/Game_Run.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using nlohmann::json;

struct RosterCase {
  const char* name;
  const char* fixture;
  // Timed map taps; the village is up from about 5 s on.
  const char* script;
  bool isOpened;
};

void PrintTo(const RosterCase& c, std::ostream* os) { *os << c.name; }

class AutoplayRosterRun : public ::testing::TestWithParam<RosterCase> {
 protected:
  AutoplayRosterRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  testing::TempFolder data_, scratch_;
};

TEST_P(AutoplayRosterRun, TheRosterIsOpenedOnceItsButtonShowsAndClosedAgain) {
  const RosterCase& c = GetParam();
  const auto folder = testing::CopyFixtureSave(c.fixture, data_.Path() / "village");
  const auto script = testing::WriteScript(scratch_.Path(), "taps.script", c.script);
  const json summary = testing::RunGameSummary(
      testing::HeadlessArgs(45, 37, folder,
                            {"--date", "2027/03/01 08:00", "--autoplay", "--auto-order", "--script", script.string()}),
      scratch_.Path());
  ASSERT_TRUE(summary.is_object());
  ASSERT_EQ(summary["sceneName"], "World1");
  const json& autoplay = summary["autoplay"];
  const json& openings = summary["unitPanel"]["openings"];
  ASSERT_TRUE(openings.is_array()) << summary["unitPanel"].dump();
  if (!c.isOpened) {
    EXPECT_TRUE(openings.empty()) << openings.dump();
    EXPECT_EQ(autoplay.value("rosterButton", 0), 0) << autoplay.dump();
    EXPECT_EQ(autoplay.value("roster", 0), 0) << autoplay.dump();
    return;
  }
  // The second tap shows the bar again, and the roster is not opened twice.
  ASSERT_EQ(openings.size(), 1u) << openings.dump();
  EXPECT_EQ(autoplay.value("rosterButton", 0), 1) << autoplay.dump();
  EXPECT_EQ(autoplay.value("roster", 0), 1) << autoplay.dump();
  EXPECT_EQ(openings[0]["title"], "2 WORKERS") << openings.dump();
  EXPECT_EQ(openings[0]["cards"], json::parse(R"([{"character": "Woodcutter", "amount": 2, "badge": 0}])"))
      << openings.dump();
  // Closed with Okay: nothing is left open.
  EXPECT_TRUE(summary["hud"]["openPanels"].empty()) << summary["hud"].dump();
}

INSTANTIATE_TEST_SUITE_P(
    Villages, AutoplayRosterRun,
    ::testing::Values(RosterCase{"BarShown", "world0_two_workers", "7 tap 540 960\n30 tap 540 960\n", true},
                      RosterCase{"BarNeverShown", "world0_two_workers", "", false},
                      RosterCase{"NobodyToLookAt", "world0_new", "7 tap 540 960\n30 tap 540 960\n", false}),
    [](const ::testing::TestParamInfo<RosterCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace thornveil
